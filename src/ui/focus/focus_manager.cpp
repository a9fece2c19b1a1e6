/*
 * Runs focus for one tree. Requests only mark a node; applyFocusChanges later computes the new
 * focus chain and notifies each node that entered or left it or gained or lost primary focus, then
 * the manager's listeners. Key events walk the chain from the primary focus upward, and Tab or
 * arrow keys nobody handled fall back to traversal. While a list of nodes is being walked it is
 * registered in walks_, so nodeDetached can null nodes that leave the tree mid-walk.
 */
#include "ui/focus/focus_manager.h"

#include "ui/focus/focus_traversal.h"

#include <QKeyEvent>
#include <algorithm>

namespace ui {
namespace {

// Registers a list of nodes being walked for the duration of a scope, so that nodes detached
// meanwhile are nulled in it.
class WalkGuard {
  public:
    // Guards pop the last list pushed, so they must end in reverse order of creation, which their
    // scoping gives.
    WalkGuard(std::vector<std::vector<FocusNode*>*>& walks, std::vector<FocusNode*>* list) : walks_(walks) {
        walks_.push_back(list);
    }
    ~WalkGuard() { walks_.pop_back(); }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

  private:
    std::vector<std::vector<FocusNode*>*>& walks_;
};

bool contains(const std::vector<FocusNode*>& list, const FocusNode* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

}  // namespace

FocusManager::FocusManager(QObject* parent)
    : QObject(parent), rootScope_(std::make_unique<FocusScopeNode>(QStringLiteral("root scope"))) {
    rootScope_->rootManager_ = this;
}

FocusManager::~FocusManager() {
    // Nodes still attached (owned elsewhere) are cut loose without focus bookkeeping.
    for (FocusNode* child : rootScope_->children_) child->parent_ = nullptr;
    rootScope_->children_.clear();
    rootScope_->history_.clear();
    rootScope_->rootManager_ = nullptr;
}

bool FocusManager::inFocusChain(const FocusNode* node) const {
    return contains(focusedChain_, node);
}

FocusNode* FocusManager::focusTargetWithin(const FocusNode& node) const {
    FocusNode* target = markedForFocus_ ? markedForFocus_ : primaryFocus_;
    // isAncestorOf excludes the node itself, hence the separate equality test.
    return target && (target == &node || node.isAncestorOf(target)) ? target : nullptr;
}

void FocusManager::markForFocus(FocusNode* node) {
    markedForFocus_ = node;
    // Histories are updated at request time, so the scopes remember the node even if a later
    // request in the same turn replaces it.
    node->rememberInScopesAbove();
    scheduleApply();
}

void FocusManager::scheduleApply() {
    // Several requests in one turn queue a single call; the flag clears before applying, so
    // requests made while applying schedule another turn.
    if (applyScheduled_) return;
    applyScheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            applyScheduled_ = false;
            applyFocusChanges();
        },
        Qt::QueuedConnection);
}

void FocusManager::scheduleAutofocus(FocusNode* node) {
    if (!node || node->manager() != this || contains(autofocus_, node)) return;
    autofocus_.push_back(node);
    scheduleApply();
}

void FocusManager::applyAutofocus() {
    // Entries added while this loop runs go into a fresh list and wait for the next apply. Because
    // requestFocus updates scope histories at once, a later entry in a scope an earlier entry just
    // focused is skipped.
    std::vector<FocusNode*> due = std::move(autofocus_);
    autofocus_.clear();
    WalkGuard guard(walks_, &due);
    for (FocusNode*& node : due) {
        if (!node || !node->focusable()) continue;
        FocusScopeNode* scope = node->enclosingScope();
        if (scope && scope->focusedChild()) continue;
        node->requestFocus();
    }
}

void FocusManager::applyFocusChanges() {
    // Re-entry from a listener returns at once; the Reset guard clears the flag on every exit.
    if (applying_) return;
    applying_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{applying_};
    applyAutofocus();
    // Listeners may ask for focus again; their requests are applied in further rounds.
    for (int round = 0; round < 8 && markedForFocus_; ++round) {
        FocusNode* next = markedForFocus_;
        markedForFocus_ = nullptr;
        std::vector<FocusNode*> chain;
        for (FocusNode* n = next; n; n = n->parent()) chain.push_back(n);
        // Nothing to do when the request names the current primary focus with an unchanged chain;
        // a moved node keeps primary focus but its chain differs, so the ancestors that changed
        // are still told.
        if (next == primaryFocus_ && chain == focusedChain_) continue;

        // Example: moving from A to B, both directly under scope S, with chains A,S,R and B,S,R
        // gives changed = A, B; S and R stay in both chains and are not told.
        std::vector<FocusNode*> changed;
        const auto add = [&changed](FocusNode* n) {
            if (n && !contains(changed, n)) changed.push_back(n);
        };
        for (FocusNode* n : focusedChain_)
            if (!contains(chain, n)) add(n);
        if (primaryFocus_ != next) add(primaryFocus_);
        for (FocusNode* n : chain)
            if (!contains(focusedChain_, n)) add(n);
        add(next);
        // A re-applied primary focus whose chain changed is not itself notified, only the
        // ancestors that entered or left.
        if (primaryFocus_ == next) std::erase(changed, next);

        primaryFocus_ = next;
        focusedChain_ = std::move(chain);
        {
            WalkGuard guard(walks_, &changed);
            for (FocusNode* n : changed)
                if (n) n->notifyListeners();
        }
        listeners_.notify();
        inputMethodListeners_.notify(Qt::ImQueryAll);
    }
}

void FocusManager::nodeDetached(FocusNode& node, FocusNode* oldParent) {
    // The test covers the node and its whole subtree, so everything below it is forgotten too.
    const auto inside = [&node](const FocusNode* n) { return n && (n == &node || node.isAncestorOf(n)); };
    for (std::vector<FocusNode*>* walk : walks_)
        for (FocusNode*& n : *walk)
            if (inside(n)) n = nullptr;
    std::erase_if(autofocus_, inside);
    std::erase_if(focusedChain_, inside);
    const bool lostFocus = inside(primaryFocus_);
    const bool lostRequest = inside(markedForFocus_);
    if (lostFocus) primaryFocus_ = nullptr;
    if (lostRequest) markedForFocus_ = nullptr;
    // Focus (or the request that was to replace it) went with the node: fall back in its scope.
    if ((lostFocus || lostRequest) && !primaryFocus_ && !markedForFocus_ && oldParent) {
        if (FocusScopeNode* scope = oldParent->nearestScope()) {
            FocusNode* remembered = scope->rememberedFocus();
            markForFocus(remembered ? remembered : scope);
        }
    }
}

bool FocusManager::handleKeyEvent(const QKeyEvent& event) {
    // Auto-repeat comes as release and press pairs on some platforms; the press is the repeat.
    if (event.type() == QEvent::KeyRelease && event.isAutoRepeat()) return true;
    return handleKeyEvent(KeyEvent::fromQKeyEvent(event));
}

bool FocusManager::handleKeyEvent(const KeyEvent& event) {
    keyboard_.handleKeyEvent(event);
    // Any key press other than a modifier switches to keyboard highlighting, before the handlers
    // run.
    if (event.isDown() && !event.isModifierKey()) setHighlightMode(FocusHighlightMode::keyboard);
    applyFocusChanges();

    std::vector<FocusNode*> chain;
    // With no primary focus the event goes to the root scope alone.
    for (FocusNode* n = primaryFocus_ ? primaryFocus_ : rootScope_.get(); n; n = n->parent())
        chain.push_back(n);
    KeyEventResult result = KeyEventResult::ignored;
    {
        WalkGuard guard(walks_, &chain);
        for (FocusNode* n : chain) {
            if (!n || !n->onKeyEvent) continue;
            const FocusNode::KeyHandler handler = n->onKeyEvent;  // the handler may replace itself
            result = handler(*n, event);
            if (result != KeyEventResult::ignored) break;
        }
    }
    // A result other than handled or ignored stops the walk, yet returns false and suppresses the
    // Tab and arrow fallbacks.
    bool handled = result == KeyEventResult::handled;
    if (result == KeyEventResult::ignored && event.isDown() && event.isTab() && !event.ctrl && !event.alt &&
        !event.meta) {
        traverse(!(event.shift || event.qtKey == Qt::Key_Backtab));
        // Tab reports handled even when traverse found nowhere to go, so the key goes no further.
        handled = true;
    } else if (result == KeyEventResult::ignored && event.isDown() && !event.shift && !event.ctrl &&
               !event.alt && !event.meta) {
        switch (event.qtKey) {
            case Qt::Key_Up:
                handled = moveFocusInDirection(FocusDirection::up);
                break;
            case Qt::Key_Down:
                handled = moveFocusInDirection(FocusDirection::down);
                break;
            case Qt::Key_Left:
                handled = moveFocusInDirection(FocusDirection::left);
                break;
            case Qt::Key_Right:
                handled = moveFocusInDirection(FocusDirection::right);
                break;
            default:
                break;
        }
    }
    applyFocusChanges();
    return handled;
}

bool FocusManager::traverse(bool forward) {
    // A request not applied yet counts as current, so two quick Tabs advance twice.
    FocusNode* current = markedForFocus_ ? markedForFocus_ : primaryFocus_;
    if (!current) current = rootScope_.get();
    FocusNode* next = nextInReadingOrder(*current, forward);
    if (!next || next == current) return false;
    next->requestFocus();
    return true;
}

bool FocusManager::moveFocusInDirection(FocusDirection direction) {
    FocusNode* current = markedForFocus_ ? markedForFocus_ : primaryFocus_;
    if (!current) return false;
    FocusNode* next = nodeInDirection(*current, direction);
    if (!next) return false;
    next->requestFocus();
    return true;
}

void FocusManager::setHighlightMode(FocusHighlightMode mode) {
    if (mode == highlightMode_) return;
    highlightMode_ = mode;
    highlightListeners_.notify(mode);
}

}  // namespace ui
