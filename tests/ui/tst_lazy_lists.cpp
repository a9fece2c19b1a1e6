// Lazy lists and grids: which items are built and kept while scrolling, where they are placed
// (fixed, prototype and measured extents, separators, grids, padding, axes, reverse), and jumps
// far into content of unknown extents.
#include "support/test_main.h"
#include "ui/focus/focus_widget.h"
#include "ui/rendering/lazy_viewport.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/scroll/grid_view.h"
#include "ui/widgets/scroll/keep_alive.h"
#include "ui/widgets/scroll/list_view.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>
#include <set>

using namespace ui;

namespace {

using IntPair = QPair<int, int>;

// Counts the items mounted and disposed, and which are alive.
struct Census {
    // Incremented on each initState, including when an index is built again after being dropped.
    int built = 0;
    // Incremented on each dispose.
    int disposed = 0;
    // Indices whose state is mounted right now; built - disposed should always equal its size.
    std::set<int> alive;
};

// An item that reports its life to a census.
class Item : public StatefulWidget {
  public:
    // The key is the index, so a rebuilt list matches each item to its existing state; extent is
    // the item's size along the axis.
    Item(int index, Census* census, double extent, Axis axis = Axis::vertical)
        : StatefulWidget(ValueKey(QString::number(index))),
          index(index),
          census(census),
          extent(extent),
          axis(axis) {}
    const int index;
    // Not owned; the census must outlive every item that reports to it.
    Census* const census;
    const double extent;
    const Axis axis;
    std::unique_ptr<StateBase> createState() const override;
};

class ItemState : public State<Item> {
  public:
    void initState() override {
        ++widget().census->built;
        widget().census->alive.insert(widget().index);
    }
    void dispose() override {
        ++widget().census->disposed;
        widget().census->alive.erase(widget().index);
    }
    // Only the size along the axis is set; the list decides the cross size.
    WidgetPtr build(BuildContext&) override {
        SizedBox::Args a{.child = make<ColoredBox>({.color = Qt::gray})};
        (widget().axis == Axis::vertical ? a.height : a.width) = widget().extent;
        return make<SizedBox>(std::move(a));
    }
};

std::unique_ptr<StateBase> Item::createState() const {
    return std::make_unique<ItemState>();
}

// The extent of item i in the lists of varying extents: 20, 30, ... 60, again and again.
double varying(int i) {
    // i % 5 runs 0..4, so each cycle of five averages 40, the mean extent that the tests below
    // expect.
    return 20.0 + (i % 5) * 10.0;
}

}  // namespace

// The expected ranges assume that items are built up to 250 beyond each edge of the viewport, as
// in 300 + 250.
class TestLazyLists : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void buildsOnlyWhatIsShownAndCached_data();
    void buildsOnlyWhatIsShownAndCached();
    void keepAliveKeepsStateOutOfRange();
    void jumpingFarWithUnknownExtentsStaysStable();
    void prototypeAndFixedExtents();
    void separatorsGoBetweenItems();
    void gridsPlaceTilesInRows_data();
    void gridsPlaceTilesInRows();
    void axesReverseAndPadding_data();
    void axesReverseAndPadding();
    void shrinkWrapUnderUnboundedHeight();
    void newBuilderRebuildsBuiltItems();
    void nestedListsEachTakeTheirOwnAxis();
    void flingBuildsAsItGoesAndStopsAtTheEnd();
    void focusMovingInsideScrollsItIntoView();
};

void TestLazyLists::buildsOnlyWhatIsShownAndCached_data() {
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("firstLast");     // last index built at the top: within 300 + 250
    QTest::addColumn<IntPair>("farRange");  // built after jumpTo(5000): 4750 .. 5550
    // A fixed extent takes every row that the range touches; measured items stop once the
    // range is covered.
    QTest::newRow("fixed extent") << true << 11 << qMakePair(95, 111);
    QTest::newRow("measured extents") << false << 10 << qMakePair(95, 110);
}

void TestLazyLists::buildsOnlyWhatIsShownAndCached() {
    QFETCH(bool, fixed);
    QFETCH(int, firstLast);
    QFETCH(IntPair, farRange);
    Census census;  // outlives the tester, whose items report to it when they go
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    t.pumpWidget(
        make<ListView>({.controller = controller,
                        .itemCount = 1000,
                        .itemBuilder = [&](BuildContext&, int i) { return make<Item>(i, &census, 50.0); },
                        .itemExtent = fixed ? std::optional<double>(50.0) : std::nullopt}));
    // The list's viewport reports the range of indices it has built.
    auto* box = t.renderBoxOfType<RenderLazyViewport>();
    QVERIFY(box);
    QCOMPARE(box->firstIndex(), 0);
    QCOMPARE(box->lastIndex(), firstLast);
    // Every index 0..firstLast is built exactly once on the first pump.
    QCOMPARE(census.built, firstLast + 1);
    // 300 / 50 = 6 items are fully in view.
    QCOMPARE(box->visibleCount(), 6);
    // 1000 x 50 = 50000 of content minus the 300 viewport.
    QCOMPARE(controller->position()->maxScrollExtent(), 1000 * 50.0 - 300.0);
    // Item 3 starts at 3 x 50 = 150 and spans the full 400 width.
    QCOMPARE(t.rectOf(ValueKey("3")), QRectF(0, 150, 400, 50));

    // 5000 / 50 = 100, so item 100 is at the top after the jump.
    controller->jumpTo(5000);
    t.pump();
    QCOMPARE(box->firstIndex(), farRange.first);
    QCOMPARE(box->lastIndex(), farRange.second);
    QCOMPARE(int(census.alive.size()), farRange.second - farRange.first + 1);
    // alive is ordered, so its first element is the lowest live index.
    QCOMPARE(*census.alive.begin(), farRange.first);
    QCOMPARE(t.rectOf(ValueKey("100")).top(), 0.0);
    // Every item that was dropped has been disposed exactly once.
    QCOMPARE(census.built - census.disposed, int(census.alive.size()));

    // Scrolling step by step builds each item once and drops it once it is past the cache.
    for (int i = 0; i < 40; ++i) {
        // Forty steps of 25, half an item each, move 1000 further to 6000, which is 20 items.
        // During a step one item above the count built at 5000 is allowed.
        controller->jumpTo(5000 + 25.0 * (i + 1));
        t.pump();
        QVERIFY(int(census.alive.size()) <= farRange.second - farRange.first + 2);
    }
    // 6000 / 50 = 120.
    QCOMPARE(t.rectOf(ValueKey("120")).top(), 0.0);
    // 5750 / 50 = 115, that is 95 + 20.
    QCOMPARE(box->firstIndex(), farRange.first + 20);
    // The total is the first screen plus the far range plus the 20 items that entered at the
    // bottom. Equality means that no item was built twice while it stayed in range.
    QCOMPARE(census.built, firstLast + 1 + (farRange.second - farRange.first + 1) + 20);
}

void TestLazyLists::keepAliveKeepsStateOutOfRange() {
    Census census;  // outlives the tester, whose items report to it when they go
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    t.pumpWidget(make<ListView>({.controller = controller,
                                 .itemCount = 100,
                                 .itemBuilder = [&](BuildContext&, int i) -> WidgetPtr {
                                     WidgetPtr item = make<Item>(i, &census, 50.0);
                                     // Only item 2 is wrapped in KeepAlive, so its neighbours show
                                     // the normal behaviour.
                                     if (i == 2) return make<KeepAlive>({.child = item});
                                     return item;
                                 },
                                 .itemExtent = 50.0}));
    // The state pointer is kept to check, after scrolling back, that the same state is reused.
    StateBase* kept = t.findByKey(ValueKey("2"))->stateBase();
    // 3000 / 50 = 60, far past item 2 and the 250 beyond the viewport.
    controller->jumpTo(3000);
    t.pump();
    auto* box = t.renderBoxOfType<RenderLazyViewport>();
    // Item 2 survives while its neighbour 3 is gone, so its survival comes from KeepAlive and not
    // from the range.
    QVERIFY(census.alive.count(2));
    QVERIFY(!census.alive.count(3));
    QCOMPARE(box->keptAliveCount(), 1);
    // Hidden while away: not hit, not shown.
    QVERIFY(!t.findByKey(ValueKey("2"))->findRenderBox()->isVisible());
    controller->jumpTo(0);
    t.pump();
    // Coming back into view reuses the kept state instead of creating a new one.
    QCOMPARE(t.findByKey(ValueKey("2"))->stateBase(), kept);
    // Item 2 sits at 2 x 50 = 100.
    QCOMPARE(t.rectOf(ValueKey("2")).top(), 100.0);
    // Back in range, the item no longer counts as kept alive.
    QCOMPARE(box->keptAliveCount(), 0);
}

void TestLazyLists::jumpingFarWithUnknownExtentsStaysStable() {
    Census census;  // outlives the tester, whose items report to it when they go
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    // Without itemExtent the extents are measured as the items are built.
    t.pumpWidget(make<ListView>(
        {.controller = controller, .itemCount = 10000, .itemBuilder = [&](BuildContext&, int i) {
             return make<Item>(i, &census, varying(i));
         }}));
    auto* box = t.renderBoxOfType<RenderLazyViewport>();
    // The extent is estimated from the items measured so far (average 40 over whole cycles).
    QVERIFY(std::abs(controller->position()->maxScrollExtent() - (10000 * 40.0 - 300)) < 10000 * 5.0);

    // 200000 / 40 = 5000, so the first index should land near 5000; the window 4000..6000 allows
    // for error in the estimate.
    controller->jumpTo(200000);
    t.pump();
    const int first = box->firstIndex();
    QVERIFY2(first > 4000 && first < 6000, qPrintable(QString::number(first)));
    // Nothing moves while nothing scrolls.
    const int probe = box->firstIndex() + 8;
    const QRectF before = t.rectOf(ValueKey(QString::number(probe)));
    // A pump without scrolling must leave the probe where it was.
    t.pump();
    QCOMPARE(t.rectOf(ValueKey(QString::number(probe))), before);
    // Items follow each other without gaps.
    QCOMPARE(t.rectOf(ValueKey(QString::number(probe + 1))).top(), before.bottom());
    // The probe has its own measured extent and not the estimated average.
    QCOMPARE(before.height(), varying(probe));

    // Scrolling back towards the start moves what is on screen by exactly the scroll, also when
    // the estimate is corrected on the way (the offset absorbs the correction).
    int steps = 0;
    // The steps cap ends the loop if the offset never reaches 0.
    while (controller->offset() > 0 && steps < 100000) {
        RenderBox* shown = nullptr;
        int shownIndex = -1;
        // Finds the first built item that lies wholly within 0..300, to track it across the
        // scroll.
        for (int i = box->firstIndex(); i <= box->lastIndex(); ++i) {
            const QRectF r = t.rectOf(ValueKey(QString::number(i)));
            if (r.top() >= 0 && r.bottom() <= 300) {
                shown = box->itemBox(i);
                shownIndex = i;
                break;
            }
        }
        // An item that fits wholly on screen must always exist, since no extent exceeds 60 in the
        // 300-high view.
        QVERIFY(shown);
        const double top = t.rectOf(ValueKey(QString::number(shownIndex))).top();
        const double from = controller->offset();
        // Scrolls 200 towards the start.
        controller->position()->pointerScroll(-200);
        t.pump();
        // moved is read from the offset rather than assumed to be 200, because the scroll stops
        // short at 0.
        const double moved = from - controller->offset();
        // The tracked item may have left the built range; it is compared only if it still exists.
        if (t.findByKey(ValueKey(QString::number(shownIndex))))
            QCOMPARE(t.rectOf(ValueKey(QString::number(shownIndex))).top(), top + moved);
        ++steps;
    }
    QCOMPARE(controller->offset(), 0.0);
    // At the start, item 0 is at the top and item 1 follows at varying(0) = 20.
    QCOMPARE(t.rectOf(ValueKey("0")).top(), 0.0);
    QCOMPARE(t.rectOf(ValueKey("1")).top(), varying(0));
    // The long scroll back left fewer than 40 items alive.
    QVERIFY(census.built - census.disposed < 40);
}

void TestLazyLists::prototypeAndFixedExtents() {
    Census census;  // outlives the tester, whose items report to it when they go
    testing::WidgetTester t(QSize(400, 300));
    // Items ask for 50 but the prototype is 30: every item takes 30.
    t.pumpWidget(
        make<ListView>({.itemCount = 100,
                        .itemBuilder = [&](BuildContext&, int i) { return make<Item>(i, &census, 50.0); },
                        .prototypeItem = make<SizedBox>({.height = 30})}));
    // Item 4 is at 4 x 30 = 120 and is 30 high, although it asks for 50.
    QCOMPARE(t.rectOf(ValueKey("4")), QRectF(0, 120, 400, 30));
    auto* box = t.renderBoxOfType<RenderLazyViewport>();
    // 550 / 30 = 18 in integer division, so the built range uses the prototype's 30 and not the
    // items' 50.
    QCOMPARE(box->lastIndex(), (300 + 250) / 30);
    // 100 x 30.
    QCOMPARE(box->contentExtent(), 3000.0);
}

void TestLazyLists::separatorsGoBetweenItems() {
    testing::WidgetTester t(QSize(400, 300));
    int separators = 0;
    t.pumpWidget(make<ListView>(
        {.itemCount = 4,
         .itemBuilder =
             [](BuildContext&, int i) {
                 return make<SizedBox>({.key = ValueKey(QString("item %1").arg(i)), .height = 40});
             },
         .separatorBuilder =
             [&](BuildContext&, int i) {
                 // Counts builder calls, so each separator built again would be counted again.
                 ++separators;
                 return make<SizedBox>({.key = ValueKey(QString("sep %1").arg(i)), .height = 2});
             }}));
    // Four items need only three separators, each built once.
    QCOMPARE(separators, 3);
    QCOMPARE(t.rectOf(ValueKey("item 0")).top(), 0.0);
    // sep 0 follows item 0 at 40. Each item with its separator takes 42, so item 3 is at 3 x 42 =
    // 126.
    QCOMPARE(t.rectOf(ValueKey("sep 0")).top(), 40.0);
    QCOMPARE(t.rectOf(ValueKey("item 1")).top(), 42.0);
    QCOMPARE(t.rectOf(ValueKey("item 3")).top(), 126.0);
    // No separator follows the last item.
    QVERIFY(!t.findByKey(ValueKey("sep 3")));
}

void TestLazyLists::gridsPlaceTilesInRows_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("maxExtent");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRectF>("tile5");
    QTest::addColumn<int>("lastBuilt");
    // 400 wide, spacing 10 across and 20 along.
    // Three across: (400 - 20) / 3 wide; square tiles.
    const double w3 = 380.0 / 3;
    // Tile 5 is row 1, column 2. lastBuilt counts the rows that the 550 range touches, int(550 /
    // pitch + 1), times tiles per row, minus one. A pitch of w3 + 20 ≈ 146.7 gives 4 rows and
    // index 11; the 90-wide row's pitch of 36 + 20 = 56 gives 10 rows and index 49.
    QTest::newRow("three per row") << false << 3 << 0.0 << 1.0 << QRectF(2 * (w3 + 10), w3 + 20, w3, w3)
                                   << 3 * int((300 + 250) / (w3 + 20) + 1) - 1;
    // At most 90 wide: five fit ((400 - 40) / 5 = 72); tiles twice as wide as high.
    QTest::newRow("at most 90 wide") << false << 0 << 90.0 << 2.0 << QRectF(0, 36 + 20, 72, 36)
                                     << 5 * int((300 + 250) / (36 + 20) + 1) - 1;
    // Sideways: three per column of (300 - 20) / 3; columns 20 apart.
    const double h3 = 280.0 / 3;
    // Sideways, the main axis is horizontal, so tile 5 is column 1, slot 2. The range is 400 + 250
    // wide, and 650 / (h3 + 20) ≈ 5.7 gives 6 columns and last index 17.
    QTest::newRow("three per column, sideways")
        << true << 3 << 0.0 << 1.0 << QRectF(h3 + 20, 2 * (h3 + 10), h3, h3)
        << 3 * int((400 + 250) / (h3 + 20) + 1) - 1;
}

void TestLazyLists::gridsPlaceTilesInRows() {
    QFETCH(bool, horizontal);
    QFETCH(int, count);
    QFETCH(double, maxExtent);
    QFETCH(double, ratio);
    QFETCH(QRectF, tile5);
    QFETCH(int, lastBuilt);
    testing::WidgetTester t(QSize(400, 300));
    t.pumpWidget(make<GridView>({.axis = horizontal ? Axis::horizontal : Axis::vertical,
                                 .crossAxisCount = count,
                                 .maxCrossAxisExtent = maxExtent,
                                 .mainAxisSpacing = 20,
                                 .crossAxisSpacing = 10,
                                 .childAspectRatio = ratio,
                                 .itemCount = 500,
                                 .itemBuilder = [](BuildContext&, int i) {
                                     return make<ColoredBox>(
                                         {.key = ValueKey(QString::number(i)), .color = Qt::gray});
                                 }}));
    const QRectF r = t.rectOf(ValueKey("5"));
    // Each field is compared within 1e-6 because thirds are not exact, and the actual rect is
    // printed on failure.
    QVERIFY2(std::abs(r.x() - tile5.x()) < 1e-6 && std::abs(r.y() - tile5.y()) < 1e-6 &&
                 std::abs(r.width() - tile5.width()) < 1e-6 && std::abs(r.height() - tile5.height()) < 1e-6,
             qPrintable(QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    QCOMPARE(t.renderBoxOfType<RenderLazyViewport>()->lastIndex(), lastBuilt);
}

void TestLazyLists::axesReverseAndPadding_data() {
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QRectF>("item2");      // at offset 0
    QTest::addColumn<QRectF>("item2At60");  // at offset 60
    // 400 x 300, items of 50, padding 10 all round.
    QTest::newRow("down") << false << false << QRectF(10, 110, 380, 50) << QRectF(10, 50, 380, 50);
    // Up: item 0 ends at 300 - 10 = 290, so item 2 spans 140..190, and an offset of 60 pushes it
    // down to 200.
    QTest::newRow("up") << false << true << QRectF(10, 140, 380, 50) << QRectF(10, 200, 380, 50);
    QTest::newRow("right") << true << false << QRectF(110, 10, 50, 280) << QRectF(50, 10, 50, 280);
    // Left mirrors right across 400: 400 - 10 - 150 = 240, then 300 at offset 60.
    QTest::newRow("left") << true << true << QRectF(240, 10, 50, 280) << QRectF(300, 10, 50, 280);
}

void TestLazyLists::axesReverseAndPadding() {
    QFETCH(bool, horizontal);
    QFETCH(bool, reverse);
    QFETCH(QRectF, item2);
    QFETCH(QRectF, item2At60);
    Census census;  // outlives the tester, whose items report to it when they go
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    const Axis axis = horizontal ? Axis::horizontal : Axis::vertical;
    t.pumpWidget(make<ListView>(
        {.axis = axis,
         .reverse = reverse,
         .controller = controller,
         .padding = EdgeInsets::all(10),
         .itemCount = 50,
         .itemBuilder = [&](BuildContext&, int i) { return make<Item>(i, &census, 50.0, axis); }}));
    QCOMPARE(t.rectOf(ValueKey("2")), item2);
    // 50 items of 50 plus 20 of padding, minus the viewport along the axis: 2520 - 300 or 2520 -
    // 400.
    QCOMPARE(controller->position()->maxScrollExtent(), 50 * 50.0 + 20 - (horizontal ? 400 : 300));
    controller->jumpTo(60);
    t.pump();
    QCOMPARE(t.rectOf(ValueKey("2")), item2At60);
}

void TestLazyLists::shrinkWrapUnderUnboundedHeight() {
    testing::WidgetTester t(QSize(400, 300));
    // The Column gives the list an unbounded height.
    auto list = [](bool shrinkWrap) {
        return make<Column>(
            {.children = {make<ListView>({.itemCount = 3,
                                          .itemBuilder =
                                              [](BuildContext&, int i) {
                                                  return make<SizedBox>(
                                                      {.key = ValueKey(QString::number(i)), .height = 40});
                                              },
                                          .shrinkWrap = shrinkWrap}),
                          make<SizedBox>({.key = ValueKey("after"), .height = 10})}});
    };
    t.pumpWidget(list(true));
    // The shrink-wrapped list takes only its 3 x 40 = 120, so "after" follows at 120.
    QCOMPARE(t.rectOf(ValueKey("after")).top(), 120.0);
    QCOMPARE(t.rectOf(ValueKey("2")).top(), 80.0);
    QVERIFY(t.errorMessages().isEmpty());
    t.pumpWidget(list(false));
    // Without shrinkWrap the list reports an error naming the unbounded height.
    QVERIFY(t.errorMessages().join(" ").contains("unbounded height"));
}

void TestLazyLists::newBuilderRebuildsBuiltItems() {
    testing::WidgetTester t(QSize(400, 300));
    auto list = [](int count, int height) {
        // height is captured by value, so each call yields a builder with its own height.
        return make<ListView>({.itemCount = count, .itemBuilder = [height](BuildContext&, int i) {
                                   return make<SizedBox>(
                                       {.key = ValueKey(QString::number(i)), .height = double(height)});
                               }});
    };
    t.pumpWidget(list(100, 40));
    QCOMPARE(t.rectOf(ValueKey("3")).top(), 120.0);
    t.pumpWidget(list(100, 60));
    // The already-built item 3 now uses the new builder: 3 x 60 = 180.
    QCOMPARE(t.rectOf(ValueKey("3")).top(), 180.0);
    // Fewer items: those past the end go.
    t.pumpWidget(list(2, 60));
    // With two items, index 3 and everything after it are removed.
    QVERIFY(!t.findByKey(ValueKey("3")));
    QCOMPARE(t.renderBoxOfType<RenderLazyViewport>()->lastIndex(), 1);
}

void TestLazyLists::nestedListsEachTakeTheirOwnAxis() {
    testing::WidgetTester t(QSize(400, 300));
    auto outer = std::make_shared<ScrollController>();
    auto inner = std::make_shared<ScrollController>();
    // Row 1 of the vertical list is a horizontal list of 100 wide boxes.
    t.pumpWidget(make<ListView>(
        {.controller = outer, .itemCount = 50, .itemBuilder = [&](BuildContext&, int i) -> WidgetPtr {
             // Item 1 spans y 100..200 in the outer list and holds the horizontal list.
             if (i != 1)
                 return make<ColoredBox>({.color = Qt::gray, .child = make<SizedBox>({.height = 100})});
             return make<SizedBox>(
                 {.height = 100,
                  .child = make<ListView>(
                      {.axis = Axis::horizontal,
                       .controller = inner,
                       .itemCount = 50,
                       .itemBuilder = [](BuildContext&,
                                         int) { return make<ColoredBox>({.color = Qt::blue}); },
                       .itemExtent = 100.0})});
         }}));
    // Presses, moves in four steps 16 ms apart, then pumps 500 ms before releasing.
    auto slowDrag = [&](QPointF from, QPointF to) {
        t.mouseDown(from);
        for (int i = 1; i <= 4; ++i) {
            t.pump(16);
            t.mouseMove(from + (to - from) * (i / 4.0));
        }
        t.pump(500);
        t.mouseUp(to);
        t.pump();
    };
    // At y 150 the drag starts over the inner list and moves 200 to the left.
    slowDrag({300, 150}, {100, 150});  // sideways over the inner list
    // The inner list takes the horizontal drag; the bound of 140 is below the 200 dragged.
    QVERIFY(inner->offset() >= 140);
    QCOMPARE(outer->offset(), 0.0);
    const double innerOffset = inner->offset();
    // y 190 is still inside item 1, yet the vertical drag goes to the outer list.
    slowDrag({200, 190}, {200, 90});  // up over the inner list: the outer one scrolls
    QVERIFY(outer->offset() > 50);
    QCOMPARE(inner->offset(), innerOffset);
}

void TestLazyLists::flingBuildsAsItGoesAndStopsAtTheEnd() {
    Census census;
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    t.pumpWidget(
        make<ListView>({.controller = controller, .itemCount = 60, .itemBuilder = [&](BuildContext&, int i) {
                            return make<Item>(i, &census, varying(i));
                        }}));
    auto* box = t.renderBoxOfType<RenderLazyViewport>();
    size_t aliveMax = 0;
    // Up to six flicks, stopping once the offset reaches the end.
    for (int flick = 0; flick < 6 && controller->offset() < controller->position()->maxScrollExtent();
         ++flick) {
        t.drag({200, 280}, {200, 80}, 4, 8);
        // Pumps 16 ms frames while the position is scrolling, with at most 300 frames per flick.
        for (int i = 0; i < 300 && controller->position()->isScrolling(); ++i) {
            t.pump(16);
            aliveMax = std::max(aliveMax, census.alive.size());
            // Items follow each other without gaps while they fly past.
            for (int k = box->firstIndex(); k < box->lastIndex(); ++k)
                QCOMPARE(t.rectOf(ValueKey(QString::number(k + 1))).top(),
                         t.rectOf(ValueKey(QString::number(k))).bottom());
        }
    }
    // 60 items of 40 on average: 2400 of content, exact once the last one was built.
    QCOMPARE(controller->position()->maxScrollExtent(), 60 * 40.0 - 300);
    // The flinging ended exactly at the end of the content.
    QCOMPARE(controller->offset(), controller->position()->maxScrollExtent());
    // The last item's bottom meets the viewport's bottom at 300.
    QCOMPARE(t.rectOf(ValueKey("59")).bottom(), 300.0);
    // The viewport plus 250 on each side is 800; divided by the smallest extent of 20 that gives
    // 40 items, with 2 to spare.
    QVERIFY2(aliveMax <= (300 + 2 * 250) / 20 + 2, qPrintable(QString::number(aliveMax)));
}

void TestLazyLists::focusMovingInsideScrollsItIntoView() {
    testing::WidgetTester t(QSize(400, 300));
    auto controller = std::make_shared<ScrollController>();
    // The test holds one FocusNode per index, so focus can be requested on any item the list has
    // built.
    std::vector<std::shared_ptr<FocusNode>> nodes;
    for (int i = 0; i < 40; ++i) nodes.push_back(std::make_shared<FocusNode>());
    t.pumpWidget(make<ListView>(
        {.controller = controller,
         .itemCount = 40,
         .itemBuilder =
             [&](BuildContext&, int i) {
                 return make<Focus>(
                     {.focusNode = nodes[i],
                      .child = make<SizedBox>({.key = ValueKey(QString::number(i)), .height = 50})});
             },
         .itemExtent = 50.0}));
    nodes[0]->requestFocus();
    t.pump();
    // Tab to item 6 (300 .. 350): the list scrolls just enough to show it at the bottom.
    for (int i = 0; i < 6; ++i) t.sendKeyEvent(Qt::Key_Tab);
    t.pump();
    QVERIFY(nodes[6]->hasPrimaryFocus());
    // Item 6 spans 300..350, so scrolling 350 - 300 = 50 shows its bottom at 300.
    QCOMPARE(controller->offset(), 50.0);
    QCOMPARE(t.rectOf(ValueKey("6")).bottom(), 300.0);
    // Items already shown do not scroll; going back up shows the focused one at the top.
    t.sendKeyEvent(Qt::Key_Backtab, Qt::ShiftModifier);
    t.pump();
    // Item 5 spans 250..300 and is already shown at 200..250, so focusing it does not scroll.
    QCOMPARE(controller->offset(), 50.0);
    QVERIFY(nodes[5]->hasPrimaryFocus());
    // At 400 the viewport covers 400..700, and built items reach up to 150.
    controller->jumpTo(400);
    t.pump();
    nodes[4]->requestFocus();  // built in the cache extent above the viewport
    t.pump();
    // Item 4 spans 200..250 and is scrolled to the top, which sets the offset to 200.
    QCOMPARE(controller->offset(), 200.0);
}

KIVO_TEST_MAIN(TestLazyLists)
#include "tst_lazy_lists.moc"
