// The view a widget's build has of its place in the tree: inherited values (with or without a
// dependency), ancestor widgets and states, and the render box below.
#pragma once

#include <QString>
#include <typeindex>

namespace ui {

class Widget;
class Element;
class BuildOwner;
class InheritedWidget;
class RenderBox;
class StateBase;

// What a widget's build sees of its place in the tree. Every element is a build context.
class BuildContext {
  public:
    virtual ~BuildContext() = default;

    virtual const Widget& widget() const = 0;
    virtual bool mounted() const = 0;
    virtual BuildOwner* owner() const = 0;

    // The nearest render box at or below this context (after layout it has a size and position).
    virtual RenderBox* findRenderBox() const = 0;

    // The nearest inherited widget of exactly type T above this context, and registers this
    // context as its dependent: when it changes (and says so), this context rebuilds.
    template <class T>
    const T* dependOnInheritedWidgetOfExactType() {
        return static_cast<const T*>(dependOnInherited(std::type_index(typeid(T))));
    }
    // As above without the dependency.
    template <class T>
    const T* getInheritedWidgetOfExactType() const {
        return static_cast<const T*>(getInherited(std::type_index(typeid(T))));
    }
    // The nearest ancestor widget of exactly type T (no dependency).
    template <class T>
    const T* findAncestorWidgetOfExactType() const {
        return static_cast<const T*>(findAncestorWidget(std::type_index(typeid(T))));
    }
    // The nearest ancestor state of type S (a dynamic_cast match, so base classes work).
    template <class S>
    S* findAncestorStateOfType() const {
        S* found = nullptr;
        visitAncestorStates([&found](StateBase* s) {
            found = dynamic_cast<S*>(s);
            return found == nullptr;
        });
        return found;
    }

    virtual const InheritedWidget* dependOnInherited(std::type_index type) = 0;
    virtual const InheritedWidget* getInherited(std::type_index type) const = 0;
    virtual const Widget* findAncestorWidget(std::type_index type) const = 0;
    // Calls `visit` for each ancestor's state, nearest first, while it returns true.
    template <class F>
    void visitAncestorStates(F&& visit) const {
        for (StateBase* s = firstAncestorState(); s; s = nextAncestorState(s))
            if (!visit(s)) return;
    }

  protected:
    virtual StateBase* firstAncestorState() const = 0;
    virtual StateBase* nextAncestorState(StateBase* from) const = 0;
};

}  // namespace ui
