/*
 * Runs a Tooltip's state. Hover, long press or tap inserts an OverlayEntry that builds the message
 * bubble, and an AnimationController fades it in. Hiding only reverses the fade; the status
 * listener removes the entry once the fade reaches dismissed, so entry_ stays set during the
 * fade-out. Two timers delay showing and hiding. A global pointer route, active only while shown,
 * hides the bubble on any press.
 */
#include "ui/widgets/tooltip.h"

#include "ui/animation/animation_controller.h"
#include "ui/foundation/timer.h"
#include "ui/gestures/gesture_binding.h"
#include "ui/gestures/mouse_tracker.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/align.h"
#include "ui/widgets/animated/transitions.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/custom_single_child_layout.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/listener.h"
#include "ui/widgets/mouse_region.h"
#include "ui/widgets/overlay.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/text.h"

#include <QPointer>
#include <algorithm>

namespace ui {
namespace {

using namespace std::chrono_literals;

// Duration of the controller that drives the bubble's fade.
constexpr auto kFadeDuration = 150ms;

// Used only when neither the Tooltip's args nor an enclosing TooltipStyle give a decoration.
BoxDecoration defaultDecoration() {
    return {.color = QColor(0x61, 0x61, 0x61, 0xE6), .borderRadius = BorderRadius::circular(4)};
}

// Used only when neither the Tooltip's args nor an enclosing TooltipStyle give a text style.
TextStyle defaultTextStyle() {
    TextStyle s;
    s.fontSize = 12;
    s.color = QColor(255, 255, 255);
    return s;
}

// Where the message box goes in an overlay of `size`, for a target whose rectangle in overlay
// coordinates is `target`.
QPointF tooltipPosition(const QSizeF& size, const QSizeF& box, const QRectF& target, double verticalOffset,
                        bool preferBelow, const EdgeInsets& margin) {
    const QPointF c = target.center();
    const double below = c.y() + verticalOffset;
    const double above = c.y() - verticalOffset - box.height();
    // For example, with target centre y 100, offset 24 and box height 30, `below` is 124 and
    // `above` is 46. An overlay 400 high fits below (154 <= 400); one 140 high does not, so y
    // becomes 46 if 46 >= margin.top.
    const bool fitsBelow = below + box.height() <= size.height() - margin.bottom;
    const bool fitsAbove = above >= margin.top;
    const double y =
        preferBelow ? (fitsBelow || !fitsAbove ? below : above) : (fitsAbove || !fitsBelow ? above : below);
    const double minX = margin.left, maxX = size.width() - margin.right - box.width();
    const double x =
        maxX < minX ? (size.width() - box.width()) / 2 : std::clamp(c.x() - box.width() / 2, minX, maxX);
    return {x, y};
}

class TooltipState : public State<Tooltip> {
  public:
    void initState() override {
        controller_ =
            std::make_shared<AnimationController>(AnimationController::Options{.duration = kFadeDuration});
        // This listener removes the overlay entry when a reverse fade finishes, which makes hide()
        // a fade-out rather than an immediate removal. The id is kept so dispose() can unregister
        // it.
        statusListener_ = controller_->addStatusListener([this](AnimationStatus s) {
            if (s == AnimationStatus::dismissed) removeEntry();
        });
    }

    // Timers and the route are stopped first so none of their callbacks reaches this state after
    // disposal. The entry is removed directly, without a fade, and the listener is dropped before
    // the controller is released.
    void dispose() override {
        showTimer_.cancel();
        hideTimer_.cancel();
        stopDismissRoute();
        removeEntry();
        controller_->removeStatusListener(statusListener_);
        controller_.reset();
    }

    WidgetPtr build(BuildContext&) override {
        const Tooltip::Args& a = widget().args;
        WidgetPtr child = a.child;
        // With the manual trigger, only hovering shows the tooltip.
        if (a.trigger == TooltipTrigger::longPress)
            child = make<GestureDetector>({.onLongPress = [this] { showFor(widget().args.showDuration); },
                                           .behavior = HitTestBehavior::translucent,
                                           .child = child});
        else if (a.trigger == TooltipTrigger::tap)
            child = make<GestureDetector>({.onTap = [this] { showFor(widget().args.showDuration); },
                                           .behavior = HitTestBehavior::translucent,
                                           .child = child});
        return make<MouseRegion>({.onEnter = [this](const PointerEvent& e) { hoverEnter(e); },
                                  .onExit = [this](const PointerEvent&) { hoverExit(); },
                                  .opaque = false,
                                  .child = child});
    }

    bool isShown() const { return entry_ != nullptr; }

  private:
    void hoverEnter(const PointerEvent& e) {
        // Touch pointers are ignored here, so touch shows the tooltip only through the long-press
        // or tap trigger.
        if (e.kind == PointerDeviceKind::touch) return;
        hideTimer_.cancel();
        // Re-entering while the bubble is shown or fading out cancels the pending hide and fades
        // back in without re-inserting it.
        if (entry_) {
            controller_->forward();
            return;
        }
        const auto wait = widget().args.waitDuration;
        // A wait of zero or less shows the bubble at once; otherwise the timer is given the
        // millisecond count.
        if (wait.count() <= 0)
            show();
        else
            showTimer_.start(double(wait.count()), [this] { show(); });
    }

    void hoverExit() {
        showTimer_.cancel();
        // Leaving before the bubble appears just cancels the pending show; a hide is scheduled
        // only if an entry exists.
        if (entry_) hideTimer_.start(double(widget().args.exitDuration.count()), [this] { hide(); });
    }

    void showFor(Tooltip::Duration duration) {
        show();
        // The hide timer starts even if show() found no overlay or an empty message; hide() then
        // finds no entry to reverse.
        hideTimer_.start(double(duration.count()), [this] { hide(); });
    }

    void show() {
        // Cancelling here stops a pending hover timer from calling show() again after a press has
        // already shown the bubble.
        showTimer_.cancel();
        if (!entry_) {
            OverlayState* overlay = Overlay::of(context());
            // Without an overlay or with an empty message, nothing is inserted and the controller
            // is not started.
            if (!overlay || widget().args.message.isEmpty()) return;
            // The overlay's render box is kept so bubble() can map the child's window rectangle
            // into overlay coordinates; QPointer clears it if that box is destroyed.
            overlayBox_ = overlay->context().findRenderBox();
            // The builder calls bubble() on every rebuild of the entry, so the target rectangle
            // and the args are read afresh each time.
            entry_ = OverlayEntry::create({.builder = [this](BuildContext&) { return bubble(); }});
            overlay->insert(entry_);
            // The dismiss route is added only when the entry is first inserted, not on every
            // show().
            startDismissRoute();
        }
        controller_->forward();
    }

    void hide() {
        hideTimer_.cancel();
        stopDismissRoute();
        // The entry is not removed here; the reverse fade ends at dismissed, and the status
        // listener removes it.
        if (entry_) controller_->reverse();
    }

    WidgetPtr bubble() {
        const Tooltip::Args& a = widget().args;
        QRectF target;
        // If the child has no render box, `target` stays an empty rectangle at the origin.
        if (RenderBox* box = context().findRenderBox()) {
            target = box->globalRect();
            if (overlayBox_) target = windowToLocal(overlayBox_).mapRect(target);
        }
        const double verticalOffset = a.verticalOffset;
        const bool preferBelow = a.preferBelow;
        const EdgeInsets margin = a.margin;
        const auto* style = context().getInheritedWidgetOfExactType<TooltipStyle>();
        // Each of text style and decoration falls back in this order: the Tooltip's args, then the
        // nearest TooltipStyle, then the built-in default.
        const TextStyle textStyle = a.textStyle                 ? *a.textStyle
                                    : style && style->textStyle ? *style->textStyle
                                                                : defaultTextStyle();
        const BoxDecoration decoration = a.decoration                 ? *a.decoration
                                         : style && style->decoration ? *style->decoration
                                                                      : defaultDecoration();
        WidgetPtr message =
            make<Text>(Text::Args{.data = a.message, .style = textStyle, .textAlign = a.textAlign});
        // The box is at least `a.height` tall with no upper bound; Center with both factors 1.0
        // sizes itself to the padded message instead of expanding.
        WidgetPtr box = make<ConstrainedBox>(
            {.constraints = BoxConstraints(0, kInfinity, a.height, kInfinity),
             .child = make<DecoratedBox>(
                 {.decoration = decoration,
                  .child =
                      make<Padding>({.padding = a.padding,
                                     .child = make<Center>(
                                         {.widthFactor = 1.0, .heightFactor = 1.0, .child = message})})})});
        return make<IgnorePointer>(
            {.child = make<CustomSingleChildLayout>(
                 {.delegate = {.positionForChild =
                                   [target, verticalOffset, preferBelow, margin](const QSizeF& size,
                                                                                 const QSizeF& child) {
                                       return tooltipPosition(size, child, target, verticalOffset,
                                                              preferBelow, margin);
                                   }},
                  .child = make<FadeTransition>({.opacity = controller_, .child = box})})});
    }

    void removeEntry() {
        // Returns early when there is no entry, so dispose() and the status listener can both call
        // it.
        if (!entry_) return;
        entry_->remove();
        entry_.reset();
    }

    // While shown, any press anywhere hides the tooltip.
    void startDismissRoute() {
        // At most one route exists at a time, and none when tap-to-dismiss is off.
        if (!widget().args.enableTapToDismiss || dismissRoute_) return;
        dismissRoute_ = GestureBinding::instance().router().addGlobalRoute([this](const PointerEvent& e) {
            // Any press hides the bubble, including a press on the child itself.
            if (e.isDown()) hide();
        });
    }

    void stopDismissRoute() {
        if (!dismissRoute_) return;
        GestureBinding::instance().router().removeGlobalRoute(dismissRoute_);
        // 0 marks "no route", which both start and stop test for.
        dismissRoute_ = 0;
    }

    std::shared_ptr<AnimationController> controller_;
    int statusListener_ = 0;
    // Non-null from insertion until removal, so isShown() stays true during the fade-out.
    OverlayEntryPtr entry_;
    QPointer<RenderBox> overlayBox_;
    Timer showTimer_, hideTimer_;
    int dismissRoute_ = 0;
};

}  // namespace

// Each Tooltip element gets a new TooltipState with no entry, timers or route yet.
std::unique_ptr<StateBase> Tooltip::createState() const {
    return std::make_unique<TooltipState>();
}

}  // namespace ui
