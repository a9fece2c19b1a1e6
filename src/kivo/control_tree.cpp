/*
 * Edits a control map held as parent ids plus ordered child-id lists: adding, removing and
 * emptying controls, setting or appending attributes, and checking that a whole map forms a tree.
 * A record is never changed in place: each step reads a control, builds a new child list or
 * attribute map, and stores a copy made with copyWith under the same id. addControls links new
 * records into their anchor parent, then checks only the records it added with checkChildren and
 * checkNoLoop; checkControlTree runs both checks over every control. A KivoError can be thrown
 * after earlier edits in the same call have already been stored.
 */
#include "kivo/control_tree.h"

#include "kivo/control_tree_check.h"
#include "kivo/errors.h"

#include <QSet>

#include <vector>

namespace kivo {

namespace {

// Returns the stored record or throws a KivoError whose message starts with `what`, so each caller
// names itself in the error.
const Control& require(const ControlMap& controls, const QString& id, const char* what) {
    const Control* c = controls.find(id);
    if (!c)
        throw KivoError(QStringLiteral("%1: control \"%2\" does not exist").arg(QLatin1StringView(what), id));
    return *c;
}

// The ids are collected completely before any removal, so the walk in getAllDescendantIds never
// reads a map it is changing.
void removeDescendants(ControlMap& controls, const QString& id) {
    for (const QString& descendant : getAllDescendantIds(controls, id)) controls.remove(descendant);
}

// The children a control lists: each once, and each that exists names the control as its parent.
void checkChildren(const ControlMap& controls, const Control& control, const char* what) {
    // A listed child that is absent from the map passes this check. Only children that exist must
    // name this control as their parent.
    QSet<QString> seen;
    for (const QString& child : control.childIds()) {
        if (seen.contains(child))
            throw KivoError(QStringLiteral("%1: control \"%2\" lists \"%3\" twice")
                                .arg(QLatin1StringView(what), control.id(), child));
        seen.insert(child);
        const Control* c = controls.find(child);
        if (c && c->parentId() != control.id())
            throw KivoError(QStringLiteral("%1: control \"%2\" lists \"%3\", whose parent is \"%4\"")
                                .arg(QLatin1StringView(what), control.id(), child, c->parentId()));
    }
}

// Follows the parents of `id` through the controls of `among`; a control met twice is a loop.
void checkNoLoop(const ControlMap& controls, const QString& id, const QSet<QString>& among,
                 const char* what) {
    // Climbs parent ids while they stay inside `among`, stopping at the first one outside it, such
    // as the root's empty parent. More steps than `among` has ids means some id came back.
    // Example: among {a, b}, where a's parent is b and b's parent is a, throws at step 3, since 3
    // > 2.
    QString up = id;
    for (qsizetype steps = 0; among.contains(up); ++steps) {
        if (steps > among.size())
            throw KivoError(
                QStringLiteral("%1: the parents of control \"%2\" loop").arg(QLatin1StringView(what), id));
        // The lookup cannot be null here, because `up` is in `among` and every id in `among` is in
        // the map.
        up = controls.find(up)->parentId();
    }
}

}  // namespace

// Returns only the descendants, never `id` itself. Example: page with children [a, b], where a has
// [c], yields a, c, b.
QStringList getAllDescendantIds(const ControlMap& controls, const QString& id) {
    QStringList out;
    const Control* c = controls.find(id);
    if (!c) return out;
    // Depth first, parents before children, without recursion: trees may be deep.
    std::vector<std::pair<const Control*, qsizetype>> stack{{c, 0}};
    while (!stack.empty()) {
        // The `next` counter is advanced before any push_back below, because a push can reallocate
        // the stack and leave this binding dangling.
        auto& [control, next] = stack.back();
        if (next == control->childIds().size()) {
            stack.pop_back();
            continue;
        }
        const QString& child = control->childIds()[next++];
        out.push_back(child);
        // A child id missing from the map is still output, but it is not expanded.
        if (const Control* childControl = controls.find(child)) stack.push_back({childControl, 0});
    }
    return out;
}

void checkControlTree(const ControlMap& controls) {
    const Control* page = controls.find(QStringLiteral("page"));
    // The root must be "page" with an empty parent id. The empty parent is what stops every upward
    // walk in checkNoLoop.
    if (!page || !page->parentId().isEmpty())
        throw KivoError(QStringLiteral("registerWebClient: the controls have no page at their root"));
    QSet<QString> all;
    controls.forEach([&](const QString& id, const Control& control) {
        checkChildren(controls, control, "registerWebClient");
        all.insert(id);
    });
    // Every id is walked up with the whole map as `among`, so any cycle anywhere in the map is
    // caught.
    for (const QString& id : all) checkNoLoop(controls, id, all, "registerWebClient");
}

// anchorParent becomes the first non-empty parent id among the records. Only new records under it
// are linked into that parent's child list. Deeper records must already be listed in the childIds
// of their own parent record.
void addControls(ControlMap& controls, const QList<Control>& newControls) {
    QString anchorParent;
    QSet<QString> added;
    for (const Control& c : newControls) {
        if (anchorParent.isEmpty()) anchorParent = c.parentId();
        const Control* existing = controls.find(c.id());
        const bool existed = existing != nullptr;
        if (existed) {
            // A control sent again keeps its place: only a removal and a new record move it.
            if (existing->parentId() != c.parentId())
                throw KivoError(QStringLiteral("addPageControls: control \"%1\" is under \"%2\", not \"%3\"")
                                    .arg(c.id(), existing->parentId(), c.parentId()));
            // A re-sent record replaces the attributes but keeps the stored child list, and it is
            // not added to `added`, so it is not rechecked below.
            controls.insert(c.id(), c.copyWith(std::nullopt, existing->childIds()));
        } else {
            controls.insert(c.id(), c);
            added.insert(c.id());
        }
        if (c.parentId() == anchorParent && !existed) {
            const Control& parent = require(controls, c.parentId(), "addPageControls parent");
            QStringList children = parent.childIds();
            // Example: children [x, y] with "at" "1" gives [x, new, y]. An "at" of "2" appends,
            // and "3" or "-1" throws, since the range is 0..2.
            if (const QString* at = c.attrs().find(u"at")) {
                bool ok = false;
                const int index = at->toInt(&ok);
                if (!ok || index < 0 || index > children.size())
                    throw KivoError(
                        QStringLiteral("addPageControls: control \"%1\" has \"at\" \"%2\" outside 0..%3")
                            .arg(c.id(), *at)
                            .arg(children.size()));
                children.insert(index, c.id());
            } else {
                children.append(c.id());
            }
            // The count is taken after inserting. It catches a parent record that already listed
            // this new id, which would otherwise appear twice.
            if (children.count(c.id()) > 1)
                throw KivoError(
                    QStringLiteral("addPageControls: \"%1\" already lists \"%2\"").arg(parent.id(), c.id()));
            // parent.copyWith is evaluated before the insert replaces the record that `parent`
            // refers to.
            controls.insert(parent.id(), parent.copyWith(std::nullopt, std::move(children)));
        }
    }
    // The new records must join the tree as a tree: no control listed twice or by another than
    // its parent, and no loop of parents among them.
    for (const QString& id : added) checkChildren(controls, *controls.find(id), "addPageControls");
    for (const QString& id : added) checkNoLoop(controls, id, added, "addPageControls");
}

// The ids are handled one by one. An id that an earlier id in the list already removed as a
// descendant makes require throw.
void removeControls(ControlMap& controls, const QStringList& ids, QList<Control>& removed) {
    for (const QString& id : ids) {
        // The control is copied rather than held by reference, because its record is erased below
        // while its parentId is still needed afterwards.
        const Control control = require(controls, id, "removeControl");
        removeDescendants(controls, id);
        removed.push_back(control);
        controls.remove(id);
        const Control& parent = require(controls, control.parentId(), "removeControl parent");
        QStringList children = parent.childIds();
        // removeAll drops every occurrence of the id from the parent's list.
        children.removeAll(id);
        controls.insert(parent.id(), parent.copyWith(std::nullopt, std::move(children)));
    }
}

// Each control stays in the map; only its descendants are removed and its child list is emptied.
// An unknown id throws.
void cleanControls(ControlMap& controls, const QStringList& ids) {
    for (const QString& id : ids) {
        require(controls, id, "cleanControl");
        removeDescendants(controls, id);
        const Control control = *controls.find(id);
        controls.insert(id, control.copyWith(std::nullopt, QStringList()));
    }
}

void changeProps(ControlMap& controls, const QList<PropertyChange>& props) {
    for (const PropertyChange& change : props) {
        const Control* control = controls.find(change.id);
        if (!control) continue;
        AttrMap attrs = control->attrs();
        for (const auto& [name, value] : change.attrs) {
            // An empty value removes the attribute, so {"text": ""} deletes "text" instead of
            // storing an empty text.
            if (value.isEmpty())
                attrs.remove(name);
            else
                attrs.insert(name, value);
        }
        controls.insert(change.id, control->copyWith(std::move(attrs)));
    }
}

void appendProps(ControlMap& controls, const QList<PropertyChange>& props) {
    for (const PropertyChange& change : props) {
        const Control* control = controls.find(change.id);
        if (!control) continue;
        AttrMap attrs = control->attrs();
        // Example: a stored "ab" with appended "c" becomes "abc".
        for (const auto& [name, value] : change.attrs) attrs.insert(name, attrs.value(name) + value);
        controls.insert(change.id, control->copyWith(std::move(attrs)));
    }
}

}  // namespace kivo
