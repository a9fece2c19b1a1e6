// The theme grammar: fresh and parent base themes, the colour scheme, text themes, transitions,
// theme-wide colours, the overlay style, the special component rules, the iOS-style theme and the
// cache of parsed theme attributes. Every component key is covered by tst_theme_components.
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/theme_cache.h"
#include "kivo/utils/themes.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <functional>

using namespace kivo;
using namespace ui::material;

namespace {

// Builds a control that carries a single attribute. The tests pass theme JSON as that attribute's
// text so that parseTheme can read it back by name. Every other constructor argument is fixed.
Control controlWith(const QString& name, const QString& value) {
    return Control("c1", "page", "container", std::nullopt, {}, AttrMap::fromEntries({{name, value}}));
}

// Rows depend on texts such as "null" and "[1]" reaching themeFromJson as JSON values, so that the
// theme parser decides what they mean.
QJsonValue json(const QString& text) {
    return decodeJsonText(text);
}

// Reads the full theme fixture from the test data directory.
QJsonObject fixture() {
    QFile f(QStringLiteral(KIVO_TEST_DATA_DIR "/theme_full.json"));
    // A missing file stops the whole test run rather than failing a single test.
    if (!f.open(QIODevice::ReadOnly)) qFatal("theme fixture missing");
    // If the file is not valid JSON, QJsonDocument gives an empty object here, so the tests would
    // then work on an empty theme.
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Turns the brightness column into the optional argument of themeFromJson. Only the exact
// lowercase words match, and any other text asks for no brightness.
std::optional<Brightness> brightnessOf(const QString& text) {
    if (text == u"light") return Brightness::light;
    if (text == u"dark") return Brightness::dark;
    return std::nullopt;
}

template <class T>
QVariant opt(const std::optional<T>& v) {
    // An absent value becomes an invalid QVariant, so the rows' none compares equal only when the
    // field is absent.
    return v ? QVariant::fromValue(*v) : QVariant();
}

template <class E>
QVariant optEnum(const std::optional<E>& v) {
    // Stores a present enum as an int, matching the rows' expected values, which are also written
    // as int(...).
    return v ? QVariant(int(*v)) : QVariant();
}

// A value of a theme, by name, for the table of edge cases.
using Probe = std::function<QVariant(const ThemeData&)>;
// Built once on first use and shared by every row after that. Each entry reads one field of the
// parsed theme, so a row names the single value it checks.
const QMap<QString, Probe>& probes() {
    static const QMap<QString, Probe> map = {
        {"brightness", [](const ThemeData& t) { return QVariant(int(t.brightness)); }},
        {"material3", [](const ThemeData& t) { return QVariant(t.useMaterial3); }},
        {"seed", [](const ThemeData& t) { return opt(t.colorSchemeSeed); }},
        {"swatch",
         [](const ThemeData& t) { return t.primarySwatch ? QVariant(t.primarySwatch->name) : QVariant(); }},
        {"fontFamily", [](const ThemeData& t) { return opt(t.fontFamily); }},
        {"primary", [](const ThemeData& t) { return opt(t.colorScheme.primary); }},
        {"secondary", [](const ThemeData& t) { return opt(t.colorScheme.secondary); }},
        {"surfaceContainerHighest",
         [](const ThemeData& t) { return opt(t.colorScheme.surfaceContainerHighest); }},
        {"surfacevariantName",
         [](const ThemeData& t) { return opt(parseColor(&t.colorScheme, "surfacevariant")); }},
        {"density", [](const ThemeData& t) { return QVariant(t.visualDensity.horizontal); }},
        {"transition.android",
         [](const ThemeData& t) {
             // The enum is compared as an int, so rows write the expected transition as
             // int(PageTransition::...).
             return QVariant(int(t.pageTransitionsTheme.transitionFor(TargetPlatform::android)));
         }},
        {"transition.ios",
         [](const ThemeData& t) {
             return QVariant(int(t.pageTransitionsTheme.transitionFor(TargetPlatform::iOS)));
         }},
        {"transition.linux",
         [](const ThemeData& t) {
             return QVariant(int(t.pageTransitionsTheme.transitionFor(TargetPlatform::linuxOS)));
         }},
        {"transition.windows",
         [](const ThemeData& t) {
             return QVariant(int(t.pageTransitionsTheme.transitionFor(TargetPlatform::windows)));
         }},
        {"tabs.indicatorSize", [](const ThemeData& t) { return optEnum(t.tabBarTheme.indicatorSize); }},
        {"tabs.hasIndicator",
         [](const ThemeData& t) { return QVariant(t.tabBarTheme.indicator.has_value()); }},
        {"tabs.dividerColor", [](const ThemeData& t) { return opt(t.tabBarTheme.dividerColor); }},
        {"card.color", [](const ThemeData& t) { return opt(t.cardTheme.color); }},
        {"card.elevation", [](const ThemeData& t) { return opt(t.cardTheme.elevation); }},
        {"card.hasShape", [](const ThemeData& t) { return QVariant(t.cardTheme.shape.has_value()); }},
        {"dialog.elevation", [](const ThemeData& t) { return opt(t.dialogTheme.elevation); }},
        {"appbar.bgcolor", [](const ThemeData& t) { return opt(t.appBarTheme.backgroundColor); }},
        {"appbar.elevation", [](const ThemeData& t) { return opt(t.appBarTheme.elevation); }},
        {"appbar.centerTitle", [](const ThemeData& t) { return opt(t.appBarTheme.centerTitle); }},
        {"overlay.present",
         [](const ThemeData& t) {
             // Both optional levels are checked, so a missing theme and a theme without a style
             // both read as false.
             return QVariant(t.systemUiOverlayStyleTheme.has_value() &&
                             t.systemUiOverlayStyleTheme->systemUiOverlayStyle.has_value());
         }},
        {"overlay.statusBarIconBrightness",
         [](const ThemeData& t) {
             // Reads through both optionals without a check. Only rows whose theme names a
             // system_overlay_style may use this probe.
             return optEnum(t.systemUiOverlayStyleTheme->systemUiOverlayStyle->statusBarIconBrightness);
         }},
        {"rail.labelType", [](const ThemeData& t) { return optEnum(t.navigationRailTheme.labelType); }},
        {"snackbar.behavior", [](const ThemeData& t) { return optEnum(t.snackBarTheme.behavior); }},
        {"splash", [](const ThemeData& t) { return QVariant(t.splashColor); }},
        {"bottomAppBar.shape", [](const ThemeData& t) { return optEnum(t.bottomAppBarTheme.shape); }},
    };
    return map;
}

// The parent theme of the rows that use one: a card, dialog and app bar theme of its own.
const char* const kParent = R"({"color_scheme_seed": "green", "font_family": "Lato",
    "card_theme": {"elevation": 4, "shape": {"type": "stadium"}, "margin": 3},
    "dialog_theme": {"elevation": 12},
    "appbar_theme": {"elevation": 3, "center_title": true},
    "tabs_theme": {"divider_color": "red"}, "page_transitions": {"windows": "none"},
    "visual_density": "comfortable"})";

// kBlue is the seed of a theme that names none (row "empty: seed blue"). kRed and kGreen are what
// the names red and green give in the rows below.
const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kGreen(0x4C, 0xAF, 0x50);

}  // namespace

// Qt Test runs each private slot as a test. A slot named X_data supplies the rows for slot X.
class TestThemes : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void edgeCases_data();
    void edgeCases();
    void errors_data();
    void errors();
    void seedMakesColorScheme();
    void textThemesAndThemeColors();
    void parentThemeKept();
    void iosThemeFollowsTheTheme();
    void cacheHitReturnsEqualTheme();
    void malformedTextFallsBack();
};

// Installs an empty printer for the whole run. malformedTextFallsBack swaps in its own collector
// and then restores this one.
void TestThemes::initTestCase() {
    ui::setDebugPrinter({});
}

// Each row gives: the theme JSON text, a brightness word, whether to parse under the kParent
// theme, the probe to read, and its expected value.
void TestThemes::edgeCases_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("brightness");
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QVariant>("expected");

    // The expected value for a field that must be absent.
    const QVariant none;
    const auto row = [](const char* name, const char* text, const char* b, bool parent, const char* probe,
                        QVariant expected) {
        QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(b) << parent
                            << QString::fromUtf8(probe) << expected;
    };
    // With no keys at all, the theme is a Material 3 theme seeded with kBlue.
    row("empty: seed blue", "{}", "", false, "seed", QVariant(kBlue));
    row("empty: Material 3", "{}", "", false, "material3", true);
    row("empty: brightness asked for", "{}", "dark", false, "brightness", int(Brightness::dark));
    // A JSON null is read the same way as {}.
    row("null counts as empty", "null", "light", false, "seed", QVariant(kBlue));
    // A swatch alone turns Material 3 off and makes green the primary colour, unless use_material3
    // turns it back on.
    row("swatch: green", R"({"primary_swatch": "green"})", "", false, "swatch", "green");
    row("swatch: Material 2", R"({"primary_swatch": "green"})", "", false, "material3", false);
    row("swatch: primary", R"({"primary_swatch": "green"})", "", false, "primary", QVariant(kGreen));
    row("swatch: Material 3 asked for", R"({"primary_swatch": "green", "use_material3": true})", "", false,
        "material3", true);
    // When both are given, the seed wins: the swatch is dropped and Material 3 stays on.
    row("swatch with seed: swatch dropped", R"({"primary_swatch": "green", "color_scheme_seed": "red"})", "",
        false, "swatch", none);
    row("swatch with seed: seed kept", R"({"primary_swatch": "green", "color_scheme_seed": "red"})", "",
        false, "seed", QVariant(kRed));
    row("swatch with seed: Material 3", R"({"primary_swatch": "green", "color_scheme_seed": "red"})", "",
        false, "material3", true);
    row("font family", R"({"font_family": "Inter"})", "", false, "fontFamily", "Inter");
    // Under a parent, the child's seed, font family and swatch are not used; kParent's green and
    // Lato remain. Row "parent: bad swatch ignored" parses "red100" without error, which is a type
    // error when there is no parent (see errors_data).
    row("parent: seed ignored", R"({"color_scheme_seed": "red"})", "", true, "seed", QVariant(kGreen));
    row("parent: font family ignored", R"({"font_family": "Inter"})", "", true, "fontFamily", "Lato");
    row("parent: bad swatch ignored", R"({"primary_swatch": "red100"})", "", true, "seed", QVariant(kGreen));
    row("color scheme: primary set", R"({"color_scheme": {"primary": "#123456"}})", "", false, "primary",
        QVariant(QColor(0x12, 0x34, 0x56)));
    // Only the named role is replaced; the rest of the scheme still comes from the blue seed.
    row("color scheme: others kept", R"({"color_scheme": {"primary": "#123456"}})", "", false, "secondary",
        QVariant(*ColorScheme::fromSeed(kBlue).secondary));
    // Inside color_scheme, a role name is not a colour: primary stays the seed's. Compare with the
    // last row, where splash_color "primary" resolves against the scheme.
    row("color scheme: role names find nothing", R"({"color_scheme": {"primary": "secondary"}})", "", false,
        "primary", QVariant(*ColorScheme::fromSeed(kBlue).primary));
    // The key surface_variant fills surfaceContainerHighest.
    row("color scheme: surface_variant", R"({"color_scheme": {"surface_variant": "#010203"}})", "", false,
        "surfaceContainerHighest", QVariant(QColor(1, 2, 3)));
    row("color scheme: read back as surfacevariant", R"({"color_scheme": {"surface_variant": "#010203"}})",
        "", false, "surfacevariantName", QVariant(QColor(1, 2, 3)));
    // Naming one platform leaves each other platform at its default: fadeUpwards on Android,
    // cupertino on iOS and zoom on Linux.
    row("transitions: windows none", R"({"page_transitions": {"windows": "none"}})", "", false,
        "transition.windows", int(PageTransition::none));
    row("transitions: android default", R"({"page_transitions": {"windows": "none"}})", "", false,
        "transition.android", int(PageTransition::fadeUpwards));
    row("transitions: ios default", R"({"page_transitions": {"windows": "none"}})", "", false,
        "transition.ios", int(PageTransition::cupertino));
    row("transitions: linux default", R"({"page_transitions": {"windows": "none"}})", "", false,
        "transition.linux", int(PageTransition::zoom));
    // Transition names match regardless of case, and an unknown name gives the platform's default.
    row("transitions: names ignore case", R"({"page_transitions": {"linux": "OpenUpwards"}})", "", false,
        "transition.linux", int(PageTransition::openUpwards));
    row("transitions: unknown is default", R"({"page_transitions": {"android": "slide"}})", "", false,
        "transition.android", int(PageTransition::fadeUpwards));
    // An absent page_transitions keeps kParent's windows "none". An empty object replaces the
    // parent's table as a whole, so Windows goes back to zoom.
    row("transitions: absent keeps parent's", "{}", "", true, "transition.windows",
        int(PageTransition::none));
    row("transitions: given replace parent's", R"({"page_transitions": {}})", "", true, "transition.windows",
        int(PageTransition::zoom));
    // kParent's "comfortable" density reads as -1.0 and carries over when the child names none.
    row("density: absent keeps parent's", "{}", "", true, "density", -1.0);
    // A tabs_theme that is given replaces the parent's entirely: the indicator size falls back to
    // label, there is no indicator, and the parent's divider colour is gone.
    row("tabs: label size by default", R"({"tabs_theme": {"label_color": "red"}})", "", true,
        "tabs.indicatorSize", int(TabBarIndicatorSize::label));
    row("tabs: no indicator of its own", R"({"tabs_theme": {"label_color": "red"}})", "", true,
        "tabs.hasIndicator", false);
    row("tabs: parent's values not inherited", R"({"tabs_theme": {"label_color": "red"}})", "", true,
        "tabs.dividerColor", none);
    // A card_theme (and below, a dialog_theme) that is given also replaces the parent's, dropping
    // elevation 4 and the stadium shape. Only an absent card_theme keeps them.
    row("card: color set", R"({"card_theme": {"color": "red"}})", "", true, "card.color", QVariant(kRed));
    row("card: parent's elevation dropped", R"({"card_theme": {"color": "red"}})", "", true, "card.elevation",
        none);
    row("card: parent's shape dropped", R"({"card_theme": {"color": "red"}})", "", true, "card.hasShape",
        false);
    row("card: absent keeps parent's", R"({})", "", true, "card.elevation", 4.0);
    row("dialog: parent's elevation dropped", R"({"dialog_theme": {"bgcolor": "red"}})", "", true,
        "dialog.elevation", none);
    // The app bar theme behaves differently: given keys are merged over the parent's, so elevation
    // 3 survives a child that only sets bgcolor.
    row("appbar: bgcolor set", R"({"appbar_theme": {"bgcolor": "red"}})", "", true, "appbar.bgcolor",
        QVariant(kRed));
    row("appbar: parent's elevation kept", R"({"appbar_theme": {"bgcolor": "red"}})", "", true,
        "appbar.elevation", 3.0);
    // The key "color" is accepted for the background colour just as "bgcolor" is.
    row("appbar: color is the older name", R"({"appbar_theme": {"color": "red"}})", "", false,
        "appbar.bgcolor", QVariant(kRed));
    // An elevation text that is not a number raises no error and leaves kParent's 3.0.
    row("appbar: unreadable number keeps parent's", R"({"appbar_theme": {"elevation": "high"}})", "", true,
        "appbar.elevation", 3.0);
    // Flags may be written as text, and "False" with a capital letter still reads as false.
    row("appbar: flag text", R"({"appbar_theme": {"center_title": "False"}})", "", true, "appbar.centerTitle",
        false);
    // Density words ignore case ("Compact" gives -2.0). An unknown word keeps the adaptive
    // platform density.
    row("density: Compact", R"({"visual_density": "Compact"})", "", false, "density", -2.0);
    row("density: unknown keeps base", R"({"visual_density": "roomy"})", "", false, "density",
        VisualDensity::adaptivePlatformDensity().horizontal);
    // A null style, and a style missing even under a parent, both leave the overlay absent.
    row("overlay: null gives nothing", R"({"system_overlay_style": null})", "", false, "overlay.present",
        false);
    row("overlay: missing gives nothing", R"({})", "", true, "overlay.present", false);
    // An empty style on a dark theme gets light status bar icons, the opposite of the theme's
    // brightness.
    row("overlay: icon brightness opposes", R"({"system_overlay_style": {}})", "dark", false,
        "overlay.statusBarIconBrightness", int(Brightness::light));
    // The rail label type must match case exactly: "Selected" gives nothing. The snackbar
    // behaviour below ignores case, and an unknown word is absent rather than an error.
    row("rail: label type exact", R"({"navigation_rail_theme": {"label_type": "selected"}})", "", false,
        "rail.labelType", int(NavigationRailLabelType::selected));
    row("rail: label type case counts", R"({"navigation_rail_theme": {"label_type": "Selected"}})", "", false,
        "rail.labelType", none);
    row("keywords ignore case", R"({"snackbar_theme": {"behavior": "FLOATING"}})", "", false,
        "snackbar.behavior", int(SnackBarBehavior::floating));
    row("unknown keyword gives absent", R"({"snackbar_theme": {"behavior": "sticky"}})", "", false,
        "snackbar.behavior", none);
    // The shape word "auto" maps to NotchedShape::automatic.
    row("notch: auto", R"({"bottom_app_bar_theme": {"shape": "auto"}})", "", false, "bottomAppBar.shape",
        int(NotchedShape::automatic));
    // A theme-wide colour may name a scheme role, and it takes the blue-seeded scheme's primary.
    row("theme colour resolves a role", R"({"splash_color": "primary"})", "", false, "splash",
        QVariant(*ColorScheme::fromSeed(kBlue).primary));
}

void TestThemes::edgeCases() {
    QFETCH(QString, text);
    QFETCH(QString, brightness);
    QFETCH(bool, withParent);
    QFETCH(QString, probe);
    QFETCH(QVariant, expected);
    // The parent is rebuilt from kParent with light brightness for every row, even for rows that
    // parse without it.
    const ThemeData parent = themeFromJson(json(kParent), Brightness::light);
    const ThemeData theme =
        themeFromJson(json(text), brightnessOf(brightness), withParent ? &parent : nullptr);
    // Guards against a misspelled probe name. Without it, operator[] would yield an empty
    // std::function and the call would throw, instead of failing with the name.
    QVERIFY2(probes().contains(probe), qPrintable(probe));
    QCOMPARE(probes()[probe](theme), expected);
}

// Each row gives: the theme text, the expected ParseError kind as an int, and a text that the
// error message must contain.
void TestThemes::errors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("mentions");
    const int type = int(ParseError::Kind::type), format = int(ParseError::Kind::format);
    QTest::newRow("theme is a list") << "[1]" << type << "A theme";
    // primary_swatch accepts only plain colour names. A shade, a hex text or an accent name is a
    // type error that names the key.
    QTest::newRow("swatch with a shade") << R"({"primary_swatch": "red100"})" << type << "primary_swatch";
    QTest::newRow("swatch as hex") << R"({"primary_swatch": "#f44336"})" << type << "primary_swatch";
    QTest::newRow("swatch as accent") << R"({"primary_swatch": "redAccent"})" << type << "primary_swatch";
    QTest::newRow("component is a text") << R"({"appbar_theme": "dark"})" << type << "appbar_theme";
    // The empty card_theme parses, so the error must come from the dialog's title style.
    QTest::newRow("text style is a number")
        << R"({"card_theme": {}, "dialog_theme": {"title_text_style": 5}})" << type << "text style";
    QTest::newRow("colour scheme is a list") << R"({"color_scheme": ["red"]})" << type << "color_scheme";
    QTest::newRow("text theme is a text") << R"({"text_theme": "serif"})" << type << "text theme";
    QTest::newRow("colour is a number") << R"({"divider_theme": {"color": 5}})" << type << "color";
    // The bad-hex row checks the kind alone.
    QTest::newRow("bad hex digits") << R"({"canvas_color": "#12345g"})" << format << "";
}

void TestThemes::errors() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, mentions);
    try {
        themeFromJson(json(text), Brightness::light);
        // Reached only when themeFromJson returns normally. Exceptions other than ParseError are
        // not caught here and end the test.
        QFAIL("no error raised");
    } catch (const ParseError& e) {
        QCOMPARE(int(e.kind()), kind);
        QVERIFY2(e.message().contains(mentions), qPrintable(e.message()));
    }
}

void TestThemes::seedMakesColorScheme() {
    const QColor seed(0x67, 0x50, 0xA4);
    const ThemeData light = themeFromJson(json(R"({"color_scheme_seed": "#6750a4"})"), Brightness::light);
    // Parsing must give exactly the scheme that ColorScheme::fromSeed builds for the brightness
    // asked, and must keep the seed.
    QCOMPARE(light.colorScheme, ColorScheme::fromSeed(seed, Brightness::light));
    QCOMPARE(light.colorSchemeSeed, std::optional<QColor>(seed));

    const ThemeData dark = themeFromJson(json(R"({"color_scheme_seed": "#6750a4"})"), Brightness::dark);
    QCOMPARE(dark.brightness, Brightness::dark);
    QCOMPARE(dark.colorScheme, ColorScheme::fromSeed(seed, Brightness::dark));
    QVERIFY(dark.colorScheme != light.colorScheme);
    // Text on a dark theme is light: the dark scheme's on-surface colour.
    QCOMPARE(dark.textTheme.bodyLarge.color, dark.colorScheme.onSurface);
    // QColor lightness runs from 0 to 255, so below 80 means a background under about a third of
    // full lightness.
    QVERIFY(dark.scaffoldBackgroundColor.lightness() < 80);
    // The iOS-style theme follows the brightness too.
    QCOMPARE(dark.cupertinoOverrideTheme->brightness, std::optional<Brightness>(Brightness::dark));
}

// Known style names are taken from the JSON. The unknown key "shout" raises no error.
void TestThemes::textThemesAndThemeColors() {
    const ThemeData base = ThemeData::light();
    const ThemeData theme = themeFromJson(json(R"({
        "text_theme": {"body_large": {"size": 19, "color": "primary"}, "shout": {"size": 99}},
        "primary_text_theme": {"label_small": {"size": 9}},
        "canvas_color": "#010203", "unselected_control_color": "red", "scaffold_bgcolor": "nonsense"})"),
                                          Brightness::light);
    // The named style is replaced, not merged: the base's weight and height are gone.
    QCOMPARE(theme.textTheme.bodyLarge.fontSize, std::optional<double>(19));
    // The style's colour "primary" resolves against the scheme of the theme being built, which
    // equals ThemeData::light()'s here.
    QCOMPARE(theme.textTheme.bodyLarge.color, base.colorScheme.primary);
    // The replaced style has no height, because none was given.
    QCOMPARE(theme.textTheme.bodyLarge.height, std::optional<double>());
    // Styles the JSON does not name stay as the base has them, in both text themes.
    QCOMPARE(theme.textTheme.bodyMedium, base.textTheme.bodyMedium);
    QCOMPARE(theme.primaryTextTheme.labelSmall.fontSize, std::optional<double>(9));
    QCOMPARE(theme.primaryTextTheme.bodyLarge, base.primaryTextTheme.bodyLarge);
    QCOMPARE(theme.canvasColor, QColor(1, 2, 3));
    // The JSON key unselected_control_color fills unselectedWidgetColor.
    QCOMPARE(theme.unselectedWidgetColor, kRed);
    // A colour text that names nothing keeps the base's colour.
    QCOMPARE(theme.scaffoldBackgroundColor, base.scaffoldBackgroundColor);
}

// The whole theme is compared, so any field the child changes, other than the two expected ones,
// fails the test.
void TestThemes::parentThemeKept() {
    const ThemeData parent = themeFromJson(fixture(), Brightness::light);
    // The child's red seed and dark brightness must both be ignored under the parent.
    const ThemeData child = themeFromJson(
        json(R"({"color_scheme_seed": "red", "appbar_theme": {"elevation": 9}})"), Brightness::dark, &parent);
    ThemeData expected = parent;
    // The app bar merges the child's elevation over the fixture's own app bar values.
    expected.appBarTheme.elevation = 9;
    // The overlay style belongs to the theme object that names one.
    expected.systemUiOverlayStyleTheme = SystemUiOverlayStyleTheme{};
    QCOMPARE(child, expected);
}

// Checks how the iOS-style theme is derived from the Material scheme, both for a theme on its own
// and for a child under a parent.
void TestThemes::iosThemeFollowsTheTheme() {
    const Control control = controlWith(
        "theme",
        R"({"color_scheme": {"surface": "#fafafa", "on_surface": "#0a0b0c", "primary": "#112233"}})");
    // The scheme's surface gives the bar background, on_surface gives the navigation title colour,
    // and primary gives primaryColor.
    const ThemeData theme = parseTheme(control, u"theme", Brightness::light);
    QVERIFY(theme.cupertinoOverrideTheme);
    const ui::ios::CupertinoThemeData& ios = *theme.cupertinoOverrideTheme;
    QCOMPARE(ios.barBackgroundColor, std::optional(QColor(0xFA, 0xFA, 0xFA)));
    QCOMPARE(ios.textTheme->navTitleTextStyle->color, std::optional(QColor(0x0A, 0x0B, 0x0C)));
    QCOMPARE(ios.applyThemeToAll, std::optional(true));
    QCOMPARE(ios.primaryColor, std::optional(QColor(0x11, 0x22, 0x33)));
    // The page's iOS-style design derives the same theme from the Material one.
    QCOMPARE(fixCupertinoTheme(ui::ios::cupertinoThemeFromMaterial(theme), theme), ios);

    // A child theme's iOS-style theme takes the child's colours, not the parent's.
    const ThemeData parent = parseTheme(control, u"theme", Brightness::light);
    // No brightness is asked for, so the child follows its parent.
    const ThemeData child =
        themeFromJson(json(R"({"color_scheme": {"primary": "#445566"}})"), std::nullopt, &parent);
    QCOMPARE(child.cupertinoOverrideTheme->primaryColor, std::optional(QColor(0x44, 0x55, 0x66)));
    // The child names no surface, so the parent's surface still reaches the bar background.
    QCOMPARE(child.cupertinoOverrideTheme->barBackgroundColor, std::optional(QColor(0xFA, 0xFA, 0xFA)));
}

// The cache is global, so it is cleared first to make the counted sizes start from zero.
void TestThemes::cacheHitReturnsEqualTheme() {
    themeCache().clear();
    QFile f(QStringLiteral(KIVO_TEST_DATA_DIR "/theme_full.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const Control control = controlWith("theme", QString::fromUtf8(f.readAll()));
    const ThemeData first = parseTheme(control, u"theme", Brightness::light);
    QCOMPARE(themeCache().size(), 1);
    const ThemeData second = parseTheme(control, u"theme", Brightness::light);
    // The same control, attribute and brightness add no second entry.
    QCOMPARE(themeCache().size(), 1);
    QCOMPARE(second, first);
    // A theme from the cache equals a fresh parse of the same JSON.
    QCOMPARE(first, themeFromJson(fixture(), Brightness::light));
    // Shared, a kept theme is the same object.
    const auto shared = parseSharedTheme(control, u"theme", Brightness::light);
    // The shared calls add no entry of their own: after the dark parse below, the count is 2, not
    // 3.
    QCOMPARE(parseSharedTheme(control, u"theme", Brightness::light).get(), shared.get());
    QCOMPARE(*shared, first);

    // Another brightness is another theme.
    const ThemeData dark = parseTheme(control, u"theme", Brightness::dark);
    QCOMPARE(themeCache().size(), 2);
    QCOMPARE(dark.brightness, Brightness::dark);

    // An equal parent at another address finds the kept theme; a different parent does not.
    const Control child = controlWith("theme", R"({"card_theme": {"color": "red"}})");
    const ThemeData parentA = ThemeData::light();
    const ThemeData parentB = ThemeData::light();
    const ThemeData underA = parseTheme(child, u"theme", std::nullopt, &parentA);
    // The parent is part of the key by value. parentB equals parentA, so it hits the third entry,
    // while the dark parent makes a fourth.
    QCOMPARE(themeCache().size(), 3);
    QCOMPARE(parseTheme(child, u"theme", std::nullopt, &parentB), underA);
    QCOMPARE(themeCache().size(), 3);
    const ThemeData darkParent = ThemeData::dark();
    const ThemeData underDark = parseTheme(child, u"theme", std::nullopt, &darkParent);
    QCOMPARE(themeCache().size(), 4);
    // No brightness is asked for, so the dark parent's brightness carries through.
    QCOMPARE(underDark.brightness, Brightness::dark);
    // Without a parent is yet another theme.
    QCOMPARE(parseTheme(child, u"theme", std::nullopt).cardTheme.color, std::optional(kRed));
    // Parsing the same child with no parent adds a fifth entry.
    QCOMPARE(themeCache().size(), 5);
}

void TestThemes::malformedTextFallsBack() {
    // The cache is cleared so the broken text is parsed anew and prints its line here.
    themeCache().clear();
    QStringList lines;
    // Lines are collected in order, and the previous printer is kept so it can be put back at the
    // end.
    const ui::DebugPrinter previous = ui::setDebugPrinter([&lines](const QString& l) { lines << l; });
    const Control broken = controlWith("theme", R"({"appbar_theme": {)");
    const ThemeData theme = parseTheme(broken, u"theme", Brightness::dark);
    // Unparsable JSON gives the same theme as an empty object at the asked brightness, and prints
    // one line naming the attribute.
    QCOMPARE(theme, themeFromJson(QJsonObject(), Brightness::dark));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(u"theme"), qPrintable(lines[0]));
    // The same text again is kept: no second parse, no second line.
    QCOMPARE(parseTheme(broken, u"theme", Brightness::dark), theme);
    // The failed parse is cached as well, so the repeat prints nothing.
    QCOMPARE(lines.size(), 1);

    // A value of the wrong kind falls back too, and under a parent the fallback is the parent's.
    const ThemeData parent = themeFromJson(json(kParent), Brightness::light);
    const Control wrongKind = controlWith("theme", R"({"card_theme": "flat"})");
    // "flat" for card_theme is a type error. Under a parent the result keeps the parent's card
    // theme and green seed.
    const ThemeData underParent = parseTheme(wrongKind, u"theme", std::nullopt, &parent);
    QCOMPARE(underParent.cardTheme, parent.cardTheme);
    QCOMPARE(underParent.colorSchemeSeed, std::optional(kGreen));
    QCOMPARE(lines.size(), 2);
    // The second line names the key that failed.
    QVERIFY2(lines[1].contains(u"card_theme"), qPrintable(lines[1]));

    // A missing attribute is an empty object, without a line.
    const ThemeData missing = parseTheme(controlWith("other", "x"), u"theme", Brightness::light);
    // An absent attribute parses as {} and prints no line.
    QCOMPARE(missing, themeFromJson(QJsonObject(), Brightness::light));
    QCOMPARE(lines.size(), 2);
    // Put back only when every check above has passed.
    ui::setDebugPrinter(previous);
}

KIVO_TEST_GUILESS_MAIN(TestThemes)
#include "tst_themes.moc"
