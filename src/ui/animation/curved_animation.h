// CurvedAnimation: a parent animation's progress reshaped by a curve, with an optional other curve
// for the way back.
#pragma once

#include "ui/animation/animation.h"
#include "ui/animation/curves.h"

#include <optional>

namespace ui {

// The parent's value passed through `curve`, or through `reverseCurve` (when given) while the
// parent runs backwards. The direction is the one the parent last started in: a run backwards
// keeps the reverse curve until the parent comes to rest or starts forwards again, so a value
// never jumps between curves mid-run. Bounds 0 and 1 pass through unchanged. Status and listeners
// are the parent's.
class CurvedAnimation : public Animation<double> {
  public:
    CurvedAnimation(AnimationPtr<double> parent, Curve curve,
                    std::optional<Curve> reverseCurve = std::nullopt);
    ~CurvedAnimation() override;
    CurvedAnimation(const CurvedAnimation&) = delete;
    CurvedAnimation& operator=(const CurvedAnimation&) = delete;

    double value() const override;
    AnimationStatus status() const override { return parent_->status(); }
    int addListener(std::function<void()> listener) override {
        return parent_->addListener(std::move(listener));
    }
    void removeListener(int id) override { parent_->removeListener(id); }
    int addStatusListener(std::function<void(AnimationStatus)> listener) override {
        return parent_->addStatusListener(std::move(listener));
    }
    void removeStatusListener(int id) override { parent_->removeStatusListener(id); }

    const AnimationPtr<double>& parent() const { return parent_; }
    const Curve& curve() const { return curve_; }
    void setCurve(Curve curve) { curve_ = std::move(curve); }
    const std::optional<Curve>& reverseCurve() const { return reverseCurve_; }
    void setReverseCurve(std::optional<Curve> curve) { reverseCurve_ = std::move(curve); }

  private:
    void statusChanged(AnimationStatus status);

    AnimationPtr<double> parent_;
    Curve curve_;
    std::optional<Curve> reverseCurve_;
    std::optional<AnimationStatus> direction_;  // forward or reverse while a run lasts
    int statusListener_ = 0;
};

// A curved animation of `parent` (shorthand for make_shared).
inline std::shared_ptr<CurvedAnimation> curved(AnimationPtr<double> parent, Curve curve,
                                               std::optional<Curve> reverseCurve = std::nullopt) {
    return std::make_shared<CurvedAnimation>(std::move(parent), std::move(curve), std::move(reverseCurve));
}

}  // namespace ui
