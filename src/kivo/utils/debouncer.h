#pragma once

#include "ui/foundation/timer.h"

#include <functional>

namespace kivo {

// Runs only the last of a burst of actions: each run() replaces the pending action and restarts
// the wait, so the action runs `milliseconds` after the last call. Time is the toolkit clock's.
class Debouncer {
  public:
    explicit Debouncer(int milliseconds) : milliseconds_(milliseconds) {}
    void run(std::function<void()> action) { timer_.start(milliseconds_, std::move(action)); }
    void dispose() { timer_.cancel(); }
    bool isPending() const { return timer_.isActive(); }

  private:
    int milliseconds_;
    ui::Timer timer_;
};

}  // namespace kivo
