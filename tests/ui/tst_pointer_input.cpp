// Pointer events from Qt to the boxes under them: routes that follow a pointer, raw listeners,
// boxes that ignore or absorb pointers, wheel signals, mouse regions and the window's cursor.
#include "support/test_main.h"
#include "ui/focus/focus_manager.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/listener.h"
#include "ui/widgets/mouse_region.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"

#include <QtTest>

using namespace ui;

namespace {

// A box of `rect` in a stack that fills the window.
WidgetPtr at(const QRectF& rect, WidgetPtr child) {
    // Only meaningful as a direct child of a Stack, which reads the Positioned fields.
    return make<Positioned>({.left = rect.x(),
                             .top = rect.y(),
                             .width = rect.width(),
                             .height = rect.height(),
                             .child = std::move(child)});
}

// A childless ColoredBox fills the size its parent gives it and takes hits, so it works as a
// hittable filler.
WidgetPtr solid(QColor color = Qt::gray) {
    return make<ColoredBox>({.color = color});
}

// Records pointer events as "name:type@x,y" with local positions.
struct Log {
    // Lines are appended in the order the callbacks fire, which is what the tests compare.
    QStringList lines;
    PointerEventCallback record(const QString& name, const QString& type) {
        // The callback captures this, so it writes into this Log; a position "@20,20" is relative
        // to the listening box.
        return [this, name, type](const PointerEvent& e) {
            const QPointF p = e.localPosition();
            lines << QString("%1:%2@%3,%4").arg(name, type).arg(p.x()).arg(p.y());
        };
    }
    WidgetPtr listener(const QString& name, WidgetPtr child,
                       HitTestBehavior behavior = HitTestBehavior::deferToChild) {
        // All five pointer callbacks are tagged with the same name, so the log shows which box
        // heard which event.
        return make<Listener>({.onPointerDown = record(name, "down"),
                               .onPointerMove = record(name, "move"),
                               .onPointerUp = record(name, "up"),
                               .onPointerCancel = record(name, "cancel"),
                               .onPointerHover = record(name, "hover"),
                               .behavior = behavior,
                               .child = std::move(child)});
    }
    WidgetPtr region(const QString& name, WidgetPtr child,
                     SystemMouseCursor cursor = SystemMouseCursor::defer, bool opaque = true) {
        // Enter, exit and hover are recorded; the cursor defaults to defer and the region defaults
        // to opaque.
        return make<MouseRegion>({.onEnter = record(name, "enter"),
                                  .onExit = record(name, "exit"),
                                  .onHover = record(name, "hover"),
                                  .cursor = cursor,
                                  .opaque = opaque,
                                  .child = std::move(child)});
    }
    // Returns the lines and clears them, so each check sees only events since the previous take.
    QStringList take() { return std::exchange(lines, {}); }
};

}  // namespace

class TestPointerInput : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void routeFollowsPointerUntilRelease();
    void topmostFirstAndBehaviours();
    void ignoreAndAbsorb();
    void touchPointsHaveTheirOwnRoutes();
    void wheelReachesBoxesUnderThePointer();
    void mouseRegionEnterHoverExit();
    void regionMovingUnderStillPointer();
    void cursorOfTopmostRegion_data();
    void cursorOfTopmostRegion();
    void cursorNamesMapToShapes();
    void pressSwitchesFocusHighlightToPointer();
};

void TestPointerInput::routeFollowsPointerUntilRelease() {
    testing::WidgetTester t({300, 200});
    Log log;
    // The box spans x 10..110, y 20..70, so the press at (30, 40) arrives as local (20, 20).
    t.pumpWidget(make<Stack>({.children = {at({10, 20, 100, 50}, log.listener("a", solid()))}}));
    t.mouseDown({30, 40});
    t.mouseMove({250, 150});  // far outside the box: still its pointer
    t.mouseUp({260, 160});
    // The move and release keep the box's route though outside it: (250, 150) and (260, 160) give
    // local (240, 130) and (250, 140).
    QCOMPARE(log.take(), QStringList({"a:down@20,20", "a:move@240,130", "a:up@250,140"}));
    // Without a button down the same move is a hover, and only boxes under it hear it.
    t.mouseMove({250, 150});
    t.mouseMove({20, 30});
    // (20, 30) is inside the box at local (10, 10).
    QCOMPARE(log.take(), QStringList({"a:hover@10,10"}));
}

void TestPointerInput::topmostFirstAndBehaviours() {
    testing::WidgetTester t({300, 200});
    Log log;
    // "under" lies below "over"; the parent listener wraps both.
    auto build = [&](HitTestBehavior overBehavior) {
        return log.listener(
            "parent", make<Stack>({.children = {at({0, 0, 200, 100}, log.listener("under", solid())),
                                                at({50, 0, 100, 100}, log.listener("over", make<SizedBox>({}),
                                                                                   overBehavior))}}));
    };
    // An empty deferToChild box is not hit: the pointer reaches the box below.
    t.pumpWidget(build(HitTestBehavior::deferToChild));
    t.mouseDown({60, 10});
    t.mouseUp({60, 10});
    // Each event reaches the deepest hit box first and then the parent, down before up.
    QCOMPARE(log.take(),
             QStringList({"under:down@60,10", "parent:down@60,10", "under:up@60,10", "parent:up@60,10"}));
    // Opaque: hit in its whole area, hiding what is below.
    t.pumpWidget(build(HitTestBehavior::opaque));
    t.mouseDown({60, 10});
    t.mouseUp({60, 10});
    // The upper box starts at x 50, so the press at (60, 10) is local (10, 10) there.
    QCOMPARE(log.take(),
             QStringList({"over:down@10,10", "parent:down@60,10", "over:up@10,10", "parent:up@60,10"}));
    // Translucent: hit, and what is below is hit too (topmost first).
    t.pumpWidget(build(HitTestBehavior::translucent));
    t.mouseDown({60, 10});
    // Only the press is checked; the release after it ends the pointer so none is left down.
    QCOMPARE(log.take(), QStringList({"over:down@10,10", "under:down@60,10", "parent:down@60,10"}));
    t.mouseUp({60, 10});
}

void TestPointerInput::ignoreAndAbsorb() {
    testing::WidgetTester t({300, 200});
    Log log;
    auto build = [&](WidgetPtr guard) {
        // The lower box spans x 0..200 and the guard x 0..100, both at the top.
        return make<Stack>({.children = {at({0, 0, 200, 100}, log.listener("below", solid())),
                                         at({0, 0, 100, 100}, guard)}});
    };
    t.pumpWidget(build(make<IgnorePointer>({.child = log.listener("inside", solid())})));
    t.click({10, 10});
    // IgnorePointer hides its whole subtree from hits, so the point reaches the box below.
    QCOMPARE(log.take(), QStringList({"below:down@10,10", "below:up@10,10"}));
    t.pumpWidget(build(make<AbsorbPointer>({.child = log.listener("inside", solid())})));
    t.click({10, 10});
    // AbsorbPointer takes the hit itself: neither its listener child nor the box below hears
    // anything.
    QCOMPARE(log.take(), QStringList());
    t.click({150, 10});  // beside the absorbing box
    QCOMPARE(log.take(), QStringList({"below:down@150,10", "below:up@150,10"}));
    // With absorbing off, the inner listener is hit and, being hit, stops the stack from reaching
    // the box below.
    t.pumpWidget(build(make<AbsorbPointer>({.absorbing = false, .child = log.listener("inside", solid())})));
    t.click({10, 10});
    QCOMPARE(log.take(), QStringList({"inside:down@10,10", "inside:up@10,10"}));
    // A transparent subtree hears the pointer and so does what lies behind it.
    t.pumpWidget(build(make<TransparentPointer>({.child = log.listener("inside", solid())})));
    t.click({10, 10});
    QCOMPARE(log.take(),
             QStringList({"inside:down@10,10", "below:down@10,10", "inside:up@10,10", "below:up@10,10"}));
}

void TestPointerInput::touchPointsHaveTheirOwnRoutes() {
    testing::WidgetTester t({300, 200});
    Log log;
    // Box a spans x 0..100 and b spans x 150..250.
    t.pumpWidget(make<Stack>({.children = {at({0, 0, 100, 100}, log.listener("a", solid())),
                                           at({150, 0, 100, 100}, log.listener("b", solid()))}}));
    t.touchDown(1, {10, 10});
    // The second finger lands in b at local (10, 10).
    t.touchDown(2, {160, 10});
    t.touchMove(1, {170, 20});  // the first finger wanders onto b: it is still a's
    // A lift with no position is reported at the finger's last point, so b's up is at (10, 10) and
    // a's at (170, 20).
    t.touchUp(2);
    t.touchUp(1);
    QCOMPARE(log.take(),
             QStringList({"a:down@10,10", "b:down@10,10", "a:move@170,20", "b:up@10,10", "a:up@170,20"}));
}

void TestPointerInput::wheelReachesBoxesUnderThePointer() {
    testing::WidgetTester t({300, 200});
    QList<QPointF> deltas;
    QList<double> scales;
    t.pumpWidget(make<Stack>(
        {.children = {at({0, 0, 100, 100}, make<Listener>({.onPointerSignal =
                                                               [&](const PointerEvent& e) {
                                                                   // Scroll signals record their delta; every other
                                                                   // signal records its scale, as the Control row
                                                                   // shows.
                                                                   if (e.type == PointerEventType::scroll)
                                                                       deltas << e.scrollDelta;
                                                                   else
                                                                       scales << e.scale;
                                                               },
                                                           .child = solid()}))}}));
    t.wheel({10, 10}, {0, -120});  // one notch towards the user: content moves up, we scroll down
    // With no notch delta, the last argument (0, 7) arrives as a scroll of (0, -7): the sign flips
    // and no notch scaling applies.
    t.wheel({10, 10}, {0, 0}, Qt::NoModifier, {0, 7});
    // Shift turns a vertical notch into a horizontal scroll of one notch in x.
    t.wheel({10, 10}, {0, -120}, Qt::ShiftModifier);
    t.wheel({150, 10}, {0, -120});  // not over the listener
    // Control turns the wheel into a scale signal, not a scroll.
    t.wheel({10, 10}, {0, 120}, Qt::ControlModifier);
    QCOMPARE(deltas,
             QList<QPointF>(
                 {{0, QtPointerInput::wheelNotchPixels}, {0, -7}, {QtPointerInput::wheelNotchPixels, 0}}));
    // Only the Control row gives a non-scroll signal, and one notch gives wheelNotchScale.
    QCOMPARE(scales.size(), 1);
    QVERIFY(qFuzzyCompare(scales[0], QtPointerInput::wheelNotchScale));
}

void TestPointerInput::mouseRegionEnterHoverExit() {
    testing::WidgetTester t({300, 200});
    Log log;
    // A non-opaque inner region lets the outer one keep the pointer.
    t.pumpWidget(make<Stack>(
        {.children = {at({0, 0, 200, 100},
                         log.region("outer", make<Stack>({.children = {at({50, 0, 50, 50},
                                                                          log.region("inner", solid(),
                                                                                     SystemMouseCursor::defer,
                                                                                     false))}})))}}));
    t.mouseMove({10, 10});
    t.mouseMove({60, 10});
    t.mouseMove({70, 20});
    t.mouseMove({150, 20});
    t.mouseLeave();
    // Entering sends enter before hover, the deeper region first; exit positions are local even
    // outside the region, 150 - 50 giving 100; the window-leave exit uses the last point.
    QCOMPARE(log.take(),
             QStringList({"outer:enter@10,10", "outer:hover@10,10", "inner:enter@10,10", "inner:hover@10,10",
                          "outer:hover@60,10", "inner:hover@20,20", "outer:hover@70,20", "inner:exit@100,20",
                          "outer:hover@150,20", "outer:exit@150,20"}));
    // Dragging with a button down crosses edges too (no hover events then).
    t.mouseMove({10, 10});
    // Throws away the events of moving back to the start so only the drag is checked.
    log.take();
    t.mouseDown({10, 10});
    t.mouseMove({60, 10});
    t.mouseUp({60, 10});
    // During the drag the inner region still gets its enter, but no hover events come, and the
    // release adds nothing.
    QCOMPARE(log.take(), QStringList({"inner:enter@10,10"}));
}

void TestPointerInput::regionMovingUnderStillPointer() {
    testing::WidgetTester t({300, 200});
    Log log;
    auto build = [&](double left) {
        return make<Stack>(
            {.children = {at({left, 0, 50, 50}, log.region("r", solid(), SystemMouseCursor::click))}});
    };
    t.pumpWidget(build(0));
    // At x 120 the region, spanning x 0..50, is not under the pointer, so the default arrow shows.
    t.mouseMove({120, 10});
    QCOMPARE(t.cursorShape(), Qt::ArrowCursor);
    t.pumpWidget(build(100));  // the region slides under the pointer
    // Relayout alone fires enter: the region now spans x 100..150, putting the pointer at local
    // (20, 10).
    QCOMPARE(log.take(), QStringList({"r:enter@20,10"}));
    QCOMPARE(t.cursorShape(), Qt::PointingHandCursor);
    t.pumpWidget(build(200));
    // At left 200 the pointer is outside; its local x is 120 - 200 = -80.
    QCOMPARE(log.take(), QStringList({"r:exit@-80,10"}));
    QCOMPARE(t.cursorShape(), Qt::ArrowCursor);
}

// Registers the cursor enum for the data columns below.
Q_DECLARE_METATYPE(ui::SystemMouseCursor)

void TestPointerInput::cursorOfTopmostRegion_data() {
    QTest::addColumn<SystemMouseCursor>("outer");
    QTest::addColumn<SystemMouseCursor>("inner");
    QTest::addColumn<bool>("innerOpaque");
    // The expected shape is stored as an int and compared as an int.
    QTest::addColumn<int>("expected");
    using enum SystemMouseCursor;
    QTest::newRow("inner wins") << click << text << true << int(Qt::IBeamCursor);
    // An inner region that defers and is not opaque shows the outer region's cursor.
    QTest::newRow("inner defers to outer") << click << defer << false << int(Qt::PointingHandCursor);
    // Opacity does not stop an ancestor's cursor: the opaque inner region that defers still shows
    // the outer one's.
    QTest::newRow("opaque inner still defers to its ancestor")
        << move << defer << true << int(Qt::SizeAllCursor);
    // When no region asks for a cursor, the arrow is shown.
    QTest::newRow("nothing asks") << defer << defer << false << int(Qt::ArrowCursor);
    QTest::newRow("hidden") << click << none << true << int(Qt::BlankCursor);
}

void TestPointerInput::cursorOfTopmostRegion() {
    QFETCH(SystemMouseCursor, outer);
    QFETCH(SystemMouseCursor, inner);
    QFETCH(bool, innerOpaque);
    QFETCH(int, expected);
    testing::WidgetTester t({300, 200});
    Log log;
    // The outer region wraps the whole stack, so (100, 100) is inside the outer region only and
    // (10, 10) is inside both.
    t.pumpWidget(log.region(
        "outer",
        make<Stack>({.children = {at({0, 0, 50, 50}, log.region("inner", solid(), inner, innerOpaque))}}),
        outer));
    t.mouseMove({10, 10});
    QCOMPARE(int(t.cursorShape()), expected);
    t.mouseMove({100, 100});
    // Off the inner region the cursor is the outer region's own mapped shape.
    QCOMPARE(int(t.cursorShape()), int(qtCursorShape(outer)));
}

void TestPointerInput::cursorNamesMapToShapes() {
    using enum SystemMouseCursor;
    // The table pairs 20 cursor names with Qt shapes; defer has no entry.
    const std::pair<SystemMouseCursor, Qt::CursorShape> table[] = {
        {basic, Qt::ArrowCursor},
        {click, Qt::PointingHandCursor},
        {text, Qt::IBeamCursor},
        {forbidden, Qt::ForbiddenCursor},
        {grab, Qt::OpenHandCursor},
        {grabbing, Qt::ClosedHandCursor},
        {resizeLeftRight, Qt::SizeHorCursor},
        {resizeUpDown, Qt::SizeVerCursor},
        {resizeColumn, Qt::SplitHCursor},
        {resizeRow, Qt::SplitVCursor},
        {resizeUpLeftDownRight, Qt::SizeFDiagCursor},
        {resizeUpRightDownLeft, Qt::SizeBDiagCursor},
        {wait, Qt::WaitCursor},
        {progress, Qt::BusyCursor},
        {none, Qt::BlankCursor},
        {help, Qt::WhatsThisCursor},
        {precise, Qt::CrossCursor},
        {copy, Qt::DragCopyCursor},
        {alias, Qt::DragLinkCursor},
        {move, Qt::SizeAllCursor},
    };
    // QCOMPARE returns from the test at the first mismatch, so later pairs go unchecked.
    for (const auto& [cursor, shape] : table) QCOMPARE(qtCursorShape(cursor), shape);
}

void TestPointerInput::pressSwitchesFocusHighlightToPointer() {
    testing::WidgetTester t({300, 200});
    t.pumpWidget(solid());
    // A key press puts the focus highlight in keyboard mode.
    t.sendKeyEvent(Qt::Key_A, {}, "a");
    QCOMPARE(t.focusManager().highlightMode(), FocusHighlightMode::keyboard);
    // A press of the pointer switches it to pointer mode.
    t.click({10, 10});
    QCOMPARE(t.focusManager().highlightMode(), FocusHighlightMode::pointer);
    t.mouseMove({20, 20});  // hovering is not a press
    // Tab switches the highlight back to keyboard mode.
    t.sendKeyEvent(Qt::Key_Tab);
    QCOMPARE(t.focusManager().highlightMode(), FocusHighlightMode::keyboard);
}

KIVO_TEST_MAIN(TestPointerInput)
#include "tst_pointer_input.moc"
