// The toolkit's time source, replaceable by a manual clock so that tests move time by hand.
#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>
#include <vector>

namespace ui {

// The time source of the toolkit (animations, timers of widgets). Tests install a ManualClock and
// advance it by hand instead of sleeping.
class Clock {
  public:
    Clock();
    virtual ~Clock() = default;
    // A number no other clock of the process had: tells a new clock from a destroyed one that
    // lived at the same address.
    std::uint64_t id() const { return id_; }
    // Milliseconds since an arbitrary fixed point.
    virtual double nowMs() const = 0;

    // Listeners are told after the clock moved (manual clocks only move on advance()).
    using Listener = std::function<void(double nowMs)>;
    int addListener(Listener listener);
    void removeListener(int id);
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // The clock in use (the system clock unless a test installed another). Never null.
    static Clock* current();
    // Installs `clock` (not owned); null restores the system clock. Returns the previous one.
    static Clock* setCurrent(Clock* clock);

  protected:
    void notifyListeners();

  private:
    std::uint64_t id_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

// Monotonic wall time.
class SystemClock : public Clock {
  public:
    SystemClock() { timer_.start(); }
    double nowMs() const override { return static_cast<double>(timer_.nsecsElapsed()) / 1e6; }

  private:
    QElapsedTimer timer_;
};

// A clock that only moves when told to.
class ManualClock : public Clock {
  public:
    explicit ManualClock(double startMs = 0.0) : now_(startMs) {}
    double nowMs() const override { return now_; }
    // Moves the time forward and tells the listeners.
    void advance(double ms) {
        now_ += ms;
        notifyListeners();
    }

  private:
    double now_;
};

// Installs a clock for the lifetime of the guard (tests).
class ScopedClock {
  public:
    explicit ScopedClock(Clock* clock) : previous_(Clock::setCurrent(clock)) {}
    ~ScopedClock() { Clock::setCurrent(previous_); }

  private:
    Clock* previous_;
};

}  // namespace ui
