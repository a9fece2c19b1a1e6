#include "kivo/controls/create_control.h"
#include "kivo/support/shell_harness.h"
#include "ui/animation/curves.h"
#include "ui/material/scrollbar.h"
#include "ui/widgets/scroll/scrollable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;

namespace {

QString json(const QJsonObject& o) {
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QJsonObject jsonOf(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QJsonObject box(const QString& id, const QString& parent, double w, double h, QJsonObject attrs = {}) {
    attrs.insert(QStringLiteral("width"), QString::number(w));
    attrs.insert(QStringLiteral("height"), QString::number(h));
    if (!attrs.contains(u"bgcolor")) attrs.insert(QStringLiteral("bgcolor"), QStringLiteral("#ff0000"));
    return record(id, parent, QStringLiteral("container"), {}, attrs);
}

QJsonObject text(const QString& id, const QString& parent, const QString& value, QJsonObject attrs = {}) {
    attrs.insert(QStringLiteral("value"), value);
    return record(id, parent, QStringLiteral("text"), {}, attrs);
}

// A scrolling control `type` ("column", "listview", ...) of `count` boxes 50 high, 200 high itself.
QList<QJsonObject> scroller(const QString& type, int count, QJsonObject attrs = {}, double itemHeight = 50) {
    QList<QJsonObject> content;
    QStringList ids;
    for (int i = 0; i < count; ++i) {
        ids.append(QStringLiteral("i%1").arg(i));
        content.append(box(ids.last(), "s", 100, itemHeight));
    }
    attrs.insert(QStringLiteral("height"), "200");
    content.prepend(record("s", "view", type, ids, attrs));
    return content;
}

ui::ScrollPosition& positionOf(ShellHarness& h) {
    ui::Element* e = h.tester().findElement(
        [](ui::Element* el) { return dynamic_cast<ui::ScrollableState*>(el->stateBase()) != nullptr; });
    Q_ASSERT(e);
    return static_cast<ui::ScrollableState*>(e->stateBase())->position();
}

QString scrollTo(const QJsonObject& params) {
    return json({{"n", "scroll_to"}, {"p", params}});
}

}  // namespace

class TestScrollControls : public QObject {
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
    void scrollModeChoosesTheScrollbar_data();
    void scrollModeChoosesTheScrollbar();
    void scrollCommandMovesThePosition_data();
    void scrollCommandMovesThePosition();
    void scrollCommandAnimatesAlongItsCurve();
    void scrollCommandIsCarriedOutOnceAndCleared();
    void scrollCommandByKeyRevealsTheControl();
    void scrollMethodCallMovesThePosition();
    void autoScrollRunsToTheEnd();
    void viewScrollsAndReports();
    void notificationsCarryTheirKindsData();
    void notificationsAreThrottledPerKind();
};

void TestScrollControls::listBuildsOnlyWhatIsVisible_data() {
    QTest::addColumn<QString>("type");
    QTest::newRow("list") << "listview";
    QTest::newRow("grid") << "gridview";
}

void TestScrollControls::listBuildsOnlyWhatIsVisible() {
    QFETCH(QString, type);
    constexpr int kItems = 100000;
    QJsonObject controls =
        pageWithView({record("s", "view", type, {}, {{"height", "300"}, {"runscount", "4"}})});
    QJsonArray children;
    for (int i = 0; i < kItems; ++i) {
        const QString id = QStringLiteral("t%1").arg(i);
        children.append(id);
        controls.insert(id, text(id, "s", QStringLiteral("item %1").arg(i), {{"height", "40"}}));
    }
    QJsonObject list = controls.value(u"s").toObject();
    list.insert(QStringLiteral("c"), children);
    controls.insert(QStringLiteral("s"), list);

    ShellHarness h;
    const quint64 before = controls::controlBuildCount();
    h.start(controls);
    QVERIFY(h.tester().findByText(QStringLiteral("item 0")));
    const quint64 built = controls::controlBuildCount() - before;
    // The viewport (300) and the cache extent (250) hold a few dozen at most.
    QVERIFY2(built < 100, qPrintable(QString::number(built)));
    QVERIFY(!h.tester().findByText(QStringLiteral("item 5000")));

    positionOf(h).jumpTo(positionOf(h).maxScrollExtent());
    h.settle();
    QVERIFY(h.tester().findByText(QStringLiteral("item %1").arg(kItems - 1)));
    QVERIFY(!h.tester().findByText(QStringLiteral("item 0")));
    QVERIFY(controls::controlBuildCount() - before < 200);
}

void TestScrollControls::listShrinkWrapsOnlyUnderAnUnboundedAxis() {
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

void TestScrollControls::listShowsItsVisibleChildrenOnly() {
    ShellHarness h;
    h.start(pageWithView({record("s", "view", "listview", {"a", "b", "c"}, {{"height", "300"}}),
                          text("a", "s", "one"), text("b", "s", "two", {{"visible", "false"}}),
                          text("c", "s", "three")}));
    QVERIFY(h.tester().findByText(QStringLiteral("one")));
    QVERIFY(!h.tester().findByText(QStringLiteral("two")));
    // "three" is the second item, right below the first.
    QCOMPARE(h.tester().rectOf(ui::ValueKey("c")).top(), h.tester().rectOf(ui::ValueKey("a")).bottom());
}

void TestScrollControls::listPlacesItemsBySpacingExtentOrPrototype_data() {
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

void TestScrollControls::listPlacesItemsBySpacingExtentOrPrototype() {
    QFETCH(QJsonObject, attrs);
    QFETCH(double, secondTop);
    QFETCH(double, secondHeight);
    QFETCH(double, secondLeft);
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

void TestScrollControls::listDividerIsDrawnInTheGap() {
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

void TestScrollControls::gridTilesByRunsOrMaxExtent_data() {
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

void TestScrollControls::gridTilesByRunsOrMaxExtent() {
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
    auto near = [](const QRectF& a, const QRectF& b) {
        return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01 &&
               qAbs(a.width() - b.width()) < 0.01 && qAbs(a.height() - b.height()) < 0.01;
    };
    const QRectF b = h.tester().rectOf(ui::ValueKey("b"));
    QVERIFY2(near(b, second),
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
    if (fourth.top() < 400) {
        const QRectF d = h.tester().rectOf(ui::ValueKey("d"));
        QVERIFY2(
            near(d, fourth),
            qPrintable(QStringLiteral("%1,%2 %3x%4").arg(d.x()).arg(d.y()).arg(d.width()).arg(d.height())));
    }
}

void TestScrollControls::scrollModeChoosesTheScrollbar_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("hasBar");
    QTest::addColumn<ui::ScrollbarVisibility>("visibility");
    QTest::addColumn<double>("thickness");  // -1: the toolkit's default
    QTest::addColumn<bool>("trackHidden");
    using V = ui::ScrollbarVisibility;
    QTest::newRow("none: no scrolling") << "none"
                                        << "linux" << false << V::whileScrolling << -1.0 << false;
    QTest::newRow("auto") << "auto"
                          << "linux" << true << V::whileScrolling << -1.0 << false;
    QTest::newRow("always") << "always"
                            << "linux" << true << V::always << -1.0 << false;
    QTest::newRow("adaptive on a desktop") << "adaptive"
                                           << "windows" << true << V::always << -1.0 << false;
    QTest::newRow("adaptive on iOS") << "adaptive"
                                     << "ios" << true << V::whileScrolling << 4.0 << false;
    QTest::newRow("always on Android") << "always"
                                       << "android" << true << V::always << 4.0 << false;
    QTest::newRow("hidden") << "hidden"
                            << "linux" << true << V::whileScrolling << 0.0 << true;
}

void TestScrollControls::scrollModeChoosesTheScrollbar() {
    QFETCH(QString, mode);
    QFETCH(QString, platform);
    QFETCH(bool, hasBar);
    QFETCH(ui::ScrollbarVisibility, visibility);
    QFETCH(double, thickness);
    QFETCH(bool, trackHidden);
    ShellHarness h;
    h.start(pageWithView(scroller("column", 10, {{"scroll", mode}}), {{"platform", platform}}));
    ui::Element* e = h.tester().findByType<ui::material::Scrollbar>();
    QCOMPARE(e != nullptr, hasBar);
    QCOMPARE(h.tester().findByType<ui::Scrollable>() != nullptr, hasBar);
    if (!e) return;
    const auto& bar = static_cast<const ui::material::Scrollbar&>(e->widget()).args;
    QCOMPARE(bar.visibility, visibility);
    QCOMPARE(bar.thickness.value_or(-1.0), thickness);
    QCOMPARE(bar.trackVisible == false, trackHidden);
}

void TestScrollControls::scrollCommandMovesThePosition_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonObject>("params");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("expected");
    // 20 boxes of 50 with spacing 10 in a column: 1190 of content, 990 to scroll. A list has no spacing:
    // 1000 of content, 800 to scroll.
    QTest::newRow("offset") << "column" << QJsonObject{{"offset", 300}} << 0.0 << 300.0;
    QTest::newRow("offset as text") << "column" << QJsonObject{{"offset", "120.5"}} << 0.0 << 120.5;
    QTest::newRow("offset -1 is the very end") << "column" << QJsonObject{{"offset", -1}} << 0.0 << 990.0;
    QTest::newRow("negative offset counts from the end")
        << "column" << QJsonObject{{"offset", -91}} << 0.0 << 900.0;
    QTest::newRow("delta") << "column" << QJsonObject{{"delta", -50}} << 200.0 << 150.0;
    QTest::newRow("offset wins over delta")
        << "column" << QJsonObject{{"delta", 10}, {"offset", 20}} << 200.0 << 20.0;
    QTest::newRow("beyond the end stops there") << "column" << QJsonObject{{"delta", 5000}} << 0.0 << 990.0;
    QTest::newRow("list offset -1") << "listview" << QJsonObject{{"offset", -1}} << 0.0 << 800.0;
    QTest::newRow("grid delta") << "gridview" << QJsonObject{{"delta", 30}} << 0.0 << 30.0;
    QTest::newRow("unknown key does nothing") << "column" << QJsonObject{{"key", "nobody"}} << 40.0 << 40.0;
}

void TestScrollControls::scrollCommandMovesThePosition() {
    QFETCH(QString, type);
    QFETCH(QJsonObject, params);
    QFETCH(double, start);
    QFETCH(double, expected);
    ShellHarness h;
    h.start(pageWithView(scroller(
        type, 20, {{"scroll", "auto"}, {"maxextent", "1000"}, {"spacing", type == "column" ? "10" : "0"}})));
    positionOf(h).jumpTo(start);
    h.updateProps("s", {{"method", scrollTo(params)}});
    QCOMPARE(positionOf(h).pixels(), expected);
}

void TestScrollControls::scrollCommandAnimatesAlongItsCurve() {
    ShellHarness h;
    h.start(pageWithView(scroller("column", 20, {{"scroll", "auto"}})));
    h.updateProps("s", {{"method", scrollTo({{"offset", -1}, {"duration", 500}})}});
    QCOMPARE(positionOf(h).pixels(), 0.0);
    h.settle(250);
    // Half the time along the ease curve.
    QVERIFY(qAbs(positionOf(h).pixels() - 990 * ui::Curves::ease.transform(0.5)) < 1.0);
    h.settle(260);
    QCOMPARE(positionOf(h).pixels(), 990.0);

    // Another curve, by name.
    h.updateProps("s", {{"method", scrollTo({{"offset", 0}, {"duration", "400"}, {"curve", "easeIn"}})}});
    h.settle(200);
    QVERIFY(qAbs(positionOf(h).pixels() - 990 * (1 - ui::Curves::easeIn.transform(0.5))) < 1.0);
}

void TestScrollControls::scrollCommandIsCarriedOutOnceAndCleared() {
    ShellHarness h;
    h.start(pageWithView(scroller("column", 20, {{"scroll", "auto"}})));
    const QString command = scrollTo({{"offset", 100}});
    h.updateProps("s", {{"method", command}});
    QCOMPARE(positionOf(h).pixels(), 100.0);
    // Cleared in the store and on the server.
    QVERIFY(!h.store().state().controls.value(QStringLiteral("s")).attrString(u"method"));
    bool sentClear = false;
    for (const QJsonObject& m : h.network().sentWithAction(QStringLiteral("updateControlProps"))) {
        for (const QJsonValue& p : m.value(u"payload").toObject().value(u"props").toArray()) {
            const QJsonObject o = p.toObject();
            if (o.value(u"i").toString() == u"s" && o.contains(u"method") &&
                o.value(u"method").toString().isEmpty())
                sentClear = true;
        }
    }
    QVERIFY(sentClear);

    // The same text again is not carried out a second time ...
    positionOf(h).jumpTo(0);
    h.updateProps("s", {{"method", command}});
    QCOMPARE(positionOf(h).pixels(), 0.0);
    // ... until another command came in between.
    h.updateProps("s", {{"method", scrollTo({{"offset", 30}})}});
    QCOMPARE(positionOf(h).pixels(), 30.0);
    h.updateProps("s", {{"method", command}});
    QCOMPARE(positionOf(h).pixels(), 100.0);
    // Names other than scroll_to are ignored.
    h.updateProps("s", {{"method", json({{"n", "jump"}, {"p", QJsonObject{{"offset", 5}}}})}});
    QCOMPARE(positionOf(h).pixels(), 100.0);
}

void TestScrollControls::scrollCommandByKeyRevealsTheControl() {
    QList<QJsonObject> content = scroller("column", 20, {{"scroll", "auto"}});
    // The 15th box carries a global key.
    for (QJsonObject& r : content)
        if (r.value(u"i").toString() == u"i14") r.insert(QStringLiteral("key"), QStringLiteral("target"));
    ShellHarness h;
    h.start(pageWithView(content));
    const double viewportTop = h.tester().rectOf(ui::ValueKey("s")).top();
    h.updateProps("s", {{"method", scrollTo({{"key", "target"}})}});
    QCOMPARE(positionOf(h).pixels(), 14 * 60.0);
    QCOMPARE(h.tester().rectOf(ui::ValueKey("i14")).top(), viewportTop);

    // Animated over a duration.
    h.updateProps("s", {{"method", scrollTo({{"offset", 0}})}});
    h.updateProps("s", {{"method", scrollTo({{"key", "target"}, {"duration", 300}})}});
    QVERIFY(positionOf(h).pixels() < 14 * 60.0);
    h.settle(310);
    QCOMPARE(positionOf(h).pixels(), 14 * 60.0);
}

void TestScrollControls::scrollMethodCallMovesThePosition() {
    ShellHarness h;
    h.start(pageWithView(scroller("listview", 20, {{"scroll", "auto"}})));
    h.deliver(QStringLiteral("invokeMethod"), QJsonObject{{"methodId", "m1"},
                                                          {"methodName", "scroll_to"},
                                                          {"controlId", "s"},
                                                          {"arguments", QJsonObject{{"offset", "-1"}}}});
    QCOMPARE(positionOf(h).pixels(), 800.0);
    h.deliver(QStringLiteral("invokeMethod"),
              QJsonObject{{"methodId", "m2"},
                          {"methodName", "scroll_to"},
                          {"controlId", "s"},
                          {"arguments", QJsonObject{{"delta", "-100"}, {"duration", "200"}}}});
    h.settle(100);
    QVERIFY(positionOf(h).pixels() > 700 && positionOf(h).pixels() < 800);
    h.settle(110);
    QCOMPARE(positionOf(h).pixels(), 700.0);
}

void TestScrollControls::autoScrollRunsToTheEnd() {
    ShellHarness h;
    h.start(pageWithView(scroller("listview", 20, {{"autoscroll", "true"}})));
    h.settle(500);

    QVERIFY(positionOf(h).pixels() > 0 && positionOf(h).pixels() < 800);
    h.settle(510);
    QCOMPARE(positionOf(h).pixels(), 800.0);
    // A later command is not looked at while auto-scrolling.
    h.updateProps("s", {{"method", scrollTo({{"offset", 0}})}});
    h.settle(1010);
    QCOMPARE(positionOf(h).pixels(), 800.0);
}

void TestScrollControls::viewScrollsAndReports() {
    QList<QJsonObject> content;
    for (int i = 0; i < 30; ++i) content.append(box(QStringLiteral("b%1").arg(i), "view", 100, 50));
    ShellHarness h({400, 300});
    h.start(pageWithView(content, {}, {{"scroll", "auto"}, {"onscroll", "true"}}));
    ui::ScrollPosition& p = positionOf(h);
    // 30 boxes of 50 with spacing 10 in 280 (the view's padding is inside the scroll area's bounds).
    QCOMPARE(p.maxScrollExtent(), 30 * 50.0 + 29 * 10 - 280);
    h.updateProps("view", {{"method", scrollTo({{"offset", 200}})}});
    QCOMPARE(p.pixels(), 200.0);
    QVERIFY(!h.events("onScroll").isEmpty());
    QCOMPARE(h.events("onScroll").first().target, QStringLiteral("view"));
}

void TestScrollControls::notificationsCarryTheirKindsData() {
    ShellHarness h;
    h.start(pageWithView(scroller("column", 20, {{"scroll", "auto"}, {"onscroll", "true"}})));
    const QRectF area = h.tester().rectOf(ui::ValueKey("s"));
    h.tester().wheel(area.center(), QPoint(0, -120));
    h.settle();
    QList<QJsonObject> data;
    for (const ShellHarness::Event& e : h.events("onScroll")) {
        QCOMPARE(e.target, QStringLiteral("s"));
        data.append(jsonOf(e.data));
    }
    QStringList kinds;
    for (const QJsonObject& d : data) kinds.append(d.value(u"t").toString());
    QVERIFY2(kinds.contains(u"start") && kinds.contains(u"update") && kinds.contains(u"end") &&
                 kinds.contains(u"user"),
             qPrintable(kinds.join(u',')));
    for (const QJsonObject& d : data) {
        QCOMPARE(d.value(u"minse").toDouble(), 0.0);
        QCOMPARE(d.value(u"maxse").toDouble(), 990.0);
        QCOMPARE(d.value(u"vd").toDouble(), 200.0);
        const QString t = d.value(u"t").toString();
        QStringList keys = d.keys();
        keys.sort();
        if (t == u"update") {
            QCOMPARE(keys, (QStringList{"maxse", "minse", "p", "sd", "t", "vd"}));
            QVERIFY(d.value(u"sd").toDouble() > 0);
            QCOMPARE(d.value(u"sd").toDouble(), d.value(u"p").toDouble());
        } else if (t == u"user") {
            QCOMPARE(keys, (QStringList{"dir", "maxse", "minse", "p", "t", "vd"}));
            QVERIFY(d.value(u"dir").toString() == u"reverse" || d.value(u"dir").toString() == u"idle");
        } else {
            QCOMPARE(keys, (QStringList{"maxse", "minse", "p", "t", "vd"}));
        }
    }
    QVERIFY(std::any_of(data.begin(), data.end(),
                        [](const QJsonObject& d) { return d.value(u"dir").toString() == u"reverse"; }));

    // A drag past the start overscrolls.
    positionOf(h).jumpTo(0);
    h.settle(50);
    const int before = h.events("onScroll").size();
    h.tester().drag(area.center(), area.center() + QPointF(0, 80));
    h.settle(50);
    bool over = false;
    for (const ShellHarness::Event& e : h.events("onScroll").mid(before)) {
        const QJsonObject d = jsonOf(e.data);
        if (d.value(u"t").toString() == u"over") {
            over = true;
            QVERIFY(d.value(u"os").toDouble() < 0);
            QVERIFY(d.contains(u"v"));
        }
    }
    QVERIFY(over);
}

void TestScrollControls::notificationsAreThrottledPerKind() {
    ShellHarness h;
    h.start(pageWithView(
        scroller("column", 20, {{"scroll", "auto"}, {"onscroll", "true"}, {"onscrollinterval", "100"}})));
    auto kinds = [&] {
        QStringList out;
        for (const ShellHarness::Event& e : h.events("onScroll"))
            out.append(jsonOf(e.data).value(u"t").toString());
        return out;
    };
    ui::ScrollPosition& p = positionOf(h);
    h.settle(200);
    p.jumpTo(10);  // start, update, end: each the first of its kind
    QCOMPARE(kinds(), (QStringList{"start", "update", "end"}));
    h.settle(50);
    p.jumpTo(20);  // 50 ms later: all dropped
    QCOMPARE(kinds().size(), 3);
    h.settle(50);
    p.jumpTo(30);  // exactly 100 ms after the first: still dropped ("not greater than")
    QCOMPARE(kinds().size(), 3);
    h.settle(1);
    p.jumpTo(40);
    QCOMPARE(kinds(), (QStringList{"start", "update", "end", "start", "update", "end"}));
    // A long animation sends updates at most every 100 ms, with its start and end.
    const int before = kinds().size();
    h.settle(200);
    p.animateTo(900, ui::ScrollPosition::Duration(1000));
    for (int i = 0; i < 70; ++i) h.settle(16);
    const QStringList during = kinds().mid(before);
    QCOMPARE(during.first(), QStringLiteral("start"));
    QCOMPARE(during.last(), QStringLiteral("end"));
    const qsizetype updates = during.count(QStringLiteral("update"));
    QVERIFY2(updates >= 9 && updates <= 11, qPrintable(QString::number(updates)));
}

QTEST_MAIN(TestScrollControls)
#include "tst_scroll_controls.moc"
