// Lazy lists and grids on screen: the items they keep built beyond their viewport stay clipped.
#include "support/test_main.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/scroll/grid_view.h"
#include "ui/widgets/scroll/list_view.h"
#include "ui/widgets/scroll/scroll_controller.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>

using namespace ui;

// A single data-driven slot checks both a list and a grid in one 400 x 400 window.
class TestLazyListPainting : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void itemsOutsideTheViewportAreNotPainted_data();
    void itemsOutsideTheViewportAreNotPainted();
};

// Each row picks a list or a grid and the offset the controller jumps to before the screenshot, so
// clipping is checked both at the start and after the items have moved.
void TestLazyListPainting::itemsOutsideTheViewportAreNotPainted_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<double>("offset");
    QTest::newRow("list at the start") << false << 0.0;
    QTest::newRow("list scrolled") << false << 100.0;
    QTest::newRow("grid at the start") << true << 0.0;
    QTest::newRow("grid scrolled") << true << 130.0;
}

void TestLazyListPainting::itemsOutsideTheViewportAreNotPainted() {
    QFETCH(bool, grid);
    QFETCH(double, offset);
    // A 150-high list or grid of red items at the top of a white window: the cached items below
    // the viewport must not show.
    auto controller = std::make_shared<ScrollController>();
    // Each item is a keyed, 40-high, solid red box, so any part of one that is painted shows up
    // clearly against the white.
    auto red = [](BuildContext&, int i) {
        return make<SizedBox>({.key = ValueKey(QString::number(i)),
                               .height = 40,
                               .child = make<ColoredBox>({.color = Qt::red})});
    };
    WidgetPtr lazy =
        grid ? WidgetPtr(make<GridView>({.controller = controller,
                                         .crossAxisCount = 4,
                                         .mainAxisSpacing = 10,
                                         .crossAxisSpacing = 10,
                                         .itemCount = 200,
                                         .itemBuilder = red}))
             : WidgetPtr(make<ListView>(
                   {.controller = controller,
                    .itemCount = 200,
                    .itemBuilder = red,
                    .separatorBuilder = [](BuildContext&, int) { return make<SizedBox>({.height = 8}); },
                    .itemExtent = 40}));
    // The window leaves 250 of white below the 150-high lazy area; items built past the viewport
    // would show there if they were painted without clipping.
    testing::WidgetTester t(QSize(400, 400));
    t.pumpWidget(make<ColoredBox>(
        {.color = Qt::white,
         .child = make<Column>({.settings = {.crossAxisAlignment = CrossAxisAlignment::stretch},
                                .children = {make<SizedBox>({.height = 150, .child = lazy})}})}));
    controller->jumpTo(offset);
    // This pump gives the tester a frame at the new offset before the image is grabbed.
    t.pump();
    const QImage image = t.grab();
    // Samples every 20 down and every 30 across, starting 10 below the list's bottom edge at 150;
    // a failure reports the coordinates it hit.
    for (int y = 160; y < 400; y += 20)
        for (int x = 5; x < 400; x += 30)
            QVERIFY2(image.pixelColor(x, y) == QColor(Qt::white),
                     qPrintable(QString("at %1,%2").arg(x).arg(y)));
    // A red pixel inside the lazy area shows that items were painted at all, so the white checks
    // cannot pass on an empty screen.
    QCOMPARE(t.pixel(QPointF(20, 20)), QColor(Qt::red));
}

KIVO_TEST_MAIN(TestLazyListPainting)
#include "tst_lazy_list_painting.moc"
