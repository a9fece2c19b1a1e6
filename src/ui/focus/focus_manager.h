// The focus manager of one widget root: the root scope of its focus tree, the primary focus,
// focus changes applied together, key event delivery and the focus highlight mode.
#pragma once

#include "ui/animation/listener_list.h"
#include "ui/focus/focus_highlight.h"
#include "ui/focus/focus_node.h"
#include "ui/focus/focus_traversal.h"
#include "ui/focus/hardware_keyboard.h"

#include <QObject>
#include <memory>
#include <vector>

class QInputMethodEvent;
class QKeyEvent;

namespace ui {

// Owns the root scope of a focus tree and decides which node has the primary focus.
//
// Requests for focus are collected and applied together: at the end of the current event-loop
// turn, at the next applyFocusChanges() (the widget root calls it after each pump) or before a key
// event is delivered. Applying tells each node whose focus changed, then the manager's listeners,
// once per change.
//
// A key event goes first to the keyboard's handlers (which only watch), then to the primary
// focus node's handler and up through its ancestors until one handles it or asks to skip the rest.
// Tab and Shift+Tab nobody handled move focus in reading order within the nearest scope; arrow
// keys without modifiers nobody handled move it to the nearest node in their direction.
class FocusManager : public QObject {
    Q_OBJECT
  public:
    explicit FocusManager(QObject* parent = nullptr);
    ~FocusManager() override;

    FocusScopeNode& rootScope() { return *rootScope_; }
    // The node with the primary focus (null before anything asked for focus).
    FocusNode* primaryFocus() const { return primaryFocus_; }
    // Whether `node` is the primary focus or one of its ancestors.
    bool inFocusChain(const FocusNode* node) const;
    // The pending or current primary focus when it is `node` or below it, else null.
    FocusNode* focusTargetWithin(const FocusNode& node) const;

    // Applies pending focus requests (and due autofocus requests) now.
    void applyFocusChanges();
    // Called when the primary focus changed.
    int addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void removeListener(int id) { listeners_.remove(id); }

    // Focuses `node` after the current frame when nothing in its scope has focus by then.
    void scheduleAutofocus(FocusNode* node);

    // ---- keys ----
    HardwareKeyboard& keyboard() { return keyboard_; }
    // Delivers a key event; returns whether something handled it.
    bool handleKeyEvent(const KeyEvent& event);
    // As above for a Qt key event (auto-repeated releases are dropped).
    bool handleKeyEvent(const QKeyEvent& event);
    // Moves the primary focus to the next (or previous) traversable node of its scope in reading
    // order, wrapping around. Returns whether focus moved.
    bool traverse(bool forward);
    // Moves the primary focus to the nearest traversable node in `direction` within its scope.
    // Returns whether focus moved.
    bool moveFocusInDirection(FocusDirection direction);

    // ---- input method ----
    // The text input client of the primary focus node (null when it edits no text).
    TextInputClient* textInputClient() const;
    // Hands an input method event to that client; returns whether there was one.
    bool handleInputMethodEvent(QInputMethodEvent& event);
    // The client's answer (ImEnabled: whether there is a client).
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const;
    // Called when the input method must query again: the client changed, or a client said its
    // state (caret, text) changed.
    int addInputMethodListener(std::function<void(Qt::InputMethodQueries)> listener) {
        return inputMethodListeners_.add(std::move(listener));
    }
    void removeInputMethodListener(int id) { inputMethodListeners_.remove(id); }
    void notifyInputMethod(Qt::InputMethodQueries queries) { inputMethodListeners_.notify(queries); }

    // ---- highlight mode ----
    FocusHighlightMode highlightMode() const { return highlightMode_; }
    // A pointer went down (mouse, touch or pen): focus rings hide.
    void notifyPointerDown() { setHighlightMode(FocusHighlightMode::pointer); }
    void setHighlightMode(FocusHighlightMode mode);
    // Called with the new mode when it changes.
    int addHighlightModeListener(std::function<void(FocusHighlightMode)> listener) {
        return highlightListeners_.add(std::move(listener));
    }
    void removeHighlightModeListener(int id) { highlightListeners_.remove(id); }

  private:
    friend class FocusNode;
    friend class FocusScopeNode;

    void markForFocus(FocusNode* node);
    // `node` left the tree from below `oldParent`: forget it and move focus away from it.
    void nodeDetached(FocusNode& node, FocusNode* oldParent);
    void scheduleApply();
    void applyAutofocus();

    std::unique_ptr<FocusScopeNode> rootScope_;
    FocusNode* primaryFocus_ = nullptr;
    FocusNode* markedForFocus_ = nullptr;
    // The primary focus and its ancestors as last applied.
    std::vector<FocusNode*> focusedChain_;
    std::vector<FocusNode*> autofocus_;
    // Lists of nodes being walked (notification, key delivery); detached nodes are nulled in them.
    std::vector<std::vector<FocusNode*>*> walks_;
    HardwareKeyboard keyboard_;
    ListenerList<> listeners_;
    ListenerList<FocusHighlightMode> highlightListeners_;
    ListenerList<Qt::InputMethodQueries> inputMethodListeners_;
    FocusHighlightMode highlightMode_ = FocusHighlightMode::keyboard;
    bool applyScheduled_ = false;
    bool applying_ = false;
};

}  // namespace ui
