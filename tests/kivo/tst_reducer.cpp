/*
 * Tests the state reducer and the store and server code around it. The pure cases call appReducer
 * on sampleState() and inspect the returned AppState: where new controls are linked, how props are
 * set, appended or cleared, when removal callbacks run, and that the input state is left as it
 * was. Session-based cases deliver raw wire messages through a fake network and check the state,
 * the published count and the replies, so parsing, batching and all-or-nothing application are
 * covered together. The rest cover route, size, brightness, media and window events, the
 * registration handshake with a buffered deep link, lifecycle flags and pageNameFromUri.
 */
#include "kivo/errors.h"
#include "kivo/kivo_server.h"
#include "kivo/reducers.h"
#include "kivo/store.h"
#include "kivo/support/connected_session.h"
#include "kivo/support/fakes.h"
#include "kivo/support/state_builder.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;

namespace {

// Converts record objects to Control values with the protocol's own reader, so reducer tests see
// controls exactly as a received message would produce them.
QList<Control> records(const QJsonArray& array) {
    QList<Control> out;
    for (const QJsonValue& v : array) out.push_back(Control::fromJson(v.toObject()));
    return out;
}

// Builds one wire control record. attrs go in first, and i, p, t and c then overwrite any
// attribute of the same name, so an attribute such as at travels alongside the structural fields.
QJsonObject rec(const QString& id, const QString& parent, const QString& type,
                const QStringList& children = {}, const QJsonObject& attrs = {}) {
    QJsonObject r = attrs;
    r["i"] = id;
    r["p"] = parent;
    r["t"] = type;
    r["c"] = QJsonArray::fromStringList(children);
    return r;
}

}  // namespace

class TestReducer : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Installs an empty debug printer once for the whole run.
    void initTestCase() { ui::setDebugPrinter({}); }

    // A's parent col already exists, so A is top-level and is inserted into col at index 0 from
    // its at attribute. B's parent is A, which arrives in the same action, so B is not linked
    // again and A keeps only its own listed child B.
    void addControlsLinksOnlyTopLevelAtPosition() {
        const AppState state = sampleState();
        const AppState next = appReducer(
            state, AddPageControlsAction{{records(QJsonArray{rec("A", "col", "row", {"B"}, {{"at", "0"}}),
                                                             rec("B", "A", "text")}),
                                          {}}});
        QCOMPARE(next.controls.find("col")->childIds(), (QStringList{"A", "t1", "t2", "t3"}));
        QCOMPARE(next.controls.find("A")->childIds(), QStringList{"B"});
        QVERIFY(next.controls.contains("B"));
        // The input state is untouched.
        QCOMPARE(state.controls.find("col")->childIds(), (QStringList{"t1", "t2", "t3"}));
    }

    // Without at, the new child goes at the end, so box holding t4 becomes t4 then n.
    void addControlsAppendsWithoutAt() {
        const AppState next =
            appReducer(sampleState(), AddPageControlsAction{{records({rec("n", "box", "text")}), {}}});
        QCOMPARE(next.controls.find("box")->childIds(), (QStringList{"t4", "n"}));
    }

    // Re-sending a known control replaces its attributes and keeps its current children.
    void resentControlKeepsChildren() {
        // col arrives again with no children and a new spacing attribute. Its children t1, t2 and
        // t3 stay, and since col is already under view it is not inserted a second time.
        const AppState next = appReducer(
            sampleState(),
            AddPageControlsAction{{records({rec("col", "view", "column", {}, {{"spacing", "4"}})}), {}}});
        const Control& col = *next.controls.find("col");
        QCOMPARE(col.childIds(), (QStringList{"t1", "t2", "t3"}));
        QCOMPARE(col.attrs().value(u"spacing"), QStringLiteral("4"));
        QCOMPARE(next.controls.find("view")->childIds(), (QStringList{"col", "box"}));  // not linked twice
    }

    // New records are linked first and trimIDs are removed after. n stays under box, while t4
    // leaves both box's child list and the map.
    void addThenTrim() {
        const AppState next =
            appReducer(sampleState(), AddPageControlsAction{{records({rec("n", "box", "text")}), {"t4"}}});
        QCOMPARE(next.controls.find("box")->childIds(), QStringList{"n"});
        QVERIFY(!next.controls.contains("t4"));
    }

    // An empty string removes the attribute and a non-empty one sets it. A change for an unknown
    // id like ghost is ignored: no control is created, nothing throws, and the control count stays
    // the same.
    void updatePropsSetsAndRemoves() {
        const AppState next = appReducer(
            sampleState(), UpdateControlPropsAction{{{change("t1", {{"value", ""}, {"color", "red"}}),
                                                      change("ghost", {{"x", "1"}})}}});
        const Control& t1 = *next.controls.find("t1");
        QVERIFY(!t1.attrs().contains(u"value"));
        QCOMPARE(t1.attrs().value(u"color"), QStringLiteral("red"));
        QVERIFY(!next.controls.contains("ghost"));
        QCOMPARE(next.controls.size(), sampleState().controls.size());
    }

    // "appendControlProps" appends the payload's text to the attribute's current text.
    void appendPropsAppends() {
        // t1's value one plus +more gives one+more. An attribute with no current text starts from
        // empty, so log becomes a, and then ab after the second append. Appending an empty text
        // leaves the attribute present with an empty value, whereas update treats an empty value
        // as removal.
        const AppState next = appReducer(
            sampleState(),
            AppendControlPropsAction{{{change("t1", {{"value", "+more"}, {"log", "a"}, {"empty", ""}})}}});
        const Control& t1 = *next.controls.find("t1");
        QCOMPARE(t1.attrs().value(u"value"), QStringLiteral("one+more"));
        QCOMPARE(t1.attrs().value(u"log"), QStringLiteral("a"));
        QCOMPARE(t1.attrs().value(u"empty", QStringLiteral("absent")), QString());
        const AppState twice = appReducer(next, AppendControlPropsAction{{{change("t1", {{"log", "b"}})}}});
        QCOMPARE(twice.controls.find("t1")->attrs().value(u"log"), QStringLiteral("ab"));
    }

    // Removing col drops col and its descendants t1 to t3, which leaves four of the eight
    // controls. Only callbacks registered on the listed id run, so t1's callback stays silent even
    // though t1 is removed too.
    void removeRunsOnlyOwnCallbacksAfterSuccess() {
        const AppState state = sampleState();
        QStringList calls;
        state.controls.find("col")->addRemoveCallback([&] { calls << "col"; });
        state.controls.find("t1")->addRemoveCallback([&] { calls << "t1"; });
        const AppState next = appReducer(state, RemoveControlAction{{{"col"}}});
        QCOMPARE(calls, QStringList{"col"});
        for (const char* id : {"col", "t1", "t2", "t3"}) QVERIFY(!next.controls.contains(id));
        QCOMPARE(next.controls.find("view")->childIds(), QStringList{"box"});
        QCOMPARE(next.controls.size(), 4);
    }

    // ghost makes the whole removal throw KivoError before any callback runs, and the original
    // state still holds t4. Reusing that same state with a valid list then runs the callback
    // exactly once, showing the registration survived the failed attempt.
    void failedRemoveRunsNoCallback() {
        const AppState state = sampleState();
        int calls = 0;
        state.controls.find("t4")->addRemoveCallback([&] { ++calls; });
        QVERIFY_THROWS_EXCEPTION(KivoError, appReducer(state, RemoveControlAction{{{"t4", "ghost"}}}));
        QCOMPARE(calls, 0);
        QVERIFY(state.controls.contains("t4"));
        // The same action without the unknown identifier now succeeds and runs it.
        appReducer(state, RemoveControlAction{{{"t4"}}});
        QCOMPARE(calls, 1);
    }

    void cleanKeepsControlEmptiesChildren() {
        // Cleaning view removes every descendant but keeps view itself, so only view and one other
        // control remain.
        const AppState next = appReducer(sampleState(), CleanControlAction{{{"view"}}});
        QVERIFY(next.controls.find("view")->childIds().isEmpty());
        QCOMPARE(next.controls.size(), 2);
    }

    void replaceWithoutRemoveCleansListed() {
        // With remove false, each listed control is cleaned first, so col loses t1 to t3. The new
        // records are then added, and n goes in at index 0 under the emptied col.
        const AppState next = appReducer(
            sampleState(), ReplacePageControlsAction{
                               {{"col"}, records({rec("n", "col", "text", {}, {{"at", "0"}})}), false}});
        QCOMPARE(next.controls.find("col")->childIds(), QStringList{"n"});
        QVERIFY(!next.controls.contains("t1"));
    }

    void replaceWithRemove() {
        // With remove true, col is removed together with its subtree. n is then added under view
        // at index 1, after box, which has become view's only other child.
        const AppState next = appReducer(
            sampleState(), ReplacePageControlsAction{
                               {{"col"}, records({rec("n", "view", "text", {}, {{"at", "1"}})}), true}});
        QVERIFY(!next.controls.contains("col"));
        QCOMPARE(next.controls.find("view")->childIds(), (QStringList{"box", "n"}));
    }

    void descendantsDepthFirst() {
        // Descendants come in pre-order: each child is followed by its whole subtree before the
        // next sibling. The start id itself is excluded, and an unknown id gives an empty list.
        QCOMPARE(getAllDescendantIds(sampleState().controls, "view"),
                 (QStringList{"col", "t1", "t2", "t3", "box", "t4"}));
        QVERIFY(getAllDescendantIds(sampleState().controls, "ghost").isEmpty());
    }

    // An action that fails anywhere leaves the state exactly as it was.
    void failingActionsLeaveStateUnchanged_data() {
        QTest::addColumn<QString>("message");
        auto add = [](const char* name, const QString& text) { QTest::newRow(name) << text; };
        // The first rows cover unknown ids, at values outside the allowed range and a batch that
        // fails partway. Each is delivered through a live Session rather than passed to appReducer
        // directly.
        add("remove unknown", R"({"action":"removeControl","payload":{"ids":["t1","ghost"]}})");
        add("clean unknown", R"({"action":"cleanControl","payload":{"ids":["ghost"]}})");
        add("trim unknown",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"col","t":"text","c":[]}],"trimIDs":["ghost"]}})");
        add("parent missing",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"nowhere","t":"text","c":[]}],"trimIDs":[]}})");
        // at must be a non-negative integer within col's child count of three. -1, 4, 1.5 and a
        // word are all rejected.
        add("at negative",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"col","t":"text","c":[],"at":"-1"}],"trimIDs":[]}})");
        add("at past end",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"col","t":"text","c":[],"at":"4"}],"trimIDs":[]}})");
        add("at not integer",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"col","t":"text","c":[],"at":"1.5"}],"trimIDs":[]}})");
        add("at text",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"col","t":"text","c":[],"at":"first"}],"trimIDs":[]}})");
        add("replace unknown",
            R"({"action":"replacePageControls","payload":{"ids":["ghost"],"controls":[],"remove":true}})");
        // The first entry is valid on its own, but the second fails. The test requires t1's value
        // to still be one, so batch entries never apply piecemeal.
        add("batch with failing entry",
            R"({"action":"pageControlsBatch","payload":[{"action":"updateControlProps","payload":{"props":[{"i":"t1","value":"changed"}]}},{"action":"removeControl","payload":{"ids":["ghost"]}}]})");
        // Records that would not leave a tree.
        add("lists itself",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"col","t":"text","c":["n"]}],"trimIDs":[]}})");
        add("lists a child twice",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"col","t":"row","c":["m","m"]},{"i":"m","p":"n","t":"text","c":[]}],"trimIDs":[]}})");
        add("lists a child of another",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"col","t":"row","c":["t1"]}],"trimIDs":[]}})");
        // n by itself is acceptable, but x and y name each other as parent and never reach an
        // existing control, so they would form a detached cycle.
        add("parents loop off the tree",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"col","t":"row","c":[]},{"i":"x","p":"y","t":"row","c":["y"]},{"i":"y","p":"x","t":"row","c":["x"]}],"trimIDs":[]}})");
        // t1 already lives under col. Sending it again with parent box is rejected instead of
        // moving it.
        add("sent again under another parent",
            R"({"action":"addPageControls","payload":{"controls":[{"i":"t1","p":"box","t":"text","c":[]}],"trimIDs":[]}})");
        // Registered sessions are checked too. Here page and a list each other as child and as
        // parent, which forms a loop.
        add("registered page in a loop",
            R"({"action":"registerWebClient","payload":{"session":{"id":"s2","controls":{"page":{"i":"page","p":"a","t":"page","c":["a"]},"a":{"i":"a","p":"page","t":"row","c":["page"]}}},"appInactive":false,"error":""}})");
        // " page" with a leading space does not equal page, so the child's parent and page's child
        // list disagree.
        add("registered parents disagree",
            R"({"action":"registerWebClient","payload":{"session":{"id":"s2","controls":{"page":{"i":"page","p":"","t":"page","c":["a"]},"a":{"i":"a","p":" page","t":"row","c":[]}}},"appInactive":false,"error":""}})");
        // The map key b holds a record whose id is a, so key and id do not match.
        add("registered under another id",
            R"({"action":"registerWebClient","payload":{"session":{"id":"s2","controls":{"page":{"i":"page","p":"","t":"page","c":["a"]},"b":{"i":"a","p":"page","t":"row","c":[]}}},"appInactive":false,"error":""}})");
        // A session whose only control is not page is rejected.
        add("registered without page",
            R"({"action":"registerWebClient","payload":{"session":{"id":"s2","controls":{"a":{"i":"a","p":"","t":"row","c":[]}}},"appInactive":false,"error":""}})");
        // The second entry cannot even be read, because ids holds a number. A read failure rejects
        // the whole batch just like a failure while applying.
        add("batch with malformed entry",
            R"({"action":"pageControlsBatch","payload":[{"action":"updateControlProps","payload":{"props":[{"i":"t1","value":"changed"}]}},{"action":"cleanControl","payload":{"ids":[1]}}]})");
    }
    void failingActionsLeaveStateUnchanged() {
        QFETCH(QString, message);
        Session s;
        int callbacks = 0;
        // The callback is registered before the snapshot, so any removal of t1, even a partial
        // one, would be counted.
        s.store.state().controls.find("t1")->addRemoveCallback([&] { ++callbacks; });
        const AppState before = s.store.state();
        const quint64 published = s.store.publishedCount();
        s.network.current()->deliver(message);
        // Sharing storage with the snapshot shows that no new control map was committed. The later
        // checks add that nothing was published, no callback ran, and the connection stayed open,
        // so a bad message is dropped without ending the session.
        QVERIFY(s.store.state().controls.sharesStorageWith(before.controls));
        QCOMPARE(s.store.state().controls.find("t1")->attrs().value(u"value"), QStringLiteral("one"));
        QCOMPARE(s.store.publishedCount(), published);
        QCOMPARE(callbacks, 0);
        QVERIFY(!s.network.current()->closed);
    }

    void batchAppliesInOrderAndSkipsOthers() {
        Session s;
        // Entries run in listed order against one working state, so each entry sees what the
        // earlier ones did.
        s.network.current()->deliver(
            R"({"action":"pageControlsBatch","payload":[)"
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"box","t":"text","c":[],"value":"a"}],"trimIDs":["t4"]}},)"
            R"({"action":"invokeMethod","payload":{"methodId":"m","methodName":"getClipboard","controlId":""}},)"
            R"({"action":"updateControlProps","payload":{"props":[{"i":"n","value":"b"}]}},)"
            R"({"action":"cleanControl","payload":{"ids":["col"]}},)"
            R"({"action":"removeControl","payload":{"ids":["t1"]}}]})");
        // The removal of t1 fails (clean removed it first), so nothing of the batch applies.
        QVERIFY(s.store.state().controls.contains("t4"));
        // The same batch without the final removal applies in order: n is added under box and t4
        // is trimmed, then n's value changes from a to b, then col is cleaned.
        s.network.current()->deliver(
            R"({"action":"pageControlsBatch","payload":[)"
            R"({"action":"addPageControls","payload":{"controls":[{"i":"n","p":"box","t":"text","c":[],"value":"a"}],"trimIDs":["t4"]}},)"
            R"({"action":"invokeMethod","payload":{"methodId":"m","methodName":"getClipboard","controlId":""}},)"
            R"({"action":"updateControlProps","payload":{"props":[{"i":"n","value":"b"}]}},)"
            R"({"action":"cleanControl","payload":{"ids":["col"]}}]})");
        const AppState& st = s.store.state();
        QCOMPARE(st.controls.find("n")->attrs().value(u"value"), QStringLiteral("b"));
        QCOMPARE(st.controls.find("box")->childIds(), QStringList{"n"});
        QVERIFY(st.controls.find("col")->childIds().isEmpty());
        QVERIFY(s.sent().isEmpty());  // the invokeMethod entry was skipped
    }

    void routeChangeWhileRegistered() {
        // A route change on a registered session sends two messages in order: an
        // updateControlProps setting route on page, then a route_change page event carrying the
        // new route. Both state.route and page's route attribute are updated.
        Session s;
        s.store.dispatch(SetPageRouteAction{"/settings", &s.server});
        const auto sent = s.sent();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0]["action"].toString(), QStringLiteral("updateControlProps"));
        QCOMPARE(payloadOf(sent[0])["props"].toArray()[0].toObject(),
                 (QJsonObject{{"i", "page"}, {"route", "/settings"}}));
        QCOMPARE(sent[1]["action"].toString(), QStringLiteral("pageEventFromWeb"));
        QCOMPARE(payloadOf(sent[1]),
                 (QJsonObject{
                     {"eventTarget", "page"}, {"eventName", "route_change"}, {"eventData", "/settings"}}));
        QCOMPARE(s.store.state().route, QStringLiteral("/settings"));
        QCOMPARE(s.store.state().controls.find("page")->attrs().value(u"route"), QStringLiteral("/settings"));
    }

    // The first route connects and registers; a route during loading is buffered
    // and sent once the session arrives.
    void firstRouteRegistersAndDeepLinkIsBuffered() {
        // Built by hand instead of with Session, so the store starts unconnected and the fake
        // platform can set the window size.
        FakeNetwork network;
        auto platform = std::make_shared<FakePlatformServices>();
        platform->window.width = 1024;
        platform->window.height = 700;
        Store store;
        KivoServer server(store, {.platformServices = platform, .protocolFactory = network.factory()});
        store.dispatch(PageLoadAction{QUrl("tcp://localhost:8550"), "/assets"});
        // A size change before any route sets isRegistered but creates no connection; connecting
        // waits for the first route.
        store.dispatch(PageSizeChangeAction{QSizeF(800, 600), std::nullopt, &server});
        QVERIFY(network.created.isEmpty());  // nothing sent before the first route
        QVERIFY(store.state().isRegistered);
        store.dispatch(SetPageRouteAction{"/", &server});
        // The first route opens the connection and sends registerWebClient. QTRY_VERIFY polls and
        // runs the event loop, so the test also passes if that send happens after this dispatch
        // returns.
        QTRY_VERIFY(!network.sentWithAction("registerWebClient").isEmpty());
        QCOMPARE(network.current()->address, QStringLiteral("tcp://localhost:8550"));
        const QJsonObject reg = payloadOf(network.sentWithAction("registerWebClient")[0]);
        QCOMPARE(reg["pageName"].toString(), QString());
        QCOMPARE(reg["pageRoute"].toString(), QStringLiteral("/"));
        // The page size comes from the size action (800 by 600) and the window width from the fake
        // platform (1024), each as realText strings. An unset window top is empty text.
        QCOMPARE(reg["pageWidth"].toString(), QStringLiteral("800.0"));
        QCOMPARE(reg["pageHeight"].toString(), QStringLiteral("600.0"));
        QCOMPARE(reg["windowWidth"].toString(), QStringLiteral("1024.0"));
        QCOMPARE(reg["windowTop"].toString(), QString());
#ifdef Q_OS_LINUX
        // On Linux the name is checked as a literal; elsewhere it is compared with
        // operatingSystemName().
        QCOMPARE(reg["platform"].toString(), QStringLiteral("linux"));  // the real system, not a fixed name
#else
        QCOMPARE(reg["platform"].toString(), kivo::operatingSystemName());
#endif
        QCOMPARE(reg["sessionId"].toString(), QString());
        QCOMPARE(reg["media"].toString(), PageMediaData().toJsonText());

        // A route set while registration is still pending is only stored as deepLinkingRoute, and
        // no page event is sent yet.
        store.dispatch(SetPageRouteAction{"/deep", &server});
        QCOMPARE(store.state().deepLinkingRoute, QStringLiteral("/deep"));
        QCOMPARE(network.sentWithAction("pageEventFromWeb").size(), 0);
        // The session response stores its id, ends loading and clears the buffered route. It then
        // sends exactly one pageEventFromWeb carrying /deep.
        network.current()->deliver(
            R"({"action":"registerWebClient","payload":{"session":{"id":"S","controls":{"page":{"i":"page","p":"","t":"page","c":[]}}},"appInactive":false,"error":""}})");
        QCOMPARE(store.state().sessionId, QStringLiteral("S"));
        QVERIFY(!store.state().isLoading);
        QVERIFY(store.state().deepLinkingRoute.isEmpty());
        const auto events = network.sentWithAction("pageEventFromWeb");
        QCOMPARE(events.size(), 1);
        QCOMPARE(payloadOf(events[0])["eventData"].toString(), QStringLiteral("/deep"));
    }

    void registrationError() {
        // A registration error ends loading, stores the error, resets the reconnect delay from 400
        // to 0 and leaves controls untouched, still sharing storage with the input state.
        AppState loading = sampleState().copyWith({.isLoading = true, .reconnectDelayMs = 400});
        RegisterWebClientResponse r;
        r.appInactive = false;
        r.error = QStringLiteral("no such page");
        const AppState next = appReducer(loading, RegisterWebClientAction{r, nullptr});
        QCOMPARE(next.error, QStringLiteral("no such page"));
        QVERIFY(!next.isLoading);
        QCOMPARE(next.reconnectDelayMs, 0);
        QVERIFY(next.controls.sharesStorageWith(loading.controls));
    }

    void pageSizeChangeBeforeAndAfterRegistration() {
        const AppState loading = sampleState().copyWith({.isLoading = true});
        // While loading, a size change updates state.size and sets isRegistered but sends nothing.
        Session s(loading);
        s.store.dispatch(PageSizeChangeAction{QSizeF(640, 480), std::nullopt, &s.server});
        QVERIFY(s.sent().isEmpty());
        QVERIFY(s.store.state().isRegistered);
        QCOMPARE(s.store.state().size, QSizeF(640, 480));

        s.store.dispatch(AppBecomeInactiveAction{});
        Session r;
        WindowMediaData w;
        w.width = 1000;
        w.isMaximized = true;
        // On a live session, the width 800.5 keeps its fraction, 600 becomes 600.0, the window
        // width 1000 becomes 1000.0 and the maximized flag becomes the text true. Props keys are
        // lower-case, and unset window fields such as top are empty strings.
        r.store.dispatch(PageSizeChangeAction{QSizeF(800.5, 600), w, &r.server});
        const auto sent = r.sent();
        QCOMPARE(sent.size(), 2);
        const QJsonObject record = payloadOf(sent[0])["props"].toArray()[0].toObject();
        QCOMPARE(record["width"].toString(), QStringLiteral("800.5"));
        QCOMPARE(record["windowwidth"].toString(), QStringLiteral("1000.0"));
        QCOMPARE(record["windowmaximized"].toString(), QStringLiteral("true"));
        QCOMPARE(record["windowtop"].toString(), QString());
        QCOMPARE(payloadOf(sent[1])["eventName"].toString(), QStringLiteral("resized"));
        // The resized event data is JSON with real numbers, unlike the string values used in
        // props.
        QCOMPARE(payloadOf(sent[1])["eventData"].toString(),
                 QStringLiteral("{\"width\":800.5,\"height\":600.0}"));
        const Control& page = *r.store.state().controls.find("page");
        QCOMPARE(page.attrs().value(u"height"), QStringLiteral("600.0"));
        QCOMPARE(page.attrs().value(u"windowwidth"), QStringLiteral("1000.0"));
    }

    void brightnessAndMediaAndWindowEvents() {
        Session s;
        // Each action here updates state and the page control, then sends a props update followed
        // by a named event. The page attribute is platformBrightness, but the key sent in props is
        // lower-case platformbrightness.
        s.store.dispatch(PageBrightnessChangeAction{ui::material::Brightness::dark, &s.server});
        QCOMPARE(s.store.state().controls.find("page")->attrs().value(u"platformBrightness"),
                 QStringLiteral("dark"));
        QCOMPARE(s.store.state().displayBrightness, ui::material::Brightness::dark);
        auto sent = s.sent();
        QCOMPARE(payloadOf(sent[0])["props"].toArray()[0].toObject(),
                 (QJsonObject{{"i", "page"}, {"platformbrightness", "dark"}}));
        QCOMPARE(payloadOf(sent[1])["eventName"].toString(), QStringLiteral("platformBrightnessChange"));

        // The log is cleared between actions, so sent()[0] and sent()[1] refer only to the latest
        // action.
        s.network.log.clear();
        PageMediaData media;
        media.viewInsets.bottom = 300;
        // mediaChange carries the media's own JSON text as event data, and state.media takes the
        // new value.
        s.store.dispatch(PageMediaChangeAction{media, &s.server});
        sent = s.sent();
        QCOMPARE(payloadOf(sent[1])["eventName"].toString(), QStringLiteral("mediaChange"));
        QCOMPARE(payloadOf(sent[1])["eventData"].toString(), media.toJsonText());
        QCOMPARE(s.store.state().media, media);

        s.network.log.clear();
        WindowMediaData w;
        w.isFocused = false;
        // blur is sent as the event data of window_event, and the focus flag goes out as the text
        // false.
        s.store.dispatch(WindowEventAction{"blur", w, &s.server});
        sent = s.sent();
        QCOMPARE(payloadOf(sent[0])["props"].toArray()[0].toObject()["windowfocused"].toString(),
                 QStringLiteral("false"));
        QCOMPARE(payloadOf(sent[1])["eventName"].toString(), QStringLiteral("window_event"));
        QCOMPARE(payloadOf(sent[1])["eventData"].toString(), QStringLiteral("blur"));
    }

    void lifecycleFlags() {
        AppState s = sampleState();
        // Reconnecting sets loading and stores the delay. A crash stores its message as the error,
        // and becoming inactive sets loading again and clears that error.
        s = appReducer(s, PageReconnectingAction{500});
        QVERIFY(s.isLoading);
        QCOMPARE(s.reconnectDelayMs, 500);
        s = appReducer(s, SessionCrashedAction{{"boom"}});
        QCOMPARE(s.error, QStringLiteral("boom"));
        s = appReducer(s, AppBecomeInactiveAction{});
        QVERIFY(s.isLoading);
        QVERIFY(s.error.isEmpty());
    }

    void pageName_data() {
        // The page name comes from the URI path. A tcp URI or the root path gives empty, a
        // trailing slash is ignored, and at most the first two segments are kept, so /a/b/c yields
        // a/b.
        QTest::addColumn<QString>("uri");
        QTest::addColumn<QString>("name");
        QTest::newRow("desktop") << "tcp://localhost:8550"
                                 << "";
        QTest::newRow("one segment") << "http://h/app/"
                                     << "app";
        QTest::newRow("two segments") << "http://h/a/b/"
                                      << "a/b";
        QTest::newRow("three segments") << "http://h/a/b/c"
                                        << "a/b";
        QTest::newRow("root") << "https://h/"
                              << "";
    }
    void pageName() {
        QFETCH(QString, uri);
        QFETCH(QString, name);
        QCOMPARE(pageNameFromUri(QUrl(uri)), name);
    }
};

KIVO_TEST_MAIN(TestReducer)
#include "tst_reducer.moc"
