#include "kivo/support/shell_harness.h"

#include <QJsonDocument>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;

namespace {

using Events = QList<ShellHarness::Event>;

// A 100 x 60 blue container "box" in the page's view; `attrs` add to or override that.
QJsonObject pageWithBox(QJsonObject attrs) {
    QJsonObject all{{"width", "100"}, {"height", "60"}, {"bgcolor", "#0000ff"}};
    for (auto it = attrs.begin(); it != attrs.end(); ++it) all.insert(it.key(), it.value());
    return pageWithView({record("box", "view", "container", {}, all)});
}

QPointF centreOf(ShellHarness& h) {
    return h.tester().rectOf(ui::ValueKey(QStringLiteral("box"))).center();
}

Events boxEvents(const ShellHarness& h) {
    Events out;
    for (const ShellHarness::Event& e : h.events())
        if (e.target == u"box") out.push_back(e);
    return out;
}

ShellHarness::Event ev(const char* name, const char* data = "") {
    return {QStringLiteral("box"), QString::fromLatin1(name), QString::fromLatin1(data)};
}

}  // namespace

class TestContainerControl : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void gesturesSendTheirEvents_data();
    void gesturesSendTheirEvents();
    void tapDownSendsLocalAndGlobalPositions();
    void urlOpensOnTapAndRefusesOtherSchemes_data();
    void urlOpensOnTapAndRefusesOtherSchemes();
    void inkSplashesWhilePressed();
    void cursorIsTheHandOnlyWhenClickable();
    void animateTweensTheColourAndReportsTheEnd();
};

void TestContainerControl::gesturesSendTheirEvents_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<Events>("expected");
    for (const char* ink : {"false", "true"}) {
        const QString form = QStringLiteral(" (ink %1)").arg(QLatin1String(ink));
        QTest::newRow(qPrintable("click" + form))
            << QJsonObject{{"onclick", "true"}, {"ink", ink}} << "click" << Events{ev("click")};
        QTest::newRow(qPrintable("long press" + form))
            << QJsonObject{{"onlongpress", "true"}, {"ink", ink}} << "longpress" << Events{ev("long_press")};
        QTest::newRow(qPrintable("long press without its flag is a click" + form))
            << QJsonObject{{"onclick", "true"}, {"ink", ink}} << "longpress" << Events{ev("click")};
        QTest::newRow(qPrintable("disabled" + form))
            << QJsonObject{{"onclick", "true"}, {"onhover", "true"}, {"disabled", "true"}, {"ink", ink}}
            << "click" << Events{};
        QTest::newRow(qPrintable("ignoring interactions" + form))
            << QJsonObject{{"onclick", "true"}, {"ignoreinteractions", "true"}, {"ink", ink}} << "click"
            << Events{};
        QTest::newRow(qPrintable("hover in and out" + form))
            << QJsonObject{{"onhover", "true"}, {"onclick", "true"}, {"ink", ink}} << "hover"
            << Events{ev("hover", "true"), ev("hover", "false")};
    }
    QTest::newRow("no handler flags: nothing") << QJsonObject{} << "click" << Events{};
}

void TestContainerControl::gesturesSendTheirEvents() {
    QFETCH(QJsonObject, attrs);
    QFETCH(QString, gesture);
    QFETCH(Events, expected);
    ShellHarness h;
    h.start(pageWithBox(attrs));
    const QPointF at = centreOf(h);
    auto& t = h.tester();
    if (gesture == u"click") {
        t.click(at);
    } else if (gesture == u"longpress") {
        t.mouseDown(at);
        h.settle(700);
        t.mouseUp(at);
    } else {
        t.mouseMove(at + QPointF(200, 200));
        t.mouseMove(at);
        h.settle();
        t.mouseMove(at + QPointF(200, 200));
    }
    h.settle(400);
    QCOMPARE(boxEvents(h), expected);
}

void TestContainerControl::tapDownSendsLocalAndGlobalPositions() {
    ShellHarness h;
    h.start(pageWithBox({{"ontapdown", "true"}}));
    const QRectF rect = h.tester().rectOf(ui::ValueKey(QStringLiteral("box")));
    h.tester().click(rect.topLeft() + QPointF(7, 9));
    h.settle();
    const Events events = boxEvents(h);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].name, QStringLiteral("tap_down"));
    const QJsonObject data = QJsonDocument::fromJson(events[0].data.toUtf8()).object();
    QCOMPARE(data.value("lx").toDouble(), 7.0);
    QCOMPARE(data.value("ly").toDouble(), 9.0);
    QCOMPARE(data.value("gx").toDouble(), rect.left() + 7);
    QCOMPARE(data.value("gy").toDouble(), rect.top() + 9);
}

void TestContainerControl::urlOpensOnTapAndRefusesOtherSchemes_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QList<QUrl>>("opened");
    QTest::addColumn<Events>("expected");
    QTest::newRow("url without onclick: opened, no event")
        << QJsonObject{{"url", "https://example.com/a"}} << QList<QUrl>{QUrl("https://example.com/a")}
        << Events{};
    QTest::newRow("url with onclick: opened and clicked")
        << QJsonObject{{"url", "mailto:a@example.com"}, {"onclick", "true"}, {"ink", "true"}}
        << QList<QUrl>{QUrl("mailto:a@example.com")} << Events{ev("click")};
    QTest::newRow("a local file is not handed on")
        << QJsonObject{{"url", "file:///etc/passwd"}, {"onclick", "true"}} << QList<QUrl>{}
        << Events{ev("click")};
}

void TestContainerControl::urlOpensOnTapAndRefusesOtherSchemes() {
    QFETCH(QJsonObject, attrs);
    QFETCH(QList<QUrl>, opened);
    QFETCH(Events, expected);
    ShellHarness h;
    h.start(pageWithBox(attrs));
    h.tester().click(centreOf(h));
    h.settle(400);
    QCOMPARE(h.platform().opened, opened);
    QCOMPARE(boxEvents(h), expected);
}

void TestContainerControl::inkSplashesWhilePressed() {
    ShellHarness h;
    h.start(pageWithBox({{"onclick", "true"}, {"ink", "true"}, {"inkcolor", "#ffffff"}}));
    const QPointF at = centreOf(h);
    const QColor before = h.tester().pixel(at + QPointF(10, 0));
    QCOMPARE(before, QColor(0, 0, 255));
    h.tester().mouseDown(at);
    h.settle(200);
    const QColor pressed = h.tester().pixel(at + QPointF(10, 0));
    QVERIFY2(pressed.red() > 40 && pressed.green() > 40, qPrintable(pressed.name()));
    h.tester().mouseUp(at);
    h.tester().mouseMove(at + QPointF(300, 300));
    h.settle(1500);
    QCOMPARE(h.tester().pixel(at + QPointF(10, 0)), before);
    QCOMPARE(boxEvents(h), Events{ev("click")});
}

void TestContainerControl::cursorIsTheHandOnlyWhenClickable() {
    const struct {
        QJsonObject attrs;
        Qt::CursorShape shape;
    } cases[] = {
        {{{"onclick", "true"}}, Qt::PointingHandCursor},
        {{{"url", "https://example.com"}}, Qt::PointingHandCursor},
        {{{"onhover", "true"}}, Qt::ArrowCursor},
        {{{"onclick", "true"}, {"disabled", "true"}}, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        ShellHarness h;
        h.start(pageWithBox(c.attrs));
        h.tester().mouseMove(centreOf(h));
        h.settle();
        QCOMPARE(h.tester().cursorShape(), c.shape);
    }
}

void TestContainerControl::animateTweensTheColourAndReportsTheEnd() {
    ShellHarness h;
    h.start(pageWithBox({{"animate", "400"}, {"onanimationend", "true"}}));
    const QPointF at = centreOf(h);
    h.updateProps("box", {{"bgcolor", "#ff0000"}, {"width", "200"}});
    h.settle(200);
    const QColor mid = h.tester().pixel(at);
    QVERIFY2(mid.red() > 60 && mid.red() < 200 && mid.blue() > 60 && mid.blue() < 200,
             qPrintable(mid.name()));
    const double midWidth = h.tester().rectOf(ui::ValueKey(QStringLiteral("box"))).width();
    QVERIFY2(midWidth > 120 && midWidth < 180, qPrintable(QString::number(midWidth)));
    QCOMPARE(boxEvents(h), Events{});
    h.settle(300);
    QCOMPARE(h.tester().pixel(at), QColor(255, 0, 0));
    QCOMPARE(h.tester().rectOf(ui::ValueKey(QStringLiteral("box"))).width(), 200.0);
    QCOMPARE(boxEvents(h), Events{ev("animation_end", "container")});
}

QTEST_MAIN(TestContainerControl)
#include "tst_container_control.moc"
