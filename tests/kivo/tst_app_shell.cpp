/*
 * Widget-level tests of the Kivo application shell driven through ShellHarness, which supplies a
 * fake network and pumps the widget tree. Each test starts a harness with a page of wire records
 * made with record and the local text helper, then checks what is drawn, what was sent on the fake
 * network, which page events were reported, or the store's state. Timed behaviour is advanced with
 * settle or a ManualClock instead of waiting in real time, so the millisecond counts in each test
 * decide the outcome.
 */
#include "kivo/app/loading_page.h"
#include "kivo/controls/create_control.h"
#include "kivo/support/shell_harness.h"
#include "kivo/utils/themes.h"
#include "support/test_main.h"
#include "ui/widgets/navigation/navigator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;

namespace {

// attrs is taken by value, so the caller's object is untouched and "value" overrides any value
// already in it.
QJsonObject text(const QString& id, const QString& parent, const QString& value, QJsonObject attrs = {}) {
    attrs.insert(QStringLiteral("value"), value);
    return record(id, parent, QStringLiteral("text"), {}, attrs);
}

// Event data arrives as JSON text; anything that is not an object gives an empty object, whose
// lookups then fail the comparisons.
QJsonObject jsonOf(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

}  // namespace

class TestAppShell : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void registersWithItsRouteAndSizeThenDrawsThePage();
    void servicesLiveOncePerAddress();
    void badControlsShowTheirErrorInPlace();
    void anUpdateRebuildsTheControlAndItsParentOnly();
    void pageWithoutViewsShowsTheLoadingPageUnlessHidden();
    void keyPressesAreReportedWithTheirModifiers();
    void sizeReportsWaitForTheWindowToSettle();
    void poppingAViewAsksTheServer();
    void themeFollowsTheSeedAndTheMode();
    void nestedApplicationReportsItsTimeoutToTheEnclosingOne();
};

void TestAppShell::registersWithItsRouteAndSizeThenDrawsThePage() {
    ShellHarness h;
    h.start(pageWithView({text("t1", "view", "Hello")}));
    const QList<QJsonObject> reg = h.network().sentWithAction(QStringLiteral("registerWebClient"));
    QCOMPARE(reg.size(), 1);
    const QJsonObject p = reg[0].value(u"payload").toObject();
    QCOMPARE(p.value(u"pageRoute").toString(), QStringLiteral("/"));
    // Sizes are sent as strings with one decimal place; 800 by 600 is the harness's window when no
    // size is given.
    QCOMPARE(p.value(u"pageWidth").toString(), QStringLiteral("800.0"));
    QCOMPARE(p.value(u"pageHeight").toString(), QStringLiteral("600.0"));
    QVERIFY(h.tester().findByText(QStringLiteral("Hello")));
    // The view's default padding is 10 on every side.
    QCOMPARE(h.tester().rectOf(h.tester().findByText(QStringLiteral("Hello"))).topLeft(), QPointF(10, 10));
}

// Pumping a second KivoApp with the same serverUrl must reuse the same AppServices and open no
// second protocol; a different serverUrl must replace both.
void TestAppShell::servicesLiveOncePerAddress() {
    ShellHarness h;
    h.mount({.serverUrl = QStringLiteral("tcp://localhost:1")});
    AppServices* first = &h.services();
    h.tester().pumpWidget(ui::make<KivoApp>({.config = {.serverUrl = QStringLiteral("tcp://localhost:1"),
                                                        .hideLoadingPage = true,
                                                        .platformServices = {},
                                                        .protocolFactory = h.network().factory()}}));
    // Same address: the services object and the single created protocol are unchanged.
    QCOMPARE(&h.services(), first);
    QCOMPARE(h.network().created.size(), 1);

    h.tester().pumpWidget(ui::make<KivoApp>({.config = {.serverUrl = QStringLiteral("tcp://localhost:2"),
                                                        .hideLoadingPage = true,
                                                        .platformServices = {},
                                                        .protocolFactory = h.network().factory()}}));
    h.settle();
    QVERIFY(&h.services() != first);
    QVERIFY(h.network().created[0]->closed);  // the earlier session was closed, not left to reconnect
    QCOMPARE(h.store().state().pageUri, QUrl(QStringLiteral("tcp://localhost:2")));
}

// An unknown type and a container whose attribute is not valid JSON each show an error text in
// their place, while the sibling text still renders.
void TestAppShell::badControlsShowTheirErrorInPlace() {
    ShellHarness h;
    h.start(pageWithView({record("u", "view", "nosuch"),
                          record("bad", "view", "container", {}, {{"border", "thin"}}),
                          text("ok", "view", "Still here")}));
    QVERIFY(h.tester().findByText(QStringLiteral("Unknown control: nosuch")));
    // "thin" is not JSON text, which is what triggers the attribute error.
    QVERIFY(h.tester().findByText(QStringLiteral("Invalid JSON in attribute \"border\""), true));
    QVERIFY(h.tester().findByText(QStringLiteral("Still here")));
}

void TestAppShell::anUpdateRebuildsTheControlAndItsParentOnly() {
    // 10,000 controls: 5,000 texts straight in the view and 5,000 containers holding one text each.
    QList<QJsonObject> content;
    // Each pass adds three records: a text tN straight in the view, a container bN, and that
    // container's text btN, which also carries "n" set to "content".
    for (int i = 0; i < 5000; ++i) {
        content.append(text(QStringLiteral("t%1").arg(i), "view", QStringLiteral("text %1").arg(i)));
        const QString box = QStringLiteral("b%1").arg(i);
        content.append(record(box, "view", "container", {QStringLiteral("bt%1").arg(i)}));
        QJsonObject inner = text(QStringLiteral("bt%1").arg(i), box, QStringLiteral("inner %1").arg(i));
        inner.insert(QStringLiteral("n"), QStringLiteral("content"));
        content.append(inner);
    }
    // A 400 by 300 window, with the view set to scroll "auto", keeps the large list inside a small
    // viewport.
    ShellHarness h({400, 300});
    h.start(pageWithView(content, {}, {{"scroll", "auto"}}));
    QVERIFY(h.tester().findByText(QStringLiteral("text 0")));

    // controlBuildCount is read before and after each update, so the difference counts only the
    // builds that update caused.
    const quint64 before = controls::controlBuildCount();
    h.updateProps(QStringLiteral("t7"), {{"value", "changed"}});
    QVERIFY(h.tester().findByText(QStringLiteral("changed")));
    // t7's parent is the view, so only t7 itself is rebuilt.
    QCOMPARE(controls::controlBuildCount() - before, quint64(1));  // the view is no control of the table

    const quint64 before2 = controls::controlBuildCount();
    h.updateProps(QStringLiteral("bt3"), {{"value", "inner changed"}});
    QVERIFY(h.tester().findByText(QStringLiteral("inner changed")));
    // bt3 sits in container b3, so the update rebuilds bt3 and b3 and nothing above them.
    QCOMPARE(controls::controlBuildCount() - before2, quint64(2));  // the text and its container
}

void TestAppShell::pageWithoutViewsShowsTheLoadingPageUnlessHidden() {
    {
        ShellHarness h;
        h.mount({.hideLoadingPage = false});
        QVERIFY(h.tester().findByType<LoadingPage>());
    }
    {
        ShellHarness h;
        h.mount({.hideLoadingPage = true});
        QVERIFY(!h.tester().findByType<LoadingPage>());
    }
}

// Shift is pressed alone first and then A with Shift held; exactly one event is expected, so a
// bare modifier press reports nothing and the A press carries shift true.
void TestAppShell::keyPressesAreReportedWithTheirModifiers() {
    ShellHarness h;
    h.start(pageWithView({text("t", "view", "keys")}, {{"onkeyboardevent", "true"}}));
    h.tester().sendKeyDown(Qt::Key_Shift, Qt::ShiftModifier);
    h.tester().sendKeyDown(Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    h.tester().sendKeyUp(Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    h.tester().sendKeyUp(Qt::Key_Shift);
    h.settle();
    // Key-up events are not counted here, since one event is expected after two presses and two
    // releases.
    const auto events = h.events(QStringLiteral("keyboard_event"));
    QCOMPARE(events.size(), 1);
    const QJsonObject data = jsonOf(events[0].data);
    QCOMPARE(data.value(u"key").toString(), QStringLiteral("A"));
    QCOMPARE(data.value(u"shift").toBool(), true);
    QCOMPARE(data.value(u"ctrl").toBool(), false);
    // The keyboard handler is set on the page, so the page is the event target.
    QCOMPARE(events[0].target, QStringLiteral("page"));
}

// Resizes are reported only once the window has kept its size for about 250 ms, and each size
// change restarts that wait, so only the final size is sent.
void TestAppShell::sizeReportsWaitForTheWindowToSettle() {
    ShellHarness h;
    h.start(pageWithView({text("t", "view", "size")}));
    QVERIFY(h.store().state().isRegistered);
    h.tester().setWindowSize({900, 700});
    h.settle(100);
    h.tester().setWindowSize({1000, 650});
    // 249 ms after the second resize (349 ms after the first) nothing may be reported yet, which
    // shows that the second change restarted the wait.
    h.settle(249);
    QCOMPARE(h.events(QStringLiteral("resized")).size(), 0);
    // 2 ms more brings the quiet time to 251 ms, past the wait.
    h.settle(2);
    h.settle();  // the window media is read on the next turn
    const auto resized = h.events(QStringLiteral("resized"));
    QCOMPARE(resized.size(), 1);
    QCOMPARE(jsonOf(resized[0].data).value(u"width").toDouble(), 1000.0);
    // The store keeps the settled size as well.
    QCOMPARE(h.store().state().size, QSizeF(1000, 650));
}

void TestAppShell::poppingAViewAsksTheServer() {
    // A second view with route "/second" is added, and the page's children are rewritten so that
    // it lists both views, the second one last.
    QJsonObject controls = pageWithView({text("t", "view", "first")});
    controls.insert("second", record("second", "page", "view", {"t2"}, {{"route", "/second"}}));
    controls.insert("t2", text("t2", "second", "second view"));
    QJsonObject page = controls.value("page").toObject();
    page.insert("c", QJsonArray{"view", "second"});
    controls.insert("page", page);
    ShellHarness h;
    h.start(controls);
    QVERIFY(h.tester().findByText(QStringLiteral("second view")));
    auto* element = h.tester().findByType<ui::Navigator>();
    QVERIFY(element);
    auto* navigator = dynamic_cast<ui::NavigatorState*>(element->stateBase());
    QVERIFY(navigator);
    // Asking the navigator to pop must only send a view_pop event naming the route; the shown view
    // changes only if the server sends new controls.
    navigator->maybePop();
    h.settle(400);
    QCOMPARE(h.events(QStringLiteral("view_pop")),
             QList<ShellHarness::Event>(
                 {{QStringLiteral("page"), QStringLiteral("view_pop"), QStringLiteral("/second")}}));
    QVERIFY(h.tester().findByText(QStringLiteral("second view")));  // the server decides
}

void TestAppShell::themeFollowsTheSeedAndTheMode() {
    const QString theme = QStringLiteral("{\"color_scheme_seed\": \"green\"}");
    ShellHarness h;
    h.start(pageWithView({text("t", "view", "themed")}, {{"theme", theme}, {"thememode", "dark"}}));
    // From the theme before registration: the theme and then the page surface animate.
    h.settle(300);
    h.settle(300);
    const ui::material::ThemeData dark = themeFromJson(jsonOf(theme), ui::material::Brightness::dark);
    const ui::material::ThemeData light = themeFromJson(jsonOf(theme), ui::material::Brightness::light);
    // The check needs dark and light backgrounds that differ, or the mode switch below could not
    // be seen.
    QVERIFY(dark.scaffoldBackgroundColor != light.scaffoldBackgroundColor);
    // Point (400, 500) lies on the page surface below the single text, so it reads the background
    // colour.
    QCOMPARE(h.tester().pixel({400, 500}), dark.scaffoldBackgroundColor);
    // The page's text takes the theme's text colour: light on the dark surface.
    const QImage shot = h.tester().grab();
    const QRectF textRect = h.tester().rectOf(h.tester().findByText(QStringLiteral("themed")));
    // The lightest grey value (0 to 255) inside the text's rectangle stands for the glyph colour;
    // above 150 means light text on the dark surface.
    int lightest = 0;
    for (int y = int(textRect.top()); y < int(textRect.bottom()); ++y)
        for (int x = int(textRect.left()); x < int(textRect.right()); ++x)
            lightest = std::max(lightest, qGray(shot.pixel(x, y)));
    QVERIFY2(lightest > 150, qPrintable(QString::number(lightest)));

    // Changing only thememode on the page must switch the surface to the light background after
    // the same two animation steps.
    h.updateProps(QStringLiteral("page"), {{"thememode", "light"}});
    h.settle(300);  // the theme change animates over 200 ms, then the surface's colour
    h.settle(300);
    QCOMPARE(h.tester().pixel({400, 500}), light.scaffoldBackgroundColor);
}

void TestAppShell::nestedApplicationReportsItsTimeoutToTheEnclosingOne() {
    ShellHarness h;
    // The manual clock drives the nested session's reconnect timing, so retries happen only when
    // the test advances it.
    auto clock = std::make_shared<ManualClock>();
    // The nested application's server cannot be reached; the enclosing one can.
    KivoServer::ProtocolFactory factory = [&h](const QString& address,
                                               KivoServerProtocol::DisconnectCallback onDisconnect,
                                               KivoServerProtocol::MessageCallback onMessage) {
        // Addresses containing "unreachable" get a protocol whose connect always fails; all others
        // go to the harness's fake network.
        if (!address.contains(QLatin1String("unreachable")))
            return h.network().factory()(address, std::move(onDisconnect), std::move(onMessage));
        return KivoServerProtocolPtr(new FakeProtocol(address, {.isLocal = false, .failConnect = true},
                                                      std::move(onDisconnect), std::move(onMessage)));
    };
    // With a 5000 ms timeout and retries every 1000 ms, the nested application should give up
    // after about five advances.
    h.start(pageWithView({record("nested", "view", "kivoapp", {},
                                 {{"url", "tcp://unreachable:9"},
                                  {"reconnecttimeoutms", "5000"},
                                  {"reconnectintervalms", "1000"}})}),
            {.protocolFactory = factory, .sessionClock = clock});
    QVERIFY(h.tester().debugLines().contains(QStringLiteral("KivoApp build: nested")));
    // Up to eight 1000 ms steps leave room past the 5000 ms timeout while stopping as soon as an
    // error event appears.
    for (int i = 0; i < 8 && h.events(QStringLiteral("error")).isEmpty(); ++i) {
        clock->advance(1000);
        h.settle();
    }
    const auto errors = h.events(QStringLiteral("error"));
    QCOMPARE(errors.size(), 1);
    // The error is reported to the enclosing application's server as an event on the nested
    // control.
    QCOMPARE(errors[0].target, QStringLiteral("nested"));
    QCOMPARE(errors[0].data, QStringLiteral("Error connecting to a Kivo service in a timely manner."));
    // Another 10 s with no second error shows that no further retry cycle ran after the timeout.
    clock->advance(10000);
    h.settle();
    QCOMPARE(h.events(QStringLiteral("error")).size(), 1);  // it stopped retrying
}

KIVO_TEST_MAIN(TestAppShell)
#include "tst_app_shell.moc"
