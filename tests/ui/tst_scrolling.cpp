// Scrolling: the scroll position and controller, SingleChildScrollView moved by drags, wheels,
// keys, flings, animations and ensureVisible, and the scroll notifications it sends.
#include "support/test_main.h"
#include "ui/animation/curves.h"
#include "ui/focus/focus_widget.h"
#include "ui/gestures/qt_pointer_input.h"
#include "ui/rendering/scroll_viewport.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/notification_listener.h"
#include "ui/widgets/scroll/scroll_notification.h"
#include "ui/widgets/scroll/scrollable.h"
#include "ui/widgets/scroll/single_child_scroll_view.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>
#include <cmath>

using namespace ui;
using namespace std::chrono_literals;

namespace {

// `count` boxes of `extent` along `axis`, keyed "0", "1", ...
WidgetPtr boxes(int count, double extent, Axis axis = Axis::vertical) {
    WidgetList children;
    for (int i = 0; i < count; ++i) {
        // Only the main-axis field gets `extent`; the other stays unset so the stretch alignment
        // below fills the cross axis. With the key, tests can find each box by its index.
        SizedBox::Args a{.key = ValueKey(QString::number(i)), .child = make<ColoredBox>({.color = Qt::gray})};
        (axis == Axis::vertical ? a.height : a.width) = extent;
        children.push_back(make<SizedBox>(std::move(a)));
    }
    // Stretch makes each vertical box 400 wide, or each horizontal box 300 high, filling the
    // viewport across.
    const FlexSettings stretch{.crossAxisAlignment = CrossAxisAlignment::stretch};
    if (axis == Axis::vertical) return make<Column>({.settings = stretch, .children = std::move(children)});
    return make<Row>({.settings = stretch, .children = std::move(children)});
}

// A 400 x 300 window showing 20 boxes of 50 (1000 pixels of content, 700 of scrolling).
struct ScrollFixture {
    // Content is 20 * 50 = 1000 along either axis. The viewport is 300 vertically or 400
    // horizontally, so the maximum offset is 700 or 600.
    testing::WidgetTester t{QSize(400, 300)};
    std::shared_ptr<ScrollController> controller = std::make_shared<ScrollController>();
    // The focus node is handed to the scroll view so tests can focus it and send keys.
    std::shared_ptr<FocusNode> focus = std::make_shared<FocusNode>();
    // Every ScrollNotification that reaches the top listener is appended here as a short string;
    // take() empties it.
    QStringList log;

    explicit ScrollFixture(Axis axis = Axis::vertical, bool reverse = false, WidgetPtr content = nullptr) {
        t.pumpWidget(make<NotificationListener<ScrollNotification>>(
            {.onNotification =
                 [this](const ScrollNotification& n) {
                     // Returning false lets the notification keep bubbling, so recording does not
                     // change what other listeners see.
                     log << describe(n);
                     return false;
                 },
             .child = make<SingleChildScrollView>({.axis = axis,
                                                   .reverse = reverse,
                                                   .controller = controller,
                                                   .focusNode = focus,
                                                   .child = content ? content : boxes(20, 50, axis)})}));
    }
    // The subclasses are tested one by one in a fixed order and the first match wins. Updates
    // print their delta rounded, overscroll prints only its sign, and anything unmatched prints
    // "?".
    static QString describe(const ScrollNotification& n) {
        if (dynamic_cast<const ScrollStartNotification*>(&n)) return "start";
        if (auto* u = dynamic_cast<const ScrollUpdateNotification*>(&n))
            return QString("update %1").arg(std::round(u->scrollDelta));
        if (auto* o = dynamic_cast<const OverscrollNotification*>(&n))
            return QString("overscroll %1").arg(o->overscroll < 0 ? "-" : o->overscroll > 0 ? "+" : "0");
        if (dynamic_cast<const ScrollEndNotification*>(&n)) return "end";
        if (auto* d = dynamic_cast<const UserScrollNotification*>(&n)) {
            // The array is indexed by the direction's integer value, so its order must match the
            // order of the enum's values.
            const char* names[] = {"idle", "forward", "reverse"};
            return QString("direction ") + names[static_cast<int>(d->direction)];
        }
        return "?";
    }
    double pixels() const { return controller->offset(); }
    ScrollPosition& position() { return *controller->position(); }
    // A drag that moves slowly at the end, so that no fling follows.
    void slowDrag(QPointF from, QPointF to, int steps = 4) {
        // Each of the `steps` moves comes after 16 of time. The 500 pause before release leaves no
        // recent motion, so the release has no velocity for a fling.
        t.mouseDown(from);
        for (int i = 1; i <= steps; ++i) {
            t.pump(16);
            t.mouseMove(from + (to - from) * (double(i) / steps));
        }
        t.pump(500);
        t.mouseUp(to);
        t.pump();
    }
    // Hands back the log gathered so far and leaves an empty one, so each check sees only the
    // notifications since the last call.
    QStringList take() { return std::exchange(log, {}); }
};

}  // namespace

class TestScrolling : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void extentsAndOffsets_data();
    void extentsAndOffsets();
    void jumpsAreClampedAndControllerHearsThem();
    void paddingIsPartOfTheContent();
    void dragScrollsItsOwnAxisOnly();
    void wheelGoesToTheInnermostScrollableThatCanMove();
    void keysScrollWhenFocused_data();
    void keysScrollWhenFocused();
    void aPressGivesTheKeyboardToTheInnermostScrollable();
    void keysOfAFocusedNodeInsideAreLeftToIt();
    void flingDeceleratesAndStopsAtTheEdge();
    void animateToFollowsTheCurve();
    void ensureVisibleAligns_data();
    void ensureVisibleAligns();
    void notificationsComeInOrder();
    void overscrollAtTheEdges();
    void listenerCanStopANotification();
    void depthCountsTheScrollablesBetween();
};

void TestScrolling::extentsAndOffsets_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<double>("firstAt");  // main-axis position of box 0 after jumpTo(200)
    QTest::addColumn<double>("viewport");
    // Vertical reversed content rests at 300 - 1000 = -700, and offset 200 moves it 200 towards
    // the end, giving -500. Horizontal reversed rests at 400 - 1000 = -600 and goes to -400.
    QTest::newRow("down") << false << false << -200.0 << 300.0;
    QTest::newRow("up (reverse)") << false << true << -500.0 << 300.0;
    QTest::newRow("right") << true << false << -200.0 << 400.0;
    QTest::newRow("left (reverse)") << true << true << -400.0 << 400.0;
}

void TestScrolling::extentsAndOffsets() {
    QFETCH(bool, horizontal);
    QFETCH(bool, reverse);
    QFETCH(double, firstAt);
    QFETCH(double, viewport);
    ScrollFixture f(horizontal ? Axis::horizontal : Axis::vertical, reverse);
    // The viewport dimension is the main-axis size of the window: 300 high or 400 wide.
    QCOMPARE(f.position().viewportDimension(), viewport);
    QCOMPARE(f.position().maxScrollExtent(), 1000.0 - viewport);
    QCOMPARE(f.position().minScrollExtent(), 0.0);
    // Offset 0 shows the start of the content, or its end when reversed.
    const QRectF atRest = f.t.rectOf(ValueKey("0"));
    // Reversed, offset 0 aligns the content's end with the viewport's end, so box 0 starts at
    // viewport - 1000.
    QCOMPARE(horizontal ? atRest.left() : atRest.top(), reverse ? viewport - 1000.0 : 0.0);

    auto* viewportBox = f.t.renderBoxOfType<RenderScrollViewport>();
    QVERIFY(viewportBox);
    RenderBox* content = viewportBox->child();
    // The content box is captured before the jump so the test can check afterwards that the same
    // object is still the child.
    f.controller->jumpTo(200);
    // The content moved without a new layout of the viewport.
    QVERIFY(!viewportBox->needsLayout());
    QCOMPARE(f.pixels(), 200.0);
    const QRectF r = f.t.rectOf(ValueKey("0"));
    QCOMPARE(horizontal ? r.left() : r.top(), firstAt);
    QCOMPARE(viewportBox->child(), content);
    // The viewport clips, since the content is larger than it along the main axis.
    QVERIFY(viewportBox->clip());
}

void TestScrolling::jumpsAreClampedAndControllerHearsThem() {
    ScrollFixture f;
    int heard = 0;
    f.controller->addListener([&] { ++heard; });
    // 5000 clamps to the maximum 700 and -10 clamps to 0. Each of these moves notifies the
    // listener once.
    f.controller->jumpTo(5000);
    QCOMPARE(f.pixels(), 700.0);
    f.controller->jumpTo(-10);
    QCOMPARE(f.pixels(), 0.0);
    QCOMPARE(heard, 2);
    f.controller->jumpTo(0);  // no move, nothing heard
    QCOMPARE(heard, 2);

    // Content that shrinks takes the offset back inside its extents.
    f.controller->jumpTo(700);
    // Eight boxes give 400 of content and a maximum of 100, so the old offset of 700 is pulled
    // back to 100 on this rebuild.
    f.t.pumpWidget(make<SingleChildScrollView>({.controller = f.controller, .child = boxes(8, 50)}));
    QCOMPARE(f.position().maxScrollExtent(), 100.0);
    QCOMPARE(f.pixels(), 100.0);

    // A controller keeps the offset of a scrollable that left, and gives it to the next one.
    f.t.pumpWidget(make<SizedBox>({}));
    // With the scroll view gone the controller has no position attached, yet it still reports the
    // last offset.
    QVERIFY(!f.controller->hasClients());
    QCOMPARE(f.controller->offset(), 100.0);
    f.t.pumpWidget(make<SingleChildScrollView>({.controller = f.controller, .child = boxes(20, 50)}));
    QCOMPARE(f.pixels(), 100.0);
    // At offset 100, box 2, which starts at 100 in the content, sits at the viewport's top.
    QCOMPARE(f.t.rectOf(ValueKey("2")).top(), 0.0);
}

void TestScrolling::paddingIsPartOfTheContent() {
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    t.pumpWidget(make<SingleChildScrollView>(
        {.padding = EdgeInsets::fromLTRB(5, 10, 15, 20), .controller = controller, .child = boxes(20, 50)}));
    // Box 0 starts at the left and top padding (5, 10) and is 400 - 5 - 15 = 380 wide.
    QCOMPARE(t.rectOf(ValueKey("0")), QRectF(5, 10, 380, 50));
    // The padding adds to the extent: 10 + 1000 + 20 = 1030 of content, minus the 300 viewport.
    QCOMPARE(controller->position()->maxScrollExtent(), 1030.0 - 300);
    controller->jumpTo(730);
    // At the maximum, box 19 ends at 10 + 1000 - 730 = 280, which leaves the 20 bottom padding
    // visible.
    QCOMPARE(t.rectOf(ValueKey("19")).bottom(), 280.0);
}

void TestScrolling::dragScrollsItsOwnAxisOnly() {
    // Box 1 holds a sideways drag detector.
    QStringList sideways;
    WidgetList children;
    for (int i = 0; i < 20; ++i) {
        WidgetPtr box = make<ColoredBox>({.color = Qt::gray});
        // Only box 1 is wrapped, so a sideways drag elsewhere has no handler.
        if (i == 1)
            box = make<GestureDetector>(
                {.onHorizontalDragUpdate =
                     [&](const DragUpdateDetails& d) { sideways << QString::number(d.delta.x()); },
                 .child = box});
        children.push_back(make<SizedBox>({.key = ValueKey(QString::number(i)), .height = 50, .child = box}));
    }
    ScrollFixture f(Axis::vertical, false,
                    make<Column>({.settings = {.crossAxisAlignment = CrossAxisAlignment::stretch},
                                  .children = std::move(children)}));

    // Up by 120: the content follows the finger once the drag won (the slop is not scrolled).
    f.slowDrag({200, 200}, {200, 80}, 4);
    // The distance the finger travels before the drag is accepted is not scrolled, so the offset
    // can be up to the slop (plus one for rounding) short of 120.
    const double moved = f.pixels();
    QVERIFY2(moved >= 120 - gesture_constants::preciseSlop - 1 && moved <= 120,
             qPrintable(QString::number(moved)));
    QCOMPARE(f.t.rectOf(ValueKey("0")).top(), -moved);
    QVERIFY(sideways.isEmpty());

    // A sideways drag over box 1 (now at y = 50 - moved) belongs to the detector.
    f.controller->jumpTo(0);
    f.slowDrag({100, 75}, {300, 75}, 4);
    QCOMPARE(f.pixels(), 0.0);
    QVERIFY(!sideways.isEmpty());

    // Down at the top: nothing to scroll.
    f.slowDrag({200, 80}, {200, 200}, 4);
    // Dragging the content down at offset 0 has nothing to reveal, and the offset does not move
    // below the start.
    QCOMPARE(f.pixels(), 0.0);
}

void TestScrolling::wheelGoesToTheInnermostScrollableThatCanMove() {
    testing::WidgetTester t(QSize(400, 300));
    auto outer = std::make_shared<ScrollController>();
    auto inner = std::make_shared<ScrollController>();
    // The inner view (100 high, 200 of content) sits at the top of the outer one.
    t.pumpWidget(make<SingleChildScrollView>(
        {.controller = outer,
         .child =
             make<Column>({.settings = {.crossAxisAlignment = CrossAxisAlignment::stretch},
                           .children = {make<SizedBox>({.height = 100,
                                                        .child = make<SingleChildScrollView>(
                                                            {.controller = inner, .child = boxes(4, 50)})}),
                                        make<SizedBox>({.height = 900})}})}));
    // One wheel notch scrolls this many pixels. An angle delta of -120 is one notch towards the
    // end of the content.
    const double notch = QtPointerInput::wheelNotchPixels;
    // The point (200, 50) is over the inner view, which can still move, so it takes the notch and
    // the outer view stays put.
    t.wheel({200, 50}, {0, -120});
    QCOMPARE(inner->offset(), notch);
    QCOMPARE(outer->offset(), 0.0);
    // The inner view has 200 of content in a 100 viewport, so its maximum is 100 and this second
    // notch is clamped there.
    t.wheel({200, 50}, {0, -120});  // the inner one reaches its end (100)
    QCOMPARE(inner->offset(), 100.0);
    QCOMPARE(outer->offset(), 0.0);
    t.wheel({200, 50}, {0, -120});  // it cannot move: the outer one takes the signal
    QCOMPARE(inner->offset(), 100.0);
    QCOMPARE(outer->offset(), notch);
    // Trackpad pixels scroll by themselves; upwards the inner one moves back first.
    t.pump();
    // A pixel delta is used instead of an angle delta. The upward 30 takes the inner view from 100
    // back to 70 and leaves the outer one alone.
    t.wheel({200, 10}, {}, Qt::NoModifier, {0, 30});
    QCOMPARE(inner->offset(), 70.0);
    QCOMPARE(outer->offset(), notch);
}

void TestScrolling::keysScrollWhenFocused_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    // An arrow moves 50, a page moves the 300 viewport, End and Home go to 700 and 0, and a page
    // from 600 stops at 700.
    QTest::newRow("arrow down: a step") << int(Qt::Key_Down) << 0.0 << 50.0;
    QTest::newRow("arrow up: a step back") << int(Qt::Key_Up) << 100.0 << 50.0;
    QTest::newRow("page down: a viewport") << int(Qt::Key_PageDown) << 100.0 << 400.0;
    QTest::newRow("page up: a viewport back") << int(Qt::Key_PageUp) << 500.0 << 200.0;
    QTest::newRow("page down near the end stops there") << int(Qt::Key_PageDown) << 600.0 << 700.0;
    QTest::newRow("end") << int(Qt::Key_End) << 0.0 << 700.0;
    QTest::newRow("home") << int(Qt::Key_Home) << 450.0 << 0.0;
    // In a vertical view a horizontal arrow is not handled, so the offset stays where it was.
    QTest::newRow("a sideways arrow does nothing") << int(Qt::Key_Right) << 100.0 << 100.0;
}

void TestScrolling::keysScrollWhenFocused() {
    QFETCH(int, key);
    QFETCH(double, from);
    QFETCH(double, to);
    ScrollFixture f;
    f.controller->jumpTo(from);
    // Not focused: the key goes elsewhere.
    f.t.sendKeyEvent(Qt::Key(key));
    f.t.pumpAndSettle();
    QCOMPARE(f.pixels(), from);

    f.focus->requestFocus();
    // A pump after requestFocus lets the request take effect before hasPrimaryFocus() is checked.
    f.t.pump();
    QVERIFY(f.focus->hasPrimaryFocus());
    f.t.sendKeyEvent(Qt::Key(key));
    f.t.pumpAndSettle();
    QCOMPARE(f.pixels(), to);
}

void TestScrolling::aPressGivesTheKeyboardToTheInnermostScrollable() {
    testing::WidgetTester t(QSize(400, 300));
    auto outer = std::make_shared<ScrollController>();
    auto inner = std::make_shared<ScrollController>();
    t.pumpWidget(make<SingleChildScrollView>(
        {.controller = outer,
         .child =
             make<Column>({.settings = {.crossAxisAlignment = CrossAxisAlignment::stretch},
                           .children = {make<SizedBox>({.height = 100,
                                                        .child = make<SingleChildScrollView>(
                                                            {.controller = inner, .child = boxes(20, 50)})}),
                                        make<SizedBox>({.height = 900})}})}));
    // The click lands inside the inner view (window y 0 .. 100) and gives it the keyboard.
    t.click({200, 50});
    t.pump();
    t.sendKeyEvent(Qt::Key_PageDown);
    t.pumpAndSettle();
    // The inner viewport is 100 high, so PageDown moves the inner view by 100 and leaves the outer
    // one untouched.
    QCOMPARE(inner->offset(), 100.0);
    QCOMPARE(outer->offset(), 0.0);
    // y = 250 is below the inner view, so this press focuses the outer view, whose page is 300.
    t.click({200, 250});
    t.pump();
    t.sendKeyEvent(Qt::Key_PageDown);
    t.pumpAndSettle();
    QCOMPARE(inner->offset(), 100.0);
    QCOMPARE(outer->offset(), 300.0);
}

void TestScrolling::keysOfAFocusedNodeInsideAreLeftToIt() {
    auto inside = std::make_shared<FocusNode>();
    ScrollFixture f(
        Axis::vertical, false,
        make<Column>(
            {.children = {make<Focus>({.focusNode = inside, .child = make<SizedBox>({.height = 50})}),
                          boxes(20, 50)}}));
    inside->requestFocus();
    f.t.pump();
    QVERIFY(inside->hasPrimaryFocus());
    // Both keys are sent while the inner Focus holds primary focus. Neither scrolls, so the scroll
    // view does not act on keys its descendant has focus for.
    f.t.sendKeyEvent(Qt::Key_PageDown);
    f.t.sendKeyEvent(Qt::Key_End);
    f.t.pumpAndSettle();
    QCOMPARE(f.pixels(), 0.0);
}

void TestScrolling::flingDeceleratesAndStopsAtTheEdge() {
    ScrollFixture f;
    // A quick flick upwards from the middle: the content goes on after the release, slowing down.
    f.controller->jumpTo(100);
    // Moving 50 upwards over 5 moves is fast enough that the position is still scrolling when the
    // drag ends.
    f.t.drag({200, 250}, {200, 200}, 5, 10);
    const double released = f.pixels();
    QVERIFY(f.position().isScrolling());
    std::vector<double> steps;
    double last = released;
    // Per-frame distances are recorded for up to 20 frames of 16, stopping early if the fling
    // ends.
    for (int i = 0; i < 20 && f.position().isScrolling(); ++i) {
        f.t.pump(16);
        steps.push_back(f.pixels() - last);
        last = f.pixels();
    }
    QVERIFY(steps.size() >= 3);
    QVERIFY(steps[0] > 0);
    // The third step is smaller than the first, which shows the deceleration.
    QVERIFY2(steps[2] < steps[0], "the fling slows down");
    f.t.pumpAndSettle();
    QVERIFY(f.pixels() > released + 50);
    QVERIFY(!f.position().isScrolling());

    // A fast flick near the end stops exactly at it and reports the overscroll.
    f.controller->jumpTo(650);
    f.take();
    // From 650 only 50 remain, so a 100 flick must hit the end. The offset ends at exactly 700
    // rather than past it.
    f.t.drag({200, 250}, {200, 150}, 5, 8);
    f.t.pumpAndSettle();
    QCOMPARE(f.pixels(), 700.0);
    const QStringList log = f.take();
    QVERIFY2(log.contains("overscroll +"), qPrintable(log.join(", ")));
    QCOMPARE(log.last(), QString("direction idle"));
    // The end notification comes only after the last positive overscroll.
    QVERIFY(log.indexOf("end") > log.lastIndexOf("overscroll +"));
}

void TestScrolling::animateToFollowsTheCurve() {
    ScrollFixture f;
    // No curve is given, and the checks below expect linear progress: 400 over 200 is 100 at 50
    // and 200 at 100.
    f.controller->animateTo(400, 200ms);
    f.t.pump(50);
    QCOMPARE(f.pixels(), 100.0);
    f.t.pump(50);
    QCOMPARE(f.pixels(), 200.0);
    f.t.pump(100);
    // The last pump reaches the 200 mark, so the animation lands on 400 and the position stops
    // scrolling.
    QCOMPARE(f.pixels(), 400.0);
    QVERIFY(!f.position().isScrolling());

    f.controller->animateTo(0, 100ms, Curves::easeIn);
    f.t.pump(50);
    // Half the time of an easeIn from 400 down to 0 leaves 400 minus 400 times the curve's value
    // at 0.5.
    QVERIFY(qFuzzyCompare(f.pixels(), 400.0 - 400.0 * Curves::easeIn.transform(0.5)));
    // A target past the end stops at the end.
    f.controller->animateTo(5000, 100ms);
    // The target is clamped to the maximum, so a settled animation ends at 700.
    f.t.pumpAndSettle();
    QCOMPARE(f.pixels(), 700.0);
}

void TestScrolling::ensureVisibleAligns_data() {
    QTest::addColumn<double>("alignment");
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("pixels");
    // Box 10 starts at 500 and is 50 high; the viewport is 300 high.
    QTest::newRow("leading edge") << 0.0 << 10 << 500.0;
    // Centring box 10 puts its start at (300 - 50) * 0.5 = 125 into the viewport, so 500 - 125 =
    // 375. The trailing edge is 500 - 250 = 250.
    QTest::newRow("centred") << 0.5 << 10 << 375.0;
    QTest::newRow("trailing edge") << 1.0 << 10 << 250.0;
    // Box 19 at 950 asks for 950, which clamps to 700. Box 1 aligned at its trailing edge asks for
    // 50 - 250 = -200, which clamps to 0.
    QTest::newRow("clamped at the end") << 0.0 << 19 << 700.0;
    QTest::newRow("clamped at the start") << 1.0 << 1 << 0.0;
}

void TestScrolling::ensureVisibleAligns() {
    QFETCH(double, alignment);
    QFETCH(int, item);
    QFETCH(double, pixels);
    ScrollFixture f;
    f.controller->jumpTo(100);
    Element* e = f.t.findByKey(ValueKey(QString::number(item)));
    QVERIFY(e);
    // Without a duration the offset changes at once.
    Scrollable::ensureVisible(*e, alignment);
    QCOMPARE(f.pixels(), pixels);
    // Animated: half-way after half the time (linear), there at the end.
    f.controller->jumpTo(100);
    Scrollable::ensureVisible(*e, alignment, 100ms);
    f.t.pump(50);
    // Starting from 100, half the duration reaches the midpoint, so centring box 10 gives (100 +
    // 375) / 2 = 237.5.
    QCOMPARE(f.pixels(), (100.0 + pixels) / 2);
    f.t.pumpAndSettle();
    QCOMPARE(f.pixels(), pixels);
}

void TestScrolling::notificationsComeInOrder() {
    ScrollFixture f;
    f.controller->jumpTo(120);
    // A jump sends start, one update with the whole delta, and end. It sends no direction
    // notifications.
    QCOMPARE(f.take(), (QStringList{"start", "update 120", "end"}));

    // 60 over 30, pumped in steps of 10, gives three updates of 20.
    f.controller->animateTo(180, 30ms);
    f.t.pumpAndSettle(10);
    QCOMPARE(f.take(), (QStringList{"start", "update 20", "update 20", "update 20", "end"}));

    f.t.wheel({200, 150}, {0, 120});  // a notch towards the start
    // For a wheel notch the direction notification brackets the scroll: forward before start and
    // idle after end. The offset is 180, so the notch towards the start has room to move.
    QCOMPARE(f.take(), (QStringList{"direction forward", "start",
                                    QString("update %1").arg(-QtPointerInput::wheelNotchPixels), "end",
                                    "direction idle"}));

    // Dragging the content up moves towards the end, which is reported as reverse.
    f.slowDrag({200, 200}, {200, 100}, 4);
    const QStringList log = f.take();
    QCOMPARE(log.first(), QString("start"));
    // For a drag, start comes before the direction, the reverse of the wheel order above.
    QCOMPARE(log.at(1), QString("direction reverse"));
    QVERIFY(log.at(2).startsWith("update "));
    QCOMPARE(log.at(log.size() - 2), QString("end"));
    QCOMPARE(log.last(), QString("direction idle"));
    // Everything between the first update and end must be an update, with nothing else
    // interleaved.
    for (int i = 2; i < log.size() - 2; ++i) QVERIFY2(log.at(i).startsWith("update "), qPrintable(log.at(i)));
}

void TestScrolling::overscrollAtTheEdges() {
    ScrollFixture f;
    // Dragging the content down at the top asks for a move before the start: overscroll only.
    f.slowDrag({200, 100}, {200, 200}, 4);
    // With no room before the start, the drag produces only negative overscroll and no update, and
    // the offset stays at 0.
    QStringList log = f.take();
    QVERIFY2(log.contains("overscroll -"), qPrintable(log.join(", ")));
    QVERIFY(!log.join(",").contains("update"));
    QCOMPARE(f.pixels(), 0.0);
    // A drag that crosses the end: updates up to it, overscroll after.
    f.controller->jumpTo(680);
    f.take();
    f.slowDrag({200, 250}, {200, 150}, 4);
    log = f.take();
    QCOMPARE(f.pixels(), 700.0);
    const int lastUpdate = log.lastIndexOf(QRegularExpression("update .*"));
    const int firstOverscroll = log.indexOf("overscroll +");
    QVERIFY2(lastUpdate >= 0 && firstOverscroll > lastUpdate, qPrintable(log.join(", ")));
    // Programmatic moves clamp without an overscroll.
    f.controller->jumpTo(5000);
    // The clamped jump from 700 to 5000 sends no overscroll.
    QVERIFY(!f.take().join(",").contains("overscroll"));
}

void TestScrolling::listenerCanStopANotification() {
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    int outer = 0, inner = 0;
    bool stop = true;
    t.pumpWidget(make<NotificationListener<ScrollNotification>>(
        {.onNotification = [&](const ScrollNotification&) { return ++outer, false; },
         .child = make<NotificationListener<ScrollUpdateNotification>>(
             {.onNotification = [&](const ScrollUpdateNotification&) { return ++inner, stop; },
              .child = make<SingleChildScrollView>({.controller = controller, .child = boxes(20, 50)})})}));
    // The inner listener returns `stop` (true), so the update it hears does not reach the outer
    // listener.
    controller->jumpTo(100);
    // The inner listener hears only updates and stops them; start and end reach the outer one.
    QCOMPARE(inner, 1);
    // Of start, update and end, only start and end reach the outer listener.
    QCOMPARE(outer, 2);
    stop = false;
    controller->jumpTo(200);
    QCOMPARE(inner, 2);
    // Now the update passes through, so the outer listener gets all three of the second jump: 2 +
    // 3 = 5.
    QCOMPARE(outer, 5);
}

void TestScrolling::depthCountsTheScrollablesBetween() {
    testing::WidgetTester t(QSize(400, 300));
    auto outer = std::make_shared<ScrollController>();
    auto inner = std::make_shared<ScrollController>();
    QList<int> depths;
    t.pumpWidget(make<NotificationListener<ScrollUpdateNotification>>(
        {.onNotification = [&](const ScrollUpdateNotification& n) { return depths << n.depth, false; },
         .child = make<SingleChildScrollView>(
             {.controller = outer,
              .child = make<Column>(
                  {.settings = {.crossAxisAlignment = CrossAxisAlignment::stretch},
                   .children = {make<SizedBox>({.height = 100,
                                                .child = make<SingleChildScrollView>(
                                                    {.controller = inner, .child = boxes(4, 50)})}),
                                make<SizedBox>({.height = 900})}})})}));
    // The inner update is heard with depth 1 because the outer scrollable lies between it and the
    // listener. The outer update is heard with depth 0.
    inner->jumpTo(50);
    outer->jumpTo(50);
    QCOMPARE(depths, (QList<int>{1, 0}));
}

KIVO_TEST_MAIN(TestScrolling)
#include "tst_scrolling.moc"
