// One-shot timers on the toolkit's clock, so that tests fire them by advancing a manual clock.
#pragma once

#include <functional>
#include <memory>

class QObject;

namespace ui {

class Clock;

// Calls a function once, `ms` milliseconds after start() on Clock::current(). Under the system
// clock a real timer waits; under a manual clock the timer fires during the advance() that reaches
// its time. Restarting replaces the pending call; cancelling or destroying the timer drops it.
class Timer {
  public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start(double ms, std::function<void()> callback);
    void cancel();
    bool isActive() const;

  private:
    struct Pending;
    std::shared_ptr<Pending> pending_;
    std::unique_ptr<QObject> context_;
};

}  // namespace ui
