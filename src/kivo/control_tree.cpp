#include "kivo/control_tree.h"

#include "kivo/errors.h"

namespace kivo {

namespace {

const Control& require(const ControlMap& controls, const QString& id, const char* what) {
    const Control* c = controls.find(id);
    if (!c)
        throw KivoError(QStringLiteral("%1: control \"%2\" does not exist").arg(QLatin1StringView(what), id));
    return *c;
}

void removeDescendants(ControlMap& controls, const QString& id) {
    for (const QString& descendant : getAllDescendantIds(controls, id)) controls.remove(descendant);
}

void collectDescendants(const ControlMap& controls, const Control& control, QStringList& out) {
    for (const QString& child : control.childIds()) {
        const Control* c = controls.find(child);
        out.push_back(child);
        if (c) collectDescendants(controls, *c, out);
    }
}

}  // namespace

QStringList getAllDescendantIds(const ControlMap& controls, const QString& id) {
    QStringList out;
    if (const Control* c = controls.find(id)) collectDescendants(controls, *c, out);
    return out;
}

void addControls(ControlMap& controls, const QList<Control>& newControls) {
    QString anchorParent;
    for (const Control& c : newControls) {
        if (anchorParent.isEmpty()) anchorParent = c.parentId();
        const Control* existing = controls.find(c.id());
        const bool existed = existing != nullptr;
        if (existed)
            controls.insert(c.id(), c.copyWith(std::nullopt, existing->childIds()));
        else
            controls.insert(c.id(), c);
        if (c.parentId() == anchorParent && !existed) {
            const Control& parent = require(controls, c.parentId(), "addPageControls parent");
            QStringList children = parent.childIds();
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
            controls.insert(parent.id(), parent.copyWith(std::nullopt, std::move(children)));
        }
    }
}

void removeControls(ControlMap& controls, const QStringList& ids, QList<Control>& removed) {
    for (const QString& id : ids) {
        const Control control = require(controls, id, "removeControl");
        removeDescendants(controls, id);
        removed.push_back(control);
        controls.remove(id);
        const Control& parent = require(controls, control.parentId(), "removeControl parent");
        QStringList children = parent.childIds();
        children.removeAll(id);
        controls.insert(parent.id(), parent.copyWith(std::nullopt, std::move(children)));
    }
}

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
        for (const auto& [name, value] : change.attrs) attrs.insert(name, attrs.value(name) + value);
        controls.insert(change.id, control->copyWith(std::move(attrs)));
    }
}

}  // namespace kivo
