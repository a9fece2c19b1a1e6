// Elements that own a render box: they create it from their widget, keep it configured on every
// update and attach it to the render box of the nearest ancestor render object element, in the
// order of the element tree.
#pragma once

#include "ui/foundation/element.h"

#include <memory>
#include <vector>

namespace ui {

// An element that owns a render box and attaches it to the nearest ancestor render box.
class RenderObjectElement : public Element {
  public:
    ~RenderObjectElement() override;
    RenderBox* renderObject() const override { return renderObject_; }
    void mount(Element* parent, int slot) override;
    void update(WidgetPtr newWidget) override;
    void unmount() override;

    // Children's render boxes attach here. The default keeps a single child.
    virtual void insertRenderObjectChild(RenderBox* child, int slot);
    virtual void moveRenderObjectChild(RenderBox* child, int oldSlot, int newSlot) {}
    virtual void removeRenderObjectChild(RenderBox* child);

  protected:
    void performRebuild() override;

  private:
    RenderBox* renderObject_ = nullptr;
    RenderObjectElement* ancestorRenderObjectElement_ = nullptr;
};

class LeafRenderObjectElement : public RenderObjectElement {};

class SingleChildRenderObjectElement : public RenderObjectElement {
  public:
    void mount(Element* parent, int slot) override;
    void update(WidgetPtr newWidget) override;
    void unmount() override;
    void visitChildren(const std::function<void(Element*)>& visitor) const override;
    Element* child() const { return child_.get(); }

  private:
    std::unique_ptr<Element> child_;
};

// Keeps one element per non-null child widget. An update reuses elements in place where the
// widgets match by type and key: matching heads and tails in order, keyed children anywhere
// in between; the render box then gets its children in element order.
class MultiChildRenderObjectElement : public RenderObjectElement {
  public:
    void mount(Element* parent, int slot) override;
    void update(WidgetPtr newWidget) override;
    void unmount() override;
    void visitChildren(const std::function<void(Element*)>& visitor) const override;
    void insertRenderObjectChild(RenderBox* child, int slot) override;
    void moveRenderObjectChild(RenderBox* child, int oldSlot, int newSlot) override;
    void removeRenderObjectChild(RenderBox* child) override;
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }

  private:
    // Gives the render box its children in element order.
    void syncRenderChildren();
    std::vector<std::unique_ptr<Element>> children_;
    bool updating_ = false;
    bool unmounting_ = false;
};

}  // namespace ui
