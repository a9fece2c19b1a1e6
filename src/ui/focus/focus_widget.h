// Focus and FocusScope: widgets that put a focus node into the focus tree for their subtree.
// The node attaches to the nearest node above (found through InheritedFocusNode) and leaves the
// focus tree when the widget unmounts.
#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui {

// The settings Focus and FocusScope share. Options left unset keep a given node's own values;
// a node the widget creates itself takes the defaults (focusable, traversed, descendants
// focusable).
struct FocusSettings {
    std::shared_ptr<FocusNode> node;  // null: the widget creates and owns its node
    bool autofocus = false;
    std::optional<bool> canRequestFocus;
    std::optional<bool> skipTraversal;
    std::optional<bool> descendantsAreFocusable;
    FocusNode::KeyHandler onKeyEvent;  // unset: a given node keeps its handler
    std::function<void(bool)> onFocusChange;
    QString debugLabel;
};

// The base of Focus and FocusScope.
class FocusWidgetBase : public StatefulWidget {
  public:
    FocusWidgetBase(Key key, FocusSettings settings, WidgetPtr child, bool scope)
        : StatefulWidget(std::move(key)),
          settings(std::move(settings)),
          child(std::move(child)),
          scope(scope) {}
    const FocusSettings settings;
    const WidgetPtr child;
    const bool scope;
    std::unique_ptr<StateBase> createState() const override;
};

// A focus node for `child`: takes focus when asked (or on its own with autofocus, once, after the
// frame it mounts in, when nothing in its scope has focus), handles keys bubbling up from the
// focused node below, and reports its focus changes.
class Focus : public FocusWidgetBase {
  public:
    struct Args {
        Key key;
        std::shared_ptr<FocusNode> focusNode;
        bool autofocus = false;
        std::optional<bool> canRequestFocus;
        std::optional<bool> skipTraversal;
        std::optional<bool> descendantsAreFocusable;
        FocusNode::KeyHandler onKeyEvent;
        std::function<void(bool)> onFocusChange;
        QString debugLabel;
        WidgetPtr child;
    };
    explicit Focus(Args a)
        : FocusWidgetBase(std::move(a.key),
                          {std::move(a.focusNode), a.autofocus, a.canRequestFocus, a.skipTraversal,
                           a.descendantsAreFocusable, std::move(a.onKeyEvent), std::move(a.onFocusChange),
                           std::move(a.debugLabel)},
                          std::move(a.child), false) {}

    // The nearest focus node above `context` (registers a dependency); null outside a focus tree.
    static FocusNode* maybeOf(BuildContext& context);
};

// A focus scope for `child`: remembers the last focused node below it, keeps Tab traversal inside
// it and hands focus to that node (or the first one) when asked for focus.
class FocusScope : public FocusWidgetBase {
  public:
    struct Args {
        Key key;
        std::shared_ptr<FocusScopeNode> node;
        bool autofocus = false;
        std::optional<bool> canRequestFocus;
        std::optional<bool> descendantsAreFocusable;
        FocusNode::KeyHandler onKeyEvent;
        std::function<void(bool)> onFocusChange;
        QString debugLabel;
        WidgetPtr child;
    };
    explicit FocusScope(Args a)
        : FocusWidgetBase(
              std::move(a.key),
              {std::move(a.node), a.autofocus, a.canRequestFocus, std::nullopt, a.descendantsAreFocusable,
               std::move(a.onKeyEvent), std::move(a.onFocusChange), std::move(a.debugLabel)},
              std::move(a.child), true) {}

    // The nearest scope enclosing `context` (registers a dependency); null outside a focus tree.
    static FocusScopeNode* maybeOf(BuildContext& context);
};

// Makes `node` the parent of the focus nodes below. The widget root puts its manager's root scope
// at the top of the tree; Focus and FocusScope put their own node.
class InheritedFocusNode : public InheritedWidget {
  public:
    struct Args {
        Key key;
        FocusNode* node = nullptr;
        WidgetPtr child;
    };
    explicit InheritedFocusNode(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)), node(a.node) {}
    FocusNode* const node;
    bool updateShouldNotify(const InheritedWidget& old) const override {
        return static_cast<const InheritedFocusNode&>(old).node != node;
    }
};

}  // namespace ui
