/*
 * Checks the wire protocol layer on its own: number text from realText, the compact JsonWriter,
 * the mapping between MessageAction values and wire names, and each payload reader and writer.
 * Incoming rows go through Message::fromText and then readPayload, which dispatches on the action.
 * Any malformed field must surface as a ProtocolError that carries a non-empty message. Outgoing
 * cases compare encodeMessage and toJsonText output character by character. roundTrips writes
 * records with JsonWriter and reads them back with the matching fromJson, and a session fixture
 * file runs the reader over a large page tree.
 */
#include "kivo/errors.h"
#include "kivo/models/page_media_data.h"
#include "kivo/protocol/app_payloads.h"
#include "kivo/protocol/control_payloads.h"
#include "kivo/protocol/control_record.h"
#include "kivo/protocol/invoke_method_payload.h"
#include "kivo/protocol/invoke_method_result.h"
#include "kivo/protocol/json_writer.h"
#include "kivo/protocol/message.h"
#include "kivo/protocol/page_controls_batch_payload.h"
#include "kivo/protocol/page_event_from_web_request.h"
#include "kivo/protocol/register_web_client_request.h"
#include "kivo/protocol/register_web_client_response.h"
#include "kivo/protocol/update_control_props.h"
#include "support/test_main.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace kivo;

namespace {

// Parses a JSON literal written by a test. A parse error aborts the whole run through qFatal,
// because it means the test text itself is broken. A valid document whose top level is an array
// yields an empty object from doc.object().
QJsonObject object(const QString& json) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) qFatal("bad test JSON: %s", qPrintable(json));
    return doc.object();
}

// Reads an incoming payload the way the session does for its action.
void readPayload(const Message& m) {
    // Every case except pageControlsBatch reads this object view. The readers' return values are
    // thrown away, because the incoming test only cares whether a reader throws.
    const QJsonObject o = m.payload.toObject();
    // There is one case per MessageAction and no default, so a new enum value needs a case here
    // before its payloads are read by the incoming test.
    switch (m.action) {
        case MessageAction::registerWebClient:
            RegisterWebClientResponse::fromJson(o);
            break;
        case MessageAction::pageEventFromWeb:
            PageEventFromWebRequest::fromJson(o);
            break;
        case MessageAction::updateControlProps:
            UpdateControlPropsPayload::fromJson(o);
            break;
        case MessageAction::appBecomeActive:
            AppBecomeActivePayload::fromJson(o);
            break;
        case MessageAction::appBecomeInactive:
            AppBecomeInactivePayload::fromJson(o);
            break;
        case MessageAction::sessionCrashed:
            SessionCrashedPayload::fromJson(o);
            break;
        case MessageAction::invokeMethod:
            InvokeMethodPayload::fromJson(o);
            break;
        case MessageAction::addPageControls:
            AddPageControlsPayload::fromJson(o);
            break;
        case MessageAction::replacePageControls:
            ReplacePageControlsPayload::fromJson(o);
            break;
        case MessageAction::pageControlsBatch:
            // The batch payload is a JSON array of nested messages, so it is read from the raw
            // payload value instead of the object view.
            PageControlsBatchPayload::fromJson(m.payload.toArray());
            break;
        case MessageAction::appendControlProps:
            AppendControlPropsPayload::fromJson(o);
            break;
        case MessageAction::cleanControl:
            CleanControlPayload::fromJson(o);
            break;
        case MessageAction::removeControl:
            RemoveControlPayload::fromJson(o);
            break;
    }
}

// A batch whose middle entry is invokeMethod; incomingValues expects appliesInBatch to be false
// only for that entry. controlId is an empty string rather than absent, because the invoke rows
// show that an absent controlId is rejected.
const char* const kBatchWithInvoke =
    R"({"action":"pageControlsBatch","payload":[)"
    R"({"action":"updateControlProps","payload":{"props":[{"i":"a","v":"1"}]}},)"
    R"({"action":"invokeMethod","payload":{"methodId":"1","methodName":"m","controlId":""}},)"
    R"({"action":"removeControl","payload":{"ids":["a"]}}]})";

}  // namespace

class TestProtocol : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each row pairs a double with its expected text. Integral values keep a trailing .0. From
    // 1e21 upward and below 1e-6 the output switches to exponent form with no padded exponent
    // digits. Other values use the shortest digits that read back exactly, so 0.1 + 0.2 gives
    // 0.30000000000000004 and 1/3 gives sixteen threes. Infinity is written as the word Infinity
    // and is left out of the read-back check.
    void realText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("integral") << 800.0 << "800.0";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("negative") << -0.5 << "-0.5";
        QTest::newRow("one tenth") << 0.1 << "0.1";
        QTest::newRow("sum not one tenth") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("large integral") << 123456789012.0 << "123456789012.0";
        QTest::newRow("just below 1e21") << 1e20 << "100000000000000000000.0";
        QTest::newRow("1e21") << 1e21 << "1e+21";
        QTest::newRow("big with digits") << 1.5e300 << "1.5e+300";
        QTest::newRow("1e-6 plain") << 0.000001 << "0.000001";
        QTest::newRow("1.5e-7") << 1.5e-7 << "1.5e-7";
        QTest::newRow("smallest") << 5e-324 << "5e-324";
        QTest::newRow("largest") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
        QTest::newRow("third") << 1.0 / 3 << "0.3333333333333333";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "Infinity";
    }
    void realText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(kivo::realText(value), text);
        if (std::isfinite(value)) QCOMPARE(text.toDouble(), value);  // reads back to the same value
    }

    void writerIsCompactAndOrdered() {
        JsonWriter w;
        w.beginObject()
            .key(u"z")
            .string(u"q\"uote\\ \n\x01 é")
            .key(u"a")
            .beginArray()
            .integer(1)
            .real(2)
            .boolean(false)
            .null()
            .beginObject()
            .endObject()
            .endArray()
            .key(u"m")
            .raw(u"{\"x\":1}")
            .endObject();
        // The expected text is built from UTF-8 bytes so that é becomes one character, matching
        // the u"" literal written to the writer.
        const QString expected = QString::fromUtf8(
            "{\"z\":\"q\\\"uote\\\\ \\n\\u0001 \xc3\xa9\",\"a\":[1,2.0,false,null,{}],\"m\":{\"x\":1}}");
        QCOMPARE(w.text(), expected);
    }

    // The list order must match the enum order, because index i is cast to MessageAction(i) and
    // checked in both directions. Comparing the size with kMessageActionCount catches an enum
    // value that has no listed name.
    void actionNames() {
        const QStringList names = {"registerWebClient", "pageEventFromWeb",   "updateControlProps",
                                   "appBecomeActive",   "appBecomeInactive",  "sessionCrashed",
                                   "invokeMethod",      "addPageControls",    "replacePageControls",
                                   "pageControlsBatch", "appendControlProps", "cleanControl",
                                   "removeControl"};
        QCOMPARE(names.size(), kMessageActionCount);
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(wireName(MessageAction(i)), names[i]);
            QCOMPARE(messageActionFromWireName(names[i]), MessageAction(i));
        }
        // Lookup is exact and case-sensitive: a capitalised name, an all-lower-case name and the
        // empty string all give nullopt.
        QCOMPARE(messageActionFromWireName(u"RegisterWebClient"), std::nullopt);
        QCOMPARE(messageActionFromWireName(u"registerwebclient"), std::nullopt);
        QCOMPARE(messageActionFromWireName(u""), std::nullopt);
    }

    // Every received message either reads completely or is rejected with a ProtocolError.
    void incoming_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<bool>("valid");
        const auto row = [](const char* name, const char* json, bool valid) {
            QTest::newRow(name) << QString::fromUtf8(json) << valid;
        };
        // These rows are envelope failures: text that is not JSON, a non-object envelope, an
        // unknown action or one with different case, a non-string action, no payload, or a payload
        // whose JSON type does not fit the action (array versus object).
        row("not json", "{\"action\":", false);
        row("array envelope", R"([1,2])", false);
        row("unknown action", R"({"action":"explode","payload":{}})", false);
        row("action of other case", R"({"action":"RemoveControl","payload":{"ids":[]}})", false);
        row("action not a string", R"({"action":12,"payload":{}})", false);
        row("payload missing", R"({"action":"removeControl"})", false);
        row("payload array for object", R"({"action":"removeControl","payload":[]})", false);
        row("batch payload object", R"({"action":"pageControlsBatch","payload":{}})", false);

        // A registerWebClient payload needs a session object when error is empty, while a
        // non-empty error allows a null session. appInactive must be a real boolean. Controls
        // inside the session are checked field by field, so one attribute holding a number rejects
        // the whole message.
        row("register ok",
            R"({"action":"registerWebClient","payload":{"session":{"id":"s","controls":{"page":{"i":"page","p":"","t":"page","c":[]}}},"appInactive":false,"error":""}})",
            true);
        row("register empty error needs session",
            R"({"action":"registerWebClient","payload":{"appInactive":false,"error":""}})", false);
        row("register error without session",
            R"({"action":"registerWebClient","payload":{"session":null,"appInactive":true,"error":"busy"}})",
            true);
        row("register no appInactive",
            R"({"action":"registerWebClient","payload":{"session":{"id":"s","controls":{}},"error":null}})",
            false);
        row("register appInactive text",
            R"({"action":"registerWebClient","payload":{"session":{"id":"s","controls":{}},"appInactive":"false"}})",
            false);
        row("register bad control",
            R"({"action":"registerWebClient","payload":{"session":{"id":"s","controls":{"a":{"i":"a","p":"","t":"x","c":[],"v":1}}},"appInactive":false}})",
            false);
        row("register session id number",
            R"({"action":"registerWebClient","payload":{"session":{"id":5,"controls":{}},"appInactive":false}})",
            false);

        // A props entry needs a string i and string values, and props itself must be an array.
        // appendControlProps uses the same entry shape.
        row("update ok", R"({"action":"updateControlProps","payload":{"props":[{"i":"_1","value":"x"}]}})",
            true);
        row("update value number",
            R"({"action":"updateControlProps","payload":{"props":[{"i":"_1","value":1}]}})", false);
        row("update without i", R"({"action":"updateControlProps","payload":{"props":[{"value":"x"}]}})",
            false);
        row("update props object", R"({"action":"updateControlProps","payload":{"props":{"i":"_1"}}})",
            false);
        row("append ok", R"({"action":"appendControlProps","payload":{"props":[{"i":"_1","value":"x"}]}})",
            true);

        // appBecomeActive accepts any object content. The inactive and crashed payloads require
        // message to be a string, and null counts as a rejection.
        row("active any object", R"({"action":"appBecomeActive","payload":{"whatever":[1]}})", true);
        row("inactive ok", R"({"action":"appBecomeInactive","payload":{"message":"bye"}})", true);
        row("inactive without message", R"({"action":"appBecomeInactive","payload":{}})", false);
        row("crashed ok", R"({"action":"sessionCrashed","payload":{"message":"Traceback"}})", true);
        row("crashed message null", R"({"action":"sessionCrashed","payload":{"message":null}})", false);

        // arguments may be absent or null, but when present every value must be a string.
        // controlId is required even when empty.
        row("invoke ok",
            R"({"action":"invokeMethod","payload":{"methodId":"1","methodName":"m","controlId":"","arguments":{"a":"b"}}})",
            true);
        row("invoke null arguments",
            R"({"action":"invokeMethod","payload":{"methodId":"1","methodName":"m","controlId":"","arguments":null}})",
            true);
        row("invoke argument number",
            R"({"action":"invokeMethod","payload":{"methodId":"1","methodName":"m","controlId":"","arguments":{"a":1}}})",
            false);
        row("invoke without controlId",
            R"({"action":"invokeMethod","payload":{"methodId":"1","methodName":"m"}})", false);

        // The trim list key must be spelled exactly trimIDs, so trimIds is treated as absent.
        // controls entries must be objects, remove must be a JSON boolean, and ids hold only
        // strings.
        row("add ok",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"a","p":"page","t":"text","c":[]}],"trimIDs":[]}})",
            true);
        row("add without trimIDs", R"({"action":"addPageControls","payload":{"controls":[]}})", false);
        row("add trimIds spelled otherwise",
            R"({"action":"addPageControls","payload":{"controls":[],"trimIds":[]}})", false);
        row("add control not object",
            R"({"action":"addPageControls","payload":{"controls":["a"],"trimIDs":[]}})", false);
        row("replace ok",
            R"({"action":"replacePageControls","payload":{"ids":["a"],"controls":[],"remove":true}})", true);
        row("replace remove text",
            R"({"action":"replacePageControls","payload":{"ids":["a"],"controls":[],"remove":"true"}})",
            false);
        row("clean ok", R"({"action":"cleanControl","payload":{"ids":["a"]}})", true);
        row("clean id number", R"({"action":"cleanControl","payload":{"ids":[1]}})", false);
        row("remove ok", R"({"action":"removeControl","payload":{"ids":[]}})", true);
        row("remove ids missing", R"({"action":"removeControl","payload":{}})", false);

        // Batch entries are full messages checked like top-level ones, so one unknown action or
        // non-object entry rejects the whole batch.
        row("batch ok",
            R"({"action":"pageControlsBatch","payload":[{"action":"removeControl","payload":{"ids":["a"]}}]})",
            true);
        row("batch entry unknown action",
            R"({"action":"pageControlsBatch","payload":[{"action":"nope","payload":{}}]})", false);
        row("batch entry not object", R"({"action":"pageControlsBatch","payload":[3]})", false);
        row("page event parsed",
            R"({"action":"pageEventFromWeb","payload":{"eventTarget":"page","eventName":"x","eventData":""}})",
            true);
    }
    void incoming() {
        QFETCH(QString, json);
        QFETCH(bool, valid);
        bool ok = true;
        QString error;
        // Only ProtocolError counts as a rejection; any other exception escapes and fails the
        // test.
        try {
            readPayload(Message::fromText(json));
        } catch (const ProtocolError& e) {
            ok = false;
            error = e.message();
        }
        // The failure text is the reader's message, or the word accepted when a row that should
        // fail was read without error.
        QVERIFY2(ok == valid, qPrintable(error.isEmpty() ? QStringLiteral("accepted") : error));
        // A rejection with an empty message also fails, so every error path has to say why it
        // failed.
        if (!valid) QVERIFY(!error.isEmpty());
    }

    void incomingValues() {
        // An invokeMethod without arguments has an empty argument map.
        const auto call = InvokeMethodPayload::fromJson(
            object(R"({"methodId":"7","methodName":"set_clipboard","controlId":""})"));
        QCOMPARE(call.methodId, QStringLiteral("7"));
        QCOMPARE(call.methodName, QStringLiteral("set_clipboard"));
        QVERIFY(call.arguments.isEmpty());
        // argument() returns the supplied fallback when the key is absent, so data gives none
        // here.
        QCOMPARE(call.argument(u"data", "none"), QStringLiteral("none"));

        // An empty "error" is a success.
        const auto ok = RegisterWebClientResponse::fromJson(object(
            R"({"session":{"id":"s1","controls":{"page":{"i":"page","p":"","t":"Page","c":["v"]},"v":{"i":"v","p":"page","t":"View","c":[]}}},"appInactive":false,"error":""})"));
        // An empty error string counts as success, and the session is present.
        QVERIFY(!ok.failed());
        QCOMPARE(ok.session->id, QStringLiteral("s1"));
        QCOMPARE(ok.session->controls.size(), 2);
        // The record says View, but type() reports view, so type names come out lower-cased after
        // reading.
        QCOMPARE(ok.session->controls.find("v")->type(), QStringLiteral("view"));
        const auto failed =
            RegisterWebClientResponse::fromJson(object(R"({"appInactive":true,"error":"No app"})"));
        // A non-empty error with no session reads as failed and leaves session empty.
        QVERIFY(failed.failed());
        QVERIFY(!failed.session);

        // A batch holding an invokeMethod reads, and only that entry is marked as skipped.
        const auto batch = PageControlsBatchPayload::fromJson(
            Message::fromText(QString::fromUtf8(kBatchWithInvoke)).payload.toArray());
        // All three entries are kept in order. appliesInBatch depends only on the action:
        // updateControlProps and removeControl give true, invokeMethod gives false.
        QCOMPARE(batch.messages.size(), 3);
        QList<bool> applies;
        for (const Message& m : batch.messages) applies << PageControlsBatchPayload::appliesInBatch(m.action);
        QCOMPARE(applies, (QList<bool>{true, false, true}));

        const auto update =
            UpdateControlPropsPayload::fromJson(object(R"({"props":[{"i":"_3","value":"a","text":""}]})"));
        QCOMPARE(update.props.size(), 1);
        QCOMPARE(update.props[0].id, QStringLiteral("_3"));
        // The i key is taken out as the id, so the two remaining keys, value and the empty text,
        // become attributes.
        QCOMPARE(update.props[0].attrs.size(), 2);  // "i" is not an attribute

        const auto replace = ReplacePageControlsPayload::fromJson(object(
            R"({"ids":["x"],"controls":[{"i":"y","p":"x","t":"Text","c":[],"value":"v"}],"remove":false})"));
        // Text is lower-cased to text here as well, and remove false reads back as false.
        QCOMPARE(replace.controls[0].type(), QStringLiteral("text"));
        QVERIFY(!replace.remove);
    }

    void outgoingTexts() {
        RegisterWebClientRequest reg;
        reg.pageRoute = "/";
        // Page sizes travel as strings made by realText, so 800 is sent as 800.0.
        reg.pageWidth = kivo::realText(800);
        reg.pageHeight = kivo::realText(600);
        reg.media = PageMediaData{}.toJsonText();
        // A default PageMediaData writes three edge groups, each side at 0.0, in top, right,
        // bottom, left order.
        const QString expectedMedia =
            QStringLiteral(R"({"padding":{"top":0.0,"right":0.0,"bottom":0.0,"left":0.0},)"
                           R"("view_padding":{"top":0.0,"right":0.0,"bottom":0.0,"left":0.0},)"
                           R"("view_insets":{"top":0.0,"right":0.0,"bottom":0.0,"left":0.0}})");
        QCOMPARE(reg.media, expectedMedia);
        // Every registration field is written as a string, including the flags isPWA, isWeb and
        // isDebug and the empty window fields. The defaults shown include platform windows and
        // brightness light. media is embedded as a quoted JSON string through jsonQuote, not as a
        // nested object.
        const QString expectedRegistration =
            QStringLiteral(
                R"({"action":"registerWebClient","payload":{"pageName":"","pageRoute":"/",)"
                R"("pageWidth":"800.0","pageHeight":"600.0","windowWidth":"","windowHeight":"",)"
                R"("windowTop":"","windowLeft":"","isPWA":"false","isWeb":"false","isDebug":"false",)"
                R"("platform":"windows","platformBrightness":"light","media":)") +
            jsonQuote(expectedMedia) + QStringLiteral(R"(,"sessionId":""}})");
        QCOMPARE(encodeMessage(MessageAction::registerWebClient, reg), expectedRegistration);

        QCOMPARE(
            encodeMessage(MessageAction::pageEventFromWeb, PageEventFromWebRequest{"_5", "click", ""}),
            QStringLiteral(
                R"({"action":"pageEventFromWeb","payload":{"eventTarget":"_5","eventName":"click","eventData":""}})"));

        // Each PropertyChange becomes one object with i first and then its attributes in the given
        // order. Non-ASCII text is written raw, not escaped.
        UpdateControlPropsRequest update{{PropertyChange{"_7", {{"value", "héllo"}, {"a_b", "1"}}}}};
        QCOMPARE(
            encodeMessage(MessageAction::updateControlProps, update),
            QString::fromUtf8(
                R"({"action":"updateControlProps","payload":{"props":[{"i":"_7","value":"héllo","a_b":"1"}]}})"));

        // Exactly one of result and error is set, and the unset one is written as JSON null. The
        // id key is snake_case method_id, unlike the camelCase request fields.
        QCOMPARE((InvokeMethodResult{"m1", std::nullopt, QStringLiteral("no such method")}).toJsonText(),
                 QStringLiteral(R"({"method_id":"m1","result":null,"error":"no such method"})"));
        QCOMPARE((InvokeMethodResult{"m2", QStringLiteral("ok"), std::nullopt}).toJsonText(),
                 QStringLiteral(R"({"method_id":"m2","result":"ok","error":null})"));

        // A padding of 1, 2, 3 and 4.5 must survive toJsonText and fromJson unchanged. A side
        // given as a string throws ProtocolError instead of reading as a number.
        PageMediaData media;
        media.padding = {1, 2, 3, 4.5};
        QCOMPARE(PageMediaData::fromJson(object(media.toJsonText())), media);
        QVERIFY_THROWS_EXCEPTION(ProtocolError,
                                 PageMediaData::fromJson(object(R"({"padding":{"top":"1"}})")));
    }

    // Every record the client or a test server writes reads back to an equal record.
    void roundTrips() {
        // Writes a record with its own writeJson and reads it back through the given reader, so
        // each type's writer and reader are checked against each other rather than against a fixed
        // text.
        auto reread = [](const auto& record, auto read) {
            JsonWriter w;
            record.writeJson(w);
            return read(object(w.text()));
        };
        RegisterWebClientRequest reg;
        reg.sessionId = "s";
        // A non-empty sessionId and windowTop check that set string fields survive, not just the
        // defaults.
        reg.windowTop = "12.5";
        QCOMPARE(reread(reg, RegisterWebClientRequest::fromJson), reg);
        // One control reused by several payloads below. It carries a child id and an attribute, so
        // both pass through every reader.
        const Control text("_1", "page", "text", QString("title"), {"_2"},
                           AttrMap::fromEntries({{"value", "v"}}));
        AddPageControlsPayload add{{text}, {"_9"}};
        QCOMPARE(reread(add, AddPageControlsPayload::fromJson), add);
        ReplacePageControlsPayload replace{{"_1"}, {text}, true};
        QCOMPARE(reread(replace, ReplacePageControlsPayload::fromJson), replace);
        InvokeMethodPayload call{"1", "focus", "_1", {{"a", "b"}}};
        QCOMPARE(reread(call, InvokeMethodPayload::fromJson), call);
        SessionPayload session{"s", {}};
        session.controls.insert("_1", text);
        // An empty error together with a session is the success form of the response.
        RegisterWebClientResponse response{session, false, QString()};
        QCOMPARE(reread(response, RegisterWebClientResponse::fromJson), response);
        QCOMPARE(reread(SessionCrashedPayload{"x"}, SessionCrashedPayload::fromJson),
                 SessionCrashedPayload{"x"});
    }

    // A realistic session: a page with a few hundred controls, non-ASCII texts escaped.
    void sessionFixture() {
        QFile file(QStringLiteral(KIVO_TEST_DATA_DIR "/session_page.json"));
        // QVERIFY stops this test when the data file cannot be opened.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Message message = Message::fromUtf8(file.readAll());
        QCOMPARE(message.action, MessageAction::registerWebClient);
        const auto response = RegisterWebClientResponse::fromJson(message.payload.toObject());
        const ControlMap& controls = response.session->controls;
        // More than 400 controls makes sure the whole tree was read, not just its top.
        QVERIFY(controls.size() > 400);
        // Every child exists and points back at its parent.
        for (const auto& [id, control] : controls) {
            QCOMPARE(control.id(), id);
            for (const QString& child : control.childIds()) {
                const Control* c = controls.find(child);
                QVERIFY2(c, qPrintable(child));
                QCOMPARE(c->parentId(), id);
            }
        }
        // Checks that the escaped non-ASCII characters in the fixture decode to the exact expected
        // text.
        QCOMPARE(controls.find("_4")->attrString(u"value"), QString::fromUtf8("Orders — été 2026"));
        // Written back and read again, the session is unchanged.
        JsonWriter w;
        response.session->writeJson(w);
        // Writing the session and reading it back must give a control map equal to the one read
        // from the file.
        QCOMPARE(SessionPayload::fromJson(object(w.text())).controls, controls);
    }
};

KIVO_TEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
