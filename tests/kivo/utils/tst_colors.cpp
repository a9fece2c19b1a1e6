/*
 * Checks how kivo turns colour text into colours. The texts cover hex values, plain names,
 * Material swatch and accent names with shades, iOS system colours, theme role names and an
 * optional ",opacity" suffix, and each becomes a QColor or a DynamicColor. For each data-driven
 * slot, QtTest first runs its _data partner to build rows, then calls the test once per row,
 * reading the columns with QFETCH. A partial and a full ColorScheme let the same role name show
 * either its own colour or its fallback. The last two tests go through Control::attrColor, first
 * with no element and then with an element inside a pumped Theme widget, to show that role names
 * resolve only within a theme's scope.
 */
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/colors.h"
#include "support/test_main.h"
#include "ui/foundation/build_context.h"
#include "ui/material/material_colors.h"
#include "ui/material/theme.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>

using namespace kivo;
using ui::material::Brightness;
using ui::material::ColorScheme;

namespace {

// Kept in the qint64 column so it can never equal a 32-bit ARGB value; grammar() maps it to
// kDefaultColor when a default is passed and to an absent result when none is.
constexpr qint64 kDefault = -1;  // "the caller's default" in the tables below
// Opaque and passed as the default, so a row that falls back to it can be told apart from one that
// parsed.
const QColor kDefaultColor = QColor::fromRgba(0xFF123456);

// fromRgba reads 0xAARRGGBB, so the top byte is alpha: argb(0xFF000001) is opaque with blue 1 and
// red and green 0.
QColor argb(quint32 v) {
    return QColor::fromRgba(v);
}

// A scheme with distinct colours in the roles the tables look at; containers, tertiary, outlines,
// inverse and the surface variants are left unset so their fallbacks show.
ColorScheme partialScheme() {
    ColorScheme s;
    s.brightness = Brightness::light;
    // Each role gets a small distinct value, so a test can tell which field a lookup returned:
    // 0xFF000001 only ever comes from primary.
    s.primary = argb(0xFF000001);
    s.onPrimary = argb(0xFF000002);
    s.secondary = argb(0xFF000003);
    s.onSecondary = argb(0xFF000004);
    s.error = argb(0xFF000005);
    s.onError = argb(0xFF000006);
    s.surface = argb(0xFF000007);
    s.onSurface = argb(0xFF000008);
    return s;
}

// Starts from the partial scheme and fills the remaining roles from 0xFF000011 upward, so these
// never overlap the values 1 to 8 and themeRoles can tell a role's own colour from its fallback.
ColorScheme fullScheme() {
    ColorScheme s = partialScheme();
    s.primaryContainer = argb(0xFF000011);
    s.onPrimaryContainer = argb(0xFF000012);
    s.secondaryContainer = argb(0xFF000013);
    s.onSecondaryContainer = argb(0xFF000014);
    s.tertiary = argb(0xFF000015);
    s.onTertiary = argb(0xFF000016);
    s.tertiaryContainer = argb(0xFF000017);
    s.onTertiaryContainer = argb(0xFF000018);
    s.errorContainer = argb(0xFF000019);
    s.onErrorContainer = argb(0xFF00001A);
    s.outline = argb(0xFF00001B);
    s.outlineVariant = argb(0xFF00001C);
    // The themeRoles rows expect this same value for both surfacecontainerhighest and
    // surfacevariant.
    s.surfaceContainerHighest = argb(0xFF00001D);
    s.onSurfaceVariant = argb(0xFF00001E);
    s.surfaceTint = argb(0xFF00001F);
    s.inverseSurface = argb(0xFF000020);
    s.onInverseSurface = argb(0xFF000021);
    s.inversePrimary = argb(0xFF000022);
    s.shadow = argb(0xFF000023);
    s.scrim = argb(0xFF000024);
    return s;
}

}  // namespace

// QtTest runs each private slot as a test function, calling a slot's _data partner first whenever
// one exists.
class TestColors : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void grammar_data();
    void grammar();
    void hexFormatErrors_data();
    void hexFormatErrors();
    void themeRoles_data();
    void themeRoles();
    void materialPalette_data();
    void materialPalette();
    void everyNameOfEveryTable();
    void swatchShapes();
    void iosDynamicColors();
    void opacityAppliesToEveryVariant();
    void darken();
    void attributeGetter();
    void attributeGetterReadsTheThemeInScope();
};

// Columns: the colour text, whether partialScheme() is passed as the theme, and the expected ARGB
// or kDefault.
void TestColors::grammar_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withTheme");
    QTest::addColumn<qint64>("expected");

    // hexadecimal forms
    QTest::newRow("#rrggbb") << "#ff0000" << false << qint64(0xFFFF0000);
    QTest::newRow("#aarrggbb") << "#80ff0000" << false << qint64(0x80FF0000);
    QTest::newRow("0x form") << "0xff00ff00" << false << qint64(0xFF00FF00);
    // Only a lower-case 0x prefix is read as hex; this text fits no name either, so it gives the
    // default instead of a format error.
    QTest::newRow("0X is no hex form") << "0XFF00FF00" << false << kDefault;
    // Not shorthand for white: the digits are read as one integer, so the alpha byte is 0 and the
    // result is the fully transparent 0x00000FFF.
    QTest::newRow("#fff is the integer 0xfff") << "#fff" << false << qint64(0x00000FFF);
    QTest::newRow("upper-case digits") << "#FFAABBCC" << false << qint64(0xFFAABBCC);
    // Nine digits: the leading 1 falls outside 32 bits, leaving 0xFF00FF00.
    QTest::newRow("more than 8 digits keep the low 32 bits") << "#1ff00ff00" << false << qint64(0xFF00FF00);
    // names
    QTest::newRow("swatch") << "red" << false << qint64(0xFFF44336);
    QTest::newRow("swatch shade") << "red100" << false << qint64(0xFFFFCDD2);
    // The red swatch has no shade 1000, so the lookup returns the swatch's primary colour rather
    // than the default.
    QTest::newRow("missing shade gives the swatch colour") << "red1000" << false << qint64(0xFFF44336);
    QTest::newRow("letter case folds") << "RED" << false << qint64(0xFFF44336);
    QTest::newRow("mixed case swatch") << "DeepPurple700" << false << qint64(0xFF512DA8);
    QTest::newRow("accent") << "redaccent" << false << qint64(0xFFFF5252);
    QTest::newRow("accent shade") << "redaccent400" << false << qint64(0xFFFF1744);
    // Accent swatches only have shades 100, 200, 400 and 700 (see swatchShapes), so 500 misses and
    // the accent's primary is returned.
    QTest::newRow("accent missing shade") << "redaccent500" << false << qint64(0xFFFF5252);
    // Found as a whole name in the plain table, not split into "white" plus a shade 54.
    QTest::newRow("plain white54 found whole") << "white54" << false << qint64(0x8AFFFFFF);
    QTest::newRow("plain black87 found whole") << "black87" << false << qint64(0xDD000000);
    QTest::newRow("plain white") << "white" << false << qint64(0xFFFFFFFF);
    // Unlike a swatch, a plain name with an unknown number does not fall back to the bare name;
    // the caller's default is used.
    QTest::newRow("plain with unknown number") << "white55" << false << kDefault;
    QTest::newRow("transparent") << "Transparent" << false << qint64(0x00000000);
    // An iOS name gives the light variant of its dynamic colour.
    QTest::newRow("ios numbered") << "systemgrey2" << false << qint64(0xFFAEAEB2);
    QTest::newRow("ios first grey") << "systemgrey" << false << qint64(0xFF8E8E93);
    QTest::newRow("ios case folds") << "SystemBlue" << false << qint64(0xFF007AFF);
    // Per these rows a name must be letters, optionally followed by digits; an underscore, leading
    // digits, a trailing blank or a hyphen fits no table, even with a theme.
    QTest::newRow("underscore does not fit") << "on_surface" << true << kDefault;
    QTest::newRow("digits first do not fit") << "100red" << false << kDefault;
    QTest::newRow("blank does not fit") << "red " << false << kDefault;
    QTest::newRow("hyphen does not fit") << "deep-purple" << false << kDefault;
    QTest::newRow("unknown name") << "nosuchcolor" << false << kDefault;
    // Role names resolve only when a scheme is passed.
    QTest::newRow("role without theme") << "primary" << false << kDefault;
    QTest::newRow("role with theme") << "primary" << true << qint64(0xFF000001);
    // Digits after a role name are dropped, so primary50 reads as primary.
    QTest::newRow("role digits are ignored") << "primary50" << true << qint64(0xFF000001);
    QTest::newRow("role case folds") << "OnSurface" << true << qint64(0xFF000008);
    QTest::newRow("empty") << "" << false << kDefault;
    // opacity
    QTest::newRow("opacity") << "red,0.5" << false << qint64(0x80F44336);
    // Opacity replaces the alpha rather than multiplying it: 0x80 with ",1" becomes 0xFF.
    QTest::newRow("opacity replaces alpha") << "#80ff0000,1" << false << qint64(0xFFFF0000);
    // The opacity piece is trimmed, and ".5" and "5e-1" both read as 0.5.
    QTest::newRow("opacity .5 with blanks") << "blue, .5 " << false << qint64(0x802196F3);
    QTest::newRow("opacity exponent") << "blue,5e-1" << false << qint64(0x802196F3);
    QTest::newRow("opacity zero") << "blue,0" << false << qint64(0x002196F3);
    // An unreadable opacity never fails; it counts as 1, which gives full alpha.
    QTest::newRow("unreadable opacity is 1") << "red,abc" << false << qint64(0xFFF44336);
    // Only the first two comma-separated pieces are used.
    QTest::newRow("third piece ignored") << "red,0.5,junk" << false << qint64(0x80F44336);
    QTest::newRow("opacity on unknown name") << "nosuchcolor,0.5" << false << kDefault;
    QTest::newRow("opacity on theme role") << "primary,0.5" << true << qint64(0x80000001);
    // The colour piece is not trimmed, so with its leading blank no name fits.
    QTest::newRow("colour part is not trimmed") << " red,0.5" << false << kDefault;
}

// Checks that three entry points agree on the same text: parseColor with a default, parseColor
// without one, and HexColor::fromString.
void TestColors::grammar() {
    QFETCH(QString, text);
    QFETCH(bool, withTheme);
    QFETCH(qint64, expected);
    const ColorScheme scheme = partialScheme();
    // A null theme is what makes the role rows without a theme miss.
    const ColorScheme* theme = withTheme ? &scheme : nullptr;

    const std::optional<QColor> c = parseColor(theme, text, kDefaultColor);
    // With a default passed, parseColor gives a value for every row here, falling back or not.
    QVERIFY(c.has_value());
    const QColor want = expected == kDefault ? kDefaultColor : argb(quint32(expected));
    QCOMPARE(c->rgba(), want.rgba());
    // Without a default the same texts give absent, and HexColor reads the same way.
    QCOMPARE(parseColor(theme, text).has_value(), expected != kDefault);
    QCOMPARE(HexColor::fromString(theme, text, kDefaultColor), c);
}

// Texts that start like a hex colour but hold a bad digit, a blank or no digits at all.
void TestColors::hexFormatErrors_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "#12zz56";
    QTest::newRow("0x letters") << "0xgg0000";
    QTest::newRow("no digits") << "#";
    QTest::newRow("no digits after 0x") << "0x";
    QTest::newRow("blank inside") << "#ff 000";
    QTest::newRow("with opacity") << "#12zz56,0.5";
}

// Unlike an unknown name, a malformed hex colour throws ParseError even when a default is passed.
void TestColors::hexFormatErrors() {
    QFETCH(QString, text);
    try {
        parseColor(nullptr, text, kDefaultColor);
        // QFAIL ends the slot, so reaching this line means nothing was thrown.
        QFAIL("a bad hexadecimal colour must not fall back to the default");
    } catch (const ParseError& e) {
        QCOMPARE(e.kind(), ParseError::Kind::format);
        // The message must quote the colour piece before the first comma, e.g. "#12zz56" for
        // "#12zz56,0.5"; QVERIFY2 prints the actual message if it does not.
        QVERIFY2(e.message().contains(text.split(u',').first()), qPrintable(e.message()));
    }
}

// Each row gives a role name, its colour under fullScheme(), and its colour under partialScheme(),
// where unset roles fall back to another role.
void TestColors::themeRoles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("full");     // the role itself, every role set
    QTest::addColumn<quint32>("partial");  // with the fallback

    const quint32 primary = 0xFF000001, onPrimary = 0xFF000002, secondary = 0xFF000003,
                  onSecondary = 0xFF000004, error = 0xFF000005, onError = 0xFF000006, surface = 0xFF000007,
                  onSurface = 0xFF000008;
    QTest::newRow("primary") << "primary" << primary << primary;
    QTest::newRow("onprimary") << "onprimary" << onPrimary << onPrimary;
    // Container roles fall back to their base role: primarycontainer gives primary (0xFF000001) in
    // the partial scheme.
    QTest::newRow("primarycontainer") << "primarycontainer" << 0xFF000011u << primary;
    QTest::newRow("onprimarycontainer") << "onprimarycontainer" << 0xFF000012u << onPrimary;
    QTest::newRow("secondary") << "secondary" << secondary << secondary;
    QTest::newRow("onsecondary") << "onsecondary" << onSecondary << onSecondary;
    QTest::newRow("secondarycontainer") << "secondarycontainer" << 0xFF000013u << secondary;
    QTest::newRow("onsecondarycontainer") << "onsecondarycontainer" << 0xFF000014u << onSecondary;
    // The tertiary roles fall back to the matching secondary roles.
    QTest::newRow("tertiary") << "tertiary" << 0xFF000015u << secondary;
    QTest::newRow("ontertiary") << "ontertiary" << 0xFF000016u << onSecondary;
    QTest::newRow("tertiarycontainer") << "tertiarycontainer" << 0xFF000017u << secondary;
    QTest::newRow("ontertiarycontainer") << "ontertiarycontainer" << 0xFF000018u << onSecondary;
    QTest::newRow("error") << "error" << error << error;
    QTest::newRow("onerror") << "onerror" << onError << onError;
    QTest::newRow("errorcontainer") << "errorcontainer" << 0xFF000019u << error;
    QTest::newRow("onerrorcontainer") << "onerrorcontainer" << 0xFF00001Au << onError;
    // Both outline roles fall back to onSurface.
    QTest::newRow("outline") << "outline" << 0xFF00001Bu << onSurface;
    QTest::newRow("outlinevariant") << "outlinevariant" << 0xFF00001Cu << onSurface;
    // background and onbackground read surface and onSurface in both schemes.
    QTest::newRow("background") << "background" << surface << surface;
    QTest::newRow("surface") << "surface" << surface << surface;
    QTest::newRow("onbackground") << "onbackground" << onSurface << onSurface;
    QTest::newRow("onsurface") << "onsurface" << onSurface << onSurface;
    QTest::newRow("surfacevariant") << "surfacevariant" << 0xFF00001Du << surface;
    QTest::newRow("surfacecontainerhighest") << "surfacecontainerhighest" << 0xFF00001Du << surface;
    QTest::newRow("onsurfacevariant") << "onsurfacevariant" << 0xFF00001Eu << onSurface;
    // surfacetint falls back to primary.
    QTest::newRow("surfacetint") << "surfacetint" << 0xFF00001Fu << primary;
    // The inverse roles fall back crosswise: inversesurface to onSurface, oninversesurface to
    // surface, and inverseprimary to onPrimary.
    QTest::newRow("inversesurface") << "inversesurface" << 0xFF000020u << onSurface;
    QTest::newRow("oninversesurface") << "oninversesurface" << 0xFF000021u << surface;
    QTest::newRow("inverseprimary") << "inverseprimary" << 0xFF000022u << onPrimary;
    // shadow and scrim fall back to opaque black, not to another role.
    QTest::newRow("shadow") << "shadow" << 0xFF000023u << 0xFF000000u;
    QTest::newRow("scrim") << "scrim" << 0xFF000024u << 0xFF000000u;
}

// No default is passed and the result is dereferenced, so every role name must resolve under both
// schemes.
void TestColors::themeRoles() {
    QFETCH(QString, name);
    QFETCH(quint32, full);
    QFETCH(quint32, partial);
    const ColorScheme f = fullScheme(), p = partialScheme();
    QCOMPARE(parseColor(&f, name)->rgba(), full);
    QCOMPARE(parseColor(&p, name)->rgba(), partial);
    // The upper-case lookup checks that role names fold case.
    QCOMPARE(parseColor(&f, name.toUpper())->rgba(), full);
}

void TestColors::materialPalette_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("expected");
    // Spot checks against the published Material Design colour palette.
    QTest::newRow("red 500") << "red500" << 0xFFF44336u;
    QTest::newRow("red 50") << "red50" << 0xFFFFEBEEu;
    QTest::newRow("red 900") << "red900" << 0xFFB71C1Cu;
    // Grey alone has the extra shades 350 and 850.
    QTest::newRow("grey 350") << "grey350" << 0xFFD6D6D6u;
    QTest::newRow("grey 850") << "grey850" << 0xFF303030u;
    QTest::newRow("grey") << "grey" << 0xFF9E9E9Eu;
    QTest::newRow("blue accent 200") << "blueaccent200" << 0xFF448AFFu;
    // An accent with no shade gives shade 200, so both rows expect the same colour.
    QTest::newRow("blue accent") << "blueaccent" << 0xFF448AFFu;
    QTest::newRow("pink 300") << "pink300" << 0xFFF06292u;
    QTest::newRow("purple 600") << "purple600" << 0xFF8E24AAu;
    QTest::newRow("indigo 800") << "indigo800" << 0xFF283593u;
    QTest::newRow("light blue 400") << "lightblue400" << 0xFF29B6F6u;
    QTest::newRow("cyan 700") << "cyan700" << 0xFF0097A7u;
    QTest::newRow("teal 200") << "teal200" << 0xFF80CBC4u;
    QTest::newRow("green 500") << "green" << 0xFF4CAF50u;
    QTest::newRow("light green 100") << "lightgreen100" << 0xFFDCEDC8u;
    QTest::newRow("lime 900") << "lime900" << 0xFF827717u;
    QTest::newRow("yellow 600") << "yellow600" << 0xFFFDD835u;
    QTest::newRow("amber 500") << "amber" << 0xFFFFC107u;
    QTest::newRow("orange 800") << "orange800" << 0xFFEF6C00u;
    QTest::newRow("deep orange 300") << "deeporange300" << 0xFFFF8A65u;
    QTest::newRow("brown 400") << "brown400" << 0xFF8D6E63u;
    QTest::newRow("blue grey 700") << "bluegrey700" << 0xFF455A64u;
    QTest::newRow("deep purple accent 700") << "deeppurpleaccent700" << 0xFF6200EAu;
    QTest::newRow("teal accent 400") << "tealaccent400" << 0xFF1DE9B6u;
    QTest::newRow("amber accent 100") << "amberaccent100" << 0xFFFFE57Fu;
    QTest::newRow("light green accent 700") << "lightgreenaccent700" << 0xFF64DD17u;
    // The white and black rows carry their opacity in the top byte; every other expected value is
    // opaque.
    QTest::newRow("white38") << "white38" << 0x62FFFFFFu;
    QTest::newRow("black38") << "black38" << 0x61000000u;
    QTest::newRow("white10") << "white10" << 0x1AFFFFFFu;
    QTest::newRow("black45") << "black45" << 0x73000000u;
}

void TestColors::materialPalette() {
    QFETCH(QString, text);
    QFETCH(quint32, expected);
    QCOMPARE(parseColor(nullptr, text)->rgba(), expected);
}

// The table sizes are pinned, so adding or dropping a name fails here. Each name is then parsed
// upper-case with no theme and lower-case with the full theme, and both must match its table
// entry, which shows that no name is hidden by a role or folded into another table.
void TestColors::everyNameOfEveryTable() {
    QCOMPARE(plainColorNames().size(), 17);
    QCOMPARE(ui::material::materialSwatches().size(), 19);
    QCOMPARE(ui::material::materialAccentSwatches().size(), 16);
    QCOMPARE(ui::ios::iosColorNames().size(), 46);
    const ColorScheme f = fullScheme();
    for (const QString& name : plainColorNames()) {
        QCOMPARE(parseColor(nullptr, name.toUpper()), plainColor(name));
        QCOMPARE(parseColor(&f, name), plainColor(name));
    }
    for (const auto& s : ui::material::materialSwatches()) {
        QCOMPARE(parseColor(nullptr, s.name.toUpper()), s.primary());
        // The swatch name plus a shade number must give exactly that shade.
        for (int shade : s.shades) QCOMPARE(parseColor(&f, s.name + QString::number(shade)), s.shade(shade));
    }
    for (const auto& s : ui::material::materialAccentSwatches()) {
        QCOMPARE(parseColor(nullptr, s.name.toUpper()), s.primary());
        for (int shade : s.shades) QCOMPARE(parseColor(&f, s.name + QString::number(shade)), s.shade(shade));
    }
    for (const QString& name : ui::ios::iosColorNames()) {
        // parseColor gives only the light variant of an iOS dynamic colour.
        QCOMPARE(parseColor(nullptr, name.toUpper()), ui::ios::iosColor(name)->light);
        // A theme hides none of the other tables: no table name is a role name.
        QCOMPARE(parseColor(&f, name), ui::ios::iosColor(name)->light);
    }
}

// Grey has twelve shades and every other swatch ten; the primary must be shade 500, and shade 50
// must be lighter than shade 900.
void TestColors::swatchShapes() {
    for (const auto& s : ui::material::materialSwatches()) {
        const QList<int> expected =
            s.name == u"grey" ? QList<int>{50, 100, 200, 300, 350, 400, 500, 600, 700, 800, 850, 900}
                              : QList<int>{50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
        QCOMPARE(s.shades, expected);
        QCOMPARE(s.primary(), *s.shade(500));
        // Shades run from light to dark.
        QVERIFY2(s.shade(50)->lightness() > s.shade(900)->lightness(), qPrintable(s.name));
    }
    // Accent swatches have four shades, and their primary is shade 200.
    for (const auto& s : ui::material::materialAccentSwatches()) {
        QCOMPARE(s.shades, (QList<int>{100, 200, 400, 700}));
        QCOMPARE(s.primary(), *s.shade(200));
    }
}

void TestColors::iosDynamicColors() {
    // Dereferences without checking, so it is only used for names expected to parse.
    auto dyn = [](const QString& name) { return *parseDynamicColor(nullptr, name); };
    // Aliases share the system colour.
    QCOMPARE(dyn("activeblue"), dyn("systemblue"));
    QCOMPARE(dyn("activegreen"), dyn("systemgreen"));
    QCOMPARE(dyn("activeorange"), dyn("systemorange"));
    QCOMPARE(dyn("destructivered"), dyn("systemred"));
    // Variants.
    QCOMPARE(dyn("systemblue").resolve(Brightness::light).rgba(), 0xFF007AFFu);
    QCOMPARE(dyn("systemblue").resolve(Brightness::dark).rgba(), 0xFF0A84FFu);
    // The second argument selects the increased-contrast variant, so blue 0xFF007AFF in the light
    // becomes 0xFF0040DD.
    QCOMPARE(dyn("systemblue").resolve(Brightness::light, true).rgba(), 0xFF0040DDu);
    QCOMPARE(dyn("systemblue").resolve(Brightness::dark, true).rgba(), 0xFF409CFFu);
    QCOMPARE(dyn("systemgreen").resolve(Brightness::dark).rgba(), 0xFF30D158u);
    QCOMPARE(dyn("systemorange").resolve(Brightness::dark).rgba(), 0xFFFF9F0Au);
    QCOMPARE(dyn("systemred").resolve(Brightness::dark).rgba(), 0xFFFF453Au);
    QCOMPARE(dyn("inactivegray").resolve(Brightness::light).rgba(), 0xFF999999u);
    QCOMPARE(dyn("inactivegray").resolve(Brightness::dark).rgba(), 0xFF757575u);
    QCOMPARE(dyn("link").resolve(Brightness::dark).rgba(), 0xFF0984FFu);
    QCOMPARE(dyn("systemgrey5").light, ui::ios::colors::lightBackgroundGray);
    QCOMPARE(dyn("systemgrey5").resolve(Brightness::dark).rgba(), 0xFF2C2C2Eu);
    QCOMPARE(dyn("secondarylabel").light.rgba(), qRgba(60, 60, 67, 153));
    QCOMPARE(dyn("separator").resolve(Brightness::dark).rgba(), qRgba(84, 84, 88, 153));
    // Backgrounds lighten on the elevated level in the dark.
    const DynamicColor bg = dyn("systembackground");
    QCOMPARE(bg.resolve(Brightness::dark).rgba(), 0xFF000000u);
    // The third argument selects the elevated level: in the dark, systembackground goes from black
    // to 0xFF1C1C1E, and with increased contrast as well to 0xFF242426.
    QCOMPARE(bg.resolve(Brightness::dark, false, true).rgba(), 0xFF1C1C1Eu);
    QCOMPARE(bg.resolve(Brightness::dark, true, true).rgba(), 0xFF242426u);
    QCOMPARE(dyn("tertiarysystemgroupedbackground").resolve(Brightness::dark, true, true).rgba(),
             0xFF444446u);
    QCOMPARE(dyn("secondarysystembackground").resolve(Brightness::light, true).rgba(), 0xFFEBEBF0u);
    // Increased contrast raises the alpha of labels, fills and separators.
    QCOMPARE(dyn("secondarylabel").resolve(Brightness::light, true).rgba(), qRgba(60, 60, 67, 173));
    QCOMPARE(dyn("quaternarylabel").resolve(Brightness::dark, true).rgba(), qRgba(235, 235, 245, 61));
    QCOMPARE(dyn("systemfill").resolve(Brightness::dark, true).rgba(), qRgba(120, 120, 128, 112));
    QCOMPARE(dyn("separator").resolve(Brightness::light, true).rgba(), qRgba(60, 60, 67, 94));
    QCOMPARE(dyn("systemmint").resolve(Brightness::dark, true).rgba(), 0xFF66D4CFu);
    // In the light, the elevated systembackground stays white.
    QCOMPARE(bg.resolve(Brightness::light, false, true).rgba(), 0xFFFFFFFFu);
    QCOMPARE(dyn("secondarysystemgroupedbackground").resolve(Brightness::dark, false, true).rgba(),
             0xFF2C2C2Eu);
    // Fixed members of the set.
    auto isFixed = [](const DynamicColor& c) { return c == DynamicColor::fixed(c.light); };
    QVERIFY(isFixed(dyn("cupertinowhite")));
    QVERIFY(isFixed(dyn("darkbackgroundgray")));
    QCOMPARE(dyn("extralightbackgroundgray").light, ui::ios::colors::extraLightBackgroundGray);
    QVERIFY(!isFixed(dyn("label")));
    // Outside the iOS set a colour is fixed.
    QVERIFY(isFixed(dyn("red")));
    QVERIFY(!parseDynamicColor(nullptr, QStringLiteral("nosuchcolor")).has_value());
}

void TestColors::opacityAppliesToEveryVariant() {
    // The ",0.5" suffix is applied to every variant, not only the light one.
    const DynamicColor c = *parseDynamicColor(nullptr, QStringLiteral("systemblue,0.5"));
    QCOMPARE(c.light.alpha(), 128);
    QCOMPARE(c.dark.alpha(), 128);
    QCOMPARE(c.highContrastElevatedDark.alpha(), 128);
    // The dark variant keeps its own RGB, 0x0A84FF, under the new alpha.
    QCOMPARE(c.dark.rgb(), QColor::fromRgba(0xFF0A84FF).rgb());
}

void TestColors::darken() {
    // Both expected results equal each RGB channel times 0.6, rounded (128 → 76.8 → 77, 255 → 153,
    // 10 → 6), with alpha 40 unchanged.
    QCOMPARE(kivo::darken(QColor(128, 128, 128)), QColor(77, 77, 77));
    QCOMPARE(kivo::darken(QColor(255, 10, 0, 40)), QColor(153, 6, 0, 40));
}

void TestColors::attributeGetter() {
    // attrColor reads an attribute and parses it; the element argument is where a theme is looked
    // up, and a null element means no theme.
    const Control c("c1", "page", "container", std::nullopt, {},
                    AttrMap::fromEntries({{"color", "red,0.5"}, {"bad", "#zz0000"}, {"role", "primary"}}));
    QCOMPARE(c.attrColor(u"color", nullptr)->rgba(), 0x80F44336u);
    // A role name with no element has no theme, so the default is returned.
    QCOMPARE(c.attrColor(u"role", nullptr, kDefaultColor), kDefaultColor);  // no place, no theme
    // The getters never fail on bad text: a bad hexadecimal colour gives the default.
    QCOMPARE(c.attrColor(u"bad", nullptr, kDefaultColor), kDefaultColor);
    QCOMPARE(c.attrColor(u"missing", nullptr, kDefaultColor), kDefaultColor);
    // With no default, a missing attribute gives nullopt.
    QCOMPARE(c.attrColor(u"missing", nullptr), std::nullopt);
}

void TestColors::attributeGetterReadsTheThemeInScope() {
    const Control c("c1", "page", "container", std::nullopt, {},
                    AttrMap::fromEntries({{"color", "primary"}, {"other", "red"}}));
    // The Theme gets the full scheme, so "primary" inside it must resolve to 0xFF000001.
    auto data = std::make_shared<ui::material::ThemeData>();
    data->colorScheme = fullScheme();

    ui::testing::WidgetTester t({100, 100});
    // The SizedBox sits under the Theme, so its element is the context attrColor searches upward
    // from.
    t.pumpWidget(ui::make<ui::material::Theme>(
        {.data = data,
         .child = ui::make<ui::SizedBox>({.key = ui::ValueKey("inside"), .width = 10, .height = 10})}));
    ui::Element* inside = t.findByKey(ui::ValueKey("inside"));
    QVERIFY(inside);
    QCOMPARE(c.attrColor(u"color", inside)->rgba(), 0xFF000001u);
    // Plain names still resolve normally inside a theme.
    QCOMPARE(c.attrColor(u"other", inside)->rgba(), 0xFFF44336u);

    // Outside any theme, role names are not resolved.
    t.pumpWidget(ui::make<ui::SizedBox>({.key = ui::ValueKey("outside"), .width = 10, .height = 10}));
    ui::Element* outside = t.findByKey(ui::ValueKey("outside"));
    QVERIFY(outside);
    QCOMPARE(c.attrColor(u"color", outside), std::nullopt);
}

// The moc file included below holds the meta-object code for TestColors, which declares Q_OBJECT
// inside this .cpp and so must be compiled here.
KIVO_TEST_MAIN(TestColors)
#include "tst_colors.moc"
