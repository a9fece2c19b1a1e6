// The element tree: an Element is a widget mounted at a place in the tree. Elements reconcile new
// widgets against the old ones (by type and key) so that states and render boxes survive
// rebuilds. The kinds of element live in component_element.h, proxy_element.h and
// render_object_element.h.
#pragma once

#include "ui/foundation/widget.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ui {

class BuildOwner;
class InheritedElement;
class RenderBox;
class RenderObjectElement;

// Inherited widgets visible at an element, by exact type.
using InheritedMap = std::unordered_map<std::type_index, InheritedElement*>;

// An instance of a widget at a place in the tree. Elements own their children, keep states and
// render boxes across rebuilds and reconcile new widgets against the old ones by type and key.
class Element : public BuildContext {
  public:
    Element();
    ~Element() override;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // BuildContext
    const Widget& widget() const override { return *widget_; }
    bool mounted() const override { return mounted_; }
    BuildOwner* owner() const override { return owner_; }
    RenderBox* findRenderBox() const override;
    const InheritedWidget* dependOnInherited(std::type_index type) override;
    const InheritedWidget* getInherited(std::type_index type) const override;
    const Widget* findAncestorWidget(std::type_index type) const override;

    const WidgetPtr& widgetPtr() const { return widget_; }
    template <class W>
    const W& widgetAs() const {
        return static_cast<const W&>(*widget_);
    }
    Element* parent() const { return parent_; }
    int depth() const { return depth_; }
    // The position given by the parent (index among a multi-child parent's children, else 0).
    int slot() const { return slot_; }
    bool dirty() const { return dirty_; }

    // The state of a stateful element, else null.
    virtual StateBase* stateBase() const { return nullptr; }
    // The render box of a render object element, else null.
    virtual RenderBox* renderObject() const { return nullptr; }

    virtual void visitChildren(const std::function<void(Element*)>& visitor) const {}
    // Depth-first walk over this element and all its descendants.
    void visitDescendants(const std::function<void(Element*)>& visitor);

    // Schedules a rebuild of this element in the current event-loop turn.
    void markNeedsBuild();
    // Rebuilds now if dirty (the build owner calls this, parents first).
    void rebuild();

    // Called when an inherited widget this element depends on has changed.
    virtual void didChangeDependencies();

    // Framework hooks (overridden by element kinds).
    virtual void mount(Element* parent, int slot);
    virtual void update(WidgetPtr newWidget);
    virtual void unmount();
    void updateSlot(int slot);

    // The root element is given its owner and widget, then mounted with no parent.
    void attachRootOwner(BuildOwner* owner) { owner_ = owner; }
    void setWidgetForRoot(WidgetPtr widget) { widget_ = std::move(widget); }

    // Mounts `widget` as a new child element at `slot`.
    std::unique_ptr<Element> inflateWidget(const WidgetPtr& widget, int slot);
    // Reconciles `child` with `newWidget`: updates in place when possible, else replaces it
    // (a null widget removes the child). Returns the element now in that place.
    std::unique_ptr<Element> updateChild(std::unique_ptr<Element> child, const WidgetPtr& newWidget,
                                         int slot);

    // Renders the tree below this element as an indented text (for debugging and tests).
    QString toStringDeep() const;
    virtual QString toStringShort() const;

  protected:
    virtual void performRebuild() {}
    // Rebuilds now whether dirty or not (after an update from the parent).
    void forceRebuild() {
        dirty_ = true;
        rebuild();
    }
    // Sets inheritedWidgets_ at mount (inherited elements add themselves).
    virtual void updateInheritance();
    StateBase* firstAncestorState() const override;
    StateBase* nextAncestorState(StateBase* from) const override;

    // The nearest ancestor that owns a render box (children attach their render boxes to it).
    RenderObjectElement* ancestorRenderObjectElement() const;

    // Inherited widgets visible here (set at mount from the parent; inherited elements add theirs).
    const InheritedMap* inheritedWidgets_ = nullptr;

  private:
    friend class BuildOwner;
    friend class InheritedElement;
    friend class StatefulElement;
    void setWidget(WidgetPtr w) { widget_ = std::move(w); }
    void deactivateDependencies();

    WidgetPtr widget_;
    Element* parent_ = nullptr;
    BuildOwner* owner_ = nullptr;
    std::unique_ptr<std::unordered_set<InheritedElement*>> dependencies_;
    int depth_ = 0;
    int slot_ = 0;
    bool mounted_ = false;
    bool dirty_ = true;
    bool inDirtyList_ = false;
};

}  // namespace ui
