/*
 * Reshapes a parent animation's value through a curve picked by the direction latched from the
 * parent's status notifications. The constructor seeds that direction from the current status
 * before subscribing, and the destructor unsubscribes, so the listener's captured `this` is not
 * called after destruction.
 */
#include "ui/animation/curved_animation.h"

namespace ui {

CurvedAnimation::CurvedAnimation(AnimationPtr<double> parent, Curve curve, std::optional<Curve> reverseCurve)
    : parent_(std::move(parent)), curve_(std::move(curve)), reverseCurve_(std::move(reverseCurve)) {
    statusChanged(parent_->status());
    statusListener_ = parent_->addStatusListener([this](AnimationStatus s) { statusChanged(s); });
}

CurvedAnimation::~CurvedAnimation() {
    parent_->removeStatusListener(statusListener_);
}

void CurvedAnimation::statusChanged(AnimationStatus status) {
    switch (status) {
        case AnimationStatus::dismissed:
        case AnimationStatus::completed:
            direction_.reset();
            break;
        case AnimationStatus::forward:
        case AnimationStatus::reverse:
            // Only the first moving status of a run latches, so a switch from forward to reverse
            // mid-run keeps the first curve until the parent comes to rest.
            if (!direction_) direction_ = status;
            break;
    }
}

double CurvedAnimation::value() const {
    const double t = parent_->value();
    const bool backwards = (direction_ ? *direction_ : parent_->status()) == AnimationStatus::reverse;
    const Curve& active = backwards && reverseCurve_ ? *reverseCurve_ : curve_;
    if (t == 0.0 || t == 1.0) return t;
    return active.transform(t);
}

}  // namespace ui
