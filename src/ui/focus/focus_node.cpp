/*
 * Implements the focus tree. Each node holds a parent pointer and its children, and only the root
 * scope knows its manager, so manager() walks to the root and is null for a detached subtree. Each
 * scope keeps a history with its newest entry at the back; rememberInScopesAbove appends to it,
 * forgetInScopesAbove prunes it, and rememberedFocus reads it back. Requests only mark a node with
 * the manager, while reparent and the focusability setters move pending or current focus out of a
 * subtree that leaves or stops accepting it.
 */
#include "ui/focus/focus_node.h"

#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_traversal.h"
#include "ui/focus/text_input_client.h"
#include "ui/foundation/build_context.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/directionality.h"

#include <algorithm>

namespace ui {

FocusNode::FocusNode(QString debugLabel) : debugLabel_(std::move(debugLabel)) {}

FocusNode::~FocusNode() {
    // Detaching first lets the manager drop the node and move focus away; the children survive as
    // roots of detached subtrees.
    reparent(nullptr);
    for (FocusNode* child : children_) child->parent_ = nullptr;
}

bool FocusNode::isAncestorOf(const FocusNode* node) const {
    // The walk starts at the node's parent, so a node is never its own ancestor, and null gives
    // false.
    for (const FocusNode* n = node ? node->parent_ : nullptr; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

FocusScopeNode* FocusNode::enclosingScope() const {
    for (FocusNode* n = parent_; n; n = n->parent_)
        if (n->isScope()) return static_cast<FocusScopeNode*>(n);
    return nullptr;
}

FocusScopeNode* FocusNode::nearestScope() {
    return isScope() ? static_cast<FocusScopeNode*>(this) : enclosingScope();
}

FocusManager* FocusNode::manager() const {
    const FocusNode* n = this;
    while (n->parent_) n = n->parent_;
    return n->rootManager_;
}

std::vector<FocusNode*> FocusNode::descendants() const {
    std::vector<FocusNode*> out;
    std::function<void(const FocusNode*)> walk = [&](const FocusNode* n) {
        for (FocusNode* c : n->children_) {
            out.push_back(c);
            walk(c);
        }
    };
    walk(this);
    return out;
}

void FocusNode::reparent(FocusNode* parent) {
    // A move to the current parent, to itself or into its own subtree does nothing, so the tree
    // never forms a cycle.
    if (parent == parent_ || parent == this || isAncestorOf(parent)) return;
    FocusManager* oldManager = manager();
    // The focus target is captured before detaching because nodeDetached clears it. If the subtree
    // lands under the same manager, it asks for focus again, replacing any scope fallback
    // nodeDetached marked.
    FocusNode* keep = oldManager ? oldManager->focusTargetWithin(*this) : nullptr;
    if (FocusNode* oldParent = parent_) {
        forgetInScopesAbove(*this);
        std::erase(oldParent->children_, this);
        parent_ = nullptr;
        if (oldManager) oldManager->nodeDetached(*this, oldParent);
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        if (keep && manager() == oldManager) keep->requestFocus();
    }
}

void FocusNode::forgetInScopesAbove(const FocusNode& node) {
    const auto inSubtree = [&node](const FocusNode* n) { return n == &node || node.isAncestorOf(n); };
    for (FocusNode* a = node.parent_; a; a = a->parent_)
        if (a->isScope()) std::erase_if(static_cast<FocusScopeNode*>(a)->history_, inSubtree);
}

void FocusNode::rememberInScopesAbove() {
    FocusNode* entry = this;
    for (FocusNode* a = parent_; a; a = a->parent_) {
        if (!a->isScope()) continue;
        auto& history = static_cast<FocusScopeNode*>(a)->history_;
        // Example: for node N in scope S1, itself in scope S2, S1's history gets N at the back and
        // S2's gets S1, each moved to the back if already present.
        std::erase(history, entry);
        history.push_back(entry);
        entry = a;
    }
}

void FocusNode::setTextInputClient(TextInputClient* client) {
    if (client == textInputClient_) return;
    textInputClient_ = client;
    if (FocusManager* m = manager(); m && m->primaryFocus() == this) m->notifyInputMethod(Qt::ImQueryAll);
}

void FocusNode::setCanRequestFocus(bool can) {
    if (can == canRequestFocus_) return;
    canRequestFocus_ = can;
    if (!can && hasPrimaryFocus()) unfocus();
}

void FocusNode::setDescendantsAreFocusable(bool focusable) {
    if (focusable == descendantsAreFocusable_) return;
    descendantsAreFocusable_ = focusable;
    if (focusable) return;
    forgetInScopesAbove(*this);  // nothing below may be remembered either
    for (FocusNode* d : descendants())
        if (d->isScope()) static_cast<FocusScopeNode*>(d)->history_.clear();
    // Only focus strictly below this node moves: to the node itself when it can take focus, else
    // to the nearest scope above it.
    if (FocusManager* m = manager(); m && isAncestorOf(m->focusTargetWithin(*this))) {
        if (canRequestFocus_) {
            m->markForFocus(this);
        } else {
            FocusScopeNode* scope = nearestScope();
            if (scope == this) scope = enclosingScope();
            if (scope) m->markForFocus(scope);
        }
    }
}

bool FocusNode::focusable() const {
    if (!canRequestFocus_ || !manager()) return false;
    for (const FocusNode* a = parent_; a; a = a->parent_)
        if (!a->descendantsAreFocusable_) return false;
    return true;
}

bool FocusNode::traversable() const {
    // Scopes are never traversed, nor are nodes without a visible render box, whose rect() is
    // empty.
    return !skipTraversal_ && !isScope() && focusable() && !rect().isEmpty();
}

bool FocusNode::hasFocus() const {
    FocusManager* m = manager();
    return m && m->inFocusChain(this);
}

bool FocusNode::hasPrimaryFocus() const {
    FocusManager* m = manager();
    return m && m->primaryFocus() == this;
}

void FocusNode::requestFocus() {
    if (!focusable()) return;
    manager()->markForFocus(this);
}

void FocusNode::unfocus() {
    FocusManager* m = manager();
    if (!m || !m->focusTargetWithin(*this)) return;
    // A scope gives focus up to the scope around it; any other node gives it to its nearest scope.
    FocusScopeNode* scope = isScope() ? enclosingScope() : nearestScope();
    if (!scope) scope = static_cast<FocusScopeNode*>(this);  // the root scope keeps focus itself
    forgetInScopesAbove(*this);
    m->markForFocus(scope);
}

QRectF FocusNode::rect() const {
    RenderBox* box = context_ ? context_->findRenderBox() : nullptr;
    if (!box || !box->isVisible()) return {};
    return box->globalRect();
}

TextDirection FocusNode::textDirection() const {
    if (context_)
        if (auto* d = context_->getInheritedWidgetOfExactType<Directionality>()) return d->textDirection;
    return TextDirection::ltr;
}

QString FocusNode::toString() const {
    return QStringLiteral("%1(%2)").arg(isScope() ? "FocusScopeNode" : "FocusNode",
                                        debugLabel_.isEmpty() ? QStringLiteral("unnamed") : debugLabel_);
}

FocusScopeNode::~FocusScopeNode() {
    reparent(nullptr);
    history_.clear();
}

FocusNode* FocusScopeNode::focusedChild() const {
    return history_.empty() ? nullptr : history_.back();
}

FocusNode* FocusScopeNode::rememberedFocus() const {
    for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
        FocusNode* n = *it;
        // Scans newest first and stops at the first focusable entry; a scope entry yields its own
        // remembered node when it has one, else the scope.
        if (!n->focusable()) continue;
        if (!n->isScope()) return n;
        FocusNode* inner = static_cast<FocusScopeNode*>(n)->rememberedFocus();
        return inner ? inner : n;
    }
    return nullptr;
}

void FocusScopeNode::requestFocus() {
    if (!focusable()) return;
    if (FocusNode* remembered = rememberedFocus()) {
        if (remembered->isScope())
            remembered->requestFocus();
        else
            manager()->markForFocus(remembered);
        return;
    }
    // With nothing remembered, the first node in reading order takes focus, and an empty scope
    // focuses itself.
    const std::vector<FocusNode*> order = readingOrder(*this);
    if (!order.empty()) {
        manager()->markForFocus(order.front());
        return;
    }
    manager()->markForFocus(this);
}

}  // namespace ui
