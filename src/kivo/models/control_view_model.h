#pragma once

#include "kivo/models/app_state.h"
#include "kivo/models/control.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kivo {

class Store;

// A control with its children resolved: what a control's widget is built from.
// Equal when the control and the children are equal (by value), so a control
// rebuilds when its own record or a child's record changed.
struct ControlViewModel {
    Control control;
    QList<Control> children;  // child identifiers resolved in order; missing ones left out
    Store* store = nullptr;   // for dispatching; not part of equality

    // Throws KivoError when `id` is not in the state.
    static ControlViewModel fromState(const AppState& state, const QString& id, Store* store = nullptr);
    static ControlViewModel fromStore(Store& store, const QString& id);

    friend bool operator==(const ControlViewModel& a, const ControlViewModel& b) {
        return a.control == b.control && a.children == b.children;
    }
};

// One ControlViewModel per identifier that exists, in the given order.
struct ControlsViewModel {
    QList<ControlViewModel> controls;

    static ControlsViewModel fromState(const AppState& state, const QStringList& ids, Store* store = nullptr);
    static ControlsViewModel fromStore(Store& store, const QStringList& ids);
    // The skip test of a withControls binding: some identifier is missing.
    static bool anyMissing(const AppState& state, const QStringList& ids);

    friend bool operator==(const ControlsViewModel&, const ControlsViewModel&) = default;
};

// A control with its visible children, recursively.
struct ControlTreeViewModel {
    Control control;
    QList<ControlTreeViewModel> children;

    static ControlTreeViewModel fromState(const AppState& state, const Control& control);
    static ControlTreeViewModel fromStore(const Store& store, const Control& control);

    friend bool operator==(const ControlTreeViewModel&, const ControlTreeViewModel&) = default;
};

// The nearest ancestor of type "radiogroup", if any.
struct ControlAncestorViewModel {
    std::optional<Control> ancestor;

    // Throws KivoError when `id` or an ancestor on the way is not in the state.
    static ControlAncestorViewModel fromState(const AppState& state, const QString& id,
                                              const QString& ancestorType = QStringLiteral("radiogroup"));
    static ControlAncestorViewModel fromStore(const Store& store, const QString& id,
                                              const QString& ancestorType = QStringLiteral("radiogroup"));

    friend bool operator==(const ControlAncestorViewModel&, const ControlAncestorViewModel&) = default;
};

}  // namespace kivo
