/*
 * Holds the process-wide clock pointer and falls back to a SystemClock created on first use. Each
 * clock gets a unique id, and its listeners are keyed by per-clock ids starting at 1.
 */
#include "ui/foundation/clock.h"

#include <algorithm>

namespace ui {
namespace {
Clock*& installed() {
    static Clock* clock = nullptr;
    return clock;
}
}  // namespace

Clock::Clock() {
    static std::uint64_t next = 1;
    id_ = next++;
}

Clock* Clock::current() {
    static SystemClock system;
    return installed() ? installed() : &system;
}

Clock* Clock::setCurrent(Clock* clock) {
    Clock* previous = installed();
    installed() = clock;
    return previous;
}

int Clock::addListener(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Clock::removeListener(int id) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [id](const auto& p) { return p.first == id; }),
        listeners_.end());
}

void Clock::notifyListeners() {
    const double now = nowMs();
    // Copy: a listener may remove itself.
    const auto copy = listeners_;
    // A listener added during this pass is not called until the next one. A listener removed by an
    // earlier listener in this pass is still called.
    for (const auto& [id, listener] : copy) listener(now);
}

}  // namespace ui
