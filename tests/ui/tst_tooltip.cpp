// Tooltips: shown on hover after the wait, on long press and tap; hidden on exit, after the show
// time and on a press anywhere; placed below or above the child and kept inside the overlay.
#include "support/test_main.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/overlay.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/tooltip.h"

#include <QtTest>

using namespace ui;
using namespace std::chrono_literals;

namespace {

// An overlay filling a 400 x 300 window with one child at `rect` under a tooltip "Save".
WidgetPtr scene(const QRectF& rect, Tooltip::Args args) {
    args.message = QStringLiteral("Save");
    args.child = make<ColoredBox>({.color = Qt::gray});
    WidgetPtr tooltip = make<Tooltip>(std::move(args));
    WidgetPtr page = make<Stack>({.children = {make<Positioned>({.left = rect.x(),
                                                                 .top = rect.y(),
                                                                 .width = rect.width(),
                                                                 .height = rect.height(),
                                                                 .child = tooltip})}});
    return make<Overlay>(
        {.initialEntries = {OverlayEntry::create({.builder = [page](BuildContext&) { return page; }})}});
}

// The rectangle of the message box (the text's box grown by the default padding).
QRectF bubble(testing::WidgetTester& t) {
    RenderBox* text = t.findByText("Save");
    return text ? t.rectOf(text).adjusted(-8, -4, 8, 4) : QRectF();
}

}  // namespace

class TestTooltip : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void hoverShowsAfterTheWaitAndHidesAfterExit();
    void placedBelowOrAboveAndKeptInside_data();
    void placedBelowOrAboveAndKeptInside();
    void longPressShowsForTheShowTime();
    void aPressAnywhereHidesIt();
};

void TestTooltip::hoverShowsAfterTheWaitAndHidesAfterExit() {
    testing::WidgetTester t({400, 300});
    t.pumpWidget(scene({100, 100, 80, 40}, {.waitDuration = 500ms}));
    t.mouseMove({120, 110});
    t.pump(499);
    QVERIFY(!t.findByText("Save"));
    t.pump(2);
    QVERIFY(t.findByText("Save"));
    // Leaving and coming back within the exit time keeps it.
    t.mouseMove({10, 10});
    t.pump(50);
    t.mouseMove({120, 110});
    t.pump(200);
    QVERIFY(t.findByText("Save"));
    t.mouseMove({10, 10});
    t.pump(100);  // the exit time: the fade out starts
    QVERIFY(t.findByText("Save"));
    t.pump(200);
    QVERIFY(!t.findByText("Save"));
}

void TestTooltip::placedBelowOrAboveAndKeptInside_data() {
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<bool>("preferBelow");
    QTest::addColumn<bool>("below");
    QTest::newRow("below by preference") << QRectF(100, 100, 80, 40) << true << true;
    QTest::newRow("above by preference") << QRectF(100, 100, 80, 40) << false << false;
    QTest::newRow("no room below") << QRectF(100, 260, 80, 40) << true << false;
    QTest::newRow("no room above") << QRectF(100, 0, 80, 20) << false << true;
    QTest::newRow("at the right edge") << QRectF(380, 100, 20, 40) << true << true;
}

void TestTooltip::placedBelowOrAboveAndKeptInside() {
    QFETCH(QRectF, target);
    QFETCH(bool, preferBelow);
    QFETCH(bool, below);
    testing::WidgetTester t({400, 300});
    t.pumpWidget(scene(target, {.preferBelow = preferBelow}));
    t.mouseMove(target.center());
    t.pump(200);
    const QRectF b = bubble(t);
    QVERIFY2(b.isValid(), "not shown");
    if (below)
        QVERIFY2(std::abs(b.top() - (target.center().y() + 24)) < 1, qPrintable(QString::number(b.top())));
    else
        QVERIFY2(std::abs(b.bottom() - (target.center().y() - 24)) < 1,
                 qPrintable(QString::number(b.bottom())));
    if (target.right() < 400)
        QVERIFY(std::abs(b.center().x() - target.center().x()) < 1);
    else
        QVERIFY2(b.right() <= 400.5, qPrintable(QString::number(b.right())));
}

void TestTooltip::longPressShowsForTheShowTime() {
    testing::WidgetTester t({400, 300});
    t.pumpWidget(scene({100, 100, 80, 40}, {}));
    t.touchDown(1, {120, 110});
    t.pump(400);
    QVERIFY(!t.findByText("Save"));
    t.pump(150);
    QVERIFY(t.findByText("Save"));
    t.touchUp(1);
    t.pump(1400);
    QVERIFY(t.findByText("Save"));
    t.pump(100);  // the show time is over: it fades out
    t.pump(200);
    QVERIFY(!t.findByText("Save"));
}

void TestTooltip::aPressAnywhereHidesIt() {
    testing::WidgetTester t({400, 300});
    t.pumpWidget(scene({100, 100, 80, 40}, {.trigger = TooltipTrigger::tap}));
    t.click({120, 110});
    t.pump(200);
    QVERIFY(t.findByText("Save"));
    t.touchDown(1, {300, 250});
    t.touchUp(1);
    t.pump(200);
    QVERIFY(!t.findByText("Save"));
}

KIVO_TEST_MAIN(TestTooltip)
#include "tst_tooltip.moc"
