/*
 * Implements the base element: mounting into and unmounting from the tree, dirty marking through
 * the build owner, lookups of inherited widgets, ancestors and render boxes, and reconciling a
 * child with a new widget. Each element takes its depth, owner and inherited-widget table from its
 * parent at mount. Dependencies on inherited elements are recorded on both sides and removed at
 * unmount. An element still in the owner's dirty list is taken off it on unmount and on
 * destruction.
 */
#include "ui/foundation/element.h"

#include "ui/foundation/build_owner.h"
#include "ui/foundation/global_key_registry.h"
#include "ui/foundation/proxy_element.h"
#include "ui/foundation/render_object_element.h"

namespace ui {

Element::Element() = default;

Element::~Element() {
    if (inDirtyList_ && owner_) owner_->forgetElement(this);
}

void Element::mount(Element* parent, int slot) {
    parent_ = parent;
    slot_ = slot;
    if (parent) {
        // A root has no parent, so its depth and owner stay as they were before mount.
        depth_ = parent->depth_ + 1;
        owner_ = parent->owner_;
    }
    updateInheritance();
    mounted_ = true;
    // The global key is registered after mounted_ is set, so the registry only ever holds a
    // mounted element.
    if (widget_->key().isGlobal()) GlobalKeyRegistry::registerElement(widget_->key(), this);
}

void Element::updateInheritance() {
    inheritedWidgets_ = parent_ ? parent_->inheritedWidgets_ : nullptr;
}

void Element::update(WidgetPtr newWidget) {
    widget_ = std::move(newWidget);
}

void Element::unmount() {
    // Dependencies are removed first, so the inherited elements stop pointing at this element
    // before it leaves.
    deactivateDependencies();
    if (widget_->key().isGlobal()) GlobalKeyRegistry::unregisterElement(widget_->key(), this);
    mounted_ = false;
    if (inDirtyList_ && owner_) owner_->forgetElement(this);
}

void Element::updateSlot(int slot) {
    slot_ = slot;
    // Elements without a render object pass the slot down, so the first render-object element
    // below holds the same slot.
    if (renderObject()) return;
    visitChildren([slot](Element* c) { c->updateSlot(slot); });
}

void Element::deactivateDependencies() {
    if (!dependencies_) return;
    for (InheritedElement* e : *dependencies_) e->removeDependent(this);
    dependencies_.reset();
}

void Element::visitDescendants(const std::function<void(Element*)>& visitor) {
    visitor(this);
    visitChildren([&visitor](Element* c) { c->visitDescendants(visitor); });
}

RenderBox* Element::findRenderBox() const {
    if (RenderBox* box = renderObject()) return box;
    RenderBox* found = nullptr;
    // Children are searched in order, depth first, and the first box found wins.
    visitChildren([&found](Element* c) {
        if (!found) found = c->findRenderBox();
    });
    return found;
}

const InheritedWidget* Element::dependOnInherited(std::type_index type) {
    if (!inheritedWidgets_) return nullptr;
    auto it = inheritedWidgets_->find(type);
    if (it == inheritedWidgets_->end()) return nullptr;
    InheritedElement* ancestor = it->second;
    if (!dependencies_) dependencies_ = std::make_unique<std::unordered_set<InheritedElement*>>();
    // The set keeps an ancestor only once, even when the same type is looked up twice.
    dependencies_->insert(ancestor);
    ancestor->addDependent(this);
    return &ancestor->widgetAs<InheritedWidget>();
}

const InheritedWidget* Element::getInherited(std::type_index type) const {
    if (!inheritedWidgets_) return nullptr;
    auto it = inheritedWidgets_->find(type);
    return it == inheritedWidgets_->end() ? nullptr : &it->second->widgetAs<InheritedWidget>();
}

const Widget* Element::findAncestorWidget(std::type_index type) const {
    for (Element* e = parent_; e; e = e->parent_)
        if (std::type_index(typeid(*e->widget_)) == type) return e->widget_.get();
    return nullptr;
}

StateBase* Element::firstAncestorState() const {
    for (Element* e = parent_; e; e = e->parent_)
        if (StateBase* s = e->stateBase()) return s;
    return nullptr;
}

StateBase* Element::nextAncestorState(StateBase* from) const {
    // Resumes above the element that owns `from`; a null state, or one without an element, ends
    // the walk.
    Element* e = from ? from->element() : nullptr;
    for (e = e ? e->parent_ : nullptr; e; e = e->parent_)
        if (StateBase* s = e->stateBase()) return s;
    return nullptr;
}

RenderObjectElement* Element::ancestorRenderObjectElement() const {
    for (Element* e = parent_; e; e = e->parent_)
        if (auto* r = dynamic_cast<RenderObjectElement*>(e)) return r;
    return nullptr;
}

void Element::markNeedsBuild() {
    // Without an owner, the element is flagged dirty but no build is scheduled.
    if (!mounted_ || dirty_) return;
    dirty_ = true;
    if (owner_) owner_->scheduleBuildFor(this);
}

void Element::rebuild() {
    if (!mounted_ || !dirty_) return;
    // Cleared before performRebuild, so a build that marks this element dirty again schedules a
    // new pass.
    dirty_ = false;
    performRebuild();
}

void Element::didChangeDependencies() {
    markNeedsBuild();
}

std::unique_ptr<Element> Element::inflateWidget(const WidgetPtr& widget, int slot) {
    std::unique_ptr<Element> e = widget->createElement();
    // The widget is set before mount because mount reads its key.
    e->setWidget(widget);
    e->mount(this, slot);
    return e;
}

std::unique_ptr<Element> Element::updateChild(std::unique_ptr<Element> child, const WidgetPtr& newWidget,
                                              int slot) {
    // Cases: a null widget unmounts the child and returns null. The same widget pointer keeps the
    // child. A widget that canUpdate the old one updates the child in place. Otherwise the old
    // child is unmounted and a new one is inflated. A kept child has its slot refreshed when the
    // slot differs.
    if (!newWidget) {
        if (child) child->unmount();
        return nullptr;
    }
    if (child) {
        if (child->widget_ == newWidget) {
            if (child->slot_ != slot) child->updateSlot(slot);
            return child;
        }
        if (Widget::canUpdate(*child->widget_, *newWidget)) {
            if (child->slot_ != slot) child->updateSlot(slot);
            child->update(newWidget);
            return child;
        }
        child->unmount();
        child.reset();
    }
    return inflateWidget(newWidget, slot);
}

QString Element::toStringShort() const {
    QString s = widget_ ? widget_->debugName() : QStringLiteral("<no widget>");
    if (widget_ && widget_->key()) s += widget_->key().toString();
    return s;
}

QString Element::toStringDeep() const {
    QString out;
    std::function<void(const Element*, int)> walk = [&](const Element* e, int indent) {
        // Two spaces of indent for each level below this element.
        out += QString(indent * 2, QLatin1Char(' ')) + e->toStringShort() + QLatin1Char('\n');
        e->visitChildren([&](Element* c) { walk(c, indent + 1); });
    };
    walk(this, 0);
    return out;
}

}  // namespace ui
