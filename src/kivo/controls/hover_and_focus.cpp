/*
 * Turns hover and focus changes into control events and keeps a focus node per control.
 * ControlFocusState owns the node from initState to dispose and calls onFocusChange only when
 * focus really flips. It requests focus each time the "focus" argument takes a new value. If the
 * node has no focus manager yet, the request waits for the next turn of the event loop.
 */
#include "kivo/controls/hover_and_focus.h"

#include <QCoreApplication>

namespace kivo::controls {

std::function<void(bool)> hoverSender(const ControlContext& c) {
    // Both senders are made once, up front. The returned callback sends "hover" with "true" or
    // "false".
    return [on = c.eventSender(QStringLiteral("hover"), QStringLiteral("true")),
            off = c.eventSender(QStringLiteral("hover"), QStringLiteral("false"))](bool hovered) {
        hovered ? on() : off();
    };
}

std::function<void(bool)> focusSender(const ControlContext& c) {
    return [focus = c.eventSender(QStringLiteral("focus")),
            blur = c.eventSender(QStringLiteral("blur"))](bool focused) { focused ? focus() : blur(); };
}

namespace {

class ControlFocusState : public ui::State<ControlFocus> {
  public:
    void initState() override {
        node_ = std::make_shared<ui::FocusNode>(QStringLiteral("ControlFocus"));
        listener_ = node_->addListener([this] {
            const bool focused = node_->hasFocus();
            // Listener calls that leave focus unchanged are dropped, so onFocusChange fires only
            // on a real change.
            if (focused == focused_) return;
            focused_ = focused;
            if (widget().args.onFocusChange) widget().args.onFocusChange(focused);
        });
    }

    void dispose() override {
        node_->removeListener(listener_);
        node_.reset();
    }

    ui::WidgetPtr build(ui::BuildContext&) override {
        const std::optional<QString>& focus = widget().args.focus;
        // Rebuilding with the same value does not request focus again, so a rebuild does not pull
        // focus back.
        if (focus && focus != lastFocus_) {
            lastFocus_ = focus;
            requestFocus();
        }
        return widget().args.builder(node_);
    }

  private:
    void requestFocus() {
        if (node_->manager()) {
            node_->requestFocus();
            return;
        }
        // Not in the focus tree before its first frame: asked again on the next turn of the loop.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak = std::weak_ptr<ui::FocusNode>(node_)] {
                // If the state was disposed before the queued call runs, the weak pointer is empty
                // and nothing happens.
                if (const auto node = weak.lock()) node->requestFocus();
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<ui::FocusNode> node_;
    int listener_ = 0;
    bool focused_ = false;
    std::optional<QString> lastFocus_;
};

}  // namespace

std::unique_ptr<ui::StateBase> ControlFocus::createState() const {
    return std::make_unique<ControlFocusState>();
}

}  // namespace kivo::controls
