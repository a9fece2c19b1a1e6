/*
 * Builds a modal barrier from layered widgets. The fill is tinted unless transparent and wrapped
 * in an opaque Listener. A GestureDetector is added when the barrier is dismissible. An opaque
 * MouseRegion goes on top, and a Focus node around everything handles the dismiss key.
 * AnimatedModalBarrier rebuilds a plain ModalBarrier with its animation's current colour whenever
 * that animation notifies.
 */
#include "ui/widgets/modal_barrier.h"

#include "ui/focus/focus_widget.h"
#include "ui/focus/shortcuts.h"
#include "ui/widgets/animated/animated_builder.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/listener.h"
#include "ui/widgets/mouse_region.h"
#include "ui/widgets/sized_box.h"

namespace ui {

WidgetPtr ModalBarrier::build(BuildContext&) const {
    const bool dismissible = args.dismissible;
    // The closures below capture these copies instead of this widget, so they do not refer back to
    // args.
    const std::function<void()> onDismiss = args.onDismiss;
    auto dismiss = [dismissible, onDismiss] {
        if (dismissible && onDismiss) onDismiss();
    };
    // A fully transparent colour skips the ColoredBox: nothing is painted, but the barrier still
    // fills its space.
    WidgetPtr fill = args.color.alpha() == 0
                         ? SizedBox::expand()
                         : make<ColoredBox>({.color = args.color, .child = SizedBox::expand()});
    // The opaque listener keeps every pointer from what lies behind, dismissible or not.
    WidgetPtr absorbing = make<Listener>({.behavior = HitTestBehavior::opaque, .child = std::move(fill)});
    WidgetPtr tappable =
        dismissible
            ? make<GestureDetector>(
                  {.onTap = dismiss, .behavior = HitTestBehavior::opaque, .child = std::move(absorbing)})
            : std::move(absorbing);
    // Autofocus only when dismissible gives the dismiss-key handler focus; skipTraversal keeps
    // focus traversal from stopping on the barrier.
    return make<Focus>(
        {.autofocus = dismissible,
         .skipTraversal = true,
         .onKeyEvent =
             [dismissible, dismiss](FocusNode&, const KeyEvent& e) {
                 // Non-dismissible barriers and any other key return ignored, so the event can
                 // still reach other handlers.
                 if (!dismissible || !Shortcuts::dismissKey().accepts(e)) return KeyEventResult::ignored;
                 dismiss();
                 return KeyEventResult::handled;
             },
         .debugLabel = args.semanticsLabel.isEmpty() ? QStringLiteral("ModalBarrier") : args.semanticsLabel,
         .child = make<MouseRegion>({.opaque = true, .child = std::move(tappable)})});
}

WidgetPtr AnimatedModalBarrier::build(BuildContext&) const {
    // The builder captures a copy of the arguments, since it runs again on later animation
    // changes.
    const Args a = args;
    return make<AnimatedBuilder>(
        {.animation = a.color, .builder = [a](BuildContext&, const WidgetPtr&) -> WidgetPtr {
             return make<ModalBarrier>({.color = a.color->value(),
                                        .dismissible = a.dismissible,
                                        .onDismiss = a.onDismiss,
                                        .semanticsLabel = a.semanticsLabel});
         }});
}

}  // namespace ui
