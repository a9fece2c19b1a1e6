/*
 * Qt test cases that build pages of lazy list and grid view controls from JSON records and check
 * them through a shell harness. Each test builds a control map with helpers such as pageWithView,
 * record, text and box, starts a ShellHarness on it, then measures rectangles, pixels or control
 * build counts through its tester. The data-driven cases pair a _data slot, which declares columns
 * and rows, with a body slot of the same name that reads each row with QFETCH.
 */
#include "kivo/controls/create_control.h"
#include "kivo/controls/support/scroll_fixtures.h"
#include "kivo/support/shell_harness.h"
#include "support/test_main.h"
#include "ui/animation/curves.h"
#include "ui/material/scrollbar.h"
#include "ui/widgets/scroll/scrollable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;

class TestLazyListControls : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void listBuildsOnlyWhatIsVisible_data();
    void listBuildsOnlyWhatIsVisible();
    void listShrinkWrapsOnlyUnderAnUnboundedAxis();
    void listShowsItsVisibleChildrenOnly();
    void listPlacesItemsBySpacingExtentOrPrototype_data();
    void listPlacesItemsBySpacingExtentOrPrototype();
    void listDividerIsDrawnInTheGap();
    void gridTilesByRunsOrMaxExtent_data();
    void gridTilesByRunsOrMaxExtent();
};

void TestLazyListControls::listBuildsOnlyWhatIsVisible_data() {
    QTest::addColumn<QString>("type");
    QTest::newRow("list") << "listview";
    QTest::newRow("grid") << "gridview";
}

// Starts a view of 100000 text items, each 40 high, in a 300-high view and counts builds as the
// rise in controlBuildCount. Fewer than 100 built at start, and fewer than 200 after jumping to
// the end, shows that only items near the viewport are built, not the ones skipped over.
void TestLazyListControls::listBuildsOnlyWhatIsVisible() {
    QFETCH(QString, type);
    constexpr int kItems = 100000;
    // One record serves both rows, so runscount is set for the list as well as the grid.
    QJsonObject controls =
        pageWithView({record("s", "view", type, {}, {{"height", "300"}, {"runscount", "4"}})});
    QJsonArray children;
    for (int i = 0; i < kItems; ++i) {
        const QString id = QStringLiteral("t%1").arg(i);
        children.append(id);
        controls.insert(id, text(id, "s", QStringLiteral("item %1").arg(i), {{"height", "40"}}));
    }
    // toObject returns a copy, so the child id array is put into that copy and the copy is written
    // back under "s".
    QJsonObject list = controls.value(u"s").toObject();
    list.insert(QStringLiteral("c"), children);
    controls.insert(QStringLiteral("s"), list);

    ShellHarness h;
    // Taken before start, so builds from earlier tests do not count.
    const quint64 before = controls::controlBuildCount();
    h.start(controls);
    QVERIFY(h.tester().findByText(QStringLiteral("item 0")));
    const quint64 built = controls::controlBuildCount() - before;
    // The viewport (300) and the cache extent (250) hold a few dozen at most.
    QVERIFY2(built < 100, qPrintable(QString::number(built)));
    // An item far past the viewport must not exist.
    QVERIFY(!h.tester().findByText(QStringLiteral("item 5000")));

    // Jumping to maxScrollExtent must bring in item 99999 and drop item 0.
    positionOf(h).jumpTo(positionOf(h).maxScrollExtent());
    h.settle();
    QVERIFY(h.tester().findByText(QStringLiteral("item %1").arg(kItems - 1)));
    QVERIFY(!h.tester().findByText(QStringLiteral("item 0")));
    // The count is cumulative since before, so it covers the start and the scroll together.
    QVERIFY(controls::controlBuildCount() - before < 200);
}

// A list inside a column has no height limit and shrinks to its three 20-high items (60). The list
// given height 300 keeps 300 even though it holds one 20-high item.
void TestLazyListControls::listShrinkWrapsOnlyUnderAnUnboundedAxis() {
    ShellHarness h;
    QList<QJsonObject> content{record("col", "view", "column", {"free"}),
                               record("free", "col", "listview", {"a", "b", "c"}),
                               record("bounded", "view", "listview", {"d"}, {{"height", "300"}})};
    for (const char* id : {"a", "b", "c"}) content.append(box(id, "free", 100, 20));
    content.append(box("d", "bounded", 100, 20));
    h.start(pageWithView(content));
    // In a column the list's height is unbounded: it takes its items' 60.
    QCOMPARE(h.tester().rectOf(ui::ValueKey("free")).height(), 60.0);
    QCOMPARE(h.tester().rectOf(ui::ValueKey("bounded")).height(), 300.0);
}

// An item with visible set to false takes no slot: "three" starts where "one" ends.
void TestLazyListControls::listShowsItsVisibleChildrenOnly() {
    ShellHarness h;
    h.start(pageWithView({record("s", "view", "listview", {"a", "b", "c"}, {{"height", "300"}}),
                          text("a", "s", "one"), text("b", "s", "two", {{"visible", "false"}}),
                          text("c", "s", "three")}));
    QVERIFY(h.tester().findByText(QStringLiteral("one")));
    QVERIFY(!h.tester().findByText(QStringLiteral("two")));
    // "three" is the second item, right below the first.
    QCOMPARE(h.tester().rectOf(ui::ValueKey("c")).top(), h.tester().rectOf(ui::ValueKey("a")).bottom());
}

// Rows give the attributes and the expected top, height and left of the second item. Plain: 10 +
// 45 = 55. Spacing 8: 63, and a divider does not move it. Item extent 70: 10 + 70 = 80, with a
// height of 70. Prototype: every item takes the first item's 45. With spacing 5 the prototype is
// ignored: 10 + 45 + 5 = 60. Padding: 10 + 3 + 45 = 58 top and 10 + 7 = 17 left. Horizontal: 10 +
// 100 + 4 = 114 left, with the item filling the 300 cross axis.
void TestLazyListControls::listPlacesItemsBySpacingExtentOrPrototype_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<double>("secondTop");
    QTest::addColumn<double>("secondHeight");
    QTest::addColumn<double>("secondLeft");
    // Items 30 high (the first 45); the list at (10, 10).
    QTest::newRow("plain") << QJsonObject{} << 55.0 << 30.0 << 10.0;
    QTest::newRow("spacing") << QJsonObject{{"spacing", "8"}} << 63.0 << 30.0 << 10.0;
    QTest::newRow("spacing with a divider")
        << QJsonObject{{"spacing", "8"}, {"dividerthickness", "2"}} << 63.0 << 30.0 << 10.0;
    QTest::newRow("item extent") << QJsonObject{{"itemextent", "70"}} << 80.0 << 70.0 << 10.0;
    QTest::newRow("prototype: the first item's extent")
        << QJsonObject{{"firstitemprototype", "true"}} << 55.0 << 45.0 << 10.0;
    QTest::newRow("prototype is not used with spacing")
        << QJsonObject{{"firstitemprototype", "true"}, {"spacing", "5"}} << 60.0 << 30.0 << 10.0;
    QTest::newRow("padding") << QJsonObject{{"padding", json({{"l", 7}, {"t", 3}})}} << 58.0 << 30.0 << 17.0;
    QTest::newRow("horizontal") << QJsonObject{{"horizontal", "true"}, {"spacing", "4"}} << 10.0 << 300.0
                                << 10.0 + 100 + 4;
}

void TestLazyListControls::listPlacesItemsBySpacingExtentOrPrototype() {
    QFETCH(QJsonObject, attrs);
    QFETCH(double, secondTop);
    QFETCH(double, secondHeight);
    QFETCH(double, secondLeft);
    // The data rows never set height or width, so these inserts only add keys.
    attrs.insert(QStringLiteral("height"), "300");
    attrs.insert(QStringLiteral("width"), "400");
    ShellHarness h;
    h.start(pageWithView({record("s", "view", "listview", {"a", "b", "c"}, attrs), box("a", "s", 100, 45),
                          box("b", "s", 100, 30), box("c", "s", 100, 30)}));
    const QRectF second = h.tester().rectOf(ui::ValueKey("b"));
    QCOMPARE(second.top(), secondTop);
    QCOMPARE(second.height(), secondHeight);
    QCOMPARE(second.left(), secondLeft);
}

// The first list's gap runs from y 40 to 50, so a 4-high line centred in it covers 43 to 47. y 45
// is on the line, while y 41 is in the gap but off the line and stays white.
void TestLazyListControls::listDividerIsDrawnInTheGap() {
    ShellHarness h;
    h.start(pageWithView({record("s", "view", "listview", {"a", "b"},
                                 {{"height", "300"}, {"spacing", "10"}, {"dividerthickness", "4"}}),
                          box("a", "s", 100, 30), box("b", "s", 100, 30),
                          record("p", "view", "listview", {"c", "d"}, {{"height", "100"}, {"spacing", "10"}}),
                          box("c", "p", 100, 30), box("d", "p", 100, 30)},
                         {}, {{"bgcolor", "#ffffff"}}));
    // The gap of the first list is 10 high with a 4-high line in its middle, across the list.
    QVERIFY(h.tester().pixel(QPointF(300, 10 + 30 + 5)) != QColor(Qt::white));
    QCOMPARE(h.tester().pixel(QPointF(300, 10 + 30 + 1)), QColor(Qt::white));
    // Without a thickness the gap stays empty.
    const double gapY = h.tester().rectOf(ui::ValueKey("c")).bottom() + 5;
    QCOMPARE(h.tester().pixel(QPointF(50, gapY)), QColor(Qt::white));
}

// The grid is 320 wide and 400 high. Default, one run with spacing 0: tiles are 320 square, so b
// is at y 330 and d at y 970. Three runs: the 100-wide tiles at 120 imply a default 10 between
// runs and rows, since (320 - 20) / 3 = 100. Aspect ratio 2: width 320/3 and height half of that,
// spacing 4 between rows, with runs touching. Max extent 150: two runs would be 155 wide, so three
// of 100 are used.
void TestLazyListControls::gridTilesByRunsOrMaxExtent_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QRectF>("second");
    QTest::addColumn<QRectF>("fourth");
    // The grid is 320 wide at (10, 10).
    QTest::newRow("one run by default")
        << QJsonObject{{"spacing", "0"}} << QRectF(10, 330, 320, 320) << QRectF(10, 970, 320, 320);
    QTest::newRow("three runs") << QJsonObject{{"runscount", "3"}} << QRectF(120, 10, 100, 100)
                                << QRectF(10, 120, 100, 100);
    QTest::newRow("aspect ratio and spacings")
        << QJsonObject{{"runscount", "3"}, {"spacing", "4"}, {"runspacing", "0"}, {"childaspectratio", "2"}}
        << QRectF(10 + 320.0 / 3, 10, 320.0 / 3, 320.0 / 6)
        << QRectF(10, 10 + 320.0 / 6 + 4, 320.0 / 3, 320.0 / 6);
    QTest::newRow("max extent: as many as fit") << QJsonObject{{"maxextent", "150"}, {"runspacing", "10"}}
                                                << QRectF(120, 10, 100, 100) << QRectF(10, 120, 100, 100);
}

void TestLazyListControls::gridTilesByRunsOrMaxExtent() {
    QFETCH(QJsonObject, attrs);
    QFETCH(QRectF, second);
    QFETCH(QRectF, fourth);
    attrs.insert(QStringLiteral("width"), "320");
    attrs.insert(QStringLiteral("height"), "400");
    QList<QJsonObject> content{record("g", "view", "gridview", {"a", "b", "c", "d"}, attrs)};
    for (const char* id : {"a", "b", "c", "d"})
        content.append(record(id, "g", "container", {}, {{"bgcolor", "#00ff00"}}));
    ShellHarness h;
    h.start(pageWithView(content));
    // The tolerance absorbs the inexact thirds of 320.
    auto near = [](const QRectF& a, const QRectF& b) {
        return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01 &&
               qAbs(a.width() - b.width()) < 0.01 && qAbs(a.height() - b.height()) < 0.01;
    };
    const QRectF b = h.tester().rectOf(ui::ValueKey("b"));
    QVERIFY2(near(b, second),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
    // In the default row d is at y 970, below the 400-high grid, so only b is checked there.
    if (fourth.top() < 400) {
        const QRectF d = h.tester().rectOf(ui::ValueKey("d"));
        QVERIFY2(
            near(d, fourth),
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(d.x()).arg(d.y()).arg(d.width()).arg(d.height())));
    }
}

KIVO_TEST_MAIN(TestLazyListControls)
#include "tst_lazy_list_controls.moc"
