// Gesture recognition: the arena's rules, and taps, double taps, long presses, drags and scales
// recognised from synthesised input, alone and in competition.
#include "support/test_main.h"
#include "ui/gestures/gesture_arena.h"
#include "ui/gestures/multi_touch.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/raw_gesture_detector.h"
#include "ui/widgets/stack.h"

#include <QtTest>
#include <cmath>

using namespace ui;

namespace {

// An arena member that records what it heard.
struct Member : GestureArenaMember {
    explicit Member(QString name, QStringList* log) : name(std::move(name)), log(log) {}
    void acceptGesture(int) override { *log << name + " won"; }
    void rejectGesture(int) override { *log << name + " lost"; }
    QString name;
    QStringList* log;
};

QString fmt(const QPointF& p) {
    return QString("%1,%2").arg(std::round(p.x() * 10) / 10).arg(std::round(p.y() * 10) / 10);
}

// A gesture detector over a 200 x 200 box at (50, 50) with the callbacks a test sets, logging
// every callback as "name local-position".
struct Detector {
    QStringList log;
    GestureDetector::Args args;

    void tap() {
        args.onTapDown = [this](const TapDownDetails& d) { log << "tapDown " + fmt(d.localPosition); };
        args.onTapUp = [this](const TapUpDetails& d) { log << "tapUp " + fmt(d.localPosition); };
        args.onTap = [this] { log << "tap"; };
        args.onTapCancel = [this] { log << "tapCancel"; };
    }
    void secondaryTap() {
        args.onSecondaryTapDown = [this](const TapDownDetails& d) {
            log << "secondaryTapDown " + fmt(d.localPosition);
        };
        args.onSecondaryTap = [this] { log << "secondaryTap"; };
    }
    void doubleTap() {
        args.onDoubleTapDown = [this](const TapDownDetails& d) {
            log << "doubleTapDown " + fmt(d.localPosition);
        };
        args.onDoubleTap = [this] { log << "doubleTap"; };
    }
    void longPress() {
        args.onLongPressStart = [this](const LongPressStartDetails& d) {
            log << "longPressStart " + fmt(d.localPosition);
        };
        args.onLongPressMoveUpdate = [this](const LongPressMoveUpdateDetails& d) {
            log << "longPressMove " + fmt(d.offsetFromOrigin);
        };
        args.onLongPressEnd = [this](const LongPressEndDetails& d) {
            log << "longPressEnd " + fmt(d.localPosition);
        };
    }
    void pan() {
        args.onPanStart = [this](const DragStartDetails& d) { log << "panStart " + fmt(d.localPosition); };
        args.onPanUpdate = [this](const DragUpdateDetails& d) { log << "panUpdate " + fmt(d.delta); };
        args.onPanEnd = [this](const DragEndDetails& d) { log << "panEnd " + fmt(d.velocity); };
    }
    void scale() {
        args.onScaleStart = [this](const ScaleStartDetails& d) {
            log << QString("scaleStart %1 n=%2").arg(fmt(d.localFocalPoint)).arg(d.pointerCount);
        };
        args.onScaleUpdate = [this](const ScaleUpdateDetails& d) {
            log << QString("scaleUpdate s=%1 r=%2 n=%3")
                       .arg(std::round(d.scale * 1000) / 1000)
                       .arg(std::round(d.rotation * 1000) / 1000)
                       .arg(d.pointerCount);
        };
        args.onScaleEnd = [this](const ScaleEndDetails&) { log << "scaleEnd"; };
    }
    WidgetPtr widget() {
        GestureDetector::Args a = args;
        a.child = make<ColoredBox>({.color = Qt::gray});
        return make<Stack>({.children = {make<Positioned>({.left = 50,
                                                           .top = 50,
                                                           .width = 200,
                                                           .height = 200,
                                                           .child = make<GestureDetector>(std::move(a))})}});
    }
    QStringList take() { return std::exchange(log, {}); }
};

}  // namespace

class TestGestures : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void arenaRules_data();
    void arenaRules();
    void tapReportsDownUpAndTap();
    void tapLosesToDragPastSlop_data();
    void tapLosesToDragPastSlop();
    void doubleTapDelaysSingleTap();
    void longPressWinsOverTapWhenHeld();
    void dragAxesEachWinTheirOwnDirection_data();
    void dragAxesEachWinTheirOwnDirection();
    void panDeltasAndFlingVelocity();
    void twoFingerScaleAndRotation();
    void wheelAndTrackpadZoom();
    void supportedDevicesFilterPointers();
    void gestureSurvivesRebuild();
    void multiTouchObservesWithoutCompeting();
};

// Each step: "add A", "close", "accept A", "reject A", "sweep", "hold", "release".
void TestGestures::arenaRules_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a lone member wins when the arena closes")
        << QStringList{"add A", "close"} << QStringList{"A won"};
    QTest::newRow("an eager winner wins at close")
        << QStringList{"add A", "add B", "accept B", "close"} << QStringList{"A lost", "B won"};
    QTest::newRow("after close the first to accept wins at once")
        << QStringList{"add A", "add B", "add C", "close", "accept C", "accept A"}
        << QStringList{"A lost", "B lost", "C won"};
    QTest::newRow("the last one left wins")
        << QStringList{"add A", "add B", "close", "reject A"} << QStringList{"A lost", "B won"};
    QTest::newRow("the sweep gives the first member the win")
        << QStringList{"add A", "add B", "close", "sweep"} << QStringList{"A won", "B lost"};
    QTest::newRow("a held arena sweeps on release")
        << QStringList{"add A", "add B", "close", "hold", "sweep", "reject B", "release"}
        << QStringList{"B lost", "A won"};
    QTest::newRow("holding, then rejected: the other wins without a sweep")
        << QStringList{"add A", "add B", "close", "hold", "sweep", "reject A"}
        << QStringList{"A lost", "B won"};
    QTest::newRow("decided arenas ignore late calls")
        << QStringList{"add A", "add B", "close", "accept A", "accept B", "reject A", "sweep"}
        << QStringList{"B lost", "A won"};
}

void TestGestures::arenaRules() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    GestureArenaManager arena;
    QStringList log;
    std::map<QString, std::unique_ptr<Member>> members;
    const int pointer = 7;
    for (const QString& step : steps) {
        const QStringList parts = step.split(' ');
        const QString verb = parts[0];
        Member* m = nullptr;
        if (parts.size() > 1) {
            auto& slot = members[parts[1]];
            if (!slot) slot = std::make_unique<Member>(parts[1], &log);
            m = slot.get();
        }
        if (verb == "add") arena.add(pointer, m);
        if (verb == "close") arena.close(pointer);
        if (verb == "accept") arena.resolve(pointer, m, GestureDisposition::accepted);
        if (verb == "reject") arena.resolve(pointer, m, GestureDisposition::rejected);
        if (verb == "sweep") arena.sweep(pointer);
        if (verb == "hold") arena.hold(pointer);
        if (verb == "release") arena.release(pointer);
    }
    QCOMPARE(log, expected);
    QVERIFY(!arena.hasArena(pointer));
}

void TestGestures::tapReportsDownUpAndTap() {
    testing::WidgetTester t({400, 400});
    Detector d;
    d.tap();
    d.secondaryTap();
    d.pan();  // a competitor, so that down waits for the arena
    t.pumpWidget(d.widget());
    t.mouseDown({60, 70});
    QCOMPARE(d.take(), QStringList());
    t.pump(100);  // the press lasted long enough: down is reported while undecided
    QCOMPARE(d.take(), QStringList({"tapDown 10,20"}));
    t.mouseMove({62, 71});  // within the slop of a precise pointer
    t.mouseUp({62, 71});
    QCOMPARE(d.take(), QStringList({"tapUp 12,21", "tap"}));
    // The right button reports the secondary tap only.
    t.click({100, 100}, Qt::RightButton);
    QCOMPARE(d.take(), QStringList({"secondaryTapDown 50,50", "secondaryTap"}));
    // Outside the detector nothing happens.
    t.click({10, 10});
    QCOMPARE(d.take(), QStringList());
}

void TestGestures::tapLosesToDragPastSlop_data() {
    QTest::addColumn<bool>("touch");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("mouse within slop") << false << 3.0 << QStringList{"tapDown 10,10", "tapUp 13,10", "tap"};
    // A mouse drag wins at its own smaller slop, and starts there.
    QTest::newRow("mouse past slop") << false << 30.0
                                     << QStringList{"tapCancel", "panStart 25,10", "panUpdate 15,0",
                                                    "panEnd 0,0"};
    QTest::newRow("touch within its wider slop")
        << true << 15.0 << QStringList{"tapDown 10,10", "tapUp 25,10", "tap"};
    // The tap gives up first (same slop) and leaves the pan the last one in the arena: it starts
    // where the pointer went down and reports the whole way.
    QTest::newRow("touch past slop") << true << 40.0
                                     << QStringList{"tapCancel", "panStart 10,10", "panUpdate 20,0",
                                                    "panUpdate 20,0", "panEnd 0,0"};
}

void TestGestures::tapLosesToDragPastSlop() {
    QFETCH(bool, touch);
    QFETCH(double, distance);
    QFETCH(QStringList, expected);
    testing::WidgetTester t({400, 400});
    Detector d;
    d.tap();
    d.pan();
    t.pumpWidget(d.widget());
    const QPointF start(60, 60);
    // Move in two steps, half-way then the rest, after the tap's down was reported.
    if (touch) {
        t.touchDown(1, start);
        t.pump(150);
        t.touchMove(1, start + QPointF(distance / 2, 0));
        t.pump(200);
        t.touchMove(1, start + QPointF(distance, 0));
        t.pump(200);
        t.touchUp(1);
    } else {
        t.mouseDown(start);
        t.pump(150);
        t.mouseMove(start + QPointF(distance / 2, 0));
        t.pump(200);
        t.mouseMove(start + QPointF(distance, 0));
        t.pump(200);
        t.mouseUp(start + QPointF(distance, 0));
    }
    QStringList log = d.take();
    if (expected.contains("tapCancel")) QCOMPARE(log.takeFirst(), QString("tapDown 10,10"));
    QCOMPARE(log, expected);
}

void TestGestures::doubleTapDelaysSingleTap() {
    testing::WidgetTester t({400, 400});
    Detector d;
    d.args.onTap = [&d] { d.log << "tap"; };
    d.doubleTap();
    t.pumpWidget(d.widget());
    // One tap: reported only once the wait for a second one is over.
    t.click({100, 100});
    t.pump(200);
    QCOMPARE(d.take(), QStringList());
    t.pump(150);
    QCOMPARE(d.take(), QStringList({"tap"}));
    // Two quick taps: a double tap and no single tap.
    t.click({100, 100});
    t.pump(120);
    t.click({110, 104});
    t.pump(1000);
    QCOMPARE(d.take(), QStringList({"doubleTapDown 60,54", "doubleTap"}));
    // Two taps too far apart in space are two single taps.
    t.click({60, 60});
    t.pump(100);
    t.click({240, 240});
    t.pump(1000);
    QCOMPARE(d.take(), QStringList({"tap", "tap"}));
}

void TestGestures::longPressWinsOverTapWhenHeld() {
    testing::WidgetTester t({400, 400});
    Detector d;
    d.tap();
    d.longPress();
    t.pumpWidget(d.widget());
    t.mouseDown({100, 100});
    t.pump(499);
    QCOMPARE(d.take(), QStringList({"tapDown 50,50"}));
    t.pump(2);
    QCOMPARE(d.take(), QStringList({"tapCancel", "longPressStart 50,50"}));
    t.mouseMove({160, 120});  // after the start it may move anywhere
    t.mouseUp({160, 120});
    QCOMPARE(d.take(), QStringList({"longPressMove 60,20", "longPressEnd 110,70"}));
    // Released before the time is up: a tap.
    t.mouseDown({100, 100});
    t.pump(300);
    t.mouseUp({100, 100});
    t.pump(600);
    QCOMPARE(d.take(), QStringList({"tapDown 50,50", "tapUp 50,50", "tap"}));
}

void TestGestures::dragAxesEachWinTheirOwnDirection_data() {
    QTest::addColumn<QPointF>("move");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("sideways: the inner horizontal drag")
        << QPointF(40, 3) << QStringList{"inner start", "inner update 35", "inner end"};
    QTest::newRow("downwards: the outer vertical drag")
        << QPointF(3, 40) << QStringList{"outer start", "outer update 35", "outer end"};
}

void TestGestures::dragAxesEachWinTheirOwnDirection() {
    QFETCH(QPointF, move);
    QFETCH(QStringList, expected);
    testing::WidgetTester t({400, 400});
    QStringList log;
    auto handlers = [&log](const QString& name, bool vertical) {
        GestureDetector::Args a;
        auto start = [&log, name](const DragStartDetails&) { log << name + " start"; };
        auto update = [&log, name](const DragUpdateDetails& d) {
            log << name + QString(" update %1").arg(*d.primaryDelta);
        };
        auto end = [&log, name](const DragEndDetails&) { log << name + " end"; };
        if (vertical) {
            a.onVerticalDragStart = start;
            a.onVerticalDragUpdate = update;
            a.onVerticalDragEnd = end;
        } else {
            a.onHorizontalDragStart = start;
            a.onHorizontalDragUpdate = update;
            a.onHorizontalDragEnd = end;
        }
        return a;
    };
    GestureDetector::Args inner = handlers("inner", false);
    inner.child = make<ColoredBox>({.color = Qt::gray});
    GestureDetector::Args outer = handlers("outer", true);
    outer.child = make<GestureDetector>(std::move(inner));
    t.pumpWidget(make<GestureDetector>(std::move(outer)));
    // Touch: the slop is 18; one step to 5 px past it, one more of 35.
    const QPointF start(100, 100);
    const QPointF unit = move / 40.0;
    t.touchDown(1, start);
    t.touchMove(1, start + unit * 23);
    t.touchMove(1, start + unit * 58);
    t.touchUp(1);
    QCOMPARE(log, expected);
}

void TestGestures::panDeltasAndFlingVelocity() {
    testing::WidgetTester t({400, 400});
    Detector d;
    QPointF total, velocity;
    d.args.onPanUpdate = [&](const DragUpdateDetails& u) { total += u.delta; };
    d.args.onPanEnd = [&](const DragEndDetails& e) { velocity = e.velocity; };
    t.pumpWidget(d.widget());
    // 10 steps of 20 px, 10 ms apart: 2000 px/s to the right.
    t.drag({60, 100}, {260, 100}, 10, 10);
    // A lone pan wins at once: every step after the down counts.
    QCOMPARE(total, QPointF(200, 0));
    QVERIFY2(std::abs(velocity.x() - 2000) < 1 && std::abs(velocity.y()) < 1e-6, qPrintable(fmt(velocity)));
    // Held still before release: no fling.
    t.mouseDown({60, 100});
    t.pump(10);
    t.mouseMove({100, 100});
    t.pump(200);
    t.mouseUp({100, 100});
    QCOMPARE(velocity, QPointF(0, 0));
}

void TestGestures::twoFingerScaleAndRotation() {
    testing::WidgetTester t({400, 400});
    Detector d;
    d.scale();
    t.pumpWidget(d.widget());
    t.touchDown(1, {100, 150});
    t.touchDown(2, {200, 150});
    // Apart to twice the distance about the same centre: scale 2.
    t.touchMove(1, {50, 150});
    t.touchMove(2, {250, 150});
    // Turn the pair a quarter turn clockwise about the centre.
    t.touchMove(1, {150, 50});
    t.touchMove(2, {150, 250});
    t.touchUp(2);
    t.touchUp(1);
    const QStringList log = d.take();
    // Alone in the arena, the scale starts with the first finger (a one-finger pan of the focal point).
    QCOMPARE(log.first(), QString("scaleStart 50,100 n=1"));
    QVERIFY2(log.contains("scaleUpdate s=2 r=0 n=2"), qPrintable(log.join(" | ")));
    QVERIFY2(log.contains("scaleUpdate s=2 r=1.571 n=2"), qPrintable(log.join(" | ")));
    QCOMPARE(log.last(), QString("scaleEnd"));
}

void TestGestures::wheelAndTrackpadZoom() {
    testing::WidgetTester t({400, 400});
    Detector d;
    d.scale();
    t.pumpWidget(d.widget());
    t.wheel({100, 100}, {0, 120}, Qt::ControlModifier);
    QCOMPARE(d.take(), QStringList({"scaleStart 50,50 n=0", "scaleUpdate s=1.1 r=0 n=0", "scaleEnd"}));
    t.wheel({100, 100}, {0, 120});  // a plain wheel is not a zoom
    QCOMPARE(d.take(), QStringList());
    t.nativeGesture(Qt::BeginNativeGesture, {100, 100});
    t.nativeGesture(Qt::ZoomNativeGesture, {100, 100}, 0.5);
    t.nativeGesture(Qt::RotateNativeGesture, {100, 100}, 90);
    t.nativeGesture(Qt::EndNativeGesture, {100, 100});
    QCOMPARE(d.take(), QStringList({"scaleStart 50,50 n=2", "scaleUpdate s=1.5 r=0 n=2",
                                    "scaleUpdate s=1.5 r=1.571 n=2", "scaleEnd"}));
}

void TestGestures::supportedDevicesFilterPointers() {
    testing::WidgetTester t({400, 400});
    Detector d;
    d.args.onTap = [&d] { d.log << "tap"; };
    d.args.supportedDevices = {PointerDeviceKind::touch};
    t.pumpWidget(d.widget());
    t.click({100, 100});
    QCOMPARE(d.take(), QStringList());
    t.touchDown(1, {100, 100});
    t.touchUp(1);
    QCOMPARE(d.take(), QStringList({"tap"}));
}

void TestGestures::gestureSurvivesRebuild() {
    testing::WidgetTester t({400, 400});
    Detector d;
    d.pan();
    t.pumpWidget(d.widget());
    t.mouseDown({100, 100});
    t.mouseMove({120, 100});
    // A rebuild in the middle of the drag with new callbacks: the drag goes on and uses them.
    d.args.onPanUpdate = [&d](const DragUpdateDetails& u) { d.log << "newUpdate " + fmt(u.delta); };
    t.pumpWidget(d.widget());
    t.mouseMove({150, 100});
    t.mouseUp({150, 100});
    const QStringList log = d.take();
    QCOMPARE(log.mid(0, 2), QStringList({"panStart 50,50", "panUpdate 20,0"}));
    QCOMPARE(log.at(2), QString("newUpdate 30,0"));
    QVERIFY(log.at(3).startsWith("panEnd"));
}

void TestGestures::multiTouchObservesWithoutCompeting() {
    testing::WidgetTester t({400, 400});
    QStringList log;
    auto multi = std::make_shared<MultiTouchRecognizer>();
    multi->requiredTouches = 2;
    multi->onMultiTouch = [&log](bool all) { log << (all ? "all down" : "lifted"); };
    t.pumpWidget(make<RawGestureDetector>(
        {.recognizers = {multi},
         .behavior = HitTestBehavior::translucent,
         .child = make<GestureDetector>(
             {.onTap = [&log] { log << "tap"; }, .child = make<ColoredBox>({.color = Qt::gray})})}));
    t.touchDown(1, {100, 100});
    t.touchDown(2, {200, 100});
    QCOMPARE(log, QStringList({"all down"}));
    t.touchUp(2);
    t.touchUp(1);
    // The first finger was a tap of its own all along.
    QCOMPARE(log, QStringList({"all down", "lifted", "tap", "lifted"}));
    log.clear();
    // One finger: never all down, and the tap below still happens.
    t.touchDown(1, {100, 100});
    t.touchUp(1);
    QCOMPARE(log, QStringList({"tap", "lifted"}));
    // Zero required touches never reports all down.
    log.clear();
    multi->requiredTouches = 0;
    t.touchDown(1, {100, 100});
    t.touchDown(2, {200, 100});
    t.touchUp(1);
    t.touchUp(2);
    QVERIFY(!log.contains("all down"));
}

KIVO_TEST_MAIN(TestGestures)
#include "tst_gestures.moc"
