/*
 * Exercises the transports that createKivoServerProtocol builds, against a TestServer of the tcp,
 * unix-socket or WebSocket kind. Client wraps one transport and records what its callbacks
 * deliver. Most tests start a server, build a Client from the server's address, connect, then
 * drive traffic in both directions and check the messages, the disconnect count and the connect
 * result. The remaining tests check the address helpers on their own, with no server: choosing a
 * transport, mapping a WebSocket endpoint, and classifying private addresses and host names.
 */
#include "kivo/kivo_server_protocol.h"
#include "kivo/kivo_server_protocol_tcp_socket.h"
#include "kivo/kivo_server_protocol_web_socket.h"
#include "kivo/support/test_server.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace kivo;
using kivo::test::TestServer;

// Needed so that QTest::addColumn and QFETCH can store the enum in data rows.
Q_DECLARE_METATYPE(TestServer::Kind)

namespace {

// A transport with its callbacks recorded.
struct Client {
    // Filled by the message callback in arrival order, one entry per delivered text.
    QStringList messages;
    // Counts calls to the disconnect callback; the tests expect either 0 or exactly 1.
    int disconnects = 0;
    // The inner optional holds the error text, so an empty inner value means the connect
    // succeeded.
    std::optional<std::optional<QString>> connectResult;  // set once connect completed
    // Both callbacks capture this, so the Client must stay at the same address for as long as the
    // protocol can call them.
    KivoServerProtocolPtr protocol;

    explicit Client(const QString& address) {
        protocol = createKivoServerProtocol(
            address, [this] { ++disconnects; }, [this](const QString& m) { messages.push_back(m); });
    }
    // Spins the event loop for up to 10 s; returns false on a timeout or when the callback
    // reported an error.
    bool connect() {
        protocol->connect([this](const std::optional<QString>& error) { connectResult = error; });
        return QTest::qWaitFor([this] { return connectResult.has_value(); }, 10000) &&
               !connectResult->has_value();
    }
};

}  // namespace

class TestTransports : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { ui::setDebugPrinter({}); }

    void roundTrip_data() {
        QTest::addColumn<TestServer::Kind>("kind");
        // The reconnect interval each transport must advertise: 200 ms for tcp and unix sockets,
        // 500 ms for WebSocket.
        QTest::addColumn<int>("defaultInterval");
        QTest::newRow("tcp") << TestServer::Kind::tcp << 200;
        QTest::newRow("unix") << TestServer::Kind::unixSocket << 200;
        QTest::newRow("websocket") << TestServer::Kind::webSocket << 500;
    }

    // Both directions carry whole texts (raw UTF-8 included), and the server
    // closing the connection is reported exactly once.
    void roundTrip() {
        QFETCH(TestServer::Kind, kind);
        QFETCH(int, defaultInterval);
        TestServer server(kind);
        QVERIFY(server.listen());
        Client client(server.address());
        QVERIFY(client.connect());
        // The test server listens only on local endpoints, so every transport kind must report a
        // local connection.
        QVERIFY(client.protocol->isLocalConnection());
        QCOMPARE(client.protocol->defaultReconnectIntervalMs(), defaultInterval);
        // Polled because the server may accept the socket after the client's connect callback has
        // already run.
        QTRY_VERIFY(server.hasClient());

        // é and ✓ are multi-byte in UTF-8, so the server reading the same text back proves the
        // encoding survived.
        client.protocol->send(QStringLiteral("{\"action\":\"a\",\"payload\":{\"t\":\"é✓\"}}"));
        server.waitFor(QStringLiteral("a"));
        QCOMPARE(server.received().size(), 1);
        // The server exposes what it received as parsed JSON objects, so the payload field can be
        // compared directly.
        QCOMPARE(server.received()[0]["payload"].toObject()["t"].toString(), QStringLiteral("é✓"));

        server.send(QStringLiteral("{\"x\":\"Grüße 世界\"}"));
        // Two back-to-back sends may arrive in a single read; the client must still deliver them
        // as two messages, in order.
        server.send(QStringLiteral("second"));
        QTRY_COMPARE(client.messages.size(), 2);
        QCOMPARE(client.messages[0], QStringLiteral("{\"x\":\"Grüße 世界\"}"));
        QCOMPARE(client.messages[1], QStringLiteral("second"));

        // Closes the connection from the server side, which must reach the client's disconnect
        // callback.
        server.dropClient();
        QTRY_COMPARE(client.disconnects, 1);
        QTest::qWait(50);  // a second report (error and end of stream) must not follow
        QCOMPARE(client.disconnects, 1);
    }

    // Several frames in one write, a split prefix and an empty frame, over a real socket.
    void streamFramingOverTcp() {
        TestServer server(TestServer::Kind::tcp);
        QVERIFY(server.listen());
        Client client(server.address());
        QVERIFY(client.connect());
        QTRY_VERIFY(server.hasClient());
        // The four zero bytes form a frame whose prefix announces length 0; the expected list
        // below has no empty entry, so an empty frame is not delivered.
        const QByteArray three = encodeFrame(QStringLiteral("1")) + encodeFrame(QStringLiteral("2")) +
                                 QByteArray(4, '\0') + encodeFrame(QStringLiteral("3"));
        server.sendRaw(three);
        QTRY_COMPARE(client.messages,
                     (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        const QByteArray split = encodeFrame(QStringLiteral("four"));
        // Only half of the length prefix is sent first, and the 20 ms wait makes it arrive on its
        // own; the client must buffer it until the rest comes.
        server.sendRaw(split.left(2));
        QTest::qWait(20);
        server.sendRaw(split.mid(2));
        QTRY_COMPARE(client.messages.size(), 4);
        QCOMPARE(client.messages[3], QStringLiteral("four"));
    }

    void failedConnect_data() {
        QTest::addColumn<TestServer::Kind>("kind");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("tcp") << TestServer::Kind::tcp << QString();
        QTest::newRow("unix") << TestServer::Kind::unixSocket << QString();
        // Only the WebSocket transport prefixes its error. The other rows use an empty prefix,
        // which startsWith accepts for any text.
        QTest::newRow("websocket") << TestServer::Kind::webSocket
                                   << QStringLiteral("WebSocket connect error: ");
    }

    // A server that is gone fails connect; nothing is delivered and no disconnect is reported.
    void failedConnect() {
        QFETCH(TestServer::Kind, kind);
        QFETCH(QString, prefix);
        QString address;
        {
            // The server is destroyed at the end of this block, so the address it leaves behind
            // has nothing listening on it.
            TestServer server(kind);
            QVERIFY(server.listen());
            address = server.address();
        }
        Client client(address);
        // protocol->connect is called directly because a failure is expected here, and
        // Client::connect would only report it as false.
        client.protocol->connect([&](const std::optional<QString>& error) { client.connectResult = error; });
        QTRY_VERIFY_WITH_TIMEOUT(client.connectResult.has_value(), 10000);
        // A filled inner optional means connect reported an error text.
        QVERIFY(client.connectResult->has_value());
        QVERIFY2(client.connectResult->value().startsWith(prefix), qPrintable(client.connectResult->value()));
        // A failed connect must not also be reported as a disconnect.
        QCOMPARE(client.disconnects, 0);
        // Sending on a transport without a connection is dropped quietly.
        client.protocol->send(QStringLiteral("x"));
    }

    void secondConnectFails() {
        TestServer server(TestServer::Kind::tcp);
        QVERIFY(server.listen());
        Client client(server.address());
        QVERIFY(client.connect());
        std::optional<std::optional<QString>> second;
        // A second connect on a transport that is already connected must report an error, and
        // afterwards the transport still reports a local connection.
        client.protocol->connect([&](const std::optional<QString>& error) { second = error; });
        QTRY_VERIFY(second.has_value());
        QVERIFY(second->has_value());
        QVERIFY(client.protocol->isLocalConnection());
    }

    // A frame announced over the size limit ends the connection (reported once) instead of being
    // buffered; what came before it is delivered.
    void frameOverTheLimitClosesTheConnection() {
        TestServer server(TestServer::Kind::tcp);
        QVERIFY(server.listen());
        // Watches the server side, to confirm that the client really closed its socket.
        QSignalSpy gone(&server, &TestServer::clientDisconnected);
        Client client(server.address());
        QVERIFY(client.connect());
        QTRY_VERIFY(server.hasClient());
        // After the complete "ok" frame comes a prefix announcing a length far over the limit,
        // followed by only three bytes of body.
        server.sendRaw(encodeFrame(QStringLiteral("ok")) + QByteArray("\xff\xff\xff\xff", 4) + "xyz");
        QTRY_COMPARE(client.disconnects, 1);
        QCOMPARE(client.messages, QStringList{QStringLiteral("ok")});
        // The signal may have fired already during QTRY_COMPARE; only if it has not does the test
        // wait for it.
        QVERIFY(gone.count() == 1 || gone.wait(5000));
    }

    void disconnectClosesWithoutCallback() {
        TestServer server(TestServer::Kind::tcp);
        QVERIFY(server.listen());
        QSignalSpy gone(&server, &TestServer::clientDisconnected);
        Client client(server.address());
        QVERIFY(client.connect());
        // A disconnect the client asks for closes the socket (the server sees it) but never calls
        // the client's own disconnect callback.
        client.protocol->disconnect();
        QVERIFY(gone.wait(5000));
        QCOMPARE(client.disconnects, 0);
    }

    void factoryChoosesTransport_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("webSocket");
        QTest::newRow("http") << "http://127.0.0.1:8550/" << true;
        QTest::newRow("https") << "https://example.com" << true;
        QTest::newRow("tcp") << "tcp://localhost:8550" << false;
        QTest::newRow("unix path") << "/tmp/app.sock" << false;
        QTest::newRow("no scheme") << "localhost:8550" << false;
    }
    void factoryChoosesTransport() {
        QFETCH(QString, address);
        QFETCH(bool, webSocket);
        auto p = createKivoServerProtocol(
            address, [] {}, [](const QString&) {});
        QCOMPARE(qobject_cast<KivoWebSocketServerProtocol*>(p.get()) != nullptr, webSocket);
        QCOMPARE(qobject_cast<KivoTcpSocketServerProtocol*>(p.get()) != nullptr, !webSocket);
    }

    void webSocketEndpoint_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("endpoint");
        // The scheme maps http→ws and https→wss, the user and port are kept, and "ws" is appended
        // as a last path segment whether or not the path ends in a slash.
        QTest::newRow("path with slashes") << "http://h:80/app/"
                                           << "ws://h:80/app/ws";
        QTest::newRow("https empty path") << "https://h"
                                          << "wss://h/ws";
        QTest::newRow("root path") << "http://h/"
                                   << "ws://h/ws";
        QTest::newRow("two segments") << "https://u@h:8443/a/b"
                                      << "wss://u@h:8443/a/b/ws";
    }
    void webSocketEndpoint() {
        QFETCH(QString, address);
        QFETCH(QString, endpoint);
        QCOMPARE(getWebSocketEndpoint(QUrl(address)), endpoint);
    }

    void privateAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("isPrivate");
        // Covers 127/8, 10/8, 172.16–172.31, 192.168/16, ::1 and fe80:: link-local; the rows for
        // 172.32 and 192.169 sit just outside those ranges.
        QTest::newRow("loopback") << "127.0.0.1" << true;
        QTest::newRow("loopback /8") << "127.200.3.4" << true;
        QTest::newRow("192.168") << "192.168.1.20" << true;
        QTest::newRow("172.16") << "172.16.0.1" << true;
        QTest::newRow("172.31 edge") << "172.31.255.255" << true;
        QTest::newRow("172.32 outside") << "172.32.0.1" << false;
        QTest::newRow("10/8") << "10.1.2.3" << true;
        QTest::newRow("public") << "8.8.8.8" << false;
        QTest::newRow("192.169 outside") << "192.169.0.1" << false;
        QTest::newRow("ipv6 loopback") << "::1" << true;
        QTest::newRow("ipv6 link-local") << "fe80::1" << true;
        QTest::newRow("ipv6 public") << "2001:db8::1" << false;
    }
    void privateAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, isPrivate);
        // The synchronous check on a literal address and the asynchronous isPrivateHost below must
        // agree.
        QCOMPARE(isPrivateAddress(QHostAddress(address)), isPrivate);
        std::optional<bool> result;
        QObject context;
        isPrivateHost(address, &context,
                      [&](std::optional<bool> p, const QString&) { result = p.value_or(!isPrivate); });
        QTRY_VERIFY(result.has_value());
        QCOMPARE(*result, isPrivate);
    }

    // Names go through the resolver: localhost is local; a name that does not resolve is an error.
    void privateHostByName() {
        QObject context;
        std::optional<bool> local;
        isPrivateHost(QStringLiteral("localhost"), &context,
                      [&](std::optional<bool> p, const QString&) { local = p.value_or(false); });
        QTRY_VERIFY_WITH_TIMEOUT(local.has_value(), 10000);
        QVERIFY(*local);

        QString error;
        bool done = false;
        isPrivateHost(QStringLiteral("no-such-host.invalid"), &context,
                      [&](std::optional<bool> p, const QString& e) {
                          done = true;
                          // An answer in p means the name resolved, so error stays empty; the test
                          // needs p to be empty and e to carry the message.
                          error = p ? QString() : e;
                      });
        // The longer timeout leaves room for a slow resolver to give up on the name.
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        QCOMPARE(error, QStringLiteral("Cannot resolve host: no-such-host.invalid"));
    }

    void localhostTcpAddressIsLocal() {
        TestServer server(TestServer::Kind::tcp);
        QVERIFY(server.listen());
        // Putting a name in place of the literal loopback address means isLocalConnection has to
        // resolve the name.
        const QString address =
            server.address().replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        Client client(address);
        QVERIFY(client.connect());
        QVERIFY(client.protocol->isLocalConnection());
        QCOMPARE(client.protocol->defaultReconnectIntervalMs(), 200);
    }
};

KIVO_TEST_GUILESS_MAIN(TestTransports)
#include "tst_transports.moc"
