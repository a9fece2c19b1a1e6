/*
 * Drives a connected test session by delivering invokeMethod messages as the server would, then
 * reads the pageEventFromWeb messages sent back in answer. A call with an empty controlId is a
 * page method and is served by the fake platform: clipboard, URL checks and raising the window. A
 * call naming a control goes to the handler that subscribeMethods registered for that control id.
 * An answer's eventData is a JSON string holding method_id, result and error. Calls that succeed
 * without a result, and calls to controls with no handler, send no answer.
 */
#include "kivo/errors.h"
#include "kivo/reducers.h"
#include "kivo/support/connected_session.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;

// Page and control methods the server invokes, answered through the reducer.
class TestPageMethods : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { ui::setDebugPrinter({}); }

    void pageMethods() {
        Session s;
        s.platform->clipboard = "clip";
        auto invoke = [&](const QString& id, const QString& method, const QJsonObject& args = {}) {
            // The log is cleared first so the only pageEventFromWeb found is the answer to this
            // call; processEvents lets a queued answer go out.
            s.network.log.clear();
            const QJsonObject payload{
                {"methodId", id}, {"methodName", method}, {"controlId", ""}, {"arguments", args}};
            s.network.current()->deliver(
                QString::fromUtf8(QJsonDocument(QJsonObject{{"action", "invokeMethod"}, {"payload", payload}})
                                      .toJson(QJsonDocument::Compact)));
            QCoreApplication::processEvents();
            const auto events = s.network.sentWithAction("pageEventFromWeb");
            // With no answer an empty object is returned; otherwise eventData is itself JSON text
            // and is parsed a second time.
            return events.isEmpty()
                       ? QJsonObject()
                       : QJsonDocument::fromJson(payloadOf(events[0])["eventData"].toString().toUtf8())
                             .object();
        };
        QCOMPARE(invoke("1", "getClipboard"),
                 (QJsonObject{{"method_id", "1"}, {"result", "clip"}, {"error", QJsonValue::Null}}));
        QVERIFY(invoke("2", "setClipboard", {{"data", "new"}}).isEmpty());
        QCOMPARE(s.platform->clipboard, QStringLiteral("new"));
        // Once the fake clipboard fails, both setting and getting answer with the error text
        // instead of staying silent.
        s.platform->clipboardFails = true;
        QCOMPARE(invoke("3", "setClipboard", {{"data", "x"}})["error"].toString(),
                 QStringLiteral("clipboard unavailable"));
        QCOMPARE(invoke("3b", "getClipboard")["error"].toString(), QStringLiteral("clipboard unavailable"));
        // canLaunchUrl answers with the text true or false, and gives false for a file address.
        QCOMPARE(invoke("4", "canLaunchUrl", {{"url", "https://example.com"}})["result"].toString(),
                 QStringLiteral("true"));
        QCOMPARE(invoke("5", "canLaunchUrl", {{"url", "file:///etc/passwd"}})["result"].toString(),
                 QStringLiteral("false"));
        QVERIFY(invoke("6", "windowToFront").isEmpty());
        QCOMPARE(s.platform->toFrontCount, 1);
    }

    // Only web and mail addresses are opened; other schemes are refused with a debug line.
    void launchUrlOpensOnlyWebAndMail_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.com/a?b=1" << true;
        QTest::newRow("http") << "http://localhost:8000" << true;
        QTest::newRow("mailto") << "mailto:someone@example.com" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom handler") << "ms-settings:privacy" << false;
        QTest::newRow("relative path") << "/usr/bin/xterm" << false;
    }
    void launchUrlOpensOnlyWebAndMail() {
        QFETCH(QString, url);
        QFETCH(bool, opened);
        Session s;
        QStringList lines;
        // The previous printer is kept and restored after delivery, so only lines from this
        // message are captured.
        auto previous = ui::setDebugPrinter([&](const QString& l) { lines << l; });
        s.network.current()->deliver(
            QStringLiteral(
                R"({"action":"invokeMethod","payload":{"methodId":"1","methodName":"launchUrl","controlId":"","arguments":{"url":"%1"}}})")
                .arg(url));
        ui::setDebugPrinter(previous);
        // An allowed scheme opens exactly one address; a refused one opens none and logs exactly
        // one Refused to open address line.
        QCOMPARE(s.platform->opened.size(), opened ? 1 : 0);
        QCOMPARE(lines.filter("Refused to open address").size(), opened ? 0 : 1);
        QVERIFY(s.network.sentWithAction("pageEventFromWeb").isEmpty());  // launchUrl has no result
    }

    void controlMethods() {
        Session s;
        s.server.subscribeMethods(
            "t1", [](const QString& name, const QMap<QString, QString>& args, MethodReply reply) {
                if (name == u"focus")
                    reply({QString(), std::nullopt});
                else if (name == u"echo")
                    QTimer::singleShot(0, [reply, args] { reply({args.value("x"), std::nullopt}); });
                else if (name == u"none")
                    reply({});
                else
                    throw KivoError(QStringLiteral("unknown method ") + name);
            });
        auto call = [&](const QString& control, const QString& method) {
            s.network.log.clear();
            s.network.current()->deliver(
                QStringLiteral(
                    R"({"action":"invokeMethod","payload":{"methodId":"m","methodName":"%1","controlId":"%2","arguments":{"x":"y"}}})")
                    .arg(method, control));
            QTest::qWait(0);
            QCoreApplication::processEvents();
            const auto events = s.network.sentWithAction("pageEventFromWeb");
            return events.isEmpty()
                       ? QJsonObject()
                       : QJsonDocument::fromJson(payloadOf(events[0])["eventData"].toString().toUtf8())
                             .object();
        };
        QCOMPARE(call("t1", "echo"),
                 (QJsonObject{{"method_id", "m"}, {"result", "y"}, {"error", QJsonValue::Null}}));
        // An empty reply is answered with the text null as result.
        QCOMPARE(call("t1", "none")["result"].toString(), QStringLiteral("null"));
        // A KivoError thrown by the handler becomes the error field, with a null result.
        QCOMPARE(call("t1", "explode"),
                 (QJsonObject{
                     {"method_id", "m"}, {"result", QJsonValue::Null}, {"error", "unknown method explode"}}));
        QVERIFY(call("t2", "focus").isEmpty());  // no handler: no answer
        s.server.unsubscribeMethods("t1");
        // After unsubscribing, t1 behaves like a control with no handler and gets no answer.
        QVERIFY(call("t1", "focus").isEmpty());
    }
};

KIVO_TEST_MAIN(TestPageMethods)
#include "tst_page_methods.moc"
