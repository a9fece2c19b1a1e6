// Menus placed against their anchor and kept inside the navigator; bottom sheets that slide up and
// follow, return from or close on a drag.
#include "support/navigator_fixtures.h"
#include "support/test_main.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/popup_routes.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>

using namespace ui;
using fixtures::navigatorOf;
using testing::WidgetTester;

Q_DECLARE_METATYPE(ui::TextDirection)

namespace {

WidgetPtr home() {
    return make<Navigator>({.initialRoutes = [] {
        return std::vector<RoutePtr>{PageRoute::create({.builder = [](BuildContext&) {
            return make<ColoredBox>({.color = Qt::white, .child = SizedBox::expand()});
        }})};
    }});
}

WidgetPtr box(const char* key, double w, double h) {
    return make<SizedBox>(
        {.key = ValueKey(key), .width = w, .height = h, .child = make<ColoredBox>({.color = Qt::gray})});
}

}  // namespace

class TestPopupRoutes : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void menuPlacement_data();
    void menuPlacement();
    void menuHangsBelowItsAnchorAndClosesOnATapOutside();
    void sheetSlidesUpAndFollowsADrag();
    void sheetClosesOnAFling();
};

void TestPopupRoutes::menuPlacement_data() {
    QTest::addColumn<QRectF>("anchor");
    QTest::addColumn<TextDirection>("direction");
    QTest::addColumn<QPointF>("expected");  // in a 400 x 300 navigator, for a 120 x 80 menu
    const auto ltr = TextDirection::ltr, rtl = TextDirection::rtl;
    QTest::newRow("below, start edges lined up") << QRectF(50, 50, 100, 30) << ltr << QPointF(50, 80);
    QTest::newRow("right to left: end edges") << QRectF(150, 50, 100, 30) << rtl << QPointF(130, 80);
    QTest::newRow("no room below: above") << QRectF(50, 230, 100, 30) << ltr << QPointF(50, 150);
    QTest::newRow("kept inside on the right") << QRectF(350, 50, 40, 30) << ltr << QPointF(272, 80);
    QTest::newRow("no room either way: kept inside") << QRectF(50, 60, 100, 200) << ltr << QPointF(50, 212);
}

void TestPopupRoutes::menuPlacement() {
    QFETCH(QRectF, anchor);
    QFETCH(TextDirection, direction);
    QFETCH(QPointF, expected);
    QCOMPARE(MenuRoute::placement({400, 300}, {120, 80}, anchor, {}, 8, direction), expected);
}

void TestPopupRoutes::menuHangsBelowItsAnchorAndClosesOnATapOutside() {
    WidgetTester t({400, 300});
    t.pumpWidget(home());
    bool closed = false;
    auto route = MenuRoute::create(
        {.builder = [](BuildContext&) { return box("menu", 120, 80); }, .anchor = QRectF(50, 50, 100, 30)});
    route->setOnComplete([&](const QVariant& v) { closed = !v.isValid(); });
    navigatorOf(t)->push(route);
    t.pumpAndSettle();
    QCOMPARE(t.rectOf(ValueKey("menu")), QRectF(50, 80, 120, 80));
    t.click({100, 100});  // on the menu: it stays
    t.pumpAndSettle();
    QVERIFY(t.renderBoxByKey(ValueKey("menu")));
    t.click({350, 250});
    t.pumpAndSettle();
    QVERIFY(closed);
    QVERIFY(!t.renderBoxByKey(ValueKey("menu")));
}

void TestPopupRoutes::sheetSlidesUpAndFollowsADrag() {
    WidgetTester t({400, 300});
    t.pumpWidget(home());
    navigatorOf(t)->push(
        BottomSheetRoute::create({.builder = [](BuildContext&) { return box("sheet", 300, 200); }}));
    t.pump();
    t.pump(125);  // half of the 250 ms rise, linear
    // As wide as the navigator (narrower than the sheet's maximum).
    QCOMPARE(t.rectOf(ValueKey("sheet")), QRectF(0, 200, 400, 200));
    t.pumpAndSettle();
    QCOMPARE(t.rectOf(ValueKey("sheet")), QRectF(0, 100, 400, 200));
    // Dragged down 80 (of 200) and held still: it follows, then comes back on release.
    t.touchDown(1, {200, 150});
    for (int y = 170; y <= 230; y += 20) {
        t.pump(16);
        t.touchMove(1, {200, double(y)});
    }
    t.pump();
    QCOMPARE(t.rectOf(ValueKey("sheet")).top(), 180.0);
    t.pump(200);
    t.touchUp(1);
    t.pumpAndSettle();
    QCOMPARE(t.rectOf(ValueKey("sheet")).top(), 100.0);
    // Dragged past half its height: it closes.
    t.touchDown(1, {200, 150});
    for (int y = 170; y <= 290; y += 20) {
        t.pump(16);
        t.touchMove(1, {200, double(y)});
    }
    t.pump(200);
    t.touchUp(1);
    t.pumpAndSettle();
    QVERIFY(!t.renderBoxByKey(ValueKey("sheet")));
}

void TestPopupRoutes::sheetClosesOnAFling() {
    WidgetTester t({400, 300});
    t.pumpWidget(home());
    navigatorOf(t)->push(
        BottomSheetRoute::create({.builder = [](BuildContext&) { return box("sheet", 300, 200); }}));
    t.pumpAndSettle();
    // 45 px down in 30 ms: a fling of 1500 px/s, though far from half the height.
    t.touchDown(1, {200, 150});
    for (int y = 165; y <= 195; y += 15) {
        t.pump(10);
        t.touchMove(1, {200, double(y)});
    }
    t.touchUp(1);
    t.pumpAndSettle();
    QVERIFY(!t.renderBoxByKey(ValueKey("sheet")));
}

KIVO_TEST_MAIN(TestPopupRoutes)
#include "tst_popup_routes.moc"
