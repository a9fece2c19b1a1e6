/*
 * Runs RawScrollbar as a state that builds a RenderScrollbar over content, track and thumb and
 * keeps it in step with a ScrollPosition. Every layout of the box calls findPosition, which finds
 * the position and subscribes to it; position changes push metrics and, in whileScrolling mode,
 * show the bar and schedule a fade. Thumb drags, track presses and hover feed back into the
 * position and into the fade animation, whose value is the bar's opacity.
 */
#include "ui/widgets/scroll/raw_scrollbar.h"

#include "ui/animation/animation_controller.h"
#include "ui/foundation/element.h"
#include "ui/foundation/timer.h"
#include "ui/rendering/scrollbar_box.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/scroll/scrollable.h"

namespace ui {

namespace {

// Lays out [content, track, thumb] in a RenderScrollbar.
class ScrollbarLayout : public MultiChildRenderObjectWidget {
  public:
    ScrollbarLayout(WidgetList children, RenderScrollbar::Style style,
                    std::function<void(RenderScrollbar&)> configure)
        : MultiChildRenderObjectWidget(Key(), std::move(children)),
          style(style),
          configure(std::move(configure)) {}
    const RenderScrollbar::Style style;
    const std::function<void(RenderScrollbar&)> configure;
    RenderBox* createRenderObject(BuildContext& context) const override {
        auto* box = new RenderScrollbar();
        updateRenderObject(context, *box);
        return box;
    }
    void updateRenderObject(BuildContext&, RenderBox& renderObject) const override {
        auto& box = static_cast<RenderScrollbar&>(renderObject);
        box.setStyle(style);
        if (configure) configure(box);
    }
};

// The metrics of `position` as the bar reads them.
RenderScrollbar::Metrics metricsOf(const ScrollPosition& p) {
    return {p.pixels(), p.minScrollExtent(), p.maxScrollExtent(), p.viewportDimension(),
            p.axis(),   p.reverse()};
}

class RawScrollbarState : public State<RawScrollbar> {
  public:
    // Starts hidden with a 300 ms fade; in whileScrolling mode configureVisibility swaps in
    // fadeDuration.
    RawScrollbarState()
        : fade_(AnimationController::Options{.duration = std::chrono::milliseconds(300), .value = 0.0}) {}

    void initState() override {
        fade_.addListener([this] {
            if (box_) box_->setBarOpacity(fade_.value());
        });
        configureVisibility();
    }
    void didUpdateWidget(const RawScrollbar&) override { configureVisibility(); }
    // detach drops the position listener; clearing box_ makes later fade ticks do nothing.
    void dispose() override {
        detach();
        box_ = nullptr;
    }

    WidgetPtr build(BuildContext&) override {
        const RawScrollbar::Args& a = widget().args;
        const BorderRadius radius = BorderRadius::circular(a.radius);
        QColor thumbColor = a.thumbColor;
        // The dragged colour is applied last, so it wins while hover and drag both hold; invalid
        // colours are skipped.
        if (hovered_ && a.hoveredThumbColor.isValid()) thumbColor = a.hoveredThumbColor;
        if (dragging_ && a.draggedThumbColor.isValid()) thumbColor = a.draggedThumbColor;
        // The three children fill RenderScrollbar's content, track and thumb slots in that order;
        // with no child, an empty DecoratedBox holds the content slot.
        WidgetList children{
            a.child ? a.child : make<DecoratedBox>({}),
            make<DecoratedBox>({.decoration = {.color = a.trackColor}}),
            make<DecoratedBox>({.decoration = {.color = thumbColor, .borderRadius = radius}})};
        // Hover or drag widens the bar to hoveredThickness when it is set; a bar whose visibility
        // is never takes no input.
        RenderScrollbar::Style style{
            .thickness = (hovered_ || dragging_) ? a.hoveredThickness.value_or(a.thickness) : a.thickness,
            .crossAxisMargin = a.crossAxisMargin,
            .mainAxisMargin = a.mainAxisMargin,
            .minThumbLength = a.minThumbLength,
            .trackVisible = a.trackVisible,
            .interactive = a.interactive && a.visibility != ScrollbarVisibility::never};
        // configure reconnects the box on each render-object update, replacing all of its
        // callbacks.
        return make<ScrollbarLayout>(std::move(children), style,
                                     [this](RenderScrollbar& box) { connect(box); });
    }

  private:
    // always and never pin the opacity; whileScrolling only sets the fade length and leaves the
    // value to show and scheduleFade.
    void configureVisibility() {
        switch (widget().args.visibility) {
            case ScrollbarVisibility::always:
                fade_.setValue(1.0);
                break;
            case ScrollbarVisibility::never:
                fade_.setValue(0.0);
                break;
            case ScrollbarVisibility::whileScrolling:
                fade_.setDuration(widget().args.fadeDuration);
                break;
        }
    }

    void connect(RenderScrollbar& box) {
        box_ = &box;
        box.setBarOpacity(fade_.value());
        box.onLayout = [this] { findPosition(); };
        box.onThumbDragStart = [this] {
            if (!position()) return;
            dragging_ = true;
            position()->dragStart();
            show();
            setState();
        };
        box.onThumbDragUpdate = [this](double delta) {
            if (position()) position()->dragUpdate(delta);
        };
        // dragging_ is cleared before scheduleFade, which would otherwise refuse to schedule.
        box.onThumbDragEnd = [this] {
            dragging_ = false;
            if (position()) position()->dragEnd(0.0);
            scheduleFade();
            setState();
        };
        box.onHoverChanged = [this](bool hovered) {
            if (hovered == hovered_) return;
            hovered_ = hovered;
            if (hovered)
                show();
            else
                scheduleFade();
            setState();
        };
        box.onTrackPress = [this](int direction) {
            ScrollPosition* p = position();
            if (!p) return;
            // Moves the offset by direction viewports and clamps it to the scroll range; the max
            // guards against a max extent below the min. Example: pixels 300, viewport 200, range
            // 0 to 400 and direction +1 give 400 rather than 500.
            const double target =
                std::clamp(p->pixels() + direction * p->viewportDimension(), p->minScrollExtent(),
                           std::max(p->minScrollExtent(), p->maxScrollExtent()));
            p->animateTo(target, std::chrono::milliseconds(100), Curve());
        };
    }

    // position_ counts only while its alive token exists, so a destroyed position reads as null
    // instead of dangling.
    ScrollPosition* position() const { return alive_.expired() ? nullptr : position_; }

    // The position shown: the controller's, else that of the first scrollable below.
    void findPosition() {
        ScrollPosition* found = nullptr;
        if (const auto& c = widget().args.controller) {
            found = c->position();
        } else if (position()) {
            found = position_;
        } else if (Element* self = element()) {
            self->visitDescendants([&found, self](Element* e) {
                // The first ScrollableState found wins; later visits and this element itself are
                // skipped.
                if (found || e == self) return;
                if (auto* s = dynamic_cast<ScrollableState*>(e->stateBase())) found = &s->position();
            });
        }
        // Only a different position causes a new subscription; lastPixels_ is reset so the switch
        // itself does not count as scrolling.
        if (found != position()) {
            detach();
            if (found) {
                position_ = found;
                alive_ = found->aliveToken();
                lastPixels_ = found->pixels();
                listener_ = found->addListener([this] { positionChanged(); });
            }
        }
        if (ScrollPosition* p = position(); p && box_) box_->setMetrics(metricsOf(*p));
    }

    void detach() {
        if (ScrollPosition* p = position()) p->removeListener(listener_);
        position_ = nullptr;
        alive_.reset();
    }

    void positionChanged() {
        ScrollPosition* p = position();
        if (!p || !box_) return;
        box_->setMetrics(metricsOf(*p));
        // A metrics change without a pixel change, such as a content resize, updates the bar
        // without showing it.
        if (p->pixels() != lastPixels_) {
            lastPixels_ = p->pixels();
            show();
            scheduleFade();
        }
    }

    void show() {
        if (widget().args.visibility != ScrollbarVisibility::whileScrolling) return;
        // Cancelling the pending timer stops an earlier fade from hiding a bar that was just
        // shown.
        fadeTimer_.cancel();
        fade_.setValue(1.0);
    }

    void scheduleFade() {
        // No fade is scheduled while dragging or hovered; the end of the drag or the hover exit
        // schedules it.
        if (widget().args.visibility != ScrollbarVisibility::whileScrolling || dragging_ || hovered_) return;
        fadeTimer_.start(static_cast<double>(widget().args.fadeDelay.count()), [this] {
            // Checked again when the timer fires, since a drag or hover may have started during
            // fadeDelay.
            if (!dragging_ && !hovered_) fade_.reverse();
        });
    }

    AnimationController fade_;
    Timer fadeTimer_;
    RenderScrollbar* box_ = nullptr;
    ScrollPosition* position_ = nullptr;
    std::weak_ptr<bool> alive_;
    int listener_ = 0;
    double lastPixels_ = 0.0;
    bool dragging_ = false;
    bool hovered_ = false;
};

}  // namespace

std::unique_ptr<StateBase> RawScrollbar::createState() const {
    return std::make_unique<RawScrollbarState>();
}

}  // namespace ui
