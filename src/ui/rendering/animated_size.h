// RenderAnimatedSize: a box that follows its child's size over time instead of at once.
#pragma once

#include "ui/animation/animation_controller.h"
#include "ui/painting/alignment.h"
#include "ui/rendering/render_box.h"

#include <functional>

namespace ui {

// Lays its child out with its own constraints and grows or shrinks towards the child's size over
// `duration` along `curve`, placing the child at `alignment` meanwhile (and clipping it while it
// overflows, unless the clip is none). When the child's size changes again in mid-flight, the
// animation restarts from the size shown now. The first layout takes the child's size at once.
class RenderAnimatedSize : public RenderBox {
  public:
    using Duration = AnimationController::Duration;
    RenderAnimatedSize(Duration duration, std::optional<Duration> reverseDuration, Curve curve,
                       Alignment alignment, Clip clip);
    ~RenderAnimatedSize() override;

    void setDuration(Duration d) { controller_.setDuration(d); }
    void setReverseDuration(std::optional<Duration> d) { controller_.setReverseDuration(d); }
    void setCurve(Curve curve) { curve_ = std::move(curve); }
    void setAlignment(const Alignment& a);
    void setClipBehavior(Clip clip);
    // Called each time the size reaches the child's size after animating.
    void setOnEnd(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

    bool isAnimating() const { return controller_.isAnimating(); }
    // The size the box animates to (the child's last size).
    QSizeF targetSize() const { return end_; }

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const override {
        return defaultComputeDistanceToFirstActualBaseline(baseline);
    }

  private:
    QSizeF sizeAt(double t) const;
    void updateClip();

    AnimationController controller_;
    Curve curve_;
    Alignment alignment_;
    Clip clip_;
    std::function<void()> onEnd_;
    QSizeF begin_, end_;
    bool hasSize_ = false;
    bool inLayout_ = false;
    bool overflows_ = false;
};

}  // namespace ui
