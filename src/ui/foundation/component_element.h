// Elements that build their child from code: the stateless and stateful kinds. A throwing build
// (or initState) is contained: an error widget takes the child's place.
#pragma once

#include "ui/foundation/element.h"

#include <memory>

namespace ui {

// An element that builds one child from its widget or state.
class ComponentElement : public Element {
  public:
    void mount(Element* parent, int slot) override;
    void unmount() override;
    void visitChildren(const std::function<void(Element*)>& visitor) const override;
    Element* child() const { return child_.get(); }

  protected:
    virtual WidgetPtr build() = 0;
    // Called once before the first build (states initialise here).
    virtual void firstBuild() { rebuild(); }
    void performRebuild() override;
    std::unique_ptr<Element> child_;
};

// Builds the widget shown in place of a widget whose build threw (and prints a debug line).
WidgetPtr buildErrorWidgetFor(const Element& element, const QString& message);

// The element of a StatelessWidget: rebuilds whenever its widget is replaced.
class StatelessElement : public ComponentElement {
  public:
    void update(WidgetPtr newWidget) override;

  protected:
    WidgetPtr build() override;
};

// The element of a StatefulWidget: owns the state from mount to unmount and drives its life
// cycle (initState, didChangeDependencies, didUpdateWidget, dispose).
class StatefulElement : public ComponentElement {
  public:
    explicit StatefulElement(std::unique_ptr<StateBase> state);
    ~StatefulElement() override;
    StateBase* stateBase() const override { return state_.get(); }
    void update(WidgetPtr newWidget) override;
    void unmount() override;
    void didChangeDependencies() override;

  protected:
    WidgetPtr build() override;
    void firstBuild() override;
    void performRebuild() override;

  private:
    std::unique_ptr<StateBase> state_;
    QString initError_;
    bool didChangeDependencies_ = false;
};

}  // namespace ui
