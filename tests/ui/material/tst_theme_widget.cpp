// The theme in the widget tree: Theme::of finds the nearest theme, dependents rebuild only when
// the data changes, and AnimatedTheme moves between two themes over its duration on the clock.
#include "support/test_main.h"
#include "ui/ios/cupertino_theme_widget.h"
#include "ui/material/theme.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>

using namespace ui;
using namespace ui::material;

namespace {

// Records the scaffold colour it sees on every build.
struct Seen {
    // One entry is appended per build of the probe, so size() counts builds and last() is the
    // colour of the latest build.
    QList<QColor> colors;
};

// Each build reads Theme::of(context) and records the scaffold colour. The size is fixed at 10 ×
// 10, so layout never depends on the theme.
WidgetPtr probe(Seen* seen) {
    return make<Builder>([seen](BuildContext& context) -> WidgetPtr {
        seen->colors << Theme::of(context).scaffoldBackgroundColor;
        return make<SizedBox>({.width = 10.0, .height = 10.0});
    });
}

// Each call builds a new shared ThemeData. Two calls with the same arguments give equal data
// behind different pointers, which the rebuild test relies on.
ThemeDataPtr themeOf(QColor seed, Brightness b = Brightness::light) {
    return std::make_shared<const ThemeData>(ThemeData::create({.brightness = b, .colorSchemeSeed = seed}));
}

}  // namespace

class TestThemeWidget : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void ofFindsNearestOrFallback();
    void dependentsRebuildOnlyOnChange();
    void animatedThemeInterpolates();
    void animatedThemeRetargetsMidway();
    void iconsAndIosThemeFollowTheme();
};

void TestThemeWidget::ofFindsNearestOrFallback() {
    testing::WidgetTester t;
    Seen seen;
    // There is no Theme above the probe, so Theme::of falls back to Theme::fallback(), whose
    // scheme is seeded from kMaterialBlue.
    t.pumpWidget(make<Center>({.child = probe(&seen)}));
    QCOMPARE(seen.colors.last(), Theme::fallback().scaffoldBackgroundColor);
    QVERIFY(Theme::fallback().colorScheme == ColorScheme::fromSeed(kMaterialBlue));

    const ThemeDataPtr outer = themeOf(QColor(255, 0, 0));
    const ThemeDataPtr inner = themeOf(QColor(0, 0, 255), Brightness::dark);
    // With two nested themes, the inner, nearer one must be found, not the outer one.
    t.pumpWidget(make<Theme>({.data = outer, .child = make<Theme>({.data = inner, .child = probe(&seen)})}));
    QCOMPARE(seen.colors.last(), inner->scaffoldBackgroundColor);
}

void TestThemeWidget::dependentsRebuildOnlyOnChange() {
    testing::WidgetTester t;
    Seen seen;
    // The same child instance is passed to every pumpWidget. Any rebuild of the probe must
    // therefore come from the theme dependency, not from a new child widget.
    const WidgetPtr child = probe(&seen);  // the same child widget: only the theme can rebuild it
    const ThemeDataPtr red = themeOf(QColor(255, 0, 0));
    t.pumpWidget(make<Theme>({.data = red, .child = child}));
    QCOMPARE(seen.colors.size(), 1);

    // Equal data in a new pointer: no rebuild.
    t.pumpWidget(make<Theme>({.data = themeOf(QColor(255, 0, 0)), .child = child}));
    QCOMPARE(seen.colors.size(), 1);

    const ThemeDataPtr darkRed = themeOf(QColor(255, 0, 0), Brightness::dark);
    t.pumpWidget(make<Theme>({.data = darkRed, .child = child}));
    QCOMPARE(seen.colors.size(), 2);
    QCOMPARE(seen.colors.last(), darkRed->scaffoldBackgroundColor);
}

void TestThemeWidget::animatedThemeInterpolates() {
    testing::WidgetTester t;
    Seen seen;
    const WidgetPtr child = probe(&seen);
    const ThemeDataPtr light = themeOf(kMaterialBlue, Brightness::light);
    const ThemeDataPtr dark = themeOf(kMaterialBlue, Brightness::dark);
    t.pumpWidget(make<AnimatedTheme>({.data = light, .child = child}));
    QCOMPARE(seen.colors.last(), light->scaffoldBackgroundColor);

    // Changing the target builds once more, still with the light colour, so the animation starts
    // from what was on screen.
    t.pumpWidget(make<AnimatedTheme>({.data = dark, .child = child}));
    // The change starts from what was shown.
    QCOMPARE(seen.colors.last(), light->scaffoldBackgroundColor);

    // 100 ms of a 200 ms animation is t = 0.5. A difference of one step per channel is allowed for
    // rounding, and only red and green are compared.
    t.pump(100);  // halfway through the default 200 ms
    const QColor mid = seen.colors.last();
    const QColor expected = lerpColor(light->scaffoldBackgroundColor, dark->scaffoldBackgroundColor, 0.5);
    QVERIFY2(std::abs(mid.red() - expected.red()) <= 1 && std::abs(mid.green() - expected.green()) <= 1,
             qPrintable(mid.name() + QStringLiteral(" vs ") + expected.name()));

    t.pump(100);
    QCOMPARE(seen.colors.last(), dark->scaffoldBackgroundColor);
    const qsizetype builds = seen.colors.size();
    // Once the end is reached, further clock time must not rebuild the probe.
    t.pump(500);  // settled: no further rebuilds
    QCOMPARE(seen.colors.size(), builds);
}

void TestThemeWidget::animatedThemeRetargetsMidway() {
    testing::WidgetTester t;
    Seen seen;
    const WidgetPtr child = probe(&seen);
    const ThemeDataPtr a = themeOf(QColor(255, 0, 0));
    const ThemeDataPtr b = themeOf(QColor(0, 0, 255), Brightness::dark);
    const ThemeDataPtr c = themeOf(QColor(0, 160, 0));
    t.pumpWidget(
        make<AnimatedTheme>({.data = a, .duration = std::chrono::milliseconds(400), .child = child}));
    t.pumpWidget(
        make<AnimatedTheme>({.data = b, .duration = std::chrono::milliseconds(400), .child = child}));
    // 200 ms of the 400 ms duration lands partway between a and b, so the colour must differ from
    // both.
    t.pump(200);
    const QColor midway = seen.colors.last();
    QVERIFY(midway != a->scaffoldBackgroundColor && midway != b->scaffoldBackgroundColor);

    // A new target mid-animation continues from the colour on screen, without a jump.
    t.pumpWidget(
        make<AnimatedTheme>({.data = c, .duration = std::chrono::milliseconds(400), .child = child}));
    // The first build after retargeting must show the midway colour unchanged. A full 400 ms then
    // reaches c exactly.
    QCOMPARE(seen.colors.last(), midway);
    t.pump(400);
    QCOMPARE(seen.colors.last(), c->scaffoldBackgroundColor);
}

// Icons below a theme take its icon theme; iOS-style widgets follow it unless an iOS-style theme
// is closer.
void TestThemeWidget::iconsAndIosThemeFollowTheme() {
    testing::WidgetTester t;
    const ThemeDataPtr dark = themeOf(QColor(0x9C, 0x27, 0xB0), Brightness::dark);
    ui::IconThemeData icons;
    ios::CupertinoThemeData iosTheme;
    // The builder writes into icons and iosTheme by reference on each build, so their values after
    // a pump are from the latest build.
    auto reader = make<Builder>([&](BuildContext& context) -> WidgetPtr {
        icons = ui::IconTheme::of(context);
        iosTheme = ios::CupertinoTheme::of(context);
        return make<SizedBox>({.width = 1.0, .height = 1.0});
    });
    t.pumpWidget(make<Theme>({.data = dark, .child = reader}));
    // With only a Material Theme above, the icon colour is onSurface, and the iOS theme is derived
    // from the Material one.
    QCOMPARE(*icons.color, *dark->colorScheme.onSurface);
    QCOMPARE(*iosTheme.brightness, Brightness::dark);
    QCOMPARE(*iosTheme.primaryColor, *dark->colorScheme.primary);

    t.pumpWidget(make<Theme>(
        {.data = dark,
         .child = make<ios::CupertinoTheme>(
             {.data = ios::CupertinoThemeData{.primaryColor = QColor(1, 2, 3)}, .child = reader})}));
    QCOMPARE(*iosTheme.primaryColor, QColor(1, 2, 3));
    // The closer CupertinoTheme's data is returned as given. Its brightness is unset, not filled
    // in from the Material theme above it.
    QVERIFY(!iosTheme.brightness.has_value());
}

KIVO_TEST_MAIN(TestThemeWidget)
#include "tst_theme_widget.moc"
