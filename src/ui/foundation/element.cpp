#include "ui/foundation/element.h"

#include "ui/foundation/build_owner.h"
#include "ui/foundation/debug.h"
#include "ui/foundation/error_widget.h"
#include "ui/foundation/global_key_registry.h"
#include "ui/rendering/render_box.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <unordered_map>

namespace ui {

// ---------------------------------------------------------------- widgets

QString Widget::debugName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    if (name.startsWith(QLatin1String("ui::"))) name = name.mid(4);
    return name;
}

std::unique_ptr<Element> StatelessWidget::createElement() const {
    return std::make_unique<StatelessElement>();
}
std::unique_ptr<Element> StatefulWidget::createElement() const {
    return std::make_unique<StatefulElement>(createState());
}
std::unique_ptr<Element> InheritedWidget::createElement() const {
    return std::make_unique<InheritedElement>();
}
std::unique_ptr<Element> ParentDataWidget::createElement() const {
    return std::make_unique<ParentDataElement>();
}
std::unique_ptr<Element> LeafRenderObjectWidget::createElement() const {
    return std::make_unique<LeafRenderObjectElement>();
}
std::unique_ptr<Element> SingleChildRenderObjectWidget::createElement() const {
    return std::make_unique<SingleChildRenderObjectElement>();
}
std::unique_ptr<Element> MultiChildRenderObjectWidget::createElement() const {
    return std::make_unique<MultiChildRenderObjectElement>();
}

BuildContext& StateBase::context() const {
    return *element_;
}

void StateBase::setState(const std::function<void()>& fn) {
    if (fn) fn();
    if (element_ && !disposed_) element_->markNeedsBuild();
}

namespace {
class StatefulBuilderState : public State<StatefulBuilder> {
  public:
    WidgetPtr build(BuildContext& context) override {
        if (!widget().builder) return nullptr;
        return widget().builder(context, [this](const std::function<void()>& fn) { setState(fn); });
    }
};
}  // namespace

std::unique_ptr<StateBase> StatefulBuilder::createState() const {
    return std::make_unique<StatefulBuilderState>();
}

// ---------------------------------------------------------------- global keys

namespace {
std::unordered_map<Key, Element*, KeyHash>& globalKeys() {
    static std::unordered_map<Key, Element*, KeyHash> map;
    return map;
}
}  // namespace

void GlobalKeyRegistry::registerElement(const Key& key, Element* element) {
    auto [it, inserted] = globalKeys().emplace(key, element);
    if (!inserted && it->second != element) {
        debugPrint(QStringLiteral("Duplicate global key %1: the later widget takes it").arg(key.toString()));
        it->second = element;
    }
}

void GlobalKeyRegistry::unregisterElement(const Key& key, Element* element) {
    auto it = globalKeys().find(key);
    if (it != globalKeys().end() && it->second == element) globalKeys().erase(it);
}

Element* GlobalKeyRegistry::find(const Key& key) {
    auto it = globalKeys().find(key);
    return it == globalKeys().end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- Element

Element::Element() = default;

Element::~Element() {
    if (inDirtyList_ && owner_) owner_->forgetElement(this);
}

void Element::mount(Element* parent, int slot) {
    parent_ = parent;
    slot_ = slot;
    if (parent) {
        depth_ = parent->depth_ + 1;
        owner_ = parent->owner_;
    }
    updateInheritance();
    mounted_ = true;
    if (widget_->key().isGlobal()) GlobalKeyRegistry::registerElement(widget_->key(), this);
}

void Element::updateInheritance() {
    inheritedWidgets_ = parent_ ? parent_->inheritedWidgets_ : nullptr;
}

void Element::update(WidgetPtr newWidget) {
    widget_ = std::move(newWidget);
}

void Element::unmount() {
    deactivateDependencies();
    if (widget_->key().isGlobal()) GlobalKeyRegistry::unregisterElement(widget_->key(), this);
    mounted_ = false;
    if (inDirtyList_ && owner_) owner_->forgetElement(this);
}

void Element::updateSlot(int slot) {
    slot_ = slot;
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
    if (!mounted_ || dirty_) return;
    dirty_ = true;
    if (owner_) owner_->scheduleBuildFor(this);
}

void Element::rebuild() {
    if (!mounted_ || !dirty_) return;
    dirty_ = false;
    performRebuild();
}

void Element::didChangeDependencies() {
    markNeedsBuild();
}

std::unique_ptr<Element> Element::inflateWidget(const WidgetPtr& widget, int slot) {
    std::unique_ptr<Element> e = widget->createElement();
    e->setWidget(widget);
    e->mount(this, slot);
    return e;
}

std::unique_ptr<Element> Element::updateChild(std::unique_ptr<Element> child, const WidgetPtr& newWidget,
                                              int slot) {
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
        out += QString(indent * 2, QLatin1Char(' ')) + e->toStringShort() + QLatin1Char('\n');
        e->visitChildren([&](Element* c) { walk(c, indent + 1); });
    };
    walk(this, 0);
    return out;
}

// ---------------------------------------------------------------- components

WidgetPtr buildErrorWidgetFor(const Element& element, const QString& message) {
    debugPrint(QStringLiteral("Error building %1: %2").arg(element.widget().debugName(), message));
    return ErrorWidget::forMessage(message);
}

void ComponentElement::mount(Element* parent, int slot) {
    Element::mount(parent, slot);
    firstBuild();
}

void ComponentElement::performRebuild() {
    WidgetPtr built;
    try {
        built = build();
    } catch (const std::exception& e) {
        built = buildErrorWidgetFor(*this, QString::fromUtf8(e.what()));
    } catch (...) {
        built = buildErrorWidgetFor(*this, QStringLiteral("Unknown error"));
    }
    child_ = updateChild(std::move(child_), built, slot());
}

void ComponentElement::unmount() {
    if (child_) {
        child_->unmount();
        child_.reset();
    }
    Element::unmount();
}

void ComponentElement::visitChildren(const std::function<void(Element*)>& visitor) const {
    if (child_) visitor(child_.get());
}

WidgetPtr StatelessElement::build() {
    return widgetAs<StatelessWidget>().build(*this);
}

void StatelessElement::update(WidgetPtr newWidget) {
    Element::update(std::move(newWidget));
    forceRebuild();
}

// ---------------------------------------------------------------- stateful

StatefulElement::StatefulElement(std::unique_ptr<StateBase> state) : state_(std::move(state)) {}
StatefulElement::~StatefulElement() = default;

void StatefulElement::firstBuild() {
    state_->element_ = this;
    state_->widget_ = widgetPtr();
    try {
        state_->initState();
        state_->didChangeDependencies();
    } catch (const std::exception& e) {
        initError_ = QString::fromUtf8(e.what());
    } catch (...) {
        initError_ = QStringLiteral("Unknown error");
    }
    rebuild();
}

WidgetPtr StatefulElement::build() {
    if (!initError_.isEmpty()) return buildErrorWidgetFor(*this, initError_);
    return state_->build(*this);
}

void StatefulElement::performRebuild() {
    if (didChangeDependencies_) {
        didChangeDependencies_ = false;
        try {
            state_->didChangeDependencies();
        } catch (const std::exception& e) {
            debugPrint(
                QStringLiteral("Error in %1: %2").arg(widget().debugName(), QString::fromUtf8(e.what())));
        }
    }
    ComponentElement::performRebuild();
}

void StatefulElement::update(WidgetPtr newWidget) {
    WidgetPtr old = widgetPtr();
    Element::update(newWidget);
    state_->widget_ = std::move(newWidget);
    try {
        state_->didUpdateWidgetBase(*old);
    } catch (const std::exception& e) {
        debugPrint(QStringLiteral("Error in %1: %2").arg(widget().debugName(), QString::fromUtf8(e.what())));
    }
    forceRebuild();
}

void StatefulElement::didChangeDependencies() {
    didChangeDependencies_ = true;
    Element::didChangeDependencies();
}

void StatefulElement::unmount() {
    ComponentElement::unmount();
    try {
        state_->dispose();
    } catch (const std::exception& e) {
        debugPrint(
            QStringLiteral("Error disposing %1: %2").arg(widget().debugName(), QString::fromUtf8(e.what())));
    }
    state_->disposed_ = true;
    state_->element_ = nullptr;
}

// ---------------------------------------------------------------- proxies

WidgetPtr ProxyElement::build() {
    return widgetAs<ProxyWidget>().child();
}

void ProxyElement::update(WidgetPtr newWidget) {
    WidgetPtr old = widgetPtr();
    Element::update(std::move(newWidget));
    updated(static_cast<const ProxyWidget&>(*old));
    forceRebuild();
}

void InheritedElement::updateInheritance() {
    if (parent() && parent()->inheritedWidgets_) map_ = *parent()->inheritedWidgets_;
    map_[std::type_index(typeid(widget()))] = this;
    inheritedWidgets_ = &map_;
}

void InheritedElement::mount(Element* parent, int slot) {
    ProxyElement::mount(parent, slot);
}

void InheritedElement::updated(const ProxyWidget& oldWidget) {
    if (!widgetAs<InheritedWidget>().updateShouldNotify(static_cast<const InheritedWidget&>(oldWidget)))
        return;
    const std::vector<Element*> dependents(dependents_.begin(), dependents_.end());
    for (Element* e : dependents) e->didChangeDependencies();
}

void InheritedElement::unmount() {
    ProxyElement::unmount();
    dependents_.clear();
}

void ParentDataElement::applyParentData(RenderBox& box) const {
    widgetAs<ParentDataWidget>().applyParentData(box);
}

void ParentDataElement::updated(const ProxyWidget& oldWidget) {
    if (RenderBox* box = findRenderBox()) {
        applyParentData(*box);
        if (RenderBox* parent = box->parentBox()) parent->markNeedsLayout();
    }
}

// ---------------------------------------------------------------- render object elements

RenderObjectElement::~RenderObjectElement() {
    delete renderObject_;
}

void RenderObjectElement::mount(Element* parent, int slot) {
    Element::mount(parent, slot);
    renderObject_ = widgetAs<RenderObjectWidget>().createRenderObject(*this);
    ancestorRenderObjectElement_ = ancestorRenderObjectElement();
    // Layout data from parent-data widgets between us and the parent render box.
    for (Element* e = this->parent(); e && e != ancestorRenderObjectElement_; e = e->parent())
        if (auto* pd = dynamic_cast<ParentDataElement*>(e)) pd->applyParentData(*renderObject_);
    if (ancestorRenderObjectElement_)
        ancestorRenderObjectElement_->insertRenderObjectChild(renderObject_, slot);
    rebuild();  // clears the dirty flag; the render box was just configured
}

void RenderObjectElement::performRebuild() {
    if (renderObject_) widgetAs<RenderObjectWidget>().updateRenderObject(*this, *renderObject_);
}

void RenderObjectElement::update(WidgetPtr newWidget) {
    Element::update(std::move(newWidget));
    forceRebuild();
}

void RenderObjectElement::unmount() {
    Element::unmount();
    if (ancestorRenderObjectElement_) ancestorRenderObjectElement_->removeRenderObjectChild(renderObject_);
    ancestorRenderObjectElement_ = nullptr;
    delete renderObject_;
    renderObject_ = nullptr;
}

void RenderObjectElement::insertRenderObjectChild(RenderBox* child, int slot) {
    renderObject_->setChild(child);
}

void RenderObjectElement::removeRenderObjectChild(RenderBox* child) {
    renderObject_->removeChild(child);
}

void SingleChildRenderObjectElement::mount(Element* parent, int slot) {
    RenderObjectElement::mount(parent, slot);
    child_ = updateChild(nullptr, widgetAs<SingleChildRenderObjectWidget>().child(), 0);
}

void SingleChildRenderObjectElement::update(WidgetPtr newWidget) {
    RenderObjectElement::update(std::move(newWidget));
    child_ = updateChild(std::move(child_), widgetAs<SingleChildRenderObjectWidget>().child(), 0);
}

void SingleChildRenderObjectElement::unmount() {
    if (child_) {
        child_->unmount();
        child_.reset();
    }
    RenderObjectElement::unmount();
}

void SingleChildRenderObjectElement::visitChildren(const std::function<void(Element*)>& visitor) const {
    if (child_) visitor(child_.get());
}

void MultiChildRenderObjectElement::mount(Element* parent, int slot) {
    RenderObjectElement::mount(parent, slot);
    const WidgetList& widgets = widgetAs<MultiChildRenderObjectWidget>().children();
    updating_ = true;
    children_.reserve(widgets.size());
    int index = 0;
    for (const WidgetPtr& w : widgets)
        if (w) children_.push_back(inflateWidget(w, index++));
    updating_ = false;
    syncRenderChildren();
}

void MultiChildRenderObjectElement::update(WidgetPtr newWidget) {
    RenderObjectElement::update(std::move(newWidget));
    std::vector<const WidgetPtr*> widgets;
    for (const WidgetPtr& w : widgetAs<MultiChildRenderObjectWidget>().children())
        if (w) widgets.push_back(&w);

    updating_ = true;
    std::vector<std::unique_ptr<Element>> old = std::move(children_);
    std::vector<std::unique_ptr<Element>> result(widgets.size());
    const int newCount = static_cast<int>(widgets.size());
    int oldTop = 0, newTop = 0;
    int oldBottom = static_cast<int>(old.size()) - 1, newBottom = newCount - 1;

    // Matching heads are updated in place.
    while (oldTop <= oldBottom && newTop <= newBottom &&
           Widget::canUpdate(old[oldTop]->widget(), **widgets[newTop])) {
        result[newTop] = updateChild(std::move(old[oldTop]), *widgets[newTop], newTop);
        ++oldTop;
        ++newTop;
    }
    // Matching tails are updated after the middle, in order.
    int tailOld = oldBottom, tailNew = newBottom;
    while (oldTop <= tailOld && newTop <= tailNew &&
           Widget::canUpdate(old[tailOld]->widget(), **widgets[tailNew])) {
        --tailOld;
        --tailNew;
    }
    // The middle: keyed old children may be reused anywhere; the rest are replaced.
    std::unordered_map<Key, std::unique_ptr<Element>, KeyHash> keyed;
    for (int i = oldTop; i <= tailOld; ++i) {
        if (old[i]->widget().key()) keyed.emplace(old[i]->widget().key(), std::move(old[i]));
    }
    std::vector<std::unique_ptr<Element>> reused(newCount);
    for (int i = newTop; i <= tailNew; ++i) {
        const Key& key = (*widgets[i])->key();
        if (!key) continue;
        auto it = keyed.find(key);
        if (it != keyed.end() && Widget::canUpdate(it->second->widget(), **widgets[i])) {
            reused[i] = std::move(it->second);
            keyed.erase(it);
        }
    }
    // Leaving children go first (their global keys become free for the new ones).
    for (int i = oldTop; i <= tailOld; ++i)
        if (old[i]) old[i]->unmount(), old[i].reset();
    for (auto& [key, e] : keyed) e->unmount();
    keyed.clear();
    for (int i = newTop; i <= tailNew; ++i) result[i] = updateChild(std::move(reused[i]), *widgets[i], i);
    for (int i = tailNew + 1, j = tailOld + 1; i <= newBottom; ++i, ++j)
        result[i] = updateChild(std::move(old[j]), *widgets[i], i);

    children_ = std::move(result);
    updating_ = false;
    syncRenderChildren();
}

void MultiChildRenderObjectElement::unmount() {
    unmounting_ = true;
    if (renderObject()) renderObject()->removeAllChildren();
    for (auto& c : children_) c->unmount();
    children_.clear();
    RenderObjectElement::unmount();
}

void MultiChildRenderObjectElement::visitChildren(const std::function<void(Element*)>& visitor) const {
    for (const auto& c : children_) visitor(c.get());
}

void MultiChildRenderObjectElement::insertRenderObjectChild(RenderBox* child, int slot) {
    if (updating_) return;  // the children are synced as a whole after the update
    // A child below rebuilt into a new render box: put it after the boxes of earlier children.
    int index = 0;
    for (int i = 0; i < slot && i < static_cast<int>(children_.size()); ++i)
        if (children_[i] && children_[i]->findRenderBox()) ++index;
    renderObject()->insertChild(child, index);
}

void MultiChildRenderObjectElement::moveRenderObjectChild(RenderBox* child, int oldSlot, int newSlot) {
    if (!updating_) syncRenderChildren();
}

void MultiChildRenderObjectElement::removeRenderObjectChild(RenderBox* child) {
    if (!unmounting_) renderObject()->removeChild(child);
}

void MultiChildRenderObjectElement::syncRenderChildren() {
    std::vector<RenderBox*> boxes;
    boxes.reserve(children_.size());
    for (const auto& c : children_)
        if (c)
            if (RenderBox* b = c->findRenderBox()) boxes.push_back(b);
    renderObject()->setChildren(boxes);
}

}  // namespace ui
