/*
 * Tests the Store's dispatch and publish rules and the view models derived from AppState. dispatch
 * changes state at once, while subscribers and StoreBinding rebuild callbacks hear of states
 * later, on an event loop turn or flush, in dispatch order. StoreBinding tests check that a change
 * rebuilds only the view models whose data changed, and that a skip predicate suppresses states
 * where a bound control is gone. The remaining tests build states with sampleState or stateWith
 * and check platform parsing, radio-group ancestors, routes, offstage controls, control trees and
 * page size view models.
 */
#include "kivo/errors.h"
#include "kivo/models/control_view_model.h"
#include "kivo/models/page_view_models.h"
#include "kivo/reducers.h"
#include "kivo/store.h"
#include "kivo/support/state_builder.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"

#include <QtTest>

using namespace kivo;
using namespace kivo::test;

namespace {

// Builds an update with a single change that sets the "value" attribute of one control.
UpdateControlPropsAction setValue(const QString& id, const QString& value) {
    return UpdateControlPropsAction{{{change(id, {{"value", value}})}}};
}

using ControlBinding = StoreBinding<ControlViewModel>;

// Binds a ControlViewModel for one identifier and counts rebuilds into the caller's int, which
// must outlive the binding. The last predicate returns true when the control is missing, so the
// binding skips states where it was removed instead of building a view model for it.
std::unique_ptr<ControlBinding> bindControl(Store& store, const QString& id, int& rebuilds) {
    return std::make_unique<ControlBinding>(
        store,
        [id](const Store& s, const AppState& state) {
            return ControlViewModel::fromState(state, id, const_cast<Store*>(&s));
        },
        [&rebuilds](const ControlViewModel&) { ++rebuilds; },
        [id](const AppState& state) { return !state.controls.contains(id); });
}

}  // namespace

class TestStore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { ui::setDebugPrinter({}); }

    // dispatch is synchronous; listeners hear after the turn, in dispatch order.
    void dispatchNowPublishLater() {
        // The state is readable right after each dispatch, but the listener has heard nothing
        // until the event loop turns. Then it hears both states in dispatch order: "a", then "b".
        Store store(sampleState());
        QStringList seen;
        auto sub = store.subscribe(
            [&](const AppState& s) { seen << s.controls.find("t1")->attrs().value(u"value"); });
        store.dispatch(setValue("t1", "a"));
        QCOMPARE(store.state().controls.find("t1")->attrs().value(u"value"), QStringLiteral("a"));
        store.dispatch(setValue("t1", "b"));
        QVERIFY(seen.isEmpty());
        QTRY_COMPARE(seen, (QStringList{"a", "b"}));
    }

    // A remove of an unknown identifier fails: dispatch returns false, and the controls still
    // share storage with the earlier copy, so nothing was rebuilt. No publication is queued, and
    // none arrives even after the event loop runs.
    void failedActionPublishesNothing() {
        Store store(sampleState());
        int published = 0;
        auto sub = store.subscribe([&](const AppState&) { ++published; });
        const AppState before = store.state();
        QVERIFY(!store.dispatch(RemoveControlAction{{{"ghost"}}}));
        QVERIFY(store.state().controls.sharesStorageWith(before.controls));
        QCOMPARE(store.pendingCount(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(published, 0);
    }

    // A listener subscribed after a dispatch does not hear of that earlier state.
    void lateSubscriberSkipsEarlierStates() {
        // The state with "a" is still queued for publication when this listener subscribes, yet it
        // hears only "b".
        Store store(sampleState());
        store.dispatch(setValue("t1", "a"));
        QStringList seen;
        auto sub = store.subscribe(
            [&](const AppState& s) { seen << s.controls.find("t1")->attrs().value(u"value"); });
        store.dispatch(setValue("t1", "b"));
        QTRY_COMPARE(seen, QStringList{"b"});
    }

    // Two dispatches then one flush: A hears both. B resets its own handle inside the first call,
    // so it hears once and is not called for the second state.
    void subscriptionEndsWithHandle() {
        Store store(sampleState());
        int a = 0, b = 0;
        auto subA = store.subscribe([&](const AppState&) { ++a; });
        Store::Subscription subB;
        // B unsubscribes itself while being told; A goes on hearing.
        subB = store.subscribe([&](const AppState&) {
            ++b;
            subB.reset();
        });
        store.dispatch(setValue("t1", "1"));
        store.dispatch(setValue("t1", "2"));
        store.flush();
        QCOMPARE(a, 2);
        QCOMPARE(b, 1);
        // Resetting a handle unsubscribes, so the third dispatch reaches nobody and the subscriber
        // count drops to 0.
        subA.reset();
        store.dispatch(setValue("t1", "3"));
        store.flush();
        QCOMPARE(a, 2);
        QCOMPARE(store.subscriberCount(), 0);
    }

    // An action dispatched from inside the reducer (a remove callback) runs right after.
    void nestedDispatchRunsAfterCurrentAction() {
        // The remove callback of t4 dispatches during the outer reducer. The nested action runs
        // before the outer dispatch returns, so t1 already holds "after", and two states wait for
        // publication.
        Store store(sampleState());
        store.state().controls.find("t4")->addRemoveCallback(
            [&] { store.dispatch(setValue("t1", "after")); });
        QVERIFY(store.dispatch(RemoveControlAction{{{"t4"}}}));
        QVERIFY(!store.state().controls.contains("t4"));
        QCOMPARE(store.state().controls.find("t1")->attrs().value(u"value"), QStringLiteral("after"));
        QCOMPARE(store.pendingCount(), 2);
    }

    // A property change on one control rebuilds that control and its parent, no other.
    void onlyChangedControlAndParentRebuild() {
        // The eight controls of sampleState, each with its own rebuild counter. bindings[4] is the
        // binding for t2.
        Store store(sampleState());
        const QStringList ids{"page", "view", "col", "t1", "t2", "t3", "box", "t4"};
        QHash<QString, int> rebuilds;
        std::vector<std::unique_ptr<ControlBinding>> bindings;
        for (const QString& id : ids) bindings.push_back(bindControl(store, id, rebuilds[id]));
        store.dispatch(setValue("t2", "changed"));
        store.flush();
        // Only t2 and its parent col rebuild: exactly 1 each, every other control 0.
        for (const QString& id : ids) QCOMPARE(rebuilds[id], (id == "t2" || id == "col") ? 1 : 0);
        QCOMPARE(bindings[4]->viewModel().control.attrs().value(u"value"), QStringLiteral("changed"));
        // An update that writes the same text changes nothing.
        store.dispatch(setValue("t2", "changed"));
        store.flush();
        QCOMPARE(rebuilds["t2"], 1);
    }

    // A binding whose control was just removed ignores that state.
    void withControlsSkipsRemovedIdentifiers() {
        // Removing t4 makes anyMissing true, so the binding skips that state: no rebuild, and its
        // view model keeps both controls. Building directly from the new state yields only t1.
        Store store(sampleState());
        const QStringList ids{"t1", "t4"};
        int rebuilds = 0;
        StoreBinding<ControlsViewModel> binding(
            store,
            [ids](const Store& s, const AppState& st) {
                return ControlsViewModel::fromState(st, ids, const_cast<Store*>(&s));
            },
            [&](const ControlsViewModel&) { ++rebuilds; },
            [ids](const AppState& st) { return ControlsViewModel::anyMissing(st, ids); });
        QCOMPARE(binding.viewModel().controls.size(), 2);
        store.dispatch(RemoveControlAction{{{"t4"}}});
        store.flush();
        QCOMPARE(rebuilds, 0);
        QCOMPARE(binding.viewModel().controls.size(), 2);
        QCOMPARE(ControlsViewModel::fromState(store.state(), ids).controls.size(), 1);
    }

    // A padding-only media change does not rebuild the binding. A brightness change does, and the
    // rebuilt view model then carries the padding set earlier.
    void mediaOnlyChangeDoesNotRebuildMediaBinding() {
        Store store(sampleState());
        int rebuilds = 0;
        StoreBinding<PageMediaViewModel> binding(
            store,
            [](const Store& s, const AppState& st) {
                return PageMediaViewModel::fromState(st, const_cast<Store*>(&s));
            },
            [&](const PageMediaViewModel&) { ++rebuilds; });
        PageMediaData media;
        media.padding.top = 24;
        store.dispatch(PageMediaChangeAction{media, nullptr});
        store.flush();
        QCOMPARE(rebuilds, 0);
        store.dispatch(PageBrightnessChangeAction{ui::material::Brightness::dark, nullptr});
        store.flush();
        QCOMPARE(rebuilds, 1);
        QCOMPARE(binding.viewModel().media, media);
    }

    // Platform text is matched regardless of case. Unknown text such as "tvos", or no platform
    // attribute at all, falls back to windows.
    void pagePlatform_data() {
        using ui::material::TargetPlatform;
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("platform");
        QTest::newRow("MACOS") << "MACOS" << int(TargetPlatform::macOS);
        QTest::newRow("ios") << "ios" << int(TargetPlatform::iOS);
        QTest::newRow("Android") << "Android" << int(TargetPlatform::android);
        QTest::newRow("tvos") << "tvos" << int(TargetPlatform::windows);
        QTest::newRow("missing") << "" << int(TargetPlatform::windows);
    }
    void pagePlatform() {
        QFETCH(QString, text);
        QFETCH(int, platform);
        QList<std::pair<QString, QString>> attrs;
        if (!text.isEmpty()) attrs.push_back({"platform", text});
        const AppState state = stateWith({makeControl("page", "", "page", {}, attrs)});
        QCOMPARE(int(pagePlatformFromState(state)), platform);
    }

    // r1 sits in a column under RadioGroup g and finds g as its ancestor. r2 has no radio group
    // above it. An unknown identifier throws KivoError.
    void radioGroupAncestor() {
        const AppState state = stateWith({
            makeControl("page", "", "page", {"g"}),
            makeControl("g", "page", "RadioGroup", {"col"}),
            makeControl("col", "g", "column", {"r1"}),
            makeControl("r1", "col", "radio"),
            makeControl("r2", "page", "radio"),
        });
        const auto vm = ControlAncestorViewModel::fromState(state, "r1");
        QVERIFY(vm.ancestor);
        QCOMPARE(vm.ancestor->id(), QStringLiteral("g"));
        QVERIFY(!ControlAncestorViewModel::fromState(state, "r2").ancestor);
        QVERIFY_THROWS_EXCEPTION(KivoError, ControlAncestorViewModel::fromState(state, "ghost"));
    }

    // The page holds views, an offstage control and a child id with no control.
    void routesAndTree() {
        const AppState state = stateWith({
            makeControl("page", "", "page", {"v1", "off", "v2", "v3"}),
            makeControl("v1", "page", "view"),
            makeControl("v2", "page", "view", {}, {{"visible", "false"}}),
            makeControl("v3", "page", "view", {"a", "b", "gone"}),
            makeControl("a", "v3", "text"),
            makeControl("b", "v3", "text", {}, {{"visible", "false"}}),
            makeControl("off", "page", "offstage", {"snack", "dlg"}),
            makeControl("snack", "off", "snackbar"),
            makeControl("dlg", "off", "alertdialog", {}, {{"visible", "false"}}),
        });
        // Routes list visible views only (v1, v3; hidden v2 left out), and offstage controls only
        // when visible (snack, not dlg).
        const RoutesViewModel routes = RoutesViewModel::fromState(state);
        QCOMPARE(routes.views.size(), 2);
        QCOMPARE(routes.views[1].id(), QStringLiteral("v3"));
        QCOMPARE(routes.offstageControls.size(), 1);
        QCOMPARE(routes.offstageControls[0].id(), QStringLiteral("snack"));

        const ControlTreeViewModel tree = ControlTreeViewModel::fromState(state, *state.controls.find("v3"));
        QCOMPARE(tree.children.size(), 1);  // b is hidden, "gone" is missing
        QCOMPARE(tree.children[0].control.id(), QStringLiteral("a"));

        const ControlViewModel v3 = ControlViewModel::fromState(state, "v3");
        QCOMPARE(v3.children.size(), 2);  // missing children left out, hidden kept
    }

    // A size change and an unrelated property change flushed together rebuild the size binding
    // once, and it reports the new 320×200 size.
    void pageSizeViewModel() {
        Store store(sampleState());
        int rebuilds = 0;
        StoreBinding<PageSizeViewModel> binding(
            store, [](const Store&, const AppState& st) { return PageSizeViewModel::fromState(st); },
            [&](const PageSizeViewModel&) { ++rebuilds; });
        store.dispatch(PageSizeChangeAction{QSizeF(320, 200), std::nullopt, nullptr});
        store.dispatch(setValue("t1", "x"));
        store.flush();
        QCOMPARE(rebuilds, 1);
        QCOMPARE(binding.viewModel().size, QSizeF(320, 200));
        QCOMPARE(binding.viewModel().sizeBreakpoints.size(), 6);
    }
};

// Supplies main for this test class; the moc include below is needed for the Q_OBJECT class
// defined in this .cpp file.
KIVO_TEST_MAIN(TestStore)
#include "tst_store.moc"
