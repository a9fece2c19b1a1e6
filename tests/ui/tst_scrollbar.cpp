// Scrollbars: thumb size and place from the scroll metrics, dragging the thumb, paging on the
// track, fading after scrolling, and the Material look.
#include "support/test_main.h"
#include "ui/material/scrollbar.h"
#include "ui/rendering/scrollbar_box.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/scroll/list_view.h"
#include "ui/widgets/scroll/raw_scrollbar.h"
#include "ui/widgets/scroll/single_child_scroll_view.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>

using namespace ui;

namespace {

// 400 x 300 showing `content` pixels of a scroll view inside a scrollbar.
struct BarFixture {
    testing::WidgetTester t{QSize(400, 300)};
    std::shared_ptr<ScrollController> controller = std::make_shared<ScrollController>();

    // Thickness 8 and crossAxisMargin 2 put the thumb at x = 400 - 2 - 8 = 390 with width 8, which
    // is where every expected thumb rect below starts. The controller is passed to the scroll
    // view, so the tests can jump it and read its offset.
    explicit BarFixture(ScrollbarVisibility visibility = ScrollbarVisibility::always, double content = 1000,
                        bool reverse = false) {
        t.pumpWidget(make<RawScrollbar>(
            {.visibility = visibility,
             .thickness = 8,
             .thumbColor = Qt::red,
             .crossAxisMargin = 2,
             .child = make<SingleChildScrollView>({.reverse = reverse,
                                                   .controller = controller,
                                                   .child = make<SizedBox>({.height = content})})}));
    }
    // Looks up the RenderScrollbar in the tree on each call rather than keeping a pointer from the
    // constructor.
    RenderScrollbar* bar() const { return t.renderBoxOfType<RenderScrollbar>(); }
    // The tests treat the bar's child at index 2 as the thumb. Its visibility and opacity are what
    // the fading and hiding tests check.
    RenderBox* thumb() const { return bar()->children().at(2); }
    // Window coordinates of the thumb box. The bar fills the 400 x 300 window, so this should
    // equal thumbRect(), which the bar reports in its own coordinates.
    QRectF thumbOnScreen() const { return t.rectOf(thumb()); }
};

}  // namespace

class TestScrollbar : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void thumbFollowsThePosition_data();
    void thumbFollowsThePosition();
    void thumbHasAMinimumLengthAndHidesWithNothingToScroll();
    void draggingTheThumbScrolls();
    void pressingTheTrackPages();
    void fadesOutAfterScrolling();
    void hiddenBarLetsPointersThrough();
    void findsTheScrollableBelowWithoutAController();
    void materialLookComesFromTheTheme();
    void hoverThickensAndKeepsTheBarShown();
};

void TestScrollbar::thumbFollowsThePosition_data() {
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<double>("thumbTop");
    // A 300 viewport over 1000: the thumb is 90 long and travels 210 over 700 of scrolling.
    QTest::newRow("start") << false << 0.0 << 0.0;
    // The thumb's top is pixels / 700 * 210, so 350 gives 105. Reversed, it is 210 - pixels / 700
    // * 210, so 175 gives 210 - 52.5 = 157.5.
    QTest::newRow("half-way") << false << 350.0 << 105.0;
    QTest::newRow("end") << false << 700.0 << 210.0;
    QTest::newRow("reversed: start at the bottom") << true << 0.0 << 210.0;
    QTest::newRow("reversed: a quarter") << true << 175.0 << 157.5;
}

void TestScrollbar::thumbFollowsThePosition() {
    QFETCH(bool, reverse);
    QFETCH(double, pixels);
    QFETCH(double, thumbTop);
    BarFixture f(ScrollbarVisibility::always, 1000, reverse);
    f.controller->jumpTo(pixels);
    // A pump after jumpTo lets the bar lay the thumb out at the new position before it is read.
    f.t.pump();
    // Both the bar's own thumb rect and the thumb box's on-screen rect must agree.
    QCOMPARE(f.bar()->thumbRect(), QRectF(390, thumbTop, 8, 90));
    QCOMPARE(f.thumbOnScreen(), QRectF(390, thumbTop, 8, 90));
    QVERIFY(f.thumb()->isVisible());
}

void TestScrollbar::thumbHasAMinimumLengthAndHidesWithNothingToScroll() {
    BarFixture f(ScrollbarVisibility::always, 100000);
    // A proportional thumb would be 300 * 300 / 100000 = 0.9 long, so 18 is the minimum length the
    // bar enforces.
    QCOMPARE(f.bar()->thumbRect().height(), 18.0);
    f.controller->jumpTo(100000);
    // At the end of 99700 pixels of scrolling, the minimum-length thumb still ends exactly at the
    // bottom of the track rather than past it.
    QCOMPARE(f.thumbOnScreen().bottom(), 300.0);

    BarFixture small(ScrollbarVisibility::always, 200);
    // 200 of content in a 300 viewport leaves nothing to scroll, so the thumb is hidden even with
    // ScrollbarVisibility::always.
    QVERIFY(!small.thumb()->isVisible());
}

void TestScrollbar::draggingTheThumbScrolls() {
    BarFixture f;
    // The thumb travels 210 for 700 of scrolling: 60 down on it scrolls 200.
    f.t.mouseDown({394, 45});
    // The press at y = 45 lands inside the thumb (0 .. 90 at offset 0). The two moves of 30 add up
    // to the 60 in the comment above, and 60 * 700 / 210 = 200.
    f.t.mouseMove({394, 75});
    f.t.mouseMove({394, 105});
    f.t.pump();
    QCOMPARE(f.controller->offset(), 200.0);
    QCOMPARE(f.thumbOnScreen().top(), 60.0);
    // Past the end of the track it stops at the end.
    f.t.mouseMove({394, 600});
    // Releasing far below the track clamps at the maximum extent.
    f.t.mouseUp({394, 600});
    f.t.pump();
    QCOMPARE(f.controller->offset(), 700.0);
    // After the thumb is released the position is not scrolling, so no fling follows a thumb drag.
    QVERIFY(!f.controller->position()->isScrolling());
}

void TestScrollbar::pressingTheTrackPages() {
    BarFixture f;
    // The thumb spans 0 .. 90, so y = 250 is below it. A page is the 300 viewport, leaving the
    // thumb at 90 .. 180.
    f.t.click({394, 250});  // below the thumb: a page down
    f.t.pumpAndSettle();
    QCOMPARE(f.controller->offset(), 300.0);
    // The offset becomes 600, which puts the thumb at 180 .. 270, so y = 10 on the next press is
    // above it.
    f.t.click({394, 250});  // the thumb (90 .. 180) is still above the press
    f.t.pumpAndSettle();
    QCOMPARE(f.controller->offset(), 600.0);
    f.t.click({394, 10});  // above it: a page up
    f.t.pumpAndSettle();
    QCOMPARE(f.controller->offset(), 300.0);
}

void TestScrollbar::fadesOutAfterScrolling() {
    BarFixture f(ScrollbarVisibility::whileScrolling);
    // With whileScrolling the thumb starts invisible until something scrolls.
    QCOMPARE(f.thumb()->opacity(), 0.0);
    f.controller->jumpTo(100);
    f.t.pump();
    QCOMPARE(f.thumb()->opacity(), 1.0);
    f.t.pump(500);
    // 500 of pumping after the move is still inside the delay, so the thumb stays fully opaque.
    QCOMPARE(f.thumb()->opacity(), 1.0);
    // Another move restarts the delay.
    f.controller->jumpTo(120);
    f.t.pump(500);
    QCOMPARE(f.thumb()->opacity(), 1.0);
    // 500 + 100 = 600 since jumpTo(120). The next 150 is half of the 300 fade, hence the 0.3 ..
    // 0.7 window rather than an exact value.
    f.t.pump(100);  // 600 after the last move the fade (300) begins
    f.t.pump(150);
    QVERIFY2(f.thumb()->opacity() > 0.3 && f.thumb()->opacity() < 0.7,
             qPrintable(QString::number(f.thumb()->opacity())));
    f.t.pumpAndSettle();
    // Once settled, the fade has finished and the thumb is fully transparent again.
    QCOMPARE(f.thumb()->opacity(), 0.0);
}

void TestScrollbar::hiddenBarLetsPointersThrough() {
    BarFixture f(ScrollbarVisibility::never);
    f.controller->jumpTo(100);
    f.t.pump();
    // With never, scrolling does not show the thumb.
    QCOMPARE(f.thumb()->opacity(), 0.0);
    f.t.click({394, 250});
    f.t.pumpAndSettle();
    // The press at y = 250 would page the view if the bar handled it. The offset stays at 100, so
    // the track press does nothing.
    QCOMPARE(f.controller->offset(), 100.0);
    const HitTestResult hits = f.t.hitTest({394, 250});
    // The bar must not be the first entry of the hit path at the track, so pointer events there go
    // past it.
    QVERIFY(hits.path().empty() || hits.path().front().target != f.bar());
}

void TestScrollbar::findsTheScrollableBelowWithoutAController() {
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    // No controller is given to the bar. The thumb below is computed from the list's own scroll
    // metrics, so the bar uses the scrollable under it.
    t.pumpWidget(make<RawScrollbar>(
        {.visibility = ScrollbarVisibility::always,
         .child =
             make<ListView>({.controller = controller,
                             .itemCount = 100,
                             .itemBuilder = [](BuildContext&, int) { return make<SizedBox>({.height = 30}); },
                             .itemExtent = 30.0})}));
    auto* bar = t.renderBoxOfType<RenderScrollbar>();
    // 100 items of 30 give 3000 of content, and 300 * 300 / 3000 = 30.
    QCOMPARE(bar->thumbRect().height(), 30.0);  // 300 of 3000
    controller->jumpTo(1350);                   // half-way
    t.pump();
    // The maximum is 3000 - 300 = 2700 and the track travel is 300 - 30 = 270, so 1350 / 2700 *
    // 270 = 135.
    QCOMPARE(bar->thumbRect().top(), 135.0);
}

void TestScrollbar::materialLookComesFromTheTheme() {
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    // No thickness, colour or margin is given here, so the values checked below come from the
    // Material defaults of the theme.
    t.pumpWidget(make<material::Scrollbar>(
        {.controller = controller,
         .visibility = ScrollbarVisibility::always,
         .child = make<SingleChildScrollView>(
             {.controller = controller,
              .child = make<ColoredBox>({.color = Qt::white, .child = make<SizedBox>({.height = 1000})})})}));
    auto* bar = t.renderBoxOfType<RenderScrollbar>();
    const QRectF thumb = bar->thumbRect();
    QCOMPARE(thumb.width(), 8.0);
    // The thumb ends at the window's right edge, so this look leaves no cross-axis gap.
    QCOMPARE(thumb.right(), 400.0);
    // The thumb is the on-surface colour, faint, over white.
    const QColor c = t.pixel(thumb.center());
    // Only a lightness band is checked: a faint thumb blended over white comes out somewhere
    // between grey and white, not an exact colour.
    QVERIFY2(c.lightness() < 230 && c.lightness() > 120, qPrintable(c.name()));
    // The centre of the window is away from the bar and shows the white ColoredBox.
    QCOMPARE(t.pixel({200, 150}, false), QColor(Qt::white));
}

void TestScrollbar::hoverThickensAndKeepsTheBarShown() {
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    // No visibility is given, so the bar follows its default. The checks below show it appears on
    // scrolling and fades when idle and not hovered.
    t.pumpWidget(
        make<RawScrollbar>({.thickness = 8,
                            .thumbColor = Qt::red,
                            .hoveredThumbColor = Qt::blue,
                            .hoveredThickness = 12,
                            .crossAxisMargin = 0,
                            .child = make<SingleChildScrollView>(
                                {.controller = controller, .child = make<SizedBox>({.height = 1000})})}));
    auto* bar = t.renderBoxOfType<RenderScrollbar>();
    RenderBox* thumb = bar->children().at(2);
    // A scroll is needed first so that the thumb is shown before hovering.
    controller->jumpTo(100);
    t.pump();
    QCOMPARE(thumb->opacity(), 1.0);
    // With margin 0 and thickness 8 the thumb spans x 392 .. 400. At offset 100 its top is 100 /
    // 700 * 210 = 30, so (396, 50) is on it.
    t.mouseMove({396, 50});
    t.pump();
    QCOMPARE(bar->thumbRect().width(), 12.0);
    // Hover changes both the width and the colour, from red to blue.
    QCOMPARE(t.pixel(bar->thumbRect().center()), QColor(Qt::blue));
    // Held shown while the mouse stays.
    t.pump(2000);
    // 2000 of pumping plus settling would normally have faded the thumb. The pointer staying over
    // it keeps the opacity at 1.
    t.pumpAndSettle();
    QCOMPARE(thumb->opacity(), 1.0);
    t.mouseMove({200, 50});
    t.pump();
    // Moving away returns the width at once, and the fade then runs on the next settle.
    QCOMPARE(bar->thumbRect().width(), 8.0);
    t.pumpAndSettle();
    QCOMPARE(thumb->opacity(), 0.0);
}

KIVO_TEST_MAIN(TestScrollbar)
#include "tst_scrollbar.moc"
