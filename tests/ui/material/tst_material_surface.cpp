// The Material surface (tonal elevation tint, shadow, animated changes, clip), the circular
// progress indicator's rings, the app bar's geometry and implied back button, and the iOS-style
// page frame and page push.
#include "support/test_main.h"
#include "ui/ios/cupertino_page_scaffold.h"
#include "ui/ios/cupertino_theme_widget.h"
#include "ui/material/app_bar.h"
#include "ui/material/elevation.h"
#include "ui/material/material.h"
#include "ui/material/progress_indicator.h"
#include "ui/material/scaffold.h"
#include "ui/material/theme.h"
#include "ui/rendering/proxy_box.h"
#include "ui/support/navigator_fixtures.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

#include <QtTest>
#include <numbers>

using namespace ui;
using namespace ui::material;

namespace {

// Renders Material surfaces and related widgets in a WidgetTester and checks them by pixels, sizes
// and rects. surface places a white Material with a blue surface tint at (50, 50) on a white page
// under a Theme, so any tint shows as a loss of red and green. tinted gives the colour expected
// for a tint opacity, and the elevation tests compare surfaceTintOpacity and the painted pixel
// against it. The progress indicator tests check static functions such as indeterminateArc before
// counting or sampling painted pixels. The app bar and iOS-style tests locate widgets by ValueKey
// and drive a Navigator through the shared fixtures.
const QColor kWhite(255, 255, 255);
const QColor kTint(0, 0, 255);

// The tolerance is 3 per channel because neighbouring tint levels differ by only a few units;
// alpha is ignored.
bool near(const QColor& a, const QColor& b, int tolerance = 3) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

#define QVERIFY_COLOR(actual, expected) \
    QVERIFY2(near(actual, expected), qPrintable(QString("%1 vs %2").arg((actual).name(), (expected).name())))

// A 100 x 100 surface at (50, 50) on a white page.
WidgetPtr surface(double elevation, const ThemeDataPtr& theme = nullptr, Material::Args extra = {}) {
    extra.color = kWhite;
    extra.elevation = elevation;
    extra.surfaceTintColor = kTint;
    extra.child = make<SizedBox>({.width = 100, .height = 100});
    return make<Theme>(
        {.data = theme ? theme : std::make_shared<const ThemeData>(ThemeData::light()),
         .child = make<ColoredBox>(
             {.color = kWhite,
              .child = make<Padding>({.padding = EdgeInsets::all(50),
                                      .child = make<Align>({.alignment = Alignment::topLeft,
                                                            .child = make<Material>(std::move(extra))})})})});
}

QColor tinted(double opacity) {
    // A blue tint at opacity o over white keeps blue at 255 and scales red and green by 1 - o; for
    // example, 0.14 gives 255 x 0.86 = 219.3, which rounds to 219.
    return QColor(qRound(255 * (1 - opacity)), qRound(255 * (1 - opacity)), 255);
}

}  // namespace

class TestMaterialSurface : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void tonalElevation_data();
    void tonalElevation();
    void noTintInMaterial2();
    void shadowBelowRaisedSurface();
    void elevationChangeAnimates();
    void clipsChildToShape();
    void determinateRing_data();
    void determinateRing();
    void indeterminateArcMoves();
    void loadingSpinnerSize();
    void appBarGeometry();
    void appBarBackButtonPops();
    void cupertinoPageScaffold();
    void cupertinoTransition_data();
    void cupertinoTransition();
};

void TestMaterialSurface::tonalElevation_data() {
    QTest::addColumn<double>("elevation");
    QTest::addColumn<double>("opacity");
    QTest::newRow("level 0") << 0.0 << 0.0;
    QTest::newRow("level 1") << 1.0 << 0.05;
    QTest::newRow("level 2") << 3.0 << 0.08;
    // Between known levels the opacity is interpolated: 4.5 is halfway from 3 (0.08) to 6 (0.11),
    // giving 0.095; above 12 it stays at 0.14.
    QTest::newRow("between 2 and 3") << 4.5 << 0.095;
    QTest::newRow("level 3") << 6.0 << 0.11;
    QTest::newRow("level 5") << 12.0 << 0.14;
    QTest::newRow("above level 5") << 24.0 << 0.14;
}

void TestMaterialSurface::tonalElevation() {
    QFETCH(double, elevation);
    QFETCH(double, opacity);
    // QCOMPARE on doubles uses a fuzzy comparison, so interpolated values need not match bit for
    // bit.
    QCOMPARE(surfaceTintOpacity(elevation), opacity);
    testing::WidgetTester t({200, 200});
    t.pumpWidget(surface(elevation));
    // (100, 100) is the middle of the surface, which spans 50 to 150 on each axis.
    QVERIFY_COLOR(t.pixel(QPointF(100, 100)), tinted(opacity));
}

void TestMaterialSurface::noTintInMaterial2() {
    testing::WidgetTester t({200, 200});
    // With Material 3 off, no tint is expected even though a tint colour and elevation 6 are
    // given.
    t.pumpWidget(surface(6, std::make_shared<const ThemeData>(ThemeData::create({.useMaterial3 = false}))));
    QVERIFY_COLOR(t.pixel(QPointF(100, 100)), kWhite);
}

void TestMaterialSurface::shadowBelowRaisedSurface() {
    testing::WidgetTester t({200, 200});
    t.pumpWidget(surface(0));
    // y = 153 is just below the surface's bottom edge at 150; at elevation 0 the page there stays
    // white.
    QVERIFY_COLOR(t.pixel(QPointF(100, 153)), kWhite);
    t.pumpWidget(surface(6));
    // The 300 ms pump lets the change from 0 to 6 finish animating before sampling.
    t.pump(300);
    // Just below the bottom edge the key and ambient shadows darken the page; the sides less so.
    const QColor below = t.pixel(QPointF(100, 153));
    QVERIFY2(below.lightness() < 240, qPrintable(below.name()));
    QVERIFY(elevationShadows(6, Qt::black).size() == 2);
    // No shadows are produced for zero elevation or for a fully transparent shadow colour.
    QVERIFY(elevationShadows(0, Qt::black).isEmpty());
    QVERIFY(elevationShadows(6, QColor(0, 0, 0, 0)).isEmpty());
}

void TestMaterialSurface::elevationChangeAnimates() {
    testing::WidgetTester t({200, 200});
    t.pumpWidget(surface(0));
    t.pumpWidget(surface(12));
    // The first frame after the change still shows the old, untinted surface.
    const QColor start = t.pixel(QPointF(100, 100));
    QVERIFY_COLOR(start, kWhite);
    t.pump(100);
    const QColor mid = t.pixel(QPointF(100, 100));
    // Partway through, red lies strictly between white (up to 254) and the final tint's red plus
    // one.
    QVERIFY2(mid.red() < 254 && mid.red() > tinted(0.14).red() + 1, qPrintable(mid.name()));
    // 220 ms in total passes the end of the animation; the last pump renders the settled tint.
    t.pump(120);
    t.pump();
    QVERIFY_COLOR(t.pixel(QPointF(100, 100)), tinted(0.14));
}

void TestMaterialSurface::clipsChildToShape() {
    testing::WidgetTester t({200, 200});
    // A radius of 50 on a 100 x 100 surface makes the outline a circle.
    Material::Args a{.borderRadius = BorderRadius::circular(50), .clipBehavior = Clip::antiAlias};
    a.child = make<ColoredBox>({.color = Qt::red, .child = make<SizedBox>({.width = 100, .height = 100})});
    t.pumpWidget(make<ColoredBox>(
        {.color = kWhite,
         .child = make<Align>({.alignment = Alignment::topLeft, .child = make<Material>(std::move(a))})}));
    QVERIFY_COLOR(t.pixel(QPointF(50, 50)), QColor(Qt::red));
    // The clip takes the surface's outline (the software renderer cuts only to its bounds).
    auto* clip = t.renderBoxOfType<RenderClipPath>();
    QVERIFY(clip);
    // The centre is inside the clip; (3, 3) is about 66 px from (50, 50), outside the circle; (50,
    // 1) is 49 px away, inside it.
    QVERIFY(clip->clipPath().contains(QPointF(50, 50)));
    QVERIFY(!clip->clipPath().contains(QPointF(3, 3)));
    QVERIFY(clip->clipPath().contains(QPointF(50, 1)));
}

void TestMaterialSurface::determinateRing_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("topRight");
    QTest::addColumn<bool>("bottomRight");
    QTest::addColumn<bool>("bottomLeft");
    QTest::addColumn<bool>("topLeft");
    // Rows imply that the ring fills clockwise from the top: a quarter covers only the top right
    // quadrant, three quarters leave only the top left.
    QTest::newRow("quarter") << 0.25 << true << false << false << false;
    QTest::newRow("three quarters") << 0.75 << true << true << true << false;
    QTest::newRow("full") << 1.0 << true << true << true << true;
    QTest::newRow("none") << 0.0 << false << false << false << false;
}

void TestMaterialSurface::determinateRing() {
    QFETCH(double, value);
    QFETCH(bool, topRight);
    QFETCH(bool, bottomRight);
    QFETCH(bool, bottomLeft);
    QFETCH(bool, topLeft);
    testing::WidgetTester t({100, 100});
    // No Theme widget is placed in this tree, so the painted ring is compared with the fallback
    // theme's primary colour.
    const QColor primary = Theme::fallback().colorScheme.resolvedPrimary();
    t.pumpWidget(make<ColoredBox>(
        {.color = kWhite,
         .child = make<Align>({.alignment = Alignment::topLeft,
                               .child = make<SizedBox>({.width = 30,
                                                        .height = 30,
                                                        .child = make<CircularProgressIndicator>(
                                                            {.value = value, .strokeWidth = 3})})})}));
    // The middle of each quadrant of the ring (radius 13.5 about (15, 15)).
    const double d = 13.5 * std::numbers::sqrt2 / 2;
    // The radius of 13.5 is (30 - 3) / 2, the middle of the stroke; d is about 9.55, so the top
    // right sample is (24.5, 5.5).
    const auto at = [&](double sx, double sy) { return t.pixel(QPointF(15 + sx * d, 15 + sy * d)); };
    // The tolerance of 40 allows for antialiasing on the 3 px stroke.
    const auto check = [&](const QColor& c, bool painted) { return near(c, painted ? primary : kWhite, 40); };
    QVERIFY2(check(at(1, -1), topRight), qPrintable(at(1, -1).name()));
    QVERIFY2(check(at(1, 1), bottomRight), qPrintable(at(1, 1).name()));
    QVERIFY2(check(at(-1, 1), bottomLeft), qPrintable(at(-1, 1).name()));
    QVERIFY2(check(at(-1, -1), topLeft), qPrintable(at(-1, -1).name()));
    // The centre of the ring is never painted.
    QVERIFY_COLOR(t.pixel(QPointF(15, 15)), kWhite);
}

void TestMaterialSurface::indeterminateArcMoves() {
    using A = CircularProgressIndicator;
    // Head and tail: the arc grows to three quarters of a turn in the first half of each cycle and
    // shrinks back in the second; the whole keeps turning.
    QVERIFY(A::indeterminateArc(0).sweep < 0.01);
    QCOMPARE(A::indeterminateArc(A::kCycleMs / 2).sweep, 1.5 * std::numbers::pi);
    QVERIFY(A::indeterminateArc(A::kCycleMs * 0.99).sweep < 0.1);
    // Different start angles at 300 and 900 ms show that the arc turns as well as grows.
    QVERIFY(A::indeterminateArc(300).start != A::indeterminateArc(900).start);

    testing::WidgetTester t({100, 100});
    t.pumpWidget(make<ColoredBox>(
        {.color = kWhite,
         .child =
             make<Align>({.alignment = Alignment::topLeft,
                          .child = make<SizedBox>(
                              {.width = 30, .height = 30, .child = make<CircularProgressIndicator>({})})})}));
    // Grabs a frame, then counts the pixels of the 30 x 30 box darker than lightness 200, that is,
    // the painted part of the arc.
    const auto paintedCount = [&t] {
        t.grab();
        int n = 0;
        for (int x = 0; x < 30; ++x)
            for (int y = 0; y < 30; ++y)
                if (t.pixel(QPointF(x, y), false).lightness() < 200) ++n;
        return n;
    };
    t.pump(50);
    const int early = paintedCount();
    t.pump(600);
    const int later = paintedCount();
    // More than 20 additional dark pixels at 650 ms than at 50 ms means the arc has grown between
    // the two frames.
    QVERIFY2(later > early + 20, qPrintable(QString("%1 -> %2").arg(early).arg(later)));
}

void TestMaterialSurface::loadingSpinnerSize() {
    testing::WidgetTester t({200, 200});
    t.pumpWidget(make<Center>({.child = make<CircularProgressIndicator>({.key = ValueKey("free")})}));
    // Without a size from its parent the spinner is 36 x 36; inside a 30 x 30 box it takes that
    // size.
    QCOMPARE(t.sizeOf(ValueKey("free")), QSizeF(36, 36));
    t.pumpWidget(make<Center>(
        {.child = make<SizedBox>(
             {.width = 30,
              .height = 30,
              .child = make<CircularProgressIndicator>({.key = ValueKey("small"), .strokeWidth = 3})})}));
    QCOMPARE(t.sizeOf(ValueKey("small")), QSizeF(30, 30));
}

void TestMaterialSurface::appBarGeometry() {
    testing::WidgetTester t({400, 300});
    t.pumpWidget(make<Align>(
        {.alignment = Alignment::topLeft,
         .child = make<AppBar>(
             {.key = ValueKey("bar"),
              .title = make<Text>(Text::Args{.key = ValueKey("title"), .data = QStringLiteral("Title")}),
              .actions = {make<SizedBox>({.key = ValueKey("action"), .width = 48, .height = 48})}})}));
    // The bar spans the full 400 px width at a height of 64; the 48 px action sits at x = 400 - 48
    // = 352, centred vertically at (64 - 48) / 2 = 8; the back and menu buttons are absent.
    QCOMPARE(t.sizeOf(ValueKey("bar")), QSizeF(400, 64));
    QCOMPARE(t.topLeftOf(ValueKey("title")).x(), 16.0);
    QCOMPARE(t.rectOf(ValueKey("action")), QRectF(352, 8, 48, 48));
    QVERIFY(!t.rectOf(ValueKey("app-bar-back")).isValid());
    QVERIFY(!t.rectOf(ValueKey("app-bar-menu")).isValid());
    // A given toolbar height, and the title after a leading square.
    t.pumpWidget(make<Align>(
        {.alignment = Alignment::topLeft,
         .child = make<AppBar>(
             {.key = ValueKey("bar"),
              .leading = make<SizedBox>({.width = 24, .height = 24}),
              .title = make<Text>(Text::Args{.key = ValueKey("title"), .data = QStringLiteral("Title")}),
              .toolbarHeight = 48})}));
    QCOMPARE(t.sizeOf(ValueKey("bar")), QSizeF(400, 48));
    // With a 24 px leading widget the title starts at 56 + 16 = 72, and the bar takes the given
    // height of 48.
    QCOMPARE(t.topLeftOf(ValueKey("title")).x(), 56.0 + 16.0);
}

void TestMaterialSurface::appBarBackButtonPops() {
    testing::WidgetTester t({400, 300});
    // Each route has no transition, so pumpAndSettle finishes a push or pop without animation
    // frames.
    const auto pageWithBar = [](const QString& name) {
        return PageRoute::create(
            {.name = name,
             .builder =
                 [name](BuildContext&) {
                     return make<Scaffold>(
                         {.appBar = make<AppBar>({.title = make<Text>(name)}), .body = fixtures::body(name)});
                 },
             .transition = PageTransitions::none()});
    };
    t.pumpWidget(
        make<Navigator>({.initialRoutes = [&] { return std::vector<RoutePtr>{pageWithBar("home")}; }}));
    // The first route has nothing beneath it, so no back button is built.
    QVERIFY(!t.rectOf(ValueKey("app-bar-back")).isValid());
    fixtures::navigatorOf(t)->push(pageWithBar("next"));
    t.pumpAndSettle();
    // After the push the app bar adds a back button; clicking its centre pops back to home.
    const QRectF back = t.rectOf(ValueKey("app-bar-back"));
    QVERIFY(back.isValid());
    t.click(back.center());
    t.pumpAndSettle();
    QVERIFY(!t.findByText(QStringLiteral("next")));
    QVERIFY(t.findByText(QStringLiteral("home")));
}

void TestMaterialSurface::cupertinoPageScaffold() {
    testing::WidgetTester t({400, 300});
    t.pumpWidget(make<ios::CupertinoPageScaffold>(
        {.navigationBar = make<SizedBox>({.key = ValueKey("nav"), .height = 44}),
         .child = make<SizedBox>({.key = ValueKey("child")})}));
    // The navigation bar takes its own height at the top, and the child fills the remaining 300 -
    // 44 = 256.
    QCOMPARE(t.rectOf(ValueKey("nav")), QRectF(0, 0, 400, 44));
    QCOMPARE(t.rectOf(ValueKey("child")), QRectF(0, 44, 400, 256));
    // The iOS-style theme's background.
    const QColor themed(200, 210, 220);
    // Without its own background colour the scaffold uses the surrounding theme's
    // scaffoldBackgroundColor; an explicit backgroundColor is used in the next build.
    t.pumpWidget(make<ios::CupertinoTheme>(
        {.data = {.scaffoldBackgroundColor = themed},
         .child = make<ios::CupertinoPageScaffold>({.child = SizedBox::expand()})}));
    QVERIFY_COLOR(t.pixel(QPointF(200, 200)), themed);
    t.pumpWidget(make<ios::CupertinoPageScaffold>(
        {.backgroundColor = QColor(10, 20, 30), .child = SizedBox::expand()}));
    QVERIFY_COLOR(t.pixel(QPointF(200, 200)), QColor(10, 20, 30));
}

void TestMaterialSurface::cupertinoTransition_data() {
    QTest::addColumn<TextDirection>("direction");
    QTest::addColumn<double>("sign");
    QTest::newRow("left to right: from the right") << TextDirection::ltr << 1.0;
    QTest::newRow("right to left: from the left") << TextDirection::rtl << -1.0;
}

void TestMaterialSurface::cupertinoTransition() {
    QFETCH(TextDirection, direction);
    QFETCH(double, sign);
    // The transition lasts 400 ms, which the pump times below are based on.
    QCOMPARE(PageTransitions::cupertino().duration, std::chrono::milliseconds(400));
    testing::WidgetTester t({400, 300});
    t.pumpWidget(make<Navigator>({.initialRoutes =
                                      [] {
                                          return std::vector<RoutePtr>{
                                              fixtures::pageRoute("home", PageTransitions::cupertino())};
                                      }}),
                 direction);
    fixtures::navigatorOf(t)->push(fixtures::pageRoute("next", PageTransitions::cupertino()));
    // The first pump starts the transition; 100 ms is a quarter of its 400 ms.
    t.pump();
    t.pump(100);
    const QRectF next = t.rectOf(ValueKey("next"));
    const QRectF home = t.rectOf(ValueKey("home"));
    // The new page comes from the trailing side; the one below moves less the other way.
    QVERIFY2(sign * next.left() > 0 && std::abs(next.left()) < 400, qPrintable(QString::number(next.left())));
    QVERIFY2(sign * home.left() < 0 && std::abs(home.left()) <= 400 / 3.0 + 0.5,
             qPrintable(QString::number(home.left())));
    // 410 ms in total passes the 400 ms duration, and the last pump renders the final frame with
    // the new page at x = 0.
    t.pump(310);
    t.pump();
    QCOMPARE(t.rectOf(ValueKey("next")).left(), 0.0);
}

KIVO_TEST_MAIN(TestMaterialSurface)
#include "tst_material_surface.moc"
