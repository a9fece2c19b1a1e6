// Theme data: the type scales against the published values, the theme factory (seed, swatch,
// Material 2/3, brightness, font family, density, transitions), component defaults against the
// published component values, per-state values and the iOS-style theme.
#include "support/test_main.h"
#include "ui/ios/cupertino_theme.h"
#include "ui/material/component_defaults.h"
#include "ui/material/theme_data.h"
#include "ui/material/typography.h"
#include "ui/material/widget_state.h"

#include <QtTest>

using namespace ui;
using namespace ui::material;

// Registers the enum with Qt's meta-type system, which lets addColumn<TextThemeStyle> and QFETCH
// carry a TextThemeStyle in a data row.
Q_DECLARE_METATYPE(ui::material::TextThemeStyle)

class TestThemeData : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void material3TypeScale_data();
    void material3TypeScale();
    void material2TypeScale_data();
    void material2TypeScale();
    void textColoursFollowBrightness();
    void fontFamilyAppliesToEveryStyle();
    void defaultThemeIsBlueSeededMaterial3();
    void seedWinsOverSwatch();
    void swatchThemeIsMaterial2Colours();
    void densityAndTransitions();
    void componentDefaultsMaterial3();
    void componentDefaultsFollowScheme();
    void componentDefaultsMaterial2();
    void buttonDefaultsPerState();
    void widgetStateResolution();
    void cupertinoFromMaterial();
    void fixCupertinoThemeAdjusts();
    void iosColors();
    void lerpEndsAndMidpoint();
};

namespace {
// Streams the values in the same order as the addColumn calls: style, size, weight, lineHeight,
// tracking. The literals must also match each column's type, so a weight has to be an int, not a
// double, or fetching the row fails.
void scaleRow(const char* name, TextThemeStyle s, double size, int weight, double lineHeight,
              double tracking) {
    QTest::newRow(name) << s << size << weight << lineHeight << tracking;
}
}  // namespace

void TestThemeData::material3TypeScale_data() {
    QTest::addColumn<TextThemeStyle>("style");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("weight");
    // The scale stores a height multiplier, not pixels, so the test turns this pixel value back
    // into a multiplier by dividing by the size. Material 2 rows pass 0 and check that no height
    // is set instead.
    QTest::addColumn<double>("lineHeight");  // pixels; 0 = none
    QTest::addColumn<double>("tracking");
    using T = TextThemeStyle;
    // Only displayLarge has negative tracking in this scale; every other style's spacing is zero
    // or positive.
    scaleRow("displayLarge", T::displayLarge, 57, 400, 64, -0.25);
    scaleRow("displayMedium", T::displayMedium, 45, 400, 52, 0);
    scaleRow("displaySmall", T::displaySmall, 36, 400, 44, 0);
    scaleRow("headlineLarge", T::headlineLarge, 32, 400, 40, 0);
    scaleRow("headlineMedium", T::headlineMedium, 28, 400, 36, 0);
    scaleRow("headlineSmall", T::headlineSmall, 24, 400, 32, 0);
    scaleRow("titleLarge", T::titleLarge, 22, 400, 28, 0);
    scaleRow("titleMedium", T::titleMedium, 16, 500, 24, 0.15);
    scaleRow("titleSmall", T::titleSmall, 14, 500, 20, 0.1);
    scaleRow("bodyLarge", T::bodyLarge, 16, 400, 24, 0.5);
    scaleRow("bodyMedium", T::bodyMedium, 14, 400, 20, 0.25);
    scaleRow("bodySmall", T::bodySmall, 12, 400, 16, 0.4);
    scaleRow("labelLarge", T::labelLarge, 14, 500, 20, 0.1);
    scaleRow("labelMedium", T::labelMedium, 12, 500, 16, 0.5);
    scaleRow("labelSmall", T::labelSmall, 11, 500, 16, 0.5);
}

// Runs once per row of material3TypeScale_data, checking size, weight, line height, tracking and
// the default family for one style of the light theme.
void TestThemeData::material3TypeScale() {
    QFETCH(TextThemeStyle, style);
    QFETCH(double, size);
    QFETCH(int, weight);
    QFETCH(double, lineHeight);
    QFETCH(double, tracking);
    // Read through a built theme, as widgets do.
    const TextStyle& s = ThemeData::light().textTheme.get(style);
    QCOMPARE(*s.fontSize, size);
    QCOMPARE(*s.fontWeight, weight);
    // height is a multiplier of the font size. For displayLarge the theme stores 64 / 57 ≈ 1.1228,
    // and 1.1228 × 57 gives back 64. The tolerance absorbs floating-point rounding in that
    // product, where an exact QCOMPARE could fail.
    QVERIFY(std::abs(*s.height * size - lineHeight) < 1e-9);
    QCOMPARE(*s.letterSpacing, tracking);
    QCOMPARE(*s.fontFamily, QStringLiteral("Roboto"));
}

void TestThemeData::material2TypeScale_data() {
    QTest::addColumn<TextThemeStyle>("style");
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("weight");
    QTest::addColumn<double>("lineHeight");
    QTest::addColumn<double>("tracking");
    using T = TextThemeStyle;
    // Material 2 has no entry for every Material 3 style, so only the styles with a Material 2
    // counterpart (named in brackets) are listed. Their lineHeight is 0 because Material 2 styles
    // carry no height.
    scaleRow("displayLarge (h1)", T::displayLarge, 96, 300, 0, -1.5);
    scaleRow("displayMedium (h2)", T::displayMedium, 60, 300, 0, -0.5);
    scaleRow("headlineMedium (h4)", T::headlineMedium, 34, 400, 0, 0.25);
    scaleRow("titleLarge (h6)", T::titleLarge, 20, 500, 0, 0.15);
    scaleRow("titleMedium (subtitle1)", T::titleMedium, 16, 400, 0, 0.15);
    scaleRow("bodyMedium (body2)", T::bodyMedium, 14, 400, 0, 0.25);
    scaleRow("labelLarge (button)", T::labelLarge, 14, 500, 0, 1.25);
    scaleRow("bodySmall (caption)", T::bodySmall, 12, 400, 0, 0.4);
    scaleRow("labelSmall (overline)", T::labelSmall, 10, 400, 0, 1.5);
}

// lineHeight is never fetched here. The row's 0 is replaced by checking that height is unset.
void TestThemeData::material2TypeScale() {
    QFETCH(TextThemeStyle, style);
    QFETCH(double, size);
    QFETCH(int, weight);
    QFETCH(double, tracking);
    // get returns a reference into a temporary ThemeData, but the QCOMPARE calls below read it
    // within this test body.
    const TextStyle& s = ThemeData::create({.useMaterial3 = false}).textTheme.get(style);
    QCOMPARE(*s.fontSize, size);
    QCOMPARE(*s.fontWeight, weight);
    QCOMPARE(*s.letterSpacing, tracking);
    QVERIFY(!s.height.has_value());
}

void TestThemeData::textColoursFollowBrightness() {
    const ThemeData light = ThemeData::light();
    const ThemeData dark = ThemeData::dark();
    // Material 3: every style in the scheme's on-surface colour.
    for (int i = 0; i <= static_cast<int>(TextThemeStyle::labelSmall); ++i) {
        const auto st = static_cast<TextThemeStyle>(i);
        QCOMPARE(*light.textTheme.get(st).color, *light.colorScheme.onSurface);
        QCOMPARE(*dark.textTheme.get(st).color, *dark.colorScheme.onSurface);
    }
    // Material 2: black 87 % body and black 54 % display on light; white and white 70 % on dark.
    const ThemeData m2 = ThemeData::create({.useMaterial3 = false});
    // rgba() packs the colour as 0xAARRGGBB. 0xDD is 221/255 ≈ 0.87 and 0x8A is 138/255 ≈ 0.54,
    // matching the 87 % and 54 % black above.
    QCOMPARE(m2.textTheme.bodyMedium.color->rgba(), 0xDD000000u);
    QCOMPARE(m2.textTheme.displayLarge.color->rgba(), 0x8A000000u);
    const ThemeData m2dark = ThemeData::create({.brightness = Brightness::dark, .useMaterial3 = false});
    QCOMPARE(m2dark.textTheme.bodyMedium.color->rgba(), 0xFFFFFFFFu);
    // On dark, body text is opaque white (alpha 0xFF) while display text has alpha 0xB3, which is
    // 179/255 ≈ 0.70.
    QCOMPARE(m2dark.textTheme.displayLarge.color->rgba(), 0xB3FFFFFFu);
    // The primary text theme contrasts with the primary colour: blue 500 (M2) carries white text.
    QCOMPARE(m2.primaryTextTheme.bodyMedium.color->rgba(), 0xFFFFFFFFu);
}

void TestThemeData::fontFamilyAppliesToEveryStyle() {
    const ThemeData t = ThemeData::create({.fontFamily = QStringLiteral("Noto Serif")});
    for (int i = 0; i <= static_cast<int>(TextThemeStyle::labelSmall); ++i) {
        QCOMPARE(*t.textTheme.get(static_cast<TextThemeStyle>(i)).fontFamily, QStringLiteral("Noto Serif"));
        QCOMPARE(*t.primaryTextTheme.get(static_cast<TextThemeStyle>(i)).fontFamily,
                 QStringLiteral("Noto Serif"));
    }
    QCOMPARE(t.fontFamily, std::optional<QString>(QStringLiteral("Noto Serif")));
}

void TestThemeData::defaultThemeIsBlueSeededMaterial3() {
    const ThemeData t = ThemeData::create();
    QVERIFY(t.useMaterial3);
    QCOMPARE(t.brightness, Brightness::light);
    // The same value as the Material 2 blue primary checked further down, so create() with no seed
    // and no swatch seeds Material 3 from that blue.
    QVERIFY(t.colorScheme == ColorScheme::fromSeed(QColor(0x21, 0x96, 0xF3), Brightness::light));
    // Both background fields are taken from the scheme's surface, not from fixed colours, so a
    // different seed moves them too.
    QCOMPARE(t.scaffoldBackgroundColor, *t.colorScheme.surface);
    QCOMPARE(t.primaryColor, *t.colorScheme.primary);
    const ThemeData d = ThemeData::dark();
    QCOMPARE(d.brightness, Brightness::dark);
    QVERIFY(d.colorScheme == ColorScheme::fromSeed(QColor(0x21, 0x96, 0xF3), Brightness::dark));
    QCOMPARE(d.canvasColor, *d.colorScheme.surface);
}

void TestThemeData::seedWinsOverSwatch() {
    // Both a seed and a swatch are given. The scheme must come from the seed alone, and the swatch
    // is dropped from the result, not kept beside it.
    const ThemeData t = ThemeData::create({.colorSchemeSeed = QColor(0xFF, 0x57, 0x22),
                                           .primarySwatch = *materialSwatch(QStringLiteral("green"))});
    // fromSeed is called without a brightness here, and the result matches the light theme built
    // by create().
    QVERIFY(t.colorScheme == ColorScheme::fromSeed(QColor(0xFF, 0x57, 0x22)));
    QVERIFY(!t.primarySwatch.has_value());
}

void TestThemeData::swatchThemeIsMaterial2Colours() {
    const ThemeData t =
        ThemeData::create({.useMaterial3 = false, .primarySwatch = *materialSwatch(QStringLiteral("green"))});
    QVERIFY(!t.useMaterial3);
    // In Material 2 the swatch's primary shade becomes both the scheme primary and primaryColor.
    // The lighter and darker shades fill primaryColorLight, primaryColorDark and
    // secondaryHeaderColor.
    QCOMPARE(*t.colorScheme.primary, QColor(0x4C, 0xAF, 0x50));
    QCOMPARE(t.primaryColor, QColor(0x4C, 0xAF, 0x50));
    QCOMPARE(t.primaryColorLight, QColor(0xC8, 0xE6, 0xC9));  // green 100
    QCOMPARE(t.primaryColorDark, QColor(0x38, 0x8E, 0x3C));   // green 700
    QCOMPARE(t.scaffoldBackgroundColor, QColor(0xFA, 0xFA, 0xFA));
    QCOMPARE(t.secondaryHeaderColor, QColor(0xE8, 0xF5, 0xE9));  // green 50
    // Material 2 without a swatch: the blue swatch.
    const ThemeData blue = ThemeData::create({.useMaterial3 = false});
    QCOMPARE(*blue.colorScheme.primary, QColor(0x21, 0x96, 0xF3));
    const ThemeData dark = ThemeData::create({.brightness = Brightness::dark, .useMaterial3 = false});
    // A dark Material 2 theme ignores the swatch for primaryColor and uses greys instead.
    QCOMPARE(dark.primaryColor, QColor(0x21, 0x21, 0x21));             // grey 900
    QCOMPARE(dark.scaffoldBackgroundColor, QColor(0x30, 0x30, 0x30));  // grey 850
}

void TestThemeData::densityAndTransitions() {
    // Density depends on the target platform: Windows gets compact and Android standard. An
    // explicit visualDensity overrides the platform choice.
    QCOMPARE(ThemeData::create({.platform = TargetPlatform::windows}).visualDensity,
             VisualDensity::compact());
    QCOMPARE(ThemeData::create({.platform = TargetPlatform::android}).visualDensity,
             VisualDensity::standard());
    QCOMPARE(ThemeData::create({.visualDensity = VisualDensity::comfortable()}).visualDensity,
             VisualDensity::comfortable());
    // The comfortable density shrinks the base size by 4 on each axis.
    QCOMPARE(VisualDensity::comfortable().baseSizeAdjustment(), QPointF(-4, -4));
    // A default-constructed transitions theme maps each platform to its built-in page transition;
    // the desktop platforms share the zoom transition.
    const PageTransitionsTheme p;
    QCOMPARE(p.transitionFor(TargetPlatform::android), PageTransition::fadeUpwards);
    QCOMPARE(p.transitionFor(TargetPlatform::iOS), PageTransition::cupertino);
    for (TargetPlatform d : {TargetPlatform::linuxOS, TargetPlatform::macOS, TargetPlatform::windows})
        QCOMPARE(p.transitionFor(d), PageTransition::zoom);
}

void TestThemeData::componentDefaultsMaterial3() {
    // The platform is pinned to Android because some defaults depend on it; the tooltip height
    // below is 32 on Android and 24 on Windows. Without the pin, results would vary with the
    // machine running the test.
    const ThemeData t = ThemeData::create({.platform = TargetPlatform::android});
    const ColorScheme& cs = t.colorScheme;

    const CardThemeData card = cardDefaults(t);
    QCOMPARE(*card.color, *cs.surfaceContainerLow);
    QCOMPARE(*card.elevation, 1.0);
    QCOMPARE(*card.shape, ShapeBorder::roundedRectangle(BorderRadius::circular(12)));
    // The margin is resolved with a text direction, so a directional margin would also pass if it
    // gave 4 on every side in left-to-right.
    QCOMPARE(card.margin->resolve(TextDirection::ltr), EdgeInsets::all(4));

    const DialogThemeData dialog = dialogDefaults(t);
    QCOMPARE(*dialog.backgroundColor, *cs.surfaceContainerHigh);
    QCOMPARE(*dialog.elevation, 6.0);
    QCOMPARE(*dialog.shape, ShapeBorder::roundedRectangle(BorderRadius::circular(28)));
    // The dialog title size, 24, is the headline-small size from the type scale, so the defaults
    // read the theme's text theme.
    QCOMPARE(*dialog.titleTextStyle->fontSize, 24.0);  // headline small
    QCOMPARE(*dialog.contentTextStyle->color, *cs.onSurfaceVariant);

    const AppBarThemeData bar = appBarDefaults(t);
    QCOMPARE(*bar.toolbarHeight, 64.0);
    QCOMPARE(*bar.backgroundColor, *cs.surface);
    QCOMPARE(*bar.elevation, 0.0);
    QCOMPARE(*bar.scrolledUnderElevation, 3.0);
    QCOMPARE(*bar.titleTextStyle->fontSize, 22.0);  // title large

    const FloatingActionButtonThemeData fab = floatingActionButtonDefaults(t);
    QCOMPARE(*fab.backgroundColor, *cs.primaryContainer);
    QCOMPARE(*fab.foregroundColor, *cs.onPrimaryContainer);
    QCOMPARE(*fab.shape, ShapeBorder::roundedRectangle(BorderRadius::circular(16)));
    QCOMPARE(fab.sizeConstraints->minWidth, 56.0);
    QCOMPARE(fab.largeSizeConstraints->maxHeight, 96.0);
    QCOMPARE(*fab.elevation, 6.0);
    QCOMPARE(*fab.hoverElevation, 8.0);

    const NavigationBarThemeData nav = navigationBarDefaults(t);
    QCOMPARE(*nav.height, 80.0);
    QCOMPARE(*nav.indicatorColor, *cs.secondaryContainer);
    // The label style is a per-state property: selected labels use onSurface and the empty state
    // set falls back to onSurfaceVariant.
    QCOMPARE(*nav.labelTextStyle->resolve({WidgetState::selected})->color, *cs.onSurface);
    QCOMPARE(*nav.labelTextStyle->resolve({})->color, *cs.onSurfaceVariant);

    const SnackBarThemeData snack = snackBarDefaults(t);
    QCOMPARE(*snack.backgroundColor, *cs.inverseSurface);
    QCOMPARE(*snack.actionTextColor, *cs.inversePrimary);

    QCOMPARE(*dividerDefaults(t).color, *cs.outlineVariant);
    QCOMPARE(*dividerDefaults(t).thickness, 1.0);
    QCOMPARE(*chipDefaults(t).shape, ShapeBorder::roundedRectangle(BorderRadius::circular(8)));
    QCOMPARE(*listTileDefaults(t).titleTextStyle->fontSize, 16.0);  // body large
    QCOMPARE(*badgeDefaults(t).backgroundColor, *cs.error);
    QCOMPARE(*badgeDefaults(t).largeSize, 16.0);
    QCOMPARE(*sliderDefaults(t).inactiveTrackColor, *cs.surfaceContainerHighest);
    QCOMPARE(*tooltipDefaults(t).height, 32.0);
    // The same tooltip default resolves to a different height when only the platform changes.
    QCOMPARE(*tooltipDefaults(ThemeData::create({.platform = TargetPlatform::windows})).height, 24.0);
    QCOMPARE(*timePickerDefaults(t).hourMinuteTextStyle->fontSize, 57.0);  // display large
    QCOMPARE(*bottomSheetDefaults(t).constraints, (BoxConstraints{0, 640, 0, kInfinity}));
    QCOMPARE(*searchBarDefaults(t).constraints, (BoxConstraints{360, 800, 56, kInfinity}));
}

// Defaults are read from the theme's scheme, not from fixed colours.
void TestThemeData::componentDefaultsFollowScheme() {
    // Two different seeds must give different card colours, so cardDefaults cannot be returning a
    // fixed colour.
    const ThemeData red = ThemeData::create({.colorSchemeSeed = QColor(255, 0, 0)});
    const ThemeData green = ThemeData::create({.colorSchemeSeed = QColor(0, 200, 0)});
    QVERIFY(*cardDefaults(red).color != *cardDefaults(green).color);
    QCOMPARE(*floatingActionButtonDefaults(red).backgroundColor, *red.colorScheme.primaryContainer);
    QCOMPARE(*floatingActionButtonDefaults(green).backgroundColor, *green.colorScheme.primaryContainer);
    // Copy the theme and replace only surfaceContainerHigh. dialogDefaults then has to pick up the
    // new value, showing that it reads the scheme slot when called.
    ThemeData custom = red;
    custom.colorScheme = red.colorScheme.copyWith({.surfaceContainerHigh = QColor(1, 2, 3)});
    QCOMPARE(*dialogDefaults(custom).backgroundColor, QColor(1, 2, 3));
}

void TestThemeData::componentDefaultsMaterial2() {
    // Material 2 defaults follow the older values: a 56 high bar in the blue swatch, circular FABs
    // and larger elevations.
    const ThemeData t = ThemeData::create({.useMaterial3 = false, .platform = TargetPlatform::android});
    const AppBarThemeData bar = appBarDefaults(t);
    QCOMPARE(*bar.toolbarHeight, 56.0);
    QCOMPARE(*bar.backgroundColor, QColor(0x21, 0x96, 0xF3));
    QCOMPARE(*bar.foregroundColor, QColor(255, 255, 255));
    QCOMPARE(*bar.elevation, 4.0);
    QCOMPARE(*cardDefaults(t).shape, ShapeBorder::roundedRectangle(BorderRadius::circular(4)));
    QCOMPARE(*dialogDefaults(t).elevation, 24.0);
    QCOMPARE(*floatingActionButtonDefaults(t).shape, ShapeBorder::circle());
    QCOMPARE(*floatingActionButtonDefaults(t).highlightElevation, 12.0);
    QCOMPARE(*elevatedButtonDefaults(t).minimumSize->resolve({}), QSizeF(64, 36));
    // Selection controls mark the selected state with the secondary colour.
    QCOMPARE(*checkboxDefaults(t).fillColor->resolve({WidgetState::selected}), *t.colorScheme.secondary);
    // side resolves to an optional border side, so a state can resolve to "no border". The
    // unselected state here does have a side, coloured unselectedWidgetColor.
    QCOMPARE(checkboxDefaults(t).side->resolve({})->value().color, t.unselectedWidgetColor);
    QCOMPARE(*radioDefaults(t).fillColor->resolve({WidgetState::selected}), *t.colorScheme.secondary);
    // The Material 2 switch thumb is a fixed grey when unselected, not a scheme colour.
    QCOMPARE(*switchDefaults(t).thumbColor->resolve({}), QColor(0xFA, 0xFA, 0xFA));  // grey 50
}

void TestThemeData::buttonDefaultsPerState() {
    const ThemeData t = ThemeData::light();
    const ColorScheme& cs = t.colorScheme;
    const ButtonStyle elevated = elevatedButtonDefaults(t);
    QCOMPARE(*elevated.backgroundColor->resolve({}), *cs.surfaceContainerLow);
    // The disabled background is onSurface at 12 % opacity. rgba() is compared because QColor
    // equality also compares colour spec and precision, not just the channels.
    QCOMPARE(elevated.backgroundColor->resolve({WidgetState::disabled})->rgba(),
             withOpacity(*cs.onSurface, 0.12).rgba());
    // With disabled and hovered together, the foreground alpha is 97 of 255 (about 38 %), so the
    // disabled value wins over hover.
    QCOMPARE(elevated.foregroundColor->resolve({WidgetState::disabled, WidgetState::hovered})->alpha(), 97);
    QCOMPARE(*elevated.elevation->resolve({}), 1.0);
    QCOMPARE(*elevated.elevation->resolve({WidgetState::hovered}), 3.0);
    // Disabled also overrides hovered for elevation, giving 0 where hover alone gives 3.
    QCOMPARE(*elevated.elevation->resolve({WidgetState::hovered, WidgetState::disabled}), 0.0);
    QCOMPARE(*elevated.shape->resolve({}), ShapeBorder::stadium());
    QCOMPARE(*elevated.minimumSize->resolve({}), QSizeF(64, 40));
    // 8 % of 255 is 20.4, which rounds to the alpha 20 checked here.
    QCOMPARE(elevated.overlayColor->resolve({WidgetState::hovered})->alpha(), 20);  // 8 %
    QCOMPARE(*filledButtonDefaults(t).backgroundColor->resolve({}), *cs.primary);
    QCOMPARE(*filledTonalButtonDefaults(t).backgroundColor->resolve({}), *cs.secondaryContainer);
    QCOMPARE(outlinedButtonDefaults(t).side->resolve({})->value().color, *cs.outline);
    QCOMPARE(*iconButtonDefaults(t).iconSize->resolve({}), 24.0);
    QCOMPARE(*textButtonDefaults(t).foregroundColor->resolve({}), *cs.primary);
    const SwitchThemeData sw = switchDefaults(t);
    QCOMPARE(*sw.trackColor->resolve({WidgetState::selected}), *cs.primary);
    QCOMPARE(*sw.thumbColor->resolve({WidgetState::selected}), *cs.onPrimary);
    QCOMPARE(*sw.thumbColor->resolve({}), *cs.outline);
    const CheckboxThemeData cb = checkboxDefaults(t);
    QCOMPARE(*cb.fillColor->resolve({WidgetState::selected}), *cs.primary);
    // With selected and error both set, the error colour wins over primary.
    QCOMPARE(*cb.fillColor->resolve({WidgetState::selected, WidgetState::error}), *cs.error);
    QCOMPARE(cb.side->resolve({})->value().color, *cs.onSurfaceVariant);
    // When selected, the side resolves to a present but empty value, meaning no border is drawn
    // around the filled box.
    QVERIFY(!cb.side->resolve({WidgetState::selected})->has_value());
}

void TestThemeData::widgetStateResolution() {
    // The rules are (state set, value) pairs followed by a fallback. The fallback is returned when
    // no rule matches; the empty state set at 324 gives (9, 0, 0).
    auto p = ColorProperty::of(
        {{{WidgetState::hovered}, QColor(1, 0, 0)}, {{WidgetState::pressed}, QColor(2, 0, 0)}},
        QColor(9, 0, 0));
    QCOMPARE(*p.resolve({}), QColor(9, 0, 0));
    QCOMPARE(*p.resolve({WidgetState::pressed}), QColor(2, 0, 0));
    // The first matching rule wins, whatever order the states are given in.
    QCOMPARE(*p.resolve({WidgetState::pressed, WidgetState::hovered}), QColor(1, 0, 0));
    auto noFallback = ColorProperty::of({{{WidgetState::focused}, QColor(3, 0, 0)}});
    // With no fallback and no matching rule, resolve returns an empty optional, not a default
    // colour.
    QVERIFY(!noFallback.resolve({WidgetState::hovered}).has_value());
    auto both =
        DoubleProperty::of({{{WidgetState::selected, WidgetState::hovered}, 2}, {{WidgetState::hovered}, 1}});
    QCOMPARE(*both.resolve({WidgetState::hovered}), 1.0);
    QCOMPARE(*both.resolve({WidgetState::hovered, WidgetState::selected}), 2.0);
    // A capitalised name is accepted; an unknown name gives nullopt.
    QCOMPARE(widgetStateFromName(QStringLiteral("ScrolledUnder")), std::optional(WidgetState::scrolledUnder));
    QCOMPARE(widgetStateFromName(QStringLiteral("pointer")), std::nullopt);
}

void TestThemeData::cupertinoFromMaterial() {
    const ThemeData dark = ThemeData::dark();
    // The iOS-style theme takes brightness, primary, on-primary and scaffold colour from the
    // Material theme.
    const ios::CupertinoThemeData c = ios::cupertinoThemeFromMaterial(dark);
    QCOMPARE(*c.brightness, Brightness::dark);
    QCOMPARE(*c.primaryColor, *dark.colorScheme.primary);
    QCOMPARE(*c.primaryContrastingColor, *dark.colorScheme.onPrimary);
    QCOMPARE(*c.scaffoldBackgroundColor, dark.scaffoldBackgroundColor);
    // The override theme wins for the members it sets.
    ThemeData withOverride = dark;
    // The override sets only primaryColor, so the other members still come from the Material
    // theme.
    withOverride.cupertinoOverrideTheme = ios::CupertinoThemeData{.primaryColor = QColor(7, 7, 7)};
    QCOMPARE(*ios::cupertinoThemeFromMaterial(withOverride).primaryColor, QColor(7, 7, 7));
    // Defaults of an empty iOS-style theme.
    const ios::CupertinoThemeData empty;
    // Resolved values on an empty theme depend on the brightness passed, because the theme itself
    // sets none.
    QCOMPARE(empty.resolvedPrimaryColor(Brightness::light), QColor(0x00, 0x7A, 0xFF));
    QCOMPARE(empty.resolvedPrimaryColor(Brightness::dark), QColor(0x0A, 0x84, 0xFF));
    QCOMPARE(empty.resolvedBarBackgroundColor(Brightness::light).rgba(), 0xF0F9F9F9u);
    const TextStyle body = empty.resolvedTextStyle(Brightness::light);
    QCOMPARE(*body.fontSize, 17.0);
    QCOMPARE(*body.letterSpacing, -0.41);
    QCOMPARE(*empty.resolvedNavLargeTitleTextStyle(Brightness::dark).fontSize, 34.0);
    QCOMPARE(*empty.resolvedNavLargeTitleTextStyle(Brightness::dark).color, QColor(255, 255, 255));
    QCOMPARE(*empty.resolvedNavTitleTextStyle(Brightness::light).fontWeight, 600);
}

void TestThemeData::fixCupertinoThemeAdjusts() {
    const ThemeData t = ThemeData::create({.colorSchemeSeed = QColor(0x9C, 0x27, 0xB0)});
    // fixCupertinoTheme takes the derived iOS theme and the Material theme, and sets the bar
    // background and the nav title colour from the Material scheme.
    const ios::CupertinoThemeData fixed = ios::fixCupertinoTheme(ios::cupertinoThemeFromMaterial(t), t);
    QCOMPARE(*fixed.barBackgroundColor, *t.colorScheme.surface);
    QCOMPARE(*fixed.textTheme->navTitleTextStyle->color, *t.colorScheme.onSurface);
    QCOMPARE(*fixed.textTheme->navTitleTextStyle->fontSize, 17.0);  // the default nav title, recoloured
    // The fixed theme resolves applyThemeToAll to true.
    QVERIFY(fixed.resolvedApplyThemeToAll());
    // An own nav title style keeps its other members.
    TextStyle own;
    own.fontSize = 30;
    // The caller's nav title sets only fontSize. Fixing must fill in the colour and keep 30, not
    // replace the style with the default.
    const ios::CupertinoThemeData custom{.textTheme = ios::CupertinoTextThemeData{.navTitleTextStyle = own}};
    const ios::CupertinoThemeData fixedCustom = ios::fixCupertinoTheme(custom, t);
    QCOMPARE(*fixedCustom.textTheme->navTitleTextStyle->fontSize, 30.0);
    QCOMPARE(*fixedCustom.textTheme->navTitleTextStyle->color, *t.colorScheme.onSurface);
}

void TestThemeData::iosColors() {
    // The exact count of named colours; adding or removing a name changes it.
    QCOMPARE(ios::iosColorNames().size(), 46);
    QCOMPARE(ios::iosColor(QStringLiteral("activeblue"))->resolve(Brightness::light),
             QColor(0x00, 0x7A, 0xFF));
    QCOMPARE(ios::iosColor(QStringLiteral("activeblue"))->resolve(Brightness::dark),
             QColor(0x0A, 0x84, 0xFF));
    QCOMPARE(ios::iosColor(QStringLiteral("destructivered"))->resolve(Brightness::dark),
             QColor(0xFF, 0x45, 0x3A));
    // Some named colours are defined in terms of other constants in ios::colors, so they change
    // along with those constants.
    QCOMPARE(ios::iosColor(QStringLiteral("systemgrey5"))->light, ios::colors::lightBackgroundGray);
    QCOMPARE(ios::iosColor(QStringLiteral("systemgrey5"))->dark, QColor(0x2C, 0x2C, 0x2E));
    QCOMPARE(ios::iosColor(QStringLiteral("inactivegray"))->dark, QColor(0x75, 0x75, 0x75));
    QCOMPARE(ios::iosColor(QStringLiteral("link"))->dark, QColor(0x09, 0x84, 0xFF));
    QCOMPARE(ios::iosColor(QStringLiteral("cupertinowhite"))->dark, QColor(255, 255, 255));
    QCOMPARE(ios::iosColor(QStringLiteral("systembackground"))->resolve(Brightness::dark, false, true),
             QColor(0x1C, 0x1C, 0x1E));
    // iosColor returns a pointer-like result, null for a name it doesn't know.
    QVERIFY(ios::iosColor(QStringLiteral("systemgrey7")) == nullptr);
}

void TestThemeData::lerpEndsAndMidpoint() {
    const ThemeData a = ThemeData::light();
    ThemeData b = ThemeData::dark();
    b.cardTheme.elevation = 9;
    // At t = 0 and t = 1, lerp must return a theme equal to the matching end, not a blended
    // approximation.
    QVERIFY(ThemeData::lerp(a, b, 0.0) == a);
    QVERIFY(ThemeData::lerp(a, b, 1.0) == b);
    const ThemeData mid = ThemeData::lerp(a, b, 0.25);
    // Colours blend, records switch at the midpoint.
    QVERIFY(mid.scaffoldBackgroundColor != a.scaffoldBackgroundColor);
    QVERIFY(mid.scaffoldBackgroundColor != b.scaffoldBackgroundColor);
    // At 0.25 the card theme is still a's (no elevation), and at 0.75 it is b's (9). Component
    // themes are switched at the midpoint rather than interpolated.
    QVERIFY(!mid.cardTheme.elevation.has_value());
    QCOMPARE(*ThemeData::lerp(a, b, 0.75).cardTheme.elevation, 9.0);
}

KIVO_TEST_GUILESS_MAIN(TestThemeData)
#include "tst_theme_data.moc"
