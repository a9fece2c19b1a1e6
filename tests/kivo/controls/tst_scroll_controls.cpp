/*
 * Drives scroll controls through a ShellHarness: the scroll mode and page platform decide whether
 * a Scrollbar and a Scrollable are built and how the bar looks, and scroll_to commands move a
 * ScrollPosition read through positionOf. A command can arrive as the control's "method" attribute
 * or as an invokeMethod message. It can give an absolute offset, a negative offset counted from
 * the end, a delta or a key, and it can be animated along a named curve. A "method" command runs
 * once and is then cleared in the store and on the server. Autoscroll, the page view's own
 * scrolling, and the onScroll data and per-kind throttling are checked against the same 20-box
 * fixture.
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

class TestScrollControls : public QObject {
    Q_OBJECT

  private Q_SLOTS:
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

// A thickness of -1 means the bar's thickness is unset. Only iOS and Android rows expect 4, and
// "hidden" expects 0 with the track turned off. "adaptive" gives always on a desktop and
// whileScrolling on iOS.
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
    // Ten children in a column with the row's scroll mode, on a page whose "platform" attribute is
    // the row's.
    h.start(pageWithView(scroller("column", 10, {{"scroll", mode}}), {{"platform", platform}}));
    ui::Element* e = h.tester().findByType<ui::material::Scrollbar>();
    // The Scrollbar and the Scrollable must appear together. With "none", neither is built, so the
    // remaining checks are skipped.
    QCOMPARE(e != nullptr, hasBar);
    QCOMPARE(h.tester().findByType<ui::Scrollable>() != nullptr, hasBar);
    if (!e) return;
    // findByType found a Scrollbar element, so casting its widget to Scrollbar is sound.
    const auto& bar = static_cast<const ui::material::Scrollbar&>(e->widget()).args;
    QCOMPARE(bar.visibility, visibility);
    // value_or(-1.0) maps an unset thickness onto the data's -1.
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
    // Only the column gets spacing 10, which matches the 1190 and 1000 content lengths above.
    h.start(pageWithView(scroller(
        type, 20, {{"scroll", "auto"}, {"maxextent", "1000"}, {"spacing", type == "column" ? "10" : "0"}})));
    // Each row first jumps to its start so that deltas have a known base.
    positionOf(h).jumpTo(start);
    h.updateProps("s", {{"method", scrollTo(params)}});
    // Read right after the update with no settle, so a command without a duration takes effect at
    // once.
    QCOMPARE(positionOf(h).pixels(), expected);
}

void TestScrollControls::scrollCommandAnimatesAlongItsCurve() {
    ShellHarness h;
    h.start(pageWithView(scroller("column", 20, {{"scroll", "auto"}})));
    // With a duration, the position has not moved yet when the update returns.
    h.updateProps("s", {{"method", scrollTo({{"offset", -1}, {"duration", 500}})}});
    QCOMPARE(positionOf(h).pixels(), 0.0);
    h.settle(250);
    // Half the time along the ease curve.
    QVERIFY(qAbs(positionOf(h).pixels() - 990 * ui::Curves::ease.transform(0.5)) < 1.0);
    h.settle(260);
    // 510 ms in total is past the duration, so the animation has reached the end exactly.
    QCOMPARE(positionOf(h).pixels(), 990.0);

    // Another curve, by name.
    h.updateProps("s", {{"method", scrollTo({{"offset", 0}, {"duration", "400"}, {"curve", "easeIn"}})}});
    h.settle(200);
    // Moving from 990 to 0, the expected position is 990 × (1 − easeIn(0.5)) after half of the 400
    // ms.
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
    // Looks through every updateControlProps message for a prop record of "s" that carries
    // "method" as an empty string.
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
    // Same text as the last command carried out, so the position stays where jumpTo left it, even
    // though the attribute was cleared in between.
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
    // Each box takes 50 plus 10 of spacing, so box 14 starts at 14 × 60 = 840. Scrolling by key
    // brings that top to the viewport's top.
    QCOMPARE(positionOf(h).pixels(), 14 * 60.0);
    QCOMPARE(h.tester().rectOf(ui::ValueKey("i14")).top(), viewportTop);

    // Animated over a duration.
    h.updateProps("s", {{"method", scrollTo({{"offset", 0}})}});
    h.updateProps("s", {{"method", scrollTo({{"key", "target"}, {"duration", 300}})}});
    // Right after the command the animation has only begun, so the position is still short of 840.
    QVERIFY(positionOf(h).pixels() < 14 * 60.0);
    h.settle(310);
    QCOMPARE(positionOf(h).pixels(), 14 * 60.0);
}

void TestScrollControls::scrollMethodCallMovesThePosition() {
    ShellHarness h;
    h.start(pageWithView(scroller("listview", 20, {{"scroll", "auto"}})));
    // The method call path: arguments may be text, and "-1" reaches the list's end at 800 (20 × 50
    // − 200).
    h.deliver(QStringLiteral("invokeMethod"), QJsonObject{{"methodId", "m1"},
                                                          {"methodName", "scroll_to"},
                                                          {"controlId", "s"},
                                                          {"arguments", QJsonObject{{"offset", "-1"}}}});
    QCOMPARE(positionOf(h).pixels(), 800.0);
    // A new methodId with a delta of -100 over 200 ms. Midway the position lies strictly between
    // 700 and 800, and after 210 ms it is at 700.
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
    // Autoscroll is set and no scroll mode is given. After 500 ms the list is partway, and after
    // 1010 ms it is at the end.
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
    // A 400 by 300 surface whose page view itself scrolls and reports onScroll. With the existing
    // figures, the maximum is 1500 + 290 − 280 = 1510.
    ShellHarness h({400, 300});
    h.start(pageWithView(content, {}, {{"scroll", "auto"}, {"onscroll", "true"}}));
    ui::ScrollPosition& p = positionOf(h);
    // 30 boxes of 50 with spacing 10 in 280 (the view's padding is inside the scroll area's bounds).
    QCOMPARE(p.maxScrollExtent(), 30 * 50.0 + 29 * 10 - 280);
    // The view takes scroll commands through its own "method" attribute, like any scroller.
    h.updateProps("view", {{"method", scrollTo({{"offset", 200}})}});
    QCOMPARE(p.pixels(), 200.0);
    QVERIFY(!h.events("onScroll").isEmpty());
    QCOMPARE(h.events("onScroll").first().target, QStringLiteral("view"));
}

void TestScrollControls::notificationsCarryTheirKindsData() {
    ShellHarness h;
    h.start(pageWithView(scroller("column", 20, {{"scroll", "auto"}, {"onscroll", "true"}})));
    const QRectF area = h.tester().rectOf(ui::ValueKey("s"));
    // A wheel step of −120 at the centre scrolls the content away from the start.
    h.tester().wheel(area.center(), QPoint(0, -120));
    h.settle();
    QList<QJsonObject> data;
    // Every notification comes from "s". Its data is JSON text that holds the kind under "t".
    for (const ShellHarness::Event& e : h.events("onScroll")) {
        QCOMPARE(e.target, QStringLiteral("s"));
        data.append(jsonOf(e.data));
    }
    QStringList kinds;
    for (const QJsonObject& d : data) kinds.append(d.value(u"t").toString());
    QVERIFY2(kinds.contains(u"start") && kinds.contains(u"update") && kinds.contains(u"end") &&
                 kinds.contains(u"user"),
             qPrintable(kinds.join(u',')));
    // Every notification carries the extents 0 and 990 and the viewport of 200, whatever its kind.
    for (const QJsonObject& d : data) {
        QCOMPARE(d.value(u"minse").toDouble(), 0.0);
        QCOMPARE(d.value(u"maxse").toDouble(), 990.0);
        QCOMPARE(d.value(u"vd").toDouble(), 200.0);
        const QString t = d.value(u"t").toString();
        QStringList keys = d.keys();
        keys.sort();
        // Only "update" adds "sd" and only "user" adds "dir". The remaining kinds carry just the
        // five shared keys.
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
    // The downward wheel must produce at least one user notification with direction "reverse".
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
            // An overscroll past the start has a negative "os" and also carries "v".
            QVERIFY(d.value(u"os").toDouble() < 0);
            QVERIFY(d.contains(u"v"));
        }
    }
    QVERIFY(over);
}

void TestScrollControls::notificationsAreThrottledPerKind() {
    ShellHarness h;
    // onscrollinterval 100: each kind is throttled separately, and a notification goes out only
    // when more than 100 ms have passed since the last one of the same kind.
    h.start(pageWithView(
        scroller("column", 20, {{"scroll", "auto"}, {"onscroll", "true"}, {"onscrollinterval", "100"}})));
    // Lists the "t" of every onScroll notification so far, in order.
    auto kinds = [&] {
        QStringList out;
        for (const ShellHarness::Event& e : h.events("onScroll"))
            out.append(jsonOf(e.data).value(u"t").toString());
        return out;
    };
    ui::ScrollPosition& p = positionOf(h);
    // Waiting 200 ms first lets any earlier intervals lapse, so the first jump's start, update and
    // end are all sent.
    h.settle(200);
    p.jumpTo(10);  // start, update, end: each the first of its kind
    QCOMPARE(kinds(), (QStringList{"start", "update", "end"}));
    h.settle(50);
    p.jumpTo(20);  // 50 ms later: all dropped
    QCOMPARE(kinds().size(), 3);
    h.settle(50);
    p.jumpTo(30);  // exactly 100 ms after the first: still dropped ("not greater than")
    QCOMPARE(kinds().size(), 3);
    // One more millisecond makes 101 ms since the first jump, which is greater than 100, so all
    // three kinds are sent again.
    h.settle(1);
    p.jumpTo(40);
    QCOMPARE(kinds(), (QStringList{"start", "update", "end", "start", "update", "end"}));
    // A long animation sends updates at most every 100 ms, with its start and end.
    const int before = kinds().size();
    // The 200 ms wait reopens every kind's window, so the animation's start is sent.
    h.settle(200);
    p.animateTo(900, ui::ScrollPosition::Duration(1000));
    // 70 frames of 16 ms (1120 ms) cover the 1000 ms animation.
    for (int i = 0; i < 70; ++i) h.settle(16);
    const QStringList during = kinds().mid(before);
    QCOMPARE(during.first(), QStringLiteral("start"));
    QCOMPARE(during.last(), QStringLiteral("end"));
    const qsizetype updates = during.count(QStringLiteral("update"));
    // Updates at most every 100 ms over 1000 ms give about ten, and the bounds 9 to 11 allow for
    // frame timing.
    QVERIFY2(updates >= 9 && updates <= 11, qPrintable(QString::number(updates)));
}

KIVO_TEST_MAIN(TestScrollControls)
#include "tst_scroll_controls.moc"
