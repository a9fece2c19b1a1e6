#include "ui/foundation/timer.h"

#include "ui/foundation/clock.h"

#include <QTimer>

namespace ui {

struct Timer::Pending {
    std::function<void()> callback;
    Clock* clock = nullptr;  // the manual clock followed, or null under the system clock
    std::uint64_t clockId = 0;
    int listener = 0;
    double dueMs = 0.0;

    void stopFollowing() {
        // A clock that is no longer current may be gone already.
        if (clock && listener && Clock::current()->id() == clockId) clock->removeListener(listener);
        clock = nullptr;
        listener = 0;
    }
};

Timer::Timer() = default;

Timer::~Timer() {
    cancel();
}

void Timer::start(double ms, std::function<void()> callback) {
    cancel();
    auto pending = std::make_shared<Pending>();
    pending->callback = std::move(callback);
    pending_ = pending;
    Clock* clock = Clock::current();
    if (dynamic_cast<SystemClock*>(clock)) {
        // A fresh context per start: dropping it cancels the pending single shot.
        context_ = std::make_unique<QObject>();
        QTimer::singleShot(std::max(0, static_cast<int>(ms + 0.5)), Qt::PreciseTimer, context_.get(), [this] {
            auto fired = std::move(pending_);
            if (fired && fired->callback) fired->callback();
        });
        return;
    }
    pending->clock = clock;
    pending->clockId = clock->id();
    pending->dueMs = clock->nowMs() + ms;
    std::weak_ptr<Pending> weak = pending;
    pending->listener = clock->addListener([this, weak](double now) {
        auto p = weak.lock();
        // The timer was cancelled or restarted during this round of listeners.
        if (!p || p != pending_ || now < p->dueMs) return;
        p->stopFollowing();
        pending_.reset();
        if (p->callback) p->callback();
    });
}

void Timer::cancel() {
    context_.reset();
    if (pending_) pending_->stopFollowing();
    pending_.reset();
}

bool Timer::isActive() const {
    return pending_ != nullptr;
}

}  // namespace ui
