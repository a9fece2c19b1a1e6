/*
 * Builds the models that control widgets are rebuilt from, by reading records out of an AppState's
 * control map. ControlViewModel resolves one control's children one level deep, ControlsViewModel
 * repeats that for a list of identifiers, ControlTreeViewModel recurses through visible children,
 * and ControlAncestorViewModel follows parent identifiers upward. Each fromStore variant reads the
 * store's current state and hands it to fromState; only the single and list models keep the store
 * pointer.
 */
#include "kivo/models/control_view_model.h"

#include "kivo/errors.h"
#include "kivo/store.h"

namespace kivo {

ControlViewModel ControlViewModel::fromState(const AppState& state, const QString& id, Store* store) {
    const Control* control = state.controls.find(id);
    if (!control) throw KivoError(QStringLiteral("Control \"%1\" does not exist").arg(id));
    ControlViewModel vm{*control, {}, store};
    vm.children.reserve(control->childIds().size());
    for (const QString& childId : control->childIds()) {
        // A child identifier with no record is skipped rather than thrown on, so children can be
        // shorter than childIds: identifiers a, b, c with b absent give a, c.
        if (const Control* child = state.controls.find(childId)) vm.children.push_back(*child);
    }
    return vm;
}

ControlViewModel ControlViewModel::fromStore(Store& store, const QString& id) {
    return fromState(store.state(), id, &store);
}

ControlsViewModel ControlsViewModel::fromState(const AppState& state, const QStringList& ids, Store* store) {
    ControlsViewModel vm;
    vm.controls.reserve(ids.size());
    for (const QString& id : ids) {
        // Checking contains first stops ControlViewModel::fromState from throwing, so an absent
        // identifier is dropped instead of failing the whole list.
        if (state.controls.contains(id)) vm.controls.push_back(ControlViewModel::fromState(state, id, store));
    }
    return vm;
}

ControlsViewModel ControlsViewModel::fromStore(Store& store, const QStringList& ids) {
    return fromState(store.state(), ids, &store);
}

bool ControlsViewModel::anyMissing(const AppState& state, const QStringList& ids) {
    for (const QString& id : ids) {
        if (!state.controls.contains(id)) return true;
    }
    return false;
}

ControlTreeViewModel ControlTreeViewModel::fromState(const AppState& state, const Control& control) {
    ControlTreeViewModel vm{control, {}};
    for (const QString& childId : control.childIds()) {
        const Control* child = state.controls.find(childId);
        // A hidden child is dropped together with its whole subtree, because the recursion only
        // descends into visible children.
        if (child && child->isVisible()) vm.children.push_back(fromState(state, *child));
    }
    return vm;
}

ControlTreeViewModel ControlTreeViewModel::fromStore(const Store& store, const Control& control) {
    return fromState(store.state(), control);
}

ControlAncestorViewModel ControlAncestorViewModel::fromState(const AppState& state, const QString& id,
                                                             const QString& ancestorType) {
    const Control* current = state.controls.find(id);
    if (!current) throw KivoError(QStringLiteral("Control \"%1\" does not exist").arg(id));
    // An empty parent identifier marks the root; reaching it without a match leaves the ancestor
    // empty.
    while (!current->parentId().isEmpty()) {
        const Control* parent = state.controls.find(current->parentId());
        if (!parent)
            throw KivoError(QStringLiteral("Control \"%1\" does not exist").arg(current->parentId()));
        // Only the parent's type is lowered, so ancestorType must be lower case to match: with the
        // default, a parent of type "RadioGroup" matches. The starting control's own type is never
        // tested.
        if (parent->type().toLower() == ancestorType) return {*parent};
        current = parent;
    }
    return {};
}

ControlAncestorViewModel ControlAncestorViewModel::fromStore(const Store& store, const QString& id,
                                                             const QString& ancestorType) {
    return fromState(store.state(), id, ancestorType);
}

}  // namespace kivo
