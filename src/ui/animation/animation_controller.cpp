/*
 * Drives a double value between two bounds, either as a single tween to a target or as a repeating
 * sweep, advanced by ticker callbacks into tick. Every change of value is reported to value
 * listeners before any status change, and status is reported only when it differs from the last
 * one reported. Each notification is followed by an alive_ check, so a listener that destroys the
 * controller ends the call at once. stop, setValue and every start of animation cancel the running
 * mode first.
 */
#include "ui/animation/animation_controller.h"

#include <algorithm>
#include <cmath>

namespace ui {

// The upper bound is raised to the lower when given below it. The start is completed only at an
// upper bound strictly above the lower, so a 0..0 range starts dismissed.
AnimationController::AnimationController(Options options)
    : lowerBound_(options.lowerBound),
      upperBound_(std::max(options.lowerBound, options.upperBound)),
      duration_(options.duration),
      reverseDuration_(options.reverseDuration),
      value_(clamp(options.value.value_or(options.lowerBound))),
      status_(value_ >= upperBound_ && value_ > lowerBound_ ? AnimationStatus::completed
                                                            : AnimationStatus::dismissed),
      lastReportedStatus_(status_),
      ticker_([this](double elapsedMs) { tick(elapsedMs); }) {}

// Delegates to the Options overload with default-constructed Options.
AnimationController::AnimationController() : AnimationController(Options()) {}

AnimationController::~AnimationController() = default;

double AnimationController::clamp(double v) const {
    return std::clamp(v, lowerBound_, upperBound_);
}

// A weak copy of alive_ outlives the controller, so an expired copy after notifying means a
// listener destroyed it and the caller must return without touching members.
bool AnimationController::notifyValue() {
    const std::weak_ptr<bool> alive = alive_;
    listeners_.notify();
    return !alive.expired();
}

bool AnimationController::notifyStatusIfChanged() {
    // This collapses several status changes within one call into at most one notification.
    if (status_ == lastReportedStatus_) return true;
    lastReportedStatus_ = status_;
    const std::weak_ptr<bool> alive = alive_;
    statusListeners_.notify(status_);
    return !alive.expired();
}

// A value at a bound means rest at that bound. A value in between takes the status of the last
// direction, so setValue(0.5) after reverse reads reverse.
void AnimationController::setValue(double value) {
    stop();
    const double old = value_;
    value_ = clamp(value);
    if (value_ == lowerBound_)
        status_ = AnimationStatus::dismissed;
    else if (value_ == upperBound_)
        status_ = AnimationStatus::completed;
    else
        status_ = direction_ == Direction::forward ? AnimationStatus::forward : AnimationStatus::reverse;
    // Value listeners are notified first; status listeners are skipped if one of them destroyed
    // the controller.
    if (value_ != old && !notifyValue()) return;
    notifyStatusIfChanged();
}

void AnimationController::stop() {
    ticker_.stop();
    mode_ = Mode::idle;
}

// setValue notifies listeners, which may destroy the controller, hence the alive check before any
// member is touched.
void AnimationController::forward(std::optional<double> from) {
    const std::weak_ptr<bool> alive = alive_;
    if (from) setValue(*from);
    if (alive.expired()) return;
    direction_ = Direction::forward;
    animateInternal(upperBound_, std::nullopt, Curve());
}

void AnimationController::reverse(std::optional<double> from) {
    const std::weak_ptr<bool> alive = alive_;
    if (from) setValue(*from);
    if (alive.expired()) return;
    direction_ = Direction::reverse;
    animateInternal(lowerBound_, std::nullopt, Curve());
}

// The direction is forward whatever the target, so even an animation to a lower value ends
// completed.
void AnimationController::animateTo(double target, std::optional<Duration> duration, Curve curve) {
    direction_ = Direction::forward;
    animateInternal(target, duration, std::move(curve));
}

void AnimationController::animateBack(double target, std::optional<Duration> duration, Curve curve) {
    direction_ = Direction::reverse;
    animateInternal(target, duration, std::move(curve));
}

void AnimationController::animateInternal(double target, std::optional<Duration> duration, Curve curve) {
    stop();
    target = clamp(target);
    double ms = 0.0;
    if (duration) {
        ms = static_cast<double>(duration->count());
    } else {
        const double range = upperBound_ - lowerBound_;
        // With a 0..1 range, value 0.2, target 0.8 and a 1000 ms duration, the fraction is 0.6 and
        // the run takes 600 ms. An empty range takes the full duration.
        const double fraction = range > 0.0 ? std::abs(target - value_) / range : 1.0;
        const Duration directional =
            direction_ == Direction::reverse && reverseDuration_ ? *reverseDuration_ : duration_;
        // Whole microseconds, so that 0.8 - 0.2 of a 1000 ms range takes 600 ms, not a hair more.
        ms = std::round(static_cast<double>(directional.count()) * fraction * 1000.0) / 1000.0;
    }
    const AnimationStatus done =
        direction_ == Direction::forward ? AnimationStatus::completed : AnimationStatus::dismissed;
    // With no time to spend, or when already at the target, the value jumps at once to the final
    // status without ticking.
    if (ms <= 0.0 || target == value_) {
        const bool changed = value_ != target;
        value_ = target;
        status_ = done;
        if (changed && !notifyValue()) return;
        notifyStatusIfChanged();
        return;
    }
    mode_ = Mode::tween;
    from_ = value_;
    target_ = target;
    tweenMs_ = ms;
    curve_ = std::move(curve);
    status_ = direction_ == Direction::forward ? AnimationStatus::forward : AnimationStatus::reverse;
    startTicking();
    notifyStatusIfChanged();
}

// A count of zero or less, or a non-positive period, only stops: the status is left as it was and
// nothing is notified.
void AnimationController::repeat(bool reverse, std::optional<int> count, std::optional<Duration> period) {
    stop();
    if (count && *count <= 0) return;
    const double periodMs = static_cast<double>((period ? *period : duration_).count());
    if (periodMs <= 0.0) return;
    const double range = upperBound_ - lowerBound_;
    mode_ = Mode::repeat;
    repeatReverse_ = reverse;
    repeatCount_ = count;
    periodMs_ = periodMs;
    // The sweep starts at the phase of the current value: in a 0..1 range, value 0.25 with a 1000
    // ms period gives a 250 ms offset.
    repeatOffsetMs_ = range > 0.0 ? (value_ - lowerBound_) / range * periodMs : 0.0;
    direction_ = Direction::forward;
    status_ = AnimationStatus::forward;
    startTicking();
    notifyStatusIfChanged();
}

void AnimationController::startTicking() {
    elapsedMs_ = 0.0;
    ticker_.start();
}

// With a 1000 ms period, reversing, and 1300 ms in total, the run is in pass 1 with fraction 0.3,
// so the value is upper minus 0.3 of the range, running in reverse. Even passes run upward.
double AnimationController::repeatValueAt(double elapsedMs, Direction* direction) const {
    const double total = elapsedMs + repeatOffsetMs_;
    const double pass = std::floor(total / periodMs_);
    const double fraction = (total - pass * periodMs_) / periodMs_;
    const double range = upperBound_ - lowerBound_;
    if (repeatReverse_ && std::fmod(pass, 2.0) == 1.0) {
        *direction = Direction::reverse;
        return upperBound_ - fraction * range;
    }
    *direction = Direction::forward;
    return lowerBound_ + fraction * range;
}

// elapsedMs counts from the last startTicking, which is why tweens and sweeps measure from their
// own start. It is stored for velocity.
void AnimationController::tick(double elapsedMs) {
    elapsedMs_ = elapsedMs;
    const double old = value_;
    bool done = false;
    if (mode_ == Mode::tween) {
        if (elapsedMs >= tweenMs_) {
            value_ = target_;
            done = true;
        } else {
            value_ = clamp(from_ + (target_ - from_) * curve_.transform(elapsedMs / tweenMs_));
        }
    } else if (mode_ == Mode::repeat) {
        if (repeatCount_ && elapsedMs + repeatOffsetMs_ >= *repeatCount_ * periodMs_) {
            // A reversing sweep with an even count ends on a downward pass. For example, count 2
            // goes up, then down, and rests dismissed at the lower bound.
            const bool endsLow = repeatReverse_ && *repeatCount_ % 2 == 0;
            direction_ = endsLow ? Direction::reverse : Direction::forward;
            value_ = endsLow ? lowerBound_ : upperBound_;
            done = true;
        } else {
            value_ = repeatValueAt(elapsedMs, &direction_);
            status_ = direction_ == Direction::forward ? AnimationStatus::forward : AnimationStatus::reverse;
        }
    } else {
        return;
    }
    // Stopping here sets the mode back to idle, so a late tick returns early above.
    if (done) {
        stop();
        status_ = direction_ == Direction::forward ? AnimationStatus::completed : AnimationStatus::dismissed;
    }
    if (value_ != old && !notifyValue()) return;
    notifyStatusIfChanged();
}

// Units per second. A sweep is linear, so its speed is the range over one period, with its sign
// taken from the direction.
double AnimationController::velocity() const {
    if (!isAnimating()) return 0.0;
    if (mode_ == Mode::repeat) {
        const double perSecond = (upperBound_ - lowerBound_) / (periodMs_ / 1000.0);
        return direction_ == Direction::forward ? perSecond : -perSecond;
    }
    if (mode_ != Mode::tween) return 0.0;
    // The curve's slope is measured over ±h, one-sided at either end. For example, a linear tween
    // from 0 to 1 over 500 ms gives slope 1 and 2 units per second.
    constexpr double h = 1e-4;
    const double p = std::clamp(elapsedMs_ / tweenMs_, 0.0, 1.0);
    const double a = std::max(0.0, p - h), b = std::min(1.0, p + h);
    const double slope = (curve_.transform(b) - curve_.transform(a)) / (b - a);
    return (target_ - from_) * slope / (tweenMs_ / 1000.0);
}

}  // namespace ui
