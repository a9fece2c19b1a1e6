// Ink responses: the splash grows from the press point on the toolkit's clock and fades once the
// press ends; hover and press highlights fill the response's shape and no more; callbacks of each
// gesture; the cursor and the ink follow whether the response is enabled.
#include "support/test_main.h"
#include "ui/material/ink_well.h"
#include "ui/material/material.h"
#include "ui/material/theme.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"

#include <QtTest>

using namespace ui;
using namespace ui::material;

namespace {

// Drives InkWell and InkResponse in a WidgetTester with simulated mouse and key events, advances
// the clock with pump, and samples pixels to see the ink. scene places a 200 x 100 response at the
// top left of a Stack on a white Material and fills in any colour the caller left unset: red for
// the splash, blue for hover, and transparent for highlight and focus. As a result the only
// visible ink is the splash or the hover unless a test overrides one of them. Tests that look only
// at the splash pass a transparent hover colour, because the pointer resting over the well would
// otherwise tint it blue.
const QColor kPage(255, 255, 255);
const QColor kSplash(255, 0, 0);
const QColor kHover(0, 0, 255);
// This colour is fully transparent, so ink painted with it leaves the page colour unchanged.
const QColor kNone(0, 0, 0, 0);

// A 200 x 100 response at (0, 0) on a white surface.
WidgetPtr scene(InkResponse::Args args, bool well = true) {
    // Any child the caller passes is replaced, so the response's size always comes from this 200 x
    // 100 box.
    args.child = make<SizedBox>({.width = 200, .height = 100});
    if (!args.splashColor) args.splashColor = kSplash;
    if (!args.hoverColor) args.hoverColor = kHover;
    if (!args.highlightColor) args.highlightColor = kNone;
    if (!args.focusColor) args.focusColor = kNone;
    // With well set to false a bare InkResponse is built, which the uncontained splash test needs.
    WidgetPtr ink =
        well ? WidgetPtr(make<InkWell>(std::move(args))) : WidgetPtr(make<InkResponse>(std::move(args)));
    return make<Material>(
        {.color = kPage,
         .child = make<Stack>({.children = {make<Positioned>({.left = 0, .top = 0, .child = ink})}})});
}

// Alpha is ignored; the tolerance here is tighter than in the other display tests.
bool near(const QColor& a, const QColor& b, int tolerance = 8) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// On failure the macro prints both colours by name; each argument is evaluated more than once, so
// the arguments must be free of side effects.
#define QVERIFY_COLOR(actual, expected) \
    QVERIFY2(near(actual, expected), qPrintable(QString("%1 vs %2").arg((actual).name(), (expected).name())))

}  // namespace

class TestInkWell : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void splashGrowsOverTime();
    void splashFadesAfterRelease();
    void hoverHighlightFillsTheShape();
    void clippedToBorderRadius();
    void uncontainedResponseSplashesFromItsCentre();
    void gestureCallbacks_data();
    void gestureCallbacks();
    void disabledShowsNothing();
    void keyboardFocusAndActivation();
};

void TestInkWell::splashGrowsOverTime() {
    testing::WidgetTester t({300, 200});
    int taps = 0;
    t.pumpWidget(scene({.onTap = [&taps] { ++taps; }, .hoverColor = kNone}));
    const QPointF press(20, 50);
    t.mouseDown(press);
    t.pump();
    // Unconfirmed, the splash reaches the farthest corner (about 187 away) in one second.
    t.pump(100);
    // The splash radius lies between 10 and 30 px after 100 ms and between 80 and 110 px after 500
    // ms, as the pairs of samples bracket it.
    QVERIFY_COLOR(t.pixel(press + QPointF(10, 0)), kSplash);
    QVERIFY_COLOR(t.pixel(press + QPointF(30, 0)), kPage);
    t.pump(400);
    QVERIFY_COLOR(t.pixel(press + QPointF(80, 0)), kSplash);
    QVERIFY_COLOR(t.pixel(press + QPointF(110, 0)), kPage);
    // Never outside the well.
    QVERIFY_COLOR(t.pixel(QPointF(205, 50)), kPage);
    // No tap is reported, because the press has not ended.
    QCOMPARE(taps, 0);
}

void TestInkWell::splashFadesAfterRelease() {
    testing::WidgetTester t({300, 200});
    int taps = 0;
    t.pumpWidget(scene({.onTap = [&taps] { ++taps; }, .hoverColor = kNone}));
    t.mouseDown(QPointF(100, 50));
    t.pump(100);
    // Releasing after 100 ms confirms the press as a tap.
    t.mouseUp(QPointF(100, 50));
    t.pump();
    QCOMPARE(taps, 1);
    // Confirmed: it goes on growing and fades over 200 ms.
    t.pump(100);
    const QColor half = t.pixel(QPointF(100, 50));
    // Red over white lowers the green channel from 255 towards 0, so a green value between 60 and
    // 200 means the splash has partly faded.
    QVERIFY2(half.green() > 60 && half.green() < 200, qPrintable(half.name()));
    // 220 ms after release is past the 200 ms fade; the extra pump renders the frame after it
    // ends.
    t.pump(120);
    t.pump();
    QVERIFY_COLOR(t.pixel(QPointF(100, 50)), kPage);
}

void TestInkWell::hoverHighlightFillsTheShape() {
    testing::WidgetTester t({300, 200});
    QList<bool> hovers;
    t.pumpWidget(scene({.onTap = [] {}, .onHover = [&hovers](bool h) { hovers.append(h); }}));
    t.mouseMove(QPointF(50, 50));
    // The 60 ms pump lets the hover highlight appear before sampling; the samples test both inner
    // corners of the 200 x 100 rectangle and a point 5 px outside it.
    t.pump(60);
    QVERIFY_COLOR(t.pixel(QPointF(195, 95)), kHover);
    QVERIFY_COLOR(t.pixel(QPointF(2, 2)), kHover);
    QVERIFY_COLOR(t.pixel(QPointF(205, 50)), kPage);
    // With onTap set the response is enabled and shows a pointing hand.
    QCOMPARE(t.cursorShape(), Qt::PointingHandCursor);
    t.mouseMove(QPointF(250, 150));
    t.pump(60);
    QVERIFY_COLOR(t.pixel(QPointF(100, 50)), kPage);
    // onHover is called once on entry and once on exit.
    QCOMPARE(hovers, (QList<bool>{true, false}));
}

void TestInkWell::clippedToBorderRadius() {
    testing::WidgetTester t({300, 200});
    // A radius of 50 on a box 100 high makes both ends semicircles.
    t.pumpWidget(scene({.onTap = [] {}, .borderRadius = BorderRadius::circular(50)}));
    t.mouseMove(QPointF(100, 50));
    t.pump(60);
    QVERIFY_COLOR(t.pixel(QPointF(100, 50)), kHover);
    // (3, 3) is about 66 px from the arc centre (50, 50), outside the radius of 50; (196, 96)
    // mirrors it at the opposite corner.
    QVERIFY_COLOR(t.pixel(QPointF(3, 3)), kPage);
    QVERIFY_COLOR(t.pixel(QPointF(196, 96)), kPage);
    // The splash is cut by the same outline.
    t.mouseDown(QPointF(10, 50));
    // After a second the splash has grown over the whole shape, but the corner stays clear; (100,
    // 3) is on the straight top edge, so it is painted.
    t.pump(1000);
    QVERIFY_COLOR(t.pixel(QPointF(3, 3)), kPage);
    QVERIFY_COLOR(t.pixel(QPointF(100, 3)), kSplash);
}

void TestInkWell::uncontainedResponseSplashesFromItsCentre() {
    testing::WidgetTester t({300, 200});
    // The radius of 30 is passed to a bare InkResponse.
    t.pumpWidget(scene({.onTap = [] {}, .radius = 30.0, .hoverColor = kNone}, false));
    t.mouseDown(QPointF(10, 10));
    t.pump(1000);
    // The splash is centred on the response at (100, 50) rather than at the press point: 25 px
    // from the centre is inside the radius of 30, 35 px is outside, and the press point is far
    // outside.
    QVERIFY_COLOR(t.pixel(QPointF(100, 50)), kSplash);
    QVERIFY_COLOR(t.pixel(QPointF(125, 50)), kSplash);
    QVERIFY_COLOR(t.pixel(QPointF(135, 50)), kPage);
    QVERIFY_COLOR(t.pixel(QPointF(10, 10)), kPage);
}

void TestInkWell::gestureCallbacks_data() {
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("expected");
    QTest::newRow("tap") << "tap"
                         << "down tap";
    // With onDoubleTap set, two clicks give only "double", with neither "down" nor "tap".
    QTest::newRow("double tap") << "double"
                                << "double";
    // A long press gives "down" and then "long", and no tap after release.
    QTest::newRow("long press") << "long"
                                << "down long";
    // A right click reaches only onSecondaryTap; onTapDown is not called.
    QTest::newRow("secondary tap") << "secondary"
                                   << "secondary";
}

void TestInkWell::gestureCallbacks() {
    QFETCH(QString, gesture);
    QFETCH(QString, expected);
    testing::WidgetTester t({300, 200});
    QStringList log;
    // onDoubleTap and onLongPress are added only for their own rows, so the other rows run without
    // them.
    InkResponse::Args args{.onTap = [&log] { log << "tap"; },
                           .onTapDown = [&log](const TapDownDetails&) { log << "down"; },
                           .onSecondaryTap = [&log] { log << "secondary"; }};
    if (gesture == "double") args.onDoubleTap = [&log] { log << "double"; };
    if (gesture == "long") args.onLongPress = [&log] { log << "long"; };
    t.pumpWidget(scene(std::move(args)));
    const QPointF at(100, 50);
    if (gesture == "tap" || gesture == "double") {
        // 50 ms between the clicks keeps the two together; the trailing 400 ms lets any tap held
        // back while waiting for a second click arrive before the log is read.
        t.click(at);
        t.pump(50);
        if (gesture == "double") t.click(at);
        t.pump(400);
    } else if (gesture == "long") {
        t.mouseDown(at);
        // Holding for 600 ms is long enough for the long press callback to fire.
        t.pump(600);
        t.mouseUp(at);
        t.pump();
    } else {
        t.click(at, Qt::RightButton);
        t.pump();
    }
    QCOMPARE(log.join(' '), expected);
}

void TestInkWell::disabledShowsNothing() {
    testing::WidgetTester t({300, 200});
    // With no callbacks the response is disabled, so hover, cursor and press are expected to show
    // nothing.
    t.pumpWidget(scene({}));
    t.mouseMove(QPointF(100, 50));
    t.pump(60);
    QVERIFY_COLOR(t.pixel(QPointF(100, 50)), kPage);
    QCOMPARE(t.cursorShape(), Qt::ArrowCursor);
    t.mouseDown(QPointF(100, 50));
    t.pump(300);
    QVERIFY_COLOR(t.pixel(QPointF(100, 50)), kPage);
    t.mouseUp(QPointF(100, 50));
}

void TestInkWell::keyboardFocusAndActivation() {
    testing::WidgetTester t({300, 200});
    const QColor focusColor(0, 160, 0);
    int taps = 0;
    QList<bool> focus;
    t.pumpWidget(scene({.onTap = [&taps] { ++taps; },
                        .onFocusChange = [&focus](bool f) { focus.append(f); },
                        .focusColor = focusColor,
                        .splashColor = kNone}));
    // Tab moves focus to the response; sendKeyEvent reports whether the key was handled.
    QVERIFY(t.sendKeyEvent(Qt::Key_Tab));
    t.pump(60);
    QCOMPARE(focus, QList<bool>{true});
    // Reached by the keyboard: the focus highlight shows.
    QVERIFY_COLOR(t.pixel(QPointF(100, 50)), focusColor);
    // Return and Space each call onTap once, giving two taps; a letter key is not handled.
    QVERIFY(t.sendKeyEvent(Qt::Key_Return));
    QVERIFY(t.sendKeyEvent(Qt::Key_Space));
    QCOMPARE(taps, 2);
    QVERIFY(!t.sendKeyEvent(Qt::Key_A));
}

KIVO_TEST_MAIN(TestInkWell)
#include "tst_ink_well.moc"
