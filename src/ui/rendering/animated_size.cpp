/*
 * A render box whose size chases its child's. Each layout lays the child out; when the child's
 * size differs from the target, the size shown now becomes the start and the controller restarts
 * from zero. Each controller tick marks layout as needed, and layout reads the controller's value
 * through the curve to size the box, place the child and decide on clipping.
 */
#include "ui/rendering/animated_size.h"

#include "ui/animation/tween.h"

namespace ui {

RenderAnimatedSize::RenderAnimatedSize(Duration duration, std::optional<Duration> reverseDuration,
                                       Curve curve, Alignment alignment, Clip clip)
    : controller_(AnimationController::Options{.duration = duration, .reverseDuration = reverseDuration}),
      curve_(std::move(curve)),
      alignment_(alignment),
      clip_(clip) {
    controller_.addListener([this] {
        // Ticks that come while performLayout runs are ignored, so layout does not mark itself
        // dirty again.
        if (!inLayout_) markNeedsLayout();
    });
    controller_.addStatusListener([this](AnimationStatus status) {
        if (status == AnimationStatus::completed && onEnd_) {
            // The callback is copied before the call, so it can replace onEnd_ through setOnEnd
            // without destroying the function while it runs.
            const std::function<void()> onEnd = onEnd_;
            onEnd();
        }
    });
}

RenderAnimatedSize::~RenderAnimatedSize() = default;

void RenderAnimatedSize::setAlignment(const Alignment& a) {
    if (a == alignment_) return;
    alignment_ = a;
    markNeedsLayout();
}

void RenderAnimatedSize::setClipBehavior(Clip clip) {
    if (clip == clip_) return;
    clip_ = clip;
    // Only the clip flag is recomputed from the overflow of the last layout, so no new layout is
    // needed.
    updateClip();
}

void RenderAnimatedSize::updateClip() {
    setClip(clip_ != Clip::none && overflows_);
}

QSizeF RenderAnimatedSize::sizeAt(double t) const {
    // Interpolates on the curved t: begin 100×50, end 200×50 and a curve value of 0.25 give
    // 125×50.
    return lerp(begin_, end_, curve_.transform(t));
}

void RenderAnimatedSize::performLayout() {
    inLayout_ = true;
    const BoxConstraints& c = constraints();
    RenderBox* ch = child();
    const QSizeF childSize = ch ? ch->layout(c) : c.smallest();
    // The first layout takes the child's size at once, with no animation.
    if (!hasSize_) {
        begin_ = end_ = childSize;
        hasSize_ = true;
    } else if (childSize != end_) {
        // Retarget from what is shown now.
        begin_ = controller_.isAnimating() ? sizeAt(controller_.value()) : end_;
        end_ = childSize;
        // Runs from 0 towards 1 over the current duration.
        controller_.forward(0.0);
    }
    // Clamped to the constraints, so tight constraints keep the box's size fixed while the
    // animation runs.
    const QSizeF shown = c.constrain(controller_.isAnimating() ? sizeAt(controller_.value()) : end_);
    setSize(shown);
    if (ch) ch->setOffset(alignment_.alongOffset(shown, childSize));
    // Overflow is judged against the clamped size shown: a 200×50 child shown at 125×50 overflows,
    // so the box clips unless the clip is none.
    overflows_ = childSize.width() > shown.width() || childSize.height() > shown.height();
    updateClip();
    inLayout_ = false;
}

QSizeF RenderAnimatedSize::computeDryLayout(const BoxConstraints& constraints) const {
    // Where it would settle: the child's size.
    return child() ? child()->getDryLayout(constraints) : constraints.smallest();
}

}  // namespace ui
