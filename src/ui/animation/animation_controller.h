#pragma once

#include "ui/animation/animation.h"
#include "ui/animation/curves.h"
#include "ui/animation/listener_list.h"
#include "ui/animation/ticker.h"

#include <chrono>
#include <memory>
#include <optional>

namespace ui {

// A value between lowerBound and upperBound driven over time by a Ticker (one step per frame of
// the toolkit's clock). Value listeners hear every change of the value; status listeners hear every
// change of status(). A running animation ends with status completed when it ran forwards and
// dismissed when it ran backwards. Destroying the controller stops it; listeners may remove
// themselves (or destroy the controller) while being notified.
class AnimationController : public Animation<double> {
  public:
    using Duration = std::chrono::milliseconds;

    struct Options {
        Duration duration{0};
        std::optional<Duration> reverseDuration;  // `duration` when empty
        std::optional<double> value;              // lowerBound when empty
        double lowerBound = 0.0;
        double upperBound = 1.0;
    };

    AnimationController();
    explicit AnimationController(Options options);
    ~AnimationController() override;
    AnimationController(const AnimationController&) = delete;
    AnimationController& operator=(const AnimationController&) = delete;

    double value() const override { return value_; }
    // Stops any animation and jumps to `value` (clamped); status follows the new value.
    void setValue(double value);
    double lowerBound() const { return lowerBound_; }
    double upperBound() const { return upperBound_; }
    AnimationStatus status() const override { return status_; }
    bool isAnimating() const { return ticker_.isActive(); }
    // The rate of change of the value in units per second (0 when not animating).
    double velocity() const;

    Duration duration() const { return duration_; }
    void setDuration(Duration duration) { duration_ = duration; }
    std::optional<Duration> reverseDuration() const { return reverseDuration_; }
    void setReverseDuration(std::optional<Duration> duration) { reverseDuration_ = duration; }

    // Runs to the upper (lower) bound, starting from `from` when given. The time taken is the
    // (reverse) duration scaled by the fraction of the range left to cover.
    void forward(std::optional<double> from = std::nullopt);
    void reverse(std::optional<double> from = std::nullopt);
    // Runs forwards (backwards) to `target` over `duration` (the scaled duration when empty).
    void animateTo(double target, std::optional<Duration> duration = std::nullopt, Curve curve = Curve());
    void animateBack(double target, std::optional<Duration> duration = std::nullopt, Curve curve = Curve());
    // Runs from lower to upper bound again and again (back down again each time when `reverse`),
    // one pass per `period` (duration when empty). With `count`, stops after that many passes
    // (counting a partial first pass from the current value) at the bound the last pass ran to.
    void repeat(bool reverse = false, std::optional<int> count = std::nullopt,
                std::optional<Duration> period = std::nullopt);
    // Stops where it is; value and status stay.
    void stop();
    // Stops and returns to the lower bound.
    void reset() { setValue(lowerBound_); }

    int addListener(std::function<void()> listener) override { return listeners_.add(std::move(listener)); }
    void removeListener(int id) override { listeners_.remove(id); }
    int addStatusListener(std::function<void(AnimationStatus)> listener) override {
        return statusListeners_.add(std::move(listener));
    }
    void removeStatusListener(int id) override { statusListeners_.remove(id); }

  private:
    enum class Direction { forward, reverse };
    enum class Mode { idle, tween, repeat };

    void animateInternal(double target, std::optional<Duration> duration, Curve curve);
    void startTicking();
    void tick(double elapsedMs);
    double repeatValueAt(double elapsedMs, Direction* direction) const;
    // Reports a status change to the listeners; false when the controller was destroyed meanwhile.
    bool notifyStatusIfChanged();
    bool notifyValue();
    double clamp(double v) const;

    double lowerBound_;
    double upperBound_;
    Duration duration_;
    std::optional<Duration> reverseDuration_;
    double value_;
    AnimationStatus status_;
    AnimationStatus lastReportedStatus_;
    Direction direction_ = Direction::forward;

    Mode mode_ = Mode::idle;
    double elapsedMs_ = 0.0;  // of the running animation, at the last tick
    // tween
    double from_ = 0.0, target_ = 0.0, tweenMs_ = 0.0;
    Curve curve_;
    // repeat
    bool repeatReverse_ = false;
    std::optional<int> repeatCount_;
    double periodMs_ = 0.0, repeatOffsetMs_ = 0.0;

    ListenerList<> listeners_;
    ListenerList<AnimationStatus> statusListeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Ticker ticker_;
};

}  // namespace ui
