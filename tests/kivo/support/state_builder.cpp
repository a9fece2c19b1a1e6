/*
 * Builds AppState fixtures for tests. makeControl wraps a Control whose attributes come from
 * name/text pairs, stateWith gathers controls into a ControlMap keyed by id and makes sure a
 * "page" entry exists, and sampleState passes a fixed two-branch tree through stateWith. change
 * packs a control id and its name/text pairs into a PropertyChange.
 */
#include "kivo/support/state_builder.h"

namespace kivo::test {

Control makeControl(const QString& id, const QString& parent, const QString& type,
                    const QStringList& children, const QList<std::pair<QString, QString>>& attrs) {
    return Control(id, parent, type, std::nullopt, children, AttrMap::fromEntries(attrs));
}

AppState stateWith(const QList<Control>& controls) {
    AppState state = AppState::initial();
    ControlMap map;
    bool hasPage = false;
    for (const Control& c : controls) {
        map.insert(c.id(), c);
        // The page root is found by id alone, not by type, so a control with id "page" of any type
        // stops the default page from being added.
        hasPage = hasPage || c.id() == u"page";
    }
    // The default page has an empty parent and no children, so callers need not supply the root; a
    // page given in the list is kept as it is.
    if (!hasPage)
        map.insert(QStringLiteral("page"),
                   makeControl(QStringLiteral("page"), QString(), QStringLiteral("page")));
    // The map replaces the controls of the initial state wholesale, and the state is marked as
    // loaded under session "s1".
    return state.copyWith({.sessionId = QStringLiteral("s1"), .isLoading = false, .controls = map});
}

AppState sampleState() {
    return stateWith({
        makeControl("page", "", "page", {"view"}),
        makeControl("view", "page", "view", {"col", "box"}),
        makeControl("col", "view", "column", {"t1", "t2", "t3"}),
        makeControl("t1", "col", "text", {}, {{"value", "one"}}),
        makeControl("t2", "col", "text", {}, {{"value", "two"}}),
        makeControl("t3", "col", "text", {}, {{"value", "three"}}),
        makeControl("box", "view", "container", {"t4"}),
        makeControl("t4", "box", "text", {}, {{"value", "four"}}),
    });
}

PropertyChange change(const QString& id, const QList<std::pair<QString, QString>>& attrs) {
    return PropertyChange{id, attrs};
}

}  // namespace kivo::test
