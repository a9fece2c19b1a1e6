// Elements of widgets that pass their child through: inherited widgets (which tell their
// dependents when they change) and parent-data widgets (which set layout data on the render box
// below them).
#pragma once

#include "ui/foundation/component_element.h"

#include <unordered_set>

namespace ui {

// An element that passes its widget's child through.
class ProxyElement : public ComponentElement {
  public:
    void update(WidgetPtr newWidget) override;

  protected:
    WidgetPtr build() override;
    virtual void updated(const ProxyWidget& oldWidget) {}
};

// The element of an InheritedWidget: makes the widget visible to the subtree by type and tells
// the elements that depend on it when a replacement says so.
class InheritedElement : public ProxyElement {
  public:
    void unmount() override;
    void addDependent(Element* e) { dependents_.insert(e); }
    void removeDependent(Element* e) { dependents_.erase(e); }

  protected:
    void updated(const ProxyWidget& oldWidget) override;
    void updateInheritance() override;

  private:
    InheritedMap map_;
    std::unordered_set<Element*> dependents_;
};

// The element of a ParentDataWidget: applies the widget's data to the nearest render box below
// it, at mount (through the render object element) and on every update.
class ParentDataElement : public ProxyElement {
  public:
    // Applies this widget's data to the render box of `box` (called when a render box below mounts).
    void applyParentData(RenderBox& box) const;

  protected:
    void updated(const ProxyWidget& oldWidget) override;
};

}  // namespace ui
