// Drives the kivo-cli program against a test server on a loopback socket.
#include "kivo/support/test_server.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

using kivo::test::TestServer;

namespace {

// KIVO_CLI overrides the location; otherwise the program is looked for relative to the test
// binary's directory.
QString cliPath() {
    const QString fromEnv = qEnvironmentVariable("KIVO_CLI");
    if (!fromEnv.isEmpty()) return fromEnv;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/kivo/cli/kivo-cli"));
}

QJsonObject payloadOf(const QJsonObject& message) {
    return message.value(u"payload").toObject();
}

// The program with its output read line by line.
struct Cli {
    QProcess process;
    // One entry for each standard-output line that parses as a JSON object, in the order printed.
    QList<QJsonObject> states;
    QStringList badLines;  // output lines that are not JSON objects
    // Holds output after the last newline until the rest of that line arrives.
    QByteArray buffer;
    // Standard error is collected whole, for the substring checks below.
    QByteArray errors;

    void start(const QStringList& args) {
        QObject::connect(&process, &QProcess::readyReadStandardOutput, [this] {
            buffer += process.readAllStandardOutput();
            qsizetype nl;
            // Only complete lines are parsed; a trailing partial line stays in buffer for the next
            // read.
            while ((nl = buffer.indexOf('\n')) >= 0) {
                const QByteArray line = buffer.left(nl);
                buffer.remove(0, nl + 1);
                const QJsonDocument doc = QJsonDocument::fromJson(line);
                if (doc.isObject())
                    states.push_back(doc.object());
                else
                    badLines.push_back(QString::fromUtf8(line));
            }
        });
        QObject::connect(&process, &QProcess::readyReadStandardError,
                         [this] { errors += process.readAllStandardError(); });
        process.start(cliPath(), args);
    }
    // A newline is appended because the program reads its commands line by line.
    void write(const QByteArray& line) { process.write(line + '\n'); }
    // The newest state printed so far.
    QJsonObject last() const { return states.isEmpty() ? QJsonObject() : states.back(); }
    // Returns an empty object when no state has been printed yet or the id is absent.
    QJsonObject control(const QString& id) const { return last()["controls"].toObject()[id].toObject(); }
};

// Builds an "invokeMethod" message; an empty control id addresses a page method.
QString invoke(const QString& id, const QString& method, const QString& control,
               const QJsonObject& args = {}) {
    return TestServer::envelope(
        "invokeMethod",
        QJsonObject{{"methodId", id}, {"methodName", method}, {"controlId", control}, {"arguments", args}});
}

}  // namespace

class TestCli : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        ui::setDebugPrinter({});
        // Fails the whole test case early when the program is missing instead of timing out in
        // each test.
        QVERIFY2(QFileInfo::exists(cliPath()), qPrintable("kivo-cli not built at " + cliPath()));
    }

    void drivesASessionEndToEnd() {
        TestServer server(TestServer::Kind::tcp);
        QVERIFY(server.listen());
        Cli cli;
        cli.start({server.address(), "--route", "/start", "--width", "1024", "--height", "768"});
        QVERIFY(cli.process.waitForStarted(10000));

        // Registration carries the page size and the first route; there is no window.
        const QJsonObject reg = payloadOf(server.waitFor("registerWebClient", 1, 15000));
        // The route and size come from the command-line arguments, and sizes are sent with one
        // decimal place.
        QCOMPARE(reg["pageRoute"].toString(), QStringLiteral("/start"));
        QCOMPARE(reg["pageWidth"].toString(), QStringLiteral("1024.0"));
        QCOMPARE(reg["pageHeight"].toString(), QStringLiteral("768.0"));
        // No window size and no session id are sent on the first registration.
        QCOMPARE(reg["windowWidth"].toString(), QString());
        QCOMPARE(reg["sessionId"].toString(), QString());

        // "Text" is written with a capital here; the printed control below shows the type
        // lower-cased, with "n" null and an empty children array filled in.
        const QJsonObject controls{
            {"page", TestServer::record("page", "", "page", {"t1", "col"})},
            {"t1", TestServer::record("t1", "page", "Text", {}, {{"value", "héllo"}})},
            {"col", TestServer::record("col", "page", "column", {})},
        };
        server.send(TestServer::sessionResponse("S1", controls));
        QTRY_COMPARE_WITH_TIMEOUT(cli.last()["sessionId"].toString(), QStringLiteral("S1"), 10000);
        QCOMPARE(cli.last()["isLoading"].toBool(), false);
        QCOMPARE(cli.last()["error"].toString(), QString());
        QCOMPARE(cli.control("t1"), (QJsonObject{{"i", "t1"},
                                                 {"p", "page"},
                                                 {"t", "text"},
                                                 {"n", QJsonValue::Null},
                                                 {"c", QJsonArray()},
                                                 {"value", "héllo"}}));

        // Commands from standard input.
        cli.write(R"({"event":{"target":"t1","name":"click","data":""}})");
        // Empty event data is passed through as an empty string.
        QCOMPARE(payloadOf(server.waitFor("pageEventFromWeb")),
                 (QJsonObject{{"eventTarget", "t1"}, {"eventName", "click"}, {"eventData", ""}}));
        // The property name is lower-cased before it is sent, as the expected "value" key shows.
        cli.write(R"({"update":{"id":"t1","props":{"Value":"typed"}}})");
        QCOMPARE(payloadOf(server.waitFor("updateControlProps"))["props"].toArray()[0].toObject(),
                 (QJsonObject{{"i", "t1"}, {"value", "typed"}}));
        // The program applies its own update locally and prints the new state.
        QTRY_COMPARE(cli.control("t1")["value"].toString(), QStringLiteral("typed"));

        // A malformed line is reported on standard error and skipped.
        cli.write("{not json");
        cli.write(R"({"explode":1})");
        // Object event data is sent on as compact JSON text.
        cli.write(R"({"event":{"target":"t1","name":"dbl","data":{"x":1}}})");
        QCOMPARE(payloadOf(server.waitFor("pageEventFromWeb", 2))["eventData"].toString(),
                 QStringLiteral("{\"x\":1}"));
        QVERIFY2(cli.errors.contains("line 3"), cli.errors.constData());
        QVERIFY2(cli.errors.contains("line 4"), cli.errors.constData());
        // Error reports go only to standard error, so standard output stays one JSON object per
        // line.
        QVERIFY(cli.badLines.isEmpty());

        // Updates and batches from the server.
        server.send(TestServer::envelope(
            "pageControlsBatch",
            QJsonArray{
                QJsonDocument::fromJson(
                    TestServer::envelope("addPageControls",
                                         QJsonObject{
                                             {"controls", QJsonArray{TestServer::record(
                                                              "b1", "col", "button", {}, {{"text", "Go"}})}},
                                             {"trimIDs", QJsonArray()}})
                        .toUtf8())
                    .object(),
                QJsonDocument::fromJson(
                    TestServer::envelope(
                        "updateControlProps",
                        QJsonObject{{"props", QJsonArray{QJsonObject{{"i", "t1"}, {"value", "batched"}}}}})
                        .toUtf8())
                    .object()}));
        // Both batched messages are applied: b1 is added under col and t1 gets the new value.
        QTRY_COMPARE(cli.control("t1")["value"].toString(), QStringLiteral("batched"));
        QCOMPARE(cli.control("col")["c"].toArray(), QJsonArray{"b1"});
        QCOMPARE(cli.control("b1")["text"].toString(), QStringLiteral("Go"));

        // Page and control methods: a control without a handler gets no answer.
        server.send(invoke("m1", "setClipboard", "", {{"data", "copied"}}));
        // Neither the clipboard write nor the focus on t1 produces a pageEventFromWeb, so the
        // third such event overall (after click and dbl) is the answer to m3.
        server.send(invoke("m2", "focus", "t1"));
        server.send(invoke("m3", "getClipboard", ""));
        server.waitFor("pageEventFromWeb", 3);
        const QJsonObject answer =
            QJsonDocument::fromJson(
                payloadOf(server.receivedWithAction("pageEventFromWeb")[2])["eventData"].toString().toUtf8())
                .object();
        QCOMPARE(answer["method_id"].toString(), QStringLiteral("m3"));
        // The clipboard read returns what m1 stored.
        QCOMPARE(answer["result"].toString(), QStringLiteral("copied"));

        // The server drops the connection: the client re-registers with its session.
        server.dropClient();
        // After losing the connection the printed state shows loading again.
        QTRY_COMPARE_WITH_TIMEOUT(cli.last()["isLoading"].toBool(), true, 10000);
        const QJsonObject again = payloadOf(server.waitFor("registerWebClient", 2, 15000));
        // The second registration carries the session id from the first response and the original
        // route.
        QCOMPARE(again["sessionId"].toString(), QStringLiteral("S1"));
        QCOMPARE(again["pageRoute"].toString(), QStringLiteral("/start"));
        server.send(TestServer::sessionResponse("S1", controls));
        QTRY_COMPARE(cli.last()["isLoading"].toBool(), false);

        // Size and route reports once registered.
        const int events = int(server.receivedWithAction("pageEventFromWeb").size());
        cli.write(R"({"size":[500,400]})");
        // The size is reported as JSON text with the numbers written as decimals.
        QCOMPARE(payloadOf(server.waitFor("pageEventFromWeb", events + 1))["eventData"].toString(),
                 QStringLiteral("{\"width\":500.0,\"height\":400.0}"));
        cli.write(R"({"route":"/next"})");
        const QJsonObject route = payloadOf(server.waitFor("pageEventFromWeb", events + 2));
        QCOMPARE(route["eventName"].toString(), QStringLiteral("route_change"));
        QCOMPARE(route["eventData"].toString(), QStringLiteral("/next"));

        // End of input: disconnect and exit 0.
        QSignalSpy gone(&server, &TestServer::clientDisconnected);
        // Closing standard input is the end-of-input signal that makes the program disconnect and
        // exit.
        cli.process.closeWriteChannel();
        QVERIFY(cli.process.waitForFinished(10000));
        QCOMPARE(cli.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.process.exitCode(), 0);
        // At least one disconnect is accepted, since the server may see more than one.
        QTRY_VERIFY(gone.count() >= 1);
    }

    // The program may end while the server's host name is still being looked up (standard input
    // closed at once): the lookup is abandoned, not left to report into an application that is gone.
    void quitsDuringAHostNameLookup() {
        TestServer server(TestServer::Kind::tcp);
        QVERIFY(server.listen());
        QString address = server.address();
        // Using the host name instead of the numeric address forces a name lookup before
        // connecting.
        address.replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"));
        QVERIFY(address.contains(u"localhost"));
        // Three runs repeat the race between exit and lookup.
        for (int run = 0; run < 3; ++run) {
            Cli cli;
            cli.start({address});
            QVERIFY(cli.process.waitForStarted(10000));
            cli.process.closeWriteChannel();
            QVERIFY(cli.process.waitForFinished(10000));
            // Standard error is read after exit as well, since no event loop ran to deliver it
            // during the blocking waits.
            cli.errors += cli.process.readAllStandardError();
            QCOMPARE(cli.process.exitCode(), 0);
            // A "QObject::connect" warning on standard error would mean the lookup reported into
            // objects that no longer exist.
            QVERIFY2(!cli.errors.contains("QObject::connect"), cli.errors.constData());
        }
    }

    // The Unix socket's path is passed as the address itself.
    void unixSocketAndBadArguments() {
        TestServer server(TestServer::Kind::unixSocket);
        QVERIFY(server.listen());
        Cli cli;
        cli.start({server.address()});
        QCOMPARE(payloadOf(server.waitFor("registerWebClient", 1, 15000))["pageWidth"].toString(),
                 QStringLiteral("800.0"));
        // With the default count the same first registration is returned, so the route check reads
        // the same message.
        QCOMPARE(payloadOf(server.waitFor("registerWebClient"))["pageRoute"].toString(), QStringLiteral("/"));
        cli.process.closeWriteChannel();
        QVERIFY(cli.process.waitForFinished(10000));
        QCOMPARE(cli.process.exitCode(), 0);

        QProcess bad;
        // A non-numeric width makes the program exit with code 2 without running a session.
        bad.start(cliPath(), {"tcp://127.0.0.1:1", "--width", "wide"});
        QVERIFY(bad.waitForFinished(10000));
        QCOMPARE(bad.exitCode(), 2);
    }
};

// The CLI tests need no GUI, since only the external process and the server run.
KIVO_TEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
