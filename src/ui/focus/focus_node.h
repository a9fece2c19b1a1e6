// Focus nodes: the tree of places that can hold keyboard focus, kept beside the widget tree.
// A node knows its parent and children, whether it may take focus, whether it has it, its key
// handler and the render box it stands for; a scope node also remembers which of its descendants
// had focus last.
#pragma once

#include "ui/animation/listener_list.h"
#include "ui/focus/key_event.h"
#include "ui/painting/basic_types.h"

#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

namespace ui {

class BuildContext;
class FocusManager;
class FocusScopeNode;
class TextInputClient;

// What a key handler did with an event: handled (stop, the event is used), ignored (ask the
// next handler up) or skipRemainingHandlers (stop without using it: no ancestor and no default
// action such as Tab traversal sees it).
enum class KeyEventResult { handled, ignored, skipRemainingHandlers };

// A place that can hold keyboard focus. Nodes form a tree below their manager's root scope; a
// node out of that tree (detached) never has focus. Focus changes are requested here and applied
// by the manager once per turn (or at its next pump); listeners hear of them then.
//
// A node is owned by whoever created it (usually a Focus widget). Destroying or detaching a node
// takes it and its descendants out of focus and out of every scope's memory; when it held focus,
// focus moves to what its scope had focused before, or to the scope itself.
class FocusNode {
  public:
    using KeyHandler = std::function<KeyEventResult(FocusNode&, const KeyEvent&)>;

    explicit FocusNode(QString debugLabel = {});
    virtual ~FocusNode();
    FocusNode(const FocusNode&) = delete;
    FocusNode& operator=(const FocusNode&) = delete;

    const QString& debugLabel() const { return debugLabel_; }
    void setDebugLabel(QString label) { debugLabel_ = std::move(label); }

    // ---- tree ----
    FocusNode* parent() const { return parent_; }
    const std::vector<FocusNode*>& children() const { return children_; }
    // Moves this node (with its subtree) under `parent`; null detaches it. A node that had focus
    // keeps it when it moves within the same manager.
    void reparent(FocusNode* parent);
    void detach() { reparent(nullptr); }
    bool isAncestorOf(const FocusNode* node) const;
    virtual bool isScope() const { return false; }
    // The nearest scope strictly above this node.
    FocusScopeNode* enclosingScope() const;
    // This node when it is a scope, else its enclosing scope.
    FocusScopeNode* nearestScope();
    // The manager of the tree this node is attached to (null when detached).
    FocusManager* manager() const;
    // Every node below this one, depth first in child order.
    std::vector<FocusNode*> descendants() const;

    // ---- options ----
    bool canRequestFocus() const { return canRequestFocus_; }
    // A node that can no longer take focus gives it up.
    void setCanRequestFocus(bool can);
    bool skipTraversal() const { return skipTraversal_; }
    void setSkipTraversal(bool skip) { skipTraversal_ = skip; }
    bool descendantsAreFocusable() const { return descendantsAreFocusable_; }
    // Descendants that held focus give it up when they may no longer have it.
    void setDescendantsAreFocusable(bool focusable);
    // Attached, allowed to take focus, and no ancestor keeps its descendants from focus.
    bool focusable() const;
    // Focusable, not skipped by traversal, not a scope, shown with a size.
    bool traversable() const;
    // Tab traversal takes the nodes below a group one after the other, the group placed as one box.
    bool isTraversalGroup() const { return traversalGroup_; }
    void setTraversalGroup(bool group) { traversalGroup_ = group; }

    // ---- focus ----
    // This node or a descendant has the primary focus.
    bool hasFocus() const;
    bool hasPrimaryFocus() const;
    // Asks for the primary focus (applied with the manager's next change). No effect on a node
    // that is not focusable.
    virtual void requestFocus();
    // Gives up focus held by this node or its descendants: the nearest scope (above this node when
    // this is a scope) takes it, forgetting this subtree.
    void unfocus();

    // ---- keys and listeners ----
    // Called with key events while this node or a descendant has the primary focus.
    KeyHandler onKeyEvent;
    // Called when hasFocus or hasPrimaryFocus changes.
    int addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void removeListener(int id) { listeners_.remove(id); }

    // ---- text input ----
    // The editor behind this node (not owned; null for nodes that edit no text). While the node has
    // the primary focus the window's input method talks to it.
    TextInputClient* textInputClient() const { return textInputClient_; }
    void setTextInputClient(TextInputClient* client);

    // ---- place on screen ----
    // The build context of the widget this node stands for (set by the Focus widget; null when
    // none). Its render box gives the rectangle traversal sorts by.
    BuildContext* context() const { return context_; }
    void setContext(BuildContext* context) { context_ = context; }
    // The window rectangle of the render box at the context; empty when none is shown.
    QRectF rect() const;
    // The reading direction at the context (left-to-right when none is set).
    TextDirection textDirection() const;

    QString toString() const;

  protected:
    friend class FocusManager;
    friend class FocusScopeNode;

    // Takes `node`'s subtree out of the memory of the scopes above `node`.
    static void forgetInScopesAbove(const FocusNode& node);
    // Records this node as the focused child of every scope above it.
    void rememberInScopesAbove();
    void notifyListeners() { listeners_.notify(); }

    FocusManager* rootManager_ = nullptr;  // set on the root scope only

  private:
    QString debugLabel_;
    FocusNode* parent_ = nullptr;
    std::vector<FocusNode*> children_;
    BuildContext* context_ = nullptr;
    TextInputClient* textInputClient_ = nullptr;
    ListenerList<> listeners_;
    bool canRequestFocus_ = true;
    bool skipTraversal_ = false;
    bool descendantsAreFocusable_ = true;
    bool traversalGroup_ = false;
};

// A node that groups its descendants: it remembers which of them had focus last, Tab traversal
// wraps around inside it, and asking it for focus hands focus to a descendant.
class FocusScopeNode : public FocusNode {
  public:
    explicit FocusScopeNode(QString debugLabel = {}) : FocusNode(std::move(debugLabel)) {}
    ~FocusScopeNode() override;

    bool isScope() const override { return true; }
    // The node below this scope (a plain node or a nested scope) focused most recently, or null.
    FocusNode* focusedChild() const;
    // The most recently focused node below this scope that can still take focus, following
    // nested scopes down to a plain node where they remember one.
    FocusNode* rememberedFocus() const;
    // Focuses the remembered node, else the first traversable descendant in reading order, else
    // the scope itself.
    void requestFocus() override;

  private:
    friend class FocusManager;
    friend class FocusNode;
    std::vector<FocusNode*> history_;
};

}  // namespace ui
