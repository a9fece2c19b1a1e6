// Drag and drop: a draggable's feedback in the overlay, targets that accept and refuse, moves,
// leaves, drops and cancels, axis locks and the stand-in child.
#include "support/test_main.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/drag_and_drop.h"
#include "ui/widgets/overlay.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/text.h"

#include <QtTest>

using namespace ui;

namespace {

// Wraps the child in a Positioned whose left, top, width and height come from the rect, so the
// Stack in Scene::page places it at fixed coordinates on the 400 x 400 surface.
WidgetPtr at(const QRectF& r, WidgetPtr child) {
    return make<Positioned>(
        {.left = r.x(), .top = r.y(), .width = r.width(), .height = r.height(), .child = std::move(child)});
}

WidgetPtr label(const QString& text) {
    return make<Text>(Text::Args{.data = text});
}

// A page in an overlay: a draggable carrying "a" at (10, 10) 40 x 40, a target at (200, 0)
// 100 x 100 that takes "a", and one at (200, 200) that refuses everything.
struct Scene {
    // Every Draggable and DragTarget callback appends one line here, so the tests can check both
    // which callbacks ran and their order.
    QStringList log;
    // Left empty for a free drag; it is read when page() builds, so a test must set it before
    // pumpWidget.
    std::optional<Axis> axis;

    // The target's builder only reports its state as text, and its callbacks only log, so the
    // tests can find the state with findByText and read the rest from the log.
    WidgetPtr target(const QString& name, bool takes) {
        return make<DragTarget>(
            {.builder =
                 [name](BuildContext&, const QVariantList& candidates, const QVariantList& rejected) {
                     // Candidates win over rejections. While "a" hovers over B, B refuses it, "a"
                     // lands in the rejected list, and the label reads "B refusing"; once the drag
                     // ends, both lists are empty and it reads "idle".
                     const QString state = !candidates.isEmpty() ? "over"
                                           : !rejected.isEmpty() ? "refusing"
                                                                 : "idle";
                     return make<ColoredBox>({.color = Qt::lightGray, .child = label(name + " " + state)});
                 },
             .onWillAccept =
                 [this, name, takes](const DragTargetDetails& d) {
                     // The logged answer is always the value returned below, so the tests can look
                     // for the exact "yes" or "no" line.
                     log << QString("%1 will accept %2: %3")
                                .arg(name, d.data.toString(), takes ? "yes" : "no");
                     return takes;
                 },
             .onAccept =
                 [this, name](const DragTargetDetails& d) {
                     // The offset logged here is the feedback's top-left in scene coordinates:
                     // with the pointer at 220,40 and the grab point 10,10 into the child, it is
                     // 210,30.
                     log << QString("%1 accept %2 at %3,%4")
                                .arg(name, d.data.toString())
                                .arg(d.offset.x())
                                .arg(d.offset.y());
                 },
             .onMove = [this, name](const DragTargetDetails&) { log << name + " move"; },
             .onLeave = [this, name](const QVariant& data) { log << name + " leave " + data.toString(); }});
    }

    WidgetPtr page() {
        // The feedback carries the key "feedback" so the tests can find its rect while it is in
        // the overlay and check that it is gone afterwards.
        WidgetPtr draggable =
            make<Draggable>({.data = QStringLiteral("a"),
                             .child = make<ColoredBox>({.color = Qt::blue, .child = label("drag me")}),
                             .feedback = make<SizedBox>({.key = ValueKey("feedback"),
                                                         .width = 40,
                                                         .height = 40,
                                                         .child = make<ColoredBox>({.color = Qt::red})}),
                             .childWhenDragging = label("away"),
                             .axis = axis,
                             .onDragStarted = [this] { log << "started"; },
                             .onDraggableCanceled = [this](QPointF, QPointF) { log << "canceled"; },
                             .onDragCompleted = [this] { log << "completed"; }});
        // Both targets sit to the right of the draggable: A covers x 200..300 and y 0..100, and B
        // covers the same x range with y 200..300.
        return make<Stack>(
            {.children = {at({10, 10, 40, 40}, draggable), at({200, 0, 100, 100}, target("A", true)),
                          at({200, 200, 100, 100}, target("B", false))}});
    }

    WidgetPtr app() {
        // The page is built inside an Overlay entry because the feedback is shown in the overlay
        // above the page; the builder calls page() on each build, so it reads the current axis.
        return make<Overlay>({.initialEntries = {OverlayEntry::create(
                                  {.builder = [this](BuildContext&) { return page(); }})}});
    }

    // Hands back everything logged so far and leaves the log empty.
    QStringList take() { return std::exchange(log, {}); }
};

// Moves the mouse from `from` to `to` in `steps` with the button held (no release).
void moveHeld(testing::WidgetTester& t, QPointF from, QPointF to, int steps = 4) {
    // Step i puts the pointer at from + (to - from) * i / steps. From (20, 20) to (220, 40) in 4
    // steps, that gives (70, 25), (120, 30), (170, 35) and (220, 40), so the last move lands
    // exactly on `to`. Each move follows a 16 ms pump.
    for (int i = 1; i <= steps; ++i) {
        t.pump(16);
        t.mouseMove(from + (to - from) * (double(i) / steps));
    }
    // One more frame, so that builds caused by the last move show up before the caller checks
    // anything.
    t.pump();
}

}  // namespace

class TestDragAndDrop : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void dropOnAcceptingTarget();
    void refusingTargetCancelsTheDrop();
    void leavingATarget();
    void axisLockedFeedback();
};

void TestDragAndDrop::dropOnAcceptingTarget() {
    testing::WidgetTester t({400, 400});
    Scene s;
    t.pumpWidget(s.app());
    t.mouseDown({20, 20});  // grabbed 10, 10 inside the child
    moveHeld(t, {20, 20}, {220, 40});
    QVERIFY(t.findByText("away"));    // the stand-in takes the child's place
    QVERIFY(t.findByText("A over"));  // the target offers the data to its builder
    QCOMPARE(t.rectOf(ValueKey("feedback")), QRectF(210, 30, 40, 40));  // hanging where it was grabbed
    t.mouseUp({220, 40});
    t.pump();
    const QStringList log = s.take();
    // The drag starts at the press, so "started" comes before any target callback.
    QCOMPARE(log.first(), QString("started"));
    QVERIFY(log.contains("A will accept a: yes"));
    QVERIFY(log.contains("A move"));
    // The drop is accepted before the draggable hears it completed, and both come after every
    // move.
    QCOMPARE(log.mid(log.size() - 2), QStringList({"A accept a at 210,30", "completed"}));
    QVERIFY(!t.findByText("away"));
    QVERIFY(t.findByText("drag me"));
    QVERIFY(t.findByText("A idle"));
    QVERIFY(!t.renderBoxByKey(ValueKey("feedback")));  // the feedback left the overlay
}

void TestDragAndDrop::refusingTargetCancelsTheDrop() {
    testing::WidgetTester t({400, 400});
    Scene s;
    t.pumpWidget(s.app());
    t.mouseDown({20, 20});
    moveHeld(t, {20, 20}, {220, 220});
    QVERIFY(t.findByText("B refusing"));
    t.mouseUp({220, 220});
    t.pump();
    const QStringList log = s.take();
    QVERIFY(log.contains("B will accept a: no"));
    // A target that refused the data gets no move callbacks while the pointer stays over it.
    QVERIFY(!log.contains("B move"));
    // A drop on a refusing target ends with a leave for that target, then a cancel on the
    // draggable; onAccept never runs.
    QCOMPARE(log.mid(log.size() - 2), QStringList({"B leave a", "canceled"}));
    QVERIFY(t.findByText("B idle"));
}

void TestDragAndDrop::leavingATarget() {
    testing::WidgetTester t({400, 400});
    Scene s;
    t.pumpWidget(s.app());
    t.mouseDown({20, 20});
    moveHeld(t, {20, 20}, {220, 40});
    // The second leg ends at (100, 350), which is left of both targets (they start at x 200), so
    // the drop lands on no target.
    moveHeld(t, {220, 40}, {100, 350});
    QVERIFY(t.findByText("A idle"));
    t.mouseUp({100, 350});
    t.pump();
    const QStringList log = s.take();
    QVERIFY(log.contains("A leave a"));
    QCOMPARE(log.last(), QString("canceled"));
    // Leaving A before the release means A never accepts the data.
    QVERIFY(!log.join(" ").contains("accept a at"));
}

void TestDragAndDrop::axisLockedFeedback() {
    testing::WidgetTester t({400, 400});
    Scene s;
    s.axis = Axis::horizontal;
    t.pumpWidget(s.app());
    t.mouseDown({20, 20});
    // Without the lock, a pointer at (220, 240) would be over B. Locked to the horizontal axis,
    // the drag keeps y at the press's 20, which is inside A's 0..100 rows.
    moveHeld(t, {20, 20}, {220, 240});
    // Only across: the feedback stays on the row where the drag started (alone on the pointer,
    // the drag starts at the press), over target A.
    QCOMPARE(t.rectOf(ValueKey("feedback")), QRectF(210, 10, 40, 40));
    QVERIFY(t.findByText("A over"));
    t.mouseUp({220, 240});
    t.pump();
    // The locked drop lands on A, which accepts, so the drag ends as completed rather than
    // canceled.
    QCOMPARE(s.take().last(), QString("completed"));
}

KIVO_TEST_MAIN(TestDragAndDrop)
#include "tst_drag_and_drop.moc"
