/*
 * Runs a KivoServer against a TestServer (TCP, Unix socket or WebSocket) or a scripted
 * FakeNetwork, and checks what reaches the Store and what goes out on the wire. It covers
 * registration payloads, mirroring of session and update messages, outgoing events and property
 * changes, dropping of bad messages, and the reconnect schedule. Each test builds a Client fixture
 * that owns a ManualClock, fake platform services, a Store and the server. Calling start then
 * dispatches the page load, size and route, after which a registerWebClient message is expected.
 * Reconnect timers fire only when a test advances the ManualClock, so delays are checked by asking
 * the clock which delays were requested.
 */
#include "kivo/kivo_server.h"
#include "kivo/store.h"
#include "kivo/support/fakes.h"
#include "kivo/support/test_server.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;

// Registers TestServer::Kind with the meta-type system, which QTest::addColumn and QFETCH need for
// a data column of that type.
Q_DECLARE_METATYPE(TestServer::Kind)

namespace {

// QJsonValue::toObject gives an empty object when "payload" is absent or is not an object, so
// comparisons on it fail instead of crashing.
QJsonObject payloadOf(const QJsonObject& message) {
    return message.value(u"payload").toObject();
}

// A minimal session tree: a page whose one child t1 is a Text control with value "hello".
// registerMirrorReconnect expects the type to be read back as lowercase "text".
const QJsonObject kControls{
    {"page", TestServer::record("page", "", "page", {"t1"})},
    {"t1", TestServer::record("t1", "page", "Text", {}, {{"value", "hello"}})},
};

// A page that has loaded, reported its size and its first route: the way the shell starts a session.
struct Client {
    // The test keeps its own handle to the clock so it can advance time and read the requested
    // delays. withDefaults puts the clock into the options only when the caller gave none.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<FakePlatformServices> platform = std::make_shared<FakePlatformServices>();
    // The store must be declared before the server, because members are built in declaration order
    // and the server's constructor takes the store. clock and platform also come first because
    // withDefaults reads them.
    Store store;
    KivoServer server;

    explicit Client(KivoServer::Options options = {})
        : server(store, withDefaults(std::move(options), clock, platform)) {}

    // Fills only the clock and platform services that the caller left empty. For example, a test
    // passing only protocolFactory still gets the fixture's ManualClock.
    static KivoServer::Options withDefaults(KivoServer::Options o, std::shared_ptr<ManualClock> clock,
                                            std::shared_ptr<FakePlatformServices> platform) {
        if (!o.clock) o.clock = clock;
        if (!o.platformServices) o.platformServices = platform;
        return o;
    }

    // Dispatch order mirrors a shell start: load the address, report an 800×600 size, then set the
    // route. The registration payload then reports pageWidth "800.0" and the given route.
    void start(const QString& address, const QString& route = QStringLiteral("/")) {
        store.dispatch(PageLoadAction{QUrl(address), QString()});
        store.dispatch(PageSizeChangeAction{QSizeF(800, 600), std::nullopt, &server});
        store.dispatch(SetPageRouteAction{route, &server});
    }
};

}  // namespace

class TestSession : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { ui::setDebugPrinter({}); }

    // Expected reconnect interval per transport: 200 ms for TCP and Unix sockets, 500 ms for
    // WebSocket.
    void registerMirrorReconnect_data() {
        QTest::addColumn<TestServer::Kind>("kind");
        QTest::addColumn<int>("interval");
        QTest::newRow("tcp") << TestServer::Kind::tcp << 200;
        QTest::newRow("unix") << TestServer::Kind::unixSocket << 200;
        QTest::newRow("websocket") << TestServer::Kind::webSocket << 500;
    }

    // Registers, mirrors the session and its updates, and after the server drops the
    // connection re-registers with the session identifier once the delay has passed.
    void registerMirrorReconnect() {
        QFETCH(TestServer::Kind, kind);
        QFETCH(int, interval);
        TestServer testServer(kind);
        QVERIFY(testServer.listen());
        Client client;
        client.start(testServer.address(), "/home");

        // The first registration carries an empty sessionId. All fields are compared as strings,
        // so width and isWeb arrive as text ("800.0", "false").
        const QJsonObject first = payloadOf(testServer.waitFor("registerWebClient"));
        QCOMPARE(first["pageRoute"].toString(), QStringLiteral("/home"));
        QCOMPARE(first["pageWidth"].toString(), QStringLiteral("800.0"));
        QCOMPARE(first["sessionId"].toString(), QString());
        QCOMPARE(first["isWeb"].toString(), QStringLiteral("false"));

        // The session response sets the store's session identifier and ends loading. Its controls
        // replace the page tree.
        testServer.send(TestServer::sessionResponse("S1", kControls));
        QTRY_COMPARE(client.store.state().sessionId, QStringLiteral("S1"));
        QVERIFY(!client.store.state().isLoading);
        QCOMPARE(client.store.state().controls.find("t1")->type(), QStringLiteral("text"));

        // Raw UTF-8 from the server arrives intact.
        testServer.send(QStringLiteral(
            R"({"action":"updateControlProps","payload":{"props":[{"i":"t1","value":"Grüße ✓"}]}})"));
        QTRY_COMPARE(client.store.state().controls.find("t1")->attrs().value(u"value"),
                     QStringLiteral("Grüße ✓"));

        // Events and local changes go out.
        client.server.triggerControlEvent("t1", "click");
        // A click with no data is sent with eventData as an empty string, not null or absent.
        QCOMPARE(payloadOf(testServer.waitFor("pageEventFromWeb")),
                 (QJsonObject{{"eventTarget", "t1"}, {"eventName", "click"}, {"eventData", ""}}));

        // Losing the connection puts the store back into loading, records the delay in
        // reconnectDelayMs and requests exactly one timer of that length from the clock.
        testServer.dropClient();
        QTRY_VERIFY(client.store.state().isLoading);
        QCOMPARE(client.store.state().reconnectDelayMs, interval);
        QCOMPARE(client.clock->requestedDelays(), QList<int>{interval});
        // One millisecond short of the delay no reconnect may happen. The 20 ms wait gives the
        // event loop a chance to open a premature second connection, which the count check would
        // catch.
        client.clock->advance(interval - 1);
        QTest::qWait(20);
        QCOMPARE(testServer.connections(), 1);
        client.clock->advance(1);
        // The second registerWebClient is awaited here (count argument 2). It must carry the
        // identifier S1 from the first session and the same route.
        const QJsonObject again = payloadOf(testServer.waitFor("registerWebClient", 2));
        QCOMPARE(again["sessionId"].toString(), QStringLiteral("S1"));
        QCOMPARE(again["pageRoute"].toString(), QStringLiteral("/home"));
        QCOMPARE(testServer.connections(), 2);
        testServer.send(TestServer::sessionResponse("S1", kControls));
        // Once the session response to the re-registration arrives, loading ends and
        // reconnectDelayMs returns to 0.
        QTRY_VERIFY(!client.store.state().isLoading);
        QCOMPARE(client.store.state().reconnectDelayMs, 0);
    }

    // Malformed or failing messages are dropped; the state stays and the connection too.
    void badMessagesAreDroppedConnectionKept_data() {
        QTest::addColumn<QString>("message");
        auto add = [](const char* name, const char* text) { QTest::newRow(name) << QString::fromUtf8(text); };
        add("not json", "{\"action\":");
        add("not an object", "[1,2]");
        add("unknown action", R"({"action":"explode","payload":{}})");
        add("action in other case", R"({"action":"UpdateControlProps","payload":{"props":[]}})");
        add("attribute is a number",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"page","t":"text","c":[],"value":3}],"trimIDs":[]}})");
        add("props not an array", R"({"action":"updateControlProps","payload":{"props":{"i":"t1"}}})");
        add("payload array", R"({"action":"removeControl","payload":["t1"]})");
        add("unknown identifier", R"({"action":"removeControl","payload":{"ids":["ghost"]}})");
        add("bad at",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"page","t":"text","c":[],"at":"9"}],"trimIDs":[]}})");
        add("inactive without message", R"({"action":"appBecomeInactive","payload":{}})");
        add("crash without message", R"({"action":"sessionCrashed","payload":{"message":1}})");
    }
    // After the bad message a valid update is sent. Its arrival proves the connection still reads.
    // The published count rising by exactly one proves the bad message published no state, and the
    // empty requestedDelays list proves no reconnect started.
    void badMessagesAreDroppedConnectionKept() {
        QFETCH(QString, message);
        TestServer testServer(TestServer::Kind::tcp);
        QVERIFY(testServer.listen());
        Client client;
        client.start(testServer.address());
        testServer.waitFor("registerWebClient");
        testServer.send(TestServer::sessionResponse("S1", kControls));
        QTRY_VERIFY(!client.store.state().isLoading);
        // Snapshot of the state after the session loaded, used to check that the control count is
        // unchanged at the end.
        const AppState before = client.store.state();
        const quint64 published = client.store.publishedCount();

        testServer.send(message);
        testServer.send(QStringLiteral(
            R"({"action":"updateControlProps","payload":{"props":[{"i":"t1","value":"after"}]}})"));
        QTRY_COMPARE(client.store.state().controls.find("t1")->attrs().value(u"value"),
                     QStringLiteral("after"));
        QCOMPARE(client.store.publishedCount(), published + 1);  // only the valid update changed the state
        QCOMPARE(client.store.state().controls.size(), before.controls.size());
        QCOMPARE(client.store.state().error, QString());
        QCOMPARE(testServer.connections(), 1);
        QVERIFY(client.clock->requestedDelays().isEmpty());
    }

    // updateControlState writes locally and sends updateControlProps by default. The "Value" key
    // is stored and sent as lowercase "value". Passing .server = false keeps a change local, and
    // .client = false only sends it.
    void updateControlStateLocalAndServer() {
        TestServer testServer(TestServer::Kind::tcp);
        QVERIFY(testServer.listen());
        Client client;
        client.start(testServer.address());
        testServer.waitFor("registerWebClient");
        testServer.send(
            TestServer::sessionResponse("S1", {{"page", TestServer::record("page", "", "page", {"tf1"})},
                                               {"tf1", TestServer::record("tf1", "page", "textfield")}}));
        QTRY_VERIFY(!client.store.state().isLoading);
        client.server.updateControlState("tf1", {{"Value", "x"}});
        QCOMPARE(client.store.state().controls.find("tf1")->attrs().value(u"value"), QStringLiteral("x"));
        const QJsonArray props = payloadOf(testServer.waitFor("updateControlProps"))["props"].toArray();
        QCOMPARE(props.size(), 1);
        QCOMPARE(props[0].toObject(), (QJsonObject{{"i", "tf1"}, {"value", "x"}}));

        // The local-only call leaves "local" in the store. The server-only call is the second
        // outgoing update and carries "remote" without touching the store.
        client.server.updateControlState("tf1", {{"value", "local"}}, {.server = false});
        client.server.updateControlState("tf1", {{"value", "remote"}}, {.client = false});
        QCOMPARE(client.store.state().controls.find("tf1")->attrs().value(u"value"), QStringLiteral("local"));
        QCOMPARE(payloadOf(testServer.waitFor("updateControlProps", 2))["props"]
                     .toArray()[0]
                     .toObject()["value"]
                     .toString(),
                 QStringLiteral("remote"));
        // Exactly two updates went out, so the local-only call sent nothing.
        QCOMPARE(testServer.receivedWithAction("updateControlProps").size(), 2);
    }

    // appBecomeInactive (with a message) puts the client back into loading. A following
    // appBecomeActive makes it register again, reusing session identifier S1.
    void appBecomeActiveRegistersAgain() {
        TestServer testServer(TestServer::Kind::tcp);
        QVERIFY(testServer.listen());
        Client client;
        client.start(testServer.address());
        testServer.waitFor("registerWebClient");
        testServer.send(TestServer::sessionResponse("S1", kControls));
        QTRY_VERIFY(!client.store.state().isLoading);
        testServer.send(TestServer::envelope("appBecomeInactive", QJsonObject{{"message", "bye"}}));
        QTRY_VERIFY(client.store.state().isLoading);
        testServer.send(TestServer::envelope("appBecomeActive", QJsonObject{}));
        QCOMPARE(payloadOf(testServer.waitFor("registerWebClient", 2))["sessionId"].toString(),
                 QStringLiteral("S1"));
    }

    // Reconnect delays: fixed for a local server, doubling for a remote one.
    void reconnectDelays_data() {
        // isLocal and defaultInterval feed the fake network script. configured overrides
        // reconnectIntervalMs when nonzero. delays is the expected sequence of the first four
        // requested delays.
        QTest::addColumn<bool>("isLocal");
        QTest::addColumn<int>("defaultInterval");
        QTest::addColumn<int>("configured");  // 0: none
        QTest::addColumn<QList<int>>("delays");
        QTest::newRow("local") << true << 200 << 0 << QList<int>{200, 200, 200, 200};
        QTest::newRow("remote") << false << 500 << 0 << QList<int>{500, 1000, 2000, 4000};
        QTest::newRow("remote configured") << false << 500 << 1000 << QList<int>{1000, 2000, 4000, 8000};
        QTest::newRow("local configured") << true << 200 << 50 << QList<int>{50, 50, 50, 50};
    }
    void reconnectDelays() {
        QFETCH(bool, isLocal);
        QFETCH(int, defaultInterval);
        QFETCH(int, configured);
        QFETCH(QList<int>, delays);
        FakeNetwork network;
        network.script = {isLocal, defaultInterval, true};
        // reconnectIntervalMs is set only when the row configures one, so rows with 0 test the
        // transport's own interval.
        KivoServer::Options options{.protocolFactory = network.factory()};
        if (configured) options.reconnectIntervalMs = configured;
        Client client(std::move(options));
        QList<int> dispatched;
        // Records each published nonzero delay, so the test can check that listeners also saw the
        // schedule, not just the clock.
        auto sub = client.store.subscribe([&](const AppState& s) {
            if (s.reconnectDelayMs) dispatched.push_back(s.reconnectDelayMs);
        });
        client.start("tcp://203.0.113.9:1");
        // For each step: wait until one more timer was requested, check the stored delay, then
        // advance by exactly that delay to trigger the next attempt. For example, the remote row
        // goes 500, 1000, 2000, 4000.
        for (int i = 0; i < delays.size(); ++i) {
            QTRY_COMPARE(client.clock->requestedDelays().size(), i + 1);
            QCOMPARE(client.store.state().reconnectDelayMs, delays[i]);
            QVERIFY(client.store.state().isLoading);
            client.clock->advance(client.clock->requestedDelays().back());
        }
        QCOMPARE(client.clock->requestedDelays().mid(0, delays.size()), delays);
        // One protocol for the initial attempt plus one per elapsed delay.
        QCOMPARE(network.created.size(), delays.size() + 1);
        // Listeners hear of states only after the event loop turns, so pending publications are
        // delivered before comparing.
        QCoreApplication::processEvents();
        QCOMPARE(dispatched.mid(0, delays.size()), delays);
    }

    // After a successful registration the next loss starts from the base interval again.
    void successResetsDelay() {
        // Trace: two loss reports give one 500 ms delay. After that attempt another loss doubles
        // to 1000. A session response resets reconnectDelayMs to 0, so the next loss starts again
        // at 500.
        FakeNetwork network;
        network.script = {false, 500, false};
        Client client({.protocolFactory = network.factory()});
        client.start("http://example.com/");
        QTRY_VERIFY(!network.sentWithAction("registerWebClient").isEmpty());
        network.current()->lose();
        network.current()->lose();  // a second report of the same loss is ignored
        QCOMPARE(client.clock->requestedDelays(), QList<int>{500});
        client.clock->advance(500);
        QTRY_COMPARE(network.sentWithAction("registerWebClient").size(), 2);
        network.current()->lose();
        QCOMPARE(client.clock->requestedDelays(), (QList<int>{500, 1000}));
        client.clock->advance(1000);
        QTRY_COMPARE(network.sentWithAction("registerWebClient").size(), 3);
        network.current()->deliver(TestServer::sessionResponse("S", kControls));
        QCOMPARE(client.store.state().reconnectDelayMs, 0);
        network.current()->lose();
        QCOMPARE(client.clock->requestedDelays(), (QList<int>{500, 1000, 500}));
    }

    // With a time limit, exceeding it tells the errors handler once and stops trying.
    void reconnectTimeoutGivesUp() {
        // With a 200 ms interval and a 1000 ms limit, the loop advances one interval per turn
        // until the server gives up. The bound of 20 turns keeps a broken give-up from looping
        // forever.
        FakeNetwork network;
        network.script = {true, 200, true};
        int timeouts = 0;
        Client client({.reconnectTimeoutMs = 1000,
                       .onReconnectTimeout = [&] { ++timeouts; },
                       .protocolFactory = network.factory()});
        client.start("tcp://localhost:1");
        for (int i = 0; i < 20 && !client.server.hasGivenUp(); ++i) {
            QTRY_VERIFY(client.clock->pendingTimers() == 1 || client.server.hasGivenUp());
            client.clock->advance(200);
            QTest::qWait(0);
            QCoreApplication::processEvents();
        }
        // onReconnectTimeout is called exactly once.
        QVERIFY(client.server.hasGivenUp());
        QCOMPARE(timeouts, 1);
        // Attempts at 0, 200, ..., 1000 ms: the failure at 1000 ms is past the limit.
        QCOMPARE(client.clock->requestedDelays().size(), 5);
        const qsizetype attempts = network.created.size();
        // After giving up, even a long advance creates no new protocol.
        client.clock->advance(5000);
        QCoreApplication::processEvents();
        QCOMPARE(network.created.size(), attempts);
    }

    // disconnect while a reconnect timer is pending must cancel it: advancing well past the 200 ms
    // interval still leaves only the first protocol.
    void disconnectDuringDelayStopsReconnecting() {
        FakeNetwork network;
        network.script = {true, 200, true};
        Client client({.protocolFactory = network.factory()});
        client.start("tcp://localhost:1");
        QTRY_COMPARE(client.clock->pendingTimers(), 1);
        client.server.disconnect();
        client.clock->advance(1000);
        QCoreApplication::processEvents();
        QCOMPARE(network.created.size(), 1);
    }

    // Without start no transport exists. Events and server-only updates must then be no-ops that
    // create no protocol.
    void sendWithoutTransportDoesNothing() {
        Client client;
        client.server.triggerControlEvent("x", "click");
        client.server.updateControlState("page", {{"a", "b"}}, {.client = false});
        QVERIFY(client.server.protocol() == nullptr);
    }
};

// Supplies main for this test class; the moc include below is required because TestSession uses
// Q_OBJECT in a .cpp file.
KIVO_TEST_MAIN(TestSession)
#include "tst_session.moc"
