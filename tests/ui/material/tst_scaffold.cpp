// The page frame: where app bar, body, bottom bar and the floating button go for every location;
// drawers opened and closed by calls, by drags and by the scrim, on the side the text direction
// gives them; snack bars entering, staying and leaving on the toolkit's clock.
#include "support/test_main.h"
#include "ui/material/app_bar.h"
#include "ui/material/scaffold.h"
#include "ui/material/snack_bar.h"
#include "ui/material/theme.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

#include <QtTest>

using namespace ui;
using namespace ui::material;
using Loc = FloatingActionButtonLocation::Standard;

Q_DECLARE_METATYPE(ui::TextDirection)
Q_DECLARE_METATYPE(ui::material::FloatingActionButtonLocation)
Q_DECLARE_METATYPE(ui::material::SnackBarClosedReason)

namespace {

// Every tester in this file uses this window, so every expected coordinate below is worked out
// from a 400 by 600 page.
const QSize kWindow(400, 600);
// Heights of the app bar slot box and of the bottom bar box that page() fills in; the expected
// layout numbers below are derived from them.
constexpr double kAppBar = 56, kBottomBar = 80;

// An unset width or height is passed through as empty, and the tests expect such a box to take the
// size of its slot (the body fills the full 400 width, for example). The key lets tests find its
// rect.
WidgetPtr box(const char* key, std::optional<double> w = {}, std::optional<double> h = {},
              QColor c = Qt::gray) {
    return make<SizedBox>(
        {.key = ValueKey(key), .width = w, .height = h, .child = make<ColoredBox>({.color = c})});
}

// A page with every slot filled by a plain box; the button is `fab` square.
WidgetPtr page(FloatingActionButtonLocation location, double fab = 56, bool bottomBar = true) {
    // With bottomBar false the navigation slot gets nullptr, so the content then reaches the
    // page's bottom at 600 instead of 520.
    return make<Scaffold>(
        {.appBar = make<PreferredSize>({.preferredSize = QSizeF(0, kAppBar), .child = box("appbar")}),
         .body = box("body"),
         .floatingActionButton = box("fab", fab, fab),
         .floatingActionButtonLocation = location,
         .bottomNavigationBar = bottomBar ? box("nav", {}, kBottomBar) : nullptr});
}

// Records each drawer callback's argument in order, so tests can check both how many changes
// happened and which way they went. The lambdas capture `this`, so the object must stay where it
// is after widget() is called.
struct DrawerPage {
    GlobalKey scaffold;
    QList<bool> changes, endChanges;
    WidgetPtr widget() {
        return make<Scaffold>(
            {.key = scaffold,
             .appBar = make<AppBar>({.title = make<Text>(QStringLiteral("Title"))}),
             .body = box("body", {}, {}, Qt::white),
             .drawer = make<Drawer>({.child = box("drawer-content", {}, {}, QColor(0, 150, 0))}),
             .endDrawer = make<Drawer>({.child = box("end-content", {}, {}, QColor(150, 0, 0))}),
             .onDrawerChanged = [this](bool open) { changes.append(open); },
             .onEndDrawerChanged = [this](bool open) { endChanges.append(open); }});
    }
    // Goes through the global key. It only has a state once widget() has been pumped.
    ScaffoldState* state() const { return scaffold.currentState<ScaffoldState>(); }
};

}  // namespace

// QtTest runs these private slots as test functions, and each `_data` slot supplies rows to the
// slot of the same name without the suffix.
class TestScaffold : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void partsAroundTheBody();
    void floatingButtonPlaces_data();
    void floatingButtonPlaces();
    void floatingButtonAboveFixedSnackBar();
    void drawerByCalls_data();
    void drawerByCalls();
    void drawerClosedByScrimTap();
    void drawerDraggedFromTheEdge_data();
    void drawerDraggedFromTheEdge();
    void shortDragSettlesBack();
    void appBarMenuOpensDrawer();
    void snackBarStaysItsDuration();
    void snackBarHiddenEarly_data();
    void snackBarHiddenEarly();
    void snackBarsQueue();
    void floatingSnackBarKeepsMargin();
    void messengerQueueSharedByPages();
};

// Body height is 600 − 56 − 80 = 464, starting just below the app bar at 56.
void TestScaffold::partsAroundTheBody() {
    testing::WidgetTester t(kWindow);
    t.pumpWidget(page({}));
    QCOMPARE(t.rectOf(ValueKey("appbar")), QRectF(0, 0, 400, kAppBar));
    QCOMPARE(t.rectOf(ValueKey("body")), QRectF(0, kAppBar, 400, 600 - kAppBar - kBottomBar));
    QCOMPARE(t.rectOf(ValueKey("nav")), QRectF(0, 600 - kBottomBar, 400, kBottomBar));
    // The page paints its background and the app bar slot takes an app bar at its toolbar height.
    t.pumpWidget(make<Scaffold>(
        {.appBar = make<AppBar>({.title = make<Text>(QStringLiteral("T"))}), .body = box("body")}));
    // A real AppBar is expected to be 64 high rather than the 56 of the sized box, so the body
    // starts at 64.
    QCOMPARE(t.rectOf(ValueKey("body")).top(), 64.0);
}

// Worked numbers for a 56 button: x is 400 − 16 − 56 = 328 at the end, 16 at the start, and (400 −
// 56) / 2 = 172 in the centre. Float y is 520 − 16 − 56 = 448. Docked centres the button on the
// bar's top edge, giving 520 − 28 = 492. Top centres it on the app bar's bottom edge, giving 56 −
// 28 = 28. Contained centres it in the bar, giving 520 + (80 − 56) / 2 = 532.
void TestScaffold::floatingButtonPlaces_data() {
    QTest::addColumn<FloatingActionButtonLocation>("location");
    QTest::addColumn<double>("size");
    QTest::addColumn<TextDirection>("direction");
    QTest::addColumn<bool>("bottomBar");
    QTest::addColumn<QPointF>("topLeft");
    // Wraps a Standard value so that it fits the FloatingActionButtonLocation column type.
    const auto L = [](Loc l) { return FloatingActionButtonLocation{l}; };
    const auto ltr = TextDirection::ltr, rtl = TextDirection::rtl;
    // Content bottom 520 (600 - 80), app bar bottom 56, margins 16, mini 4 closer.
    QTest::newRow("end float") << L(Loc::endFloat) << 56.0 << ltr << true << QPointF(328, 448);
    // In right to left, start and end swap sides, so end float lands at x 16 and start float at x
    // 328.
    QTest::newRow("end float rtl") << L(Loc::endFloat) << 56.0 << rtl << true << QPointF(16, 448);
    QTest::newRow("start float") << L(Loc::startFloat) << 56.0 << ltr << true << QPointF(16, 448);
    QTest::newRow("start float rtl") << L(Loc::startFloat) << 56.0 << rtl << true << QPointF(328, 448);
    QTest::newRow("center float") << L(Loc::centerFloat) << 56.0 << ltr << true << QPointF(172, 448);
    // Without the bottom bar the content ends at 600, so y is 600 − 16 − 56 = 528.
    QTest::newRow("end float, no bar") << L(Loc::endFloat) << 56.0 << ltr << false << QPointF(328, 528);
    QTest::newRow("end docked") << L(Loc::endDocked) << 56.0 << ltr << true << QPointF(328, 492);
    QTest::newRow("center docked") << L(Loc::centerDocked) << 56.0 << ltr << true << QPointF(172, 492);
    QTest::newRow("start docked") << L(Loc::startDocked) << 56.0 << ltr << true << QPointF(16, 492);
    QTest::newRow("end top") << L(Loc::endTop) << 56.0 << ltr << true << QPointF(328, 28);
    QTest::newRow("start top") << L(Loc::startTop) << 56.0 << ltr << true << QPointF(16, 28);
    QTest::newRow("center top") << L(Loc::centerTop) << 56.0 << ltr << true << QPointF(172, 28);
    QTest::newRow("end contained") << L(Loc::endContained) << 56.0 << ltr << true << QPointF(328, 532);
    // A mini button is 40 square with a 12 margin: x is 400 − 12 − 40 = 348 and y is 520 − 12 − 40
    // = 468.
    QTest::newRow("mini end float") << L(Loc::miniEndFloat) << 40.0 << ltr << true << QPointF(348, 468);
    QTest::newRow("mini start float") << L(Loc::miniStartFloat) << 40.0 << ltr << true << QPointF(12, 468);
    QTest::newRow("mini start float rtl")
        << L(Loc::miniStartFloat) << 40.0 << rtl << true << QPointF(348, 468);
    // (400 − 40) / 2 = 180. Mini docked y is 520 − 20 = 500, and mini top y is 56 − 20 = 36.
    QTest::newRow("mini center float") << L(Loc::miniCenterFloat) << 40.0 << ltr << true << QPointF(180, 468);
    QTest::newRow("mini center docked")
        << L(Loc::miniCenterDocked) << 40.0 << ltr << true << QPointF(180, 500);
    QTest::newRow("mini start docked") << L(Loc::miniStartDocked) << 40.0 << ltr << true << QPointF(12, 500);
    QTest::newRow("mini start top") << L(Loc::miniStartTop) << 40.0 << ltr << true << QPointF(12, 36);
    QTest::newRow("mini end top") << L(Loc::miniEndTop) << 40.0 << ltr << true << QPointF(348, 36);
    QTest::newRow("mini center top") << L(Loc::miniCenterTop) << 40.0 << ltr << true << QPointF(180, 36);
    // The expected corner works out to (400 − 100, 600 − 120).
    QTest::newRow("custom") << FloatingActionButtonLocation::at(QPointF(100, 120)) << 56.0 << ltr << true
                            << QPointF(300, 480);
}

void TestScaffold::floatingButtonPlaces() {
    QFETCH(FloatingActionButtonLocation, location);
    QFETCH(double, size);
    QFETCH(TextDirection, direction);
    QFETCH(bool, bottomBar);
    QFETCH(QPointF, topLeft);
    testing::WidgetTester t(kWindow);
    // The direction is handed to the tester with the widget, and it decides which side counts as
    // start.
    t.pumpWidget(page(location, size, bottomBar), direction);
    QCOMPARE(t.rectOf(ValueKey("fab")), QRectF(topLeft, QSizeF(size, size)));
}

// With no bottom bar, the button first sits at 600 − 16 − 56 = 528. Once a fixed snack bar is up,
// the button is expected to move up so that its bottom stays 16 above the bar.
void TestScaffold::floatingButtonAboveFixedSnackBar() {
    testing::WidgetTester t(kWindow);
    GlobalKey key;
    t.pumpWidget(
        make<Scaffold>({.key = key, .body = box("body"), .floatingActionButton = box("fab", 56, 56)}));
    QCOMPARE(t.rectOf(ValueKey("fab")).top(), 600.0 - 16 - 56);
    key.currentState<ScaffoldState>()->showSnackBar(
        make<SnackBar>({.content = make<SizedBox>({.key = ValueKey("bar"), .height = 20}),
                        .behavior = SnackBarBehavior::fixed}));
    // The first pump starts the entrance; the 300 ms pump lets it finish.
    t.pump();
    t.pump(300);
    const QRectF bar = t.rectOf(ValueKey("bar"));
    QVERIFY(bar.isValid());
    const double snackTop = 600.0 - 48;  // one line: 48 high, on the page's bottom
    // snackTop is 552, so the button's bottom should be at 536 and its top at 480.
    QCOMPARE(t.rectOf(ValueKey("fab")).bottom(), snackTop - 16);
}

// The drawer is 360 wide in a 400 window, so a drawer on the right ends with its left edge at 400
// − 360 = 40.
void TestScaffold::drawerByCalls_data() {
    QTest::addColumn<bool>("end");
    QTest::addColumn<TextDirection>("direction");
    QTest::addColumn<double>("left");
    QTest::newRow("start, left to right") << false << TextDirection::ltr << 0.0;
    QTest::newRow("start, right to left") << false << TextDirection::rtl << 40.0;
    QTest::newRow("end, left to right") << true << TextDirection::ltr << 40.0;
    QTest::newRow("end, right to left") << true << TextDirection::rtl << 0.0;
}

void TestScaffold::drawerByCalls() {
    QFETCH(bool, end);
    QFETCH(TextDirection, direction);
    QFETCH(double, left);
    testing::WidgetTester t(kWindow);
    DrawerPage p;
    t.pumpWidget(p.widget(), direction);
    const char* content = end ? "end-content" : "drawer-content";
    // A closed drawer's content is expected to have no valid rect.
    QVERIFY(!t.rectOf(ValueKey(content)).isValid());
    end ? p.state()->openEndDrawer() : p.state()->openDrawer();
    // The first pump starts the opening animation; the next one advances it 125 ms.
    t.pump();
    t.pump(125);
    // Half-way through its 250 ms: partly out, moving in from its own side.
    const QRectF mid = t.rectOf(ValueKey(content));
    QCOMPARE(mid.width(), 360.0);
    // A drawer coming from the left must have its left edge between −360 and 0. One coming from
    // the right must have it between 40 and 400.
    QVERIFY2(left == 0 ? mid.left() < 0 && mid.left() > -360 : mid.left() > 40 && mid.left() < 400,
             qPrintable(QString::number(mid.left())));
    // 125 + 130 = 255 ms, which is past the 250 ms opening, so the drawer is expected to be fully
    // in place.
    t.pump(130);
    QCOMPARE(t.rectOf(ValueKey(content)), QRectF(left, 0, 360, 600));
    QCOMPARE(end ? p.state()->isEndDrawerOpen() : p.state()->isDrawerOpen(), true);
    // The callback must fire exactly once, with true, when opening finishes.
    QCOMPARE(end ? p.endChanges : p.changes, QList<bool>{true});
    end ? p.state()->closeEndDrawer() : p.state()->closeDrawer();
    t.pumpAndSettle();
    QVERIFY(!t.rectOf(ValueKey(content)).isValid());
    QCOMPARE(end ? p.endChanges : p.changes, (QList<bool>{true, false}));
    QVERIFY(!p.state()->isDrawerOpen() && !p.state()->isEndDrawerOpen());
    // Opening and closing one drawer must never fire the other drawer's callback.
    QVERIFY(end ? p.changes.isEmpty() : p.endChanges.isEmpty());
}

// With the drawer spanning x 0 to 360, x 380 is on the scrim over the white body and x 200 is on
// the drawer.
void TestScaffold::drawerClosedByScrimTap() {
    testing::WidgetTester t(kWindow);
    DrawerPage p;
    t.pumpWidget(p.widget());
    p.state()->openDrawer();
    t.pumpAndSettle();
    // The scrim darkens the page beside the drawer.
    QColor scrimmed = t.pixel(QPointF(380, 300));
    QVERIFY2(scrimmed.lightness() < 150, qPrintable(scrimmed.name()));
    // A tap on the drawer itself leaves it open; one on the scrim closes it.
    t.click(QPointF(200, 300));
    t.pumpAndSettle();
    QVERIFY(p.state()->isDrawerOpen());
    t.click(QPointF(380, 300));
    t.pumpAndSettle();
    QVERIFY(!p.state()->isDrawerOpen());
    QCOMPARE(p.changes, (QList<bool>{true, false}));
    // Once the drawer has closed, the scrim is gone and the pixel shows the white body again.
    QCOMPARE(t.pixel(QPointF(380, 300)), QColor(Qt::white));
}

void TestScaffold::drawerDraggedFromTheEdge_data() {
    QTest::addColumn<TextDirection>("direction");
    QTest::addColumn<double>("edgeX");
    QTest::addColumn<double>("towardsPage");
    // edgeX is 5 pixels in from the start edge. The sign of towardsPage turns the drag inward:
    // rightward in left to right, leftward in right to left.
    QTest::newRow("left to right: from the left edge") << TextDirection::ltr << 5.0 << 1.0;
    QTest::newRow("right to left: from the right edge") << TextDirection::rtl << 395.0 << -1.0;
}

void TestScaffold::drawerDraggedFromTheEdge() {
    QFETCH(TextDirection, direction);
    QFETCH(double, edgeX);
    QFETCH(double, towardsPage);
    testing::WidgetTester t(kWindow);
    DrawerPage p;
    t.pumpWidget(p.widget(), direction);
    // This drags 300 px inward from the edge, which is most of the 360 drawer.
    t.drag(QPointF(edgeX, 300), QPointF(edgeX + towardsPage * 300, 300), 10, 40.0);
    t.pumpAndSettle();
    QVERIFY(p.state()->isDrawerOpen());
    // A drag from the start edge must open only the start drawer, even in right to left.
    QVERIFY(!p.state()->isEndDrawerOpen());
    QCOMPARE(p.changes, QList<bool>{true});
    // Dragged back across the drawer, it closes.
    const double inside = edgeX + towardsPage * 300;
    t.drag(QPointF(inside, 300), QPointF(inside - towardsPage * 300, 300), 10, 40.0);
    t.pumpAndSettle();
    QVERIFY(!p.state()->isDrawerOpen());
    QCOMPARE(p.changes, (QList<bool>{true, false}));
}

// 100 / 360 is about 0.28 of the drawer's width, which is why the position is expected to exceed
// 0.2 while the pointer is still down.
void TestScaffold::shortDragSettlesBack() {
    testing::WidgetTester t(kWindow);
    DrawerPage p;
    t.pumpWidget(p.widget());
    // 100 px slowly: less than half of the drawer, no fling.
    t.drag(QPointF(5, 300), QPointF(105, 300), 20, 50.0);
    QVERIFY(p.state()->drawerPosition() > 0.2);
    t.pumpAndSettle();
    // Released short of half and without a fling, the drawer is expected to animate back to fully
    // closed.
    QCOMPARE(p.state()->drawerPosition(), 0.0);
    // A drag that never opens the drawer fires no callback.
    QVERIFY(p.changes.isEmpty());
}

void TestScaffold::appBarMenuOpensDrawer() {
    testing::WidgetTester t(kWindow);
    DrawerPage p;
    t.pumpWidget(p.widget());
    // With a drawer and no leading widget given, the app bar is expected to show a menu button
    // under this key.
    const QRectF menu = t.rectOf(ValueKey("app-bar-menu"));
    QVERIFY(menu.isValid());
    QCOMPARE(menu.center().y(), 32.0);  // centred in the 64 high bar
    QCOMPARE(menu.center().x(), 28.0);  // centred in the 56 wide leading square
    t.click(menu.center());
    t.pumpAndSettle();
    QVERIFY(p.state()->isDrawerOpen());
}

void TestScaffold::snackBarStaysItsDuration() {
    testing::WidgetTester t(kWindow);
    GlobalKey key;
    QList<SnackBarClosedReason> closed;
    t.pumpWidget(
        make<Scaffold>({.key = key, .body = box("body"), .bottomNavigationBar = box("nav", {}, 80)}));
    key.currentState<ScaffoldState>()->showSnackBar(
        make<SnackBar>(
            {.content = make<Text>(QStringLiteral("Saved")), .duration = std::chrono::milliseconds(1000)}),
        [&closed](SnackBarClosedReason r) { closed.append(r); });
    // The first pump puts the bar into the tree; the 250 ms pump brings it fully in.
    t.pump();
    RenderBox* text = t.findByText(QStringLiteral("Saved"));
    QVERIFY(text);
    t.pump(250);
    // Fully in: a 48 high bar resting on the bottom bar.
    const QRectF bar = t.rectOf(t.findByText(QStringLiteral("Saved"))->parentBox());
    QVERIFY(bar.isValid());
    // The text centre is expected at 520 − 24 = 496: a 48 high bar whose bottom rests on the
    // bottom bar's top at 520. The 1.5 tolerance allows for sub-pixel layout.
    QVERIFY2(std::abs(t.rectOf(t.findByText(QStringLiteral("Saved"))).center().y() - (520 - 24)) < 1.5,
             qPrintable(QString::number(t.rectOf(t.findByText(QStringLiteral("Saved"))).center().y())));
    // 990 ms after it is fully in, the 1000 ms duration has not run out, so the bar must still
    // show and no reason may be reported yet.
    t.pump(990);
    QVERIFY(t.findByText(QStringLiteral("Saved")));
    QVERIFY(closed.isEmpty());
    // 1010 ms have now passed since it was fully in, so the exit has started.
    t.pump(20);   // the duration ran out: leaving
    t.pump(240);  // still on its way out
    QVERIFY(t.findByText(QStringLiteral("Saved")));
    // Together with the 240 ms pump before it, this pins the end of the exit between these two
    // pumps. The final pump removes the bar, and timeout is reported once.
    t.pump(20);
    t.pump();
    QVERIFY(!t.findByText(QStringLiteral("Saved")));
    QCOMPARE(closed, QList<SnackBarClosedReason>{SnackBarClosedReason::timeout});
}

void TestScaffold::snackBarHiddenEarly_data() {
    QTest::addColumn<bool>("byAction");
    QTest::addColumn<SnackBarClosedReason>("reason");
    // Each row names the reason that the close callback must report.
    QTest::newRow("hidden by a call") << false << SnackBarClosedReason::hide;
    QTest::newRow("closed by its action") << true << SnackBarClosedReason::action;
    QTest::newRow("closed by its cross") << true << SnackBarClosedReason::dismiss;
}

void TestScaffold::snackBarHiddenEarly() {
    QFETCH(bool, byAction);
    QFETCH(SnackBarClosedReason, reason);
    testing::WidgetTester t(kWindow);
    GlobalKey key;
    QList<SnackBarClosedReason> closed;
    int pressed = 0;
    t.pumpWidget(make<Scaffold>({.key = key, .body = box("body")}));
    auto* state = key.currentState<ScaffoldState>();
    // The cross row also has byAction set, but the cross is clicked instead of the action. This is
    // why the action count checked at the end must stay 0 when byCross is true.
    const bool byCross = reason == SnackBarClosedReason::dismiss;
    state->showSnackBar(make<SnackBar>({.content = make<Text>(QStringLiteral("Deleted")),
                                        .action = SnackBarAction{.label = QStringLiteral("UNDO"),
                                                                 .onPressed = [&pressed] { ++pressed; }},
                                        .showCloseIcon = byCross}),
                        [&closed](SnackBarClosedReason r) { closed.append(r); });
    t.pump();
    t.pump(300);
    if (byCross) {
        const QRectF cross = t.rectOf(ValueKey("snack-bar-close"));
        QVERIFY(cross.isValid());
        // The close cross must be laid out after the action label.
        QVERIFY(cross.left() > t.rectOf(t.findByText(QStringLiteral("UNDO"))).right());
        t.click(cross.center());
    } else if (byAction) {
        RenderBox* undo = t.findByText(QStringLiteral("UNDO"));
        QVERIFY(undo);
        QVERIFY(t.rectOf(undo).right() > t.rectOf(t.findByText(QStringLiteral("Deleted"))).right());
        // The action keeps the bar one line high: 48, on the page's bottom.
        QCOMPARE(t.rectOf(undo).center().y(), 600.0 - 24);
        t.click(t.rectOf(undo).center());
    } else {
        state->hideCurrentSnackBar();
    }
    // 260 ms lets the exit animation run out, and the extra pump removes the bar, before the
    // reason is checked.
    t.pump(260);
    t.pump();
    QVERIFY(!t.findByText(QStringLiteral("Deleted")));
    QCOMPARE(closed, QList<SnackBarClosedReason>{reason});
    QCOMPARE(pressed, byAction && !byCross ? 1 : 0);
}

// Each bar shows for 500 ms. A second showSnackBar call while one is up queues the new bar instead
// of showing it.
void TestScaffold::snackBarsQueue() {
    testing::WidgetTester t(kWindow);
    GlobalKey key;
    t.pumpWidget(make<Scaffold>({.key = key, .body = box("body")}));
    auto* state = key.currentState<ScaffoldState>();
    const auto bar = [](const char* text) {
        return make<SnackBar>(
            {.content = make<Text>(QString::fromUtf8(text)), .duration = std::chrono::milliseconds(500)});
    };
    state->showSnackBar(bar("first"));
    state->showSnackBar(bar("second"));
    t.pump();
    QVERIFY(t.findByText(QStringLiteral("first")));
    QVERIFY(!t.findByText(QStringLiteral("second")));
    // 250 ms in, 500 ms shown and 260 ms out take the first bar away. The final pump brings in the
    // second.
    t.pump(250);
    t.pump(500);
    t.pump(260);
    t.pump();
    QVERIFY(!t.findByText(QStringLiteral("first")));
    QVERIFY(t.findByText(QStringLiteral("second")));
    // After removeCurrentSnackBar, a single pump with no elapsed time is enough for the bar to be
    // gone.
    state->removeCurrentSnackBar();
    t.pump();
    QVERIFY(!t.findByText(QStringLiteral("second")));
}

void TestScaffold::floatingSnackBarKeepsMargin() {
    testing::WidgetTester t(kWindow);
    GlobalKey key;
    t.pumpWidget(
        make<Scaffold>({.key = key, .body = box("body"), .floatingActionButton = box("fab", 56, 56)}));
    key.currentState<ScaffoldState>()->showSnackBar(
        make<SnackBar>({.content = make<SizedBox>({.key = ValueKey("content"), .height = 20}),
                        .behavior = SnackBarBehavior::floating}));
    t.pump();
    t.pump(300);
    const QRectF content = t.rectOf(ValueKey("content"));
    // 15 margin + 16 padding at the start; above the floating button, which stays put.
    QCOMPARE(content.left(), 31.0);
    // The floating button keeps its resting top at 528. The floating bar has to fit above it, so
    // the content's bottom must be below 528 in value.
    QCOMPARE(t.rectOf(ValueKey("fab")).top(), 600.0 - 16 - 56);
    QVERIFY2(content.bottom() < 600 - 16 - 56, qPrintable(QString::number(content.bottom())));
}

void TestScaffold::messengerQueueSharedByPages() {
    testing::WidgetTester t(kWindow);
    SnackBarQueue* queue = nullptr;
    // The builder runs on each build and overwrites `queue` with whatever messenger it finds from
    // its context. That may be null.
    const auto scaffold = [&queue](const char* body) {
        return make<Scaffold>({.body = make<Builder>([&queue, body](BuildContext& c) -> WidgetPtr {
                                   queue = ScaffoldMessenger::maybeOf(c);
                                   return box(body);
                               })});
    };
    t.pumpWidget(make<ScaffoldMessenger>({.child = scaffold("first")}));
    QVERIFY(queue);
    SnackBarQueue* shared = queue;
    shared->showSnackBar(make<SnackBar>({.content = make<Text>(QStringLiteral("Kept"))}));
    t.pump();
    t.pump(300);
    QVERIFY(t.findByText(QStringLiteral("Kept")));
    // Another page under the same messenger shows the same bar without showing it again.
    t.pumpWidget(make<ScaffoldMessenger>({.child = make<SizedBox>({.child = scaffold("second")})}));
    t.pump();
    QCOMPARE(queue, shared);
    QVERIFY(t.rectOf(ValueKey("second")).isValid());
    QVERIFY(t.findByText(QStringLiteral("Kept")));
    // Without a messenger a page keeps its own queue.
    t.pumpWidget(scaffold("alone"));
    QVERIFY(queue && queue != shared);
    QVERIFY(!t.findByText(QStringLiteral("Kept")));
}

KIVO_TEST_MAIN(TestScaffold)
#include "tst_scaffold.moc"
