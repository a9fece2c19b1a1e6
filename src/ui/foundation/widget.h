// Widgets: immutable, shared descriptions of the interface. Declares the widget kinds (stateless,
// stateful with their State, inherited, parent-data, render object) and make<W>() to create them.
#pragma once

#include "ui/foundation/build_context.h"
#include "ui/foundation/key.h"

#include <QString>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace ui {

class Element;
class RenderBox;
class StateBase;
class Widget;

// Widgets are immutable configurations shared by pointer.
using WidgetPtr = std::shared_ptr<const Widget>;
using WidgetList = std::vector<WidgetPtr>;

// Makes a widget from its arguments, written with designated initialisers:
//   ui::make<ui::Padding>({.padding = ui::EdgeInsets::all(8), .child = label})
template <class W>
std::shared_ptr<const W> make(typename W::Args args) {
    return std::make_shared<const W>(std::move(args));
}
// Makes a widget from constructor arguments (widgets without an Args struct).
template <class W, class... A>
std::shared_ptr<const W> make(A&&... a) {
    return std::make_shared<const W>(std::forward<A>(a)...);
}

// The base of every widget: an immutable description of part of the interface with an optional key.
class Widget {
  public:
    explicit Widget(Key key = {}) : key_(std::move(key)) {}
    virtual ~Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    const Key& key() const { return key_; }

    // The element that mounts this widget. The framework gives it the widget afterwards.
    virtual std::unique_ptr<Element> createElement() const = 0;

    // Whether an element showing `oldWidget` can be updated to show `newWidget`.
    static bool canUpdate(const Widget& oldWidget, const Widget& newWidget) {
        return typeid(oldWidget) == typeid(newWidget) && oldWidget.key() == newWidget.key();
    }

    // The widget's type name for debugging and error messages.
    virtual QString debugName() const;

  private:
    Key key_;
};

// A widget that describes itself with other widgets.
class StatelessWidget : public Widget {
  public:
    using Widget::Widget;
    virtual WidgetPtr build(BuildContext& context) const = 0;
    std::unique_ptr<Element> createElement() const override;
};

// The long-lived state of a stateful widget: created once when the widget is mounted, told when
// its widget changes, disposed when it leaves the tree, and able to ask for a rebuild.
class StateBase {
  public:
    virtual ~StateBase() = default;

    // The element of this state, as a build context (valid while mounted).
    BuildContext& context() const;
    Element* element() const { return element_; }
    bool mounted() const { return element_ != nullptr && !disposed_; }

    // Runs `fn` (if any) and schedules a rebuild of this state's widget for the next turn.
    void setState(const std::function<void()>& fn = {});

    virtual void initState() {}
    // The inherited widgets this state depends on changed (also called once after initState).
    virtual void didChangeDependencies() {}
    virtual void dispose() {}
    virtual WidgetPtr build(BuildContext& context) = 0;

  protected:
    const Widget& widgetBase() const { return *widget_; }
    virtual void didUpdateWidgetBase(const Widget& oldWidget) {}

  private:
    friend class StatefulElement;
    Element* element_ = nullptr;
    std::shared_ptr<const Widget> widget_;
    bool disposed_ = false;
};

// The state of a stateful widget of type W.
template <class W>
class State : public StateBase {
  public:
    const W& widget() const { return static_cast<const W&>(widgetBase()); }
    // The widget was replaced by a new configuration of the same type and key.
    virtual void didUpdateWidget(const W& oldWidget) {}

  protected:
    void didUpdateWidgetBase(const Widget& oldWidget) final {
        didUpdateWidget(static_cast<const W&>(oldWidget));
    }
};

// A widget paired with a mutable state object.
class StatefulWidget : public Widget {
  public:
    using Widget::Widget;
    virtual std::unique_ptr<StateBase> createState() const = 0;
    std::unique_ptr<Element> createElement() const override;
};

// A widget with exactly one child widget that it passes through.
class ProxyWidget : public Widget {
  public:
    ProxyWidget(Key key, WidgetPtr child) : Widget(std::move(key)), child_(std::move(child)) {}
    const WidgetPtr& child() const { return child_; }

  private:
    WidgetPtr child_;
};

// A value that widgets below find with BuildContext::dependOnInheritedWidgetOfExactType<T>().
// Dependents rebuild when the widget is replaced and updateShouldNotify says so.
class InheritedWidget : public ProxyWidget {
  public:
    using ProxyWidget::ProxyWidget;
    virtual bool updateShouldNotify(const InheritedWidget& oldWidget) const = 0;
    std::unique_ptr<Element> createElement() const override;
};

// Sets layout data (flex factor, position in a stack, ...) on the render box of its child, for
// the parent render box to read.
class ParentDataWidget : public ProxyWidget {
  public:
    using ProxyWidget::ProxyWidget;
    virtual void applyParentData(RenderBox& child) const = 0;
    std::unique_ptr<Element> createElement() const override;
};

// A widget backed by a render box.
class RenderObjectWidget : public Widget {
  public:
    using Widget::Widget;
    virtual RenderBox* createRenderObject(BuildContext& context) const = 0;
    virtual void updateRenderObject(BuildContext& context, RenderBox& renderObject) const {}
};

// A render object widget without children.
class LeafRenderObjectWidget : public RenderObjectWidget {
  public:
    using RenderObjectWidget::RenderObjectWidget;
    std::unique_ptr<Element> createElement() const override;
};

// A render object widget with at most one child.
class SingleChildRenderObjectWidget : public RenderObjectWidget {
  public:
    SingleChildRenderObjectWidget(Key key, WidgetPtr child)
        : RenderObjectWidget(std::move(key)), child_(std::move(child)) {}
    const WidgetPtr& child() const { return child_; }
    std::unique_ptr<Element> createElement() const override;

  private:
    WidgetPtr child_;
};

// A render object widget with a list of children (null entries are skipped).
class MultiChildRenderObjectWidget : public RenderObjectWidget {
  public:
    MultiChildRenderObjectWidget(Key key, WidgetList children)
        : RenderObjectWidget(std::move(key)), children_(std::move(children)) {}
    const WidgetList& children() const { return children_; }
    std::unique_ptr<Element> createElement() const override;

  private:
    WidgetList children_;
};

// A stateless widget written as a function, for small compositions and tests:
//   ui::make<ui::Builder>([](ui::BuildContext& c) { return ...; })
class Builder : public StatelessWidget {
  public:
    using BuildFn = std::function<WidgetPtr(BuildContext&)>;
    struct Args {
        Key key;
        BuildFn builder;
    };
    explicit Builder(Args a) : StatelessWidget(std::move(a.key)), builder_(std::move(a.builder)) {}
    explicit Builder(BuildFn fn) : builder_(std::move(fn)) {}
    WidgetPtr build(BuildContext& context) const override { return builder_ ? builder_(context) : nullptr; }

  private:
    BuildFn builder_;
};

// A stateful widget whose state holds a rebuild hook; handy for tests and simple local state:
// the builder receives a `setState`-like function.
class StatefulBuilder : public StatefulWidget {
  public:
    using SetState = std::function<void(const std::function<void()>&)>;
    using BuildFn = std::function<WidgetPtr(BuildContext&, const SetState&)>;
    struct Args {
        Key key;
        BuildFn builder;
    };
    explicit StatefulBuilder(Args a) : StatefulWidget(std::move(a.key)), builder(std::move(a.builder)) {}
    std::unique_ptr<StateBase> createState() const override;
    BuildFn builder;
};

}  // namespace ui
