/*
 * Binds a Focus or FocusScope widget to a focus node. The state adopts the given node or creates
 * one, applies the widget's settings, and hangs the node under the node that InheritedFocusNode
 * provides from above. Its own build provides this node to the subtree below. A listener turns the
 * node's notifications into onFocusChange calls, and dispose detaches the node.
 */
#include "ui/focus/focus_widget.h"

#include "ui/focus/focus_manager.h"

namespace ui {
namespace {

class FocusWidgetState : public StateBase {
  public:
    void initState() override { useNode(); }

    void didChangeDependencies() override {
        auto* above = context().dependOnInheritedWidgetOfExactType<InheritedFocusNode>();
        node_->reparent(above ? above->node : nullptr);
        // Autofocus is scheduled once, and only after the node is attached to a manager; a node
        // that is still detached tries again at the next dependency change.
        if (config().settings.autofocus && !didAutofocus_) {
            if (FocusManager* m = node_->manager()) {
                didAutofocus_ = true;
                m->scheduleAutofocus(node_.get());
            }
        }
    }

    void dispose() override { releaseNode(); }

    WidgetPtr build(BuildContext&) override {
        return make<InheritedFocusNode>({.node = node_.get(), .child = config().child});
    }

  protected:
    void didUpdateWidgetBase(const Widget& oldWidget) override {
        const auto& old = static_cast<const FocusWidgetBase&>(oldWidget);
        // A different node replaces the old one under the same parent. releaseNode removes the
        // listener and detaches the old node, then useNode adopts the new one and decides again
        // whether it is owned.
        if (old.settings.node != config().settings.node) {
            FocusNode* parent = node_->parent();
            releaseNode();
            useNode();
            node_->reparent(parent);
        } else {
            applySettings();
        }
    }

  private:
    const FocusWidgetBase& config() const { return static_cast<const FocusWidgetBase&>(widgetBase()); }

    void useNode() {
        const FocusWidgetBase& w = config();
        if (w.settings.node) {
            node_ = w.settings.node;
            owned_ = false;
        } else {
            node_ = w.scope ? std::shared_ptr<FocusNode>(std::make_shared<FocusScopeNode>())
                            : std::make_shared<FocusNode>();
            owned_ = true;
        }
        node_->setContext(&context());
        hadFocus_ = node_->hasFocus();
        listener_ = node_->addListener([this] {
            const bool has = node_->hasFocus();
            // The node also notifies on primary-focus changes; hadFocus_ filters those out so
            // onFocusChange fires only when hasFocus flips.
            if (has == hadFocus_) return;
            hadFocus_ = has;
            if (const auto& onChange = config().settings.onFocusChange) onChange(has);
        });
        applySettings();
    }

    void applySettings() {
        const FocusSettings& s = config().settings;
        // An owned node takes the default for every unset option and always takes the handler,
        // even an empty one; a given node keeps whatever is left unset.
        if (owned_) {
            node_->setDebugLabel(s.debugLabel);
            node_->onKeyEvent = s.onKeyEvent;
            node_->setCanRequestFocus(s.canRequestFocus.value_or(true));
            node_->setSkipTraversal(s.skipTraversal.value_or(false));
            node_->setDescendantsAreFocusable(s.descendantsAreFocusable.value_or(true));
            return;
        }
        if (!s.debugLabel.isEmpty()) node_->setDebugLabel(s.debugLabel);
        if (s.onKeyEvent) node_->onKeyEvent = s.onKeyEvent;
        if (s.canRequestFocus) node_->setCanRequestFocus(*s.canRequestFocus);
        if (s.skipTraversal) node_->setSkipTraversal(*s.skipTraversal);
        if (s.descendantsAreFocusable) node_->setDescendantsAreFocusable(*s.descendantsAreFocusable);
    }

    void releaseNode() {
        node_->removeListener(listener_);
        // The context is cleared only while it is still this state's, since another widget using
        // the same node may have set its own.
        if (node_->context() == &context()) node_->setContext(nullptr);
        node_->detach();
        node_.reset();
    }

    std::shared_ptr<FocusNode> node_;
    int listener_ = 0;
    bool owned_ = false;
    bool hadFocus_ = false;
    bool didAutofocus_ = false;
};

}  // namespace

std::unique_ptr<StateBase> FocusWidgetBase::createState() const {
    return std::make_unique<FocusWidgetState>();
}

FocusNode* Focus::maybeOf(BuildContext& context) {
    auto* inherited = context.dependOnInheritedWidgetOfExactType<InheritedFocusNode>();
    return inherited ? inherited->node : nullptr;
}

FocusScopeNode* FocusScope::maybeOf(BuildContext& context) {
    FocusNode* node = Focus::maybeOf(context);
    return node ? node->nearestScope() : nullptr;
}

}  // namespace ui
