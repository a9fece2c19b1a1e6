/*
 * Drives animation tickers from one process-wide scheduler. start() stamps the clock time and
 * registers the ticker under a fresh serial and slot index; stop() empties that slot. frame()
 * calls each ticker registered before the frame began with its elapsed milliseconds. Frames come
 * from a listener on the current clock, re-subscribed when that clock is replaced, and from
 * attached windows' afterAnimating signal. Each window frame asks for another update while any
 * ticker is active. Stopped slots stay empty during a frame and are compacted after it, or at once
 * when more than half are empty.
 */
#include "ui/animation/ticker.h"

#include "ui/foundation/clock.h"

#include <QQuickWindow>
#include <algorithm>

namespace ui {

Ticker::Ticker(Callback onTick) : onTick_(std::move(onTick)) {}

Ticker::~Ticker() {
    stop();
}

void Ticker::start() {
    // Stopping first releases the old slot, so a restart always takes a new slot and a new serial
    // rather than reusing the old entry.
    stop();
    startMs_ = Clock::current()->nowMs();
    TickerScheduler::instance().add(this);
}

void Ticker::stop() {
    if (!isActive()) return;
    TickerScheduler::instance().remove(this);
}

TickerScheduler::TickerScheduler() = default;

TickerScheduler& TickerScheduler::instance() {
    static TickerScheduler scheduler;
    return scheduler;
}

void TickerScheduler::add(Ticker* ticker) {
    ticker->serial_ = nextSerial_++;
    ticker->slot_ = active_.size();
    active_.push_back({ticker, ticker->serial_});
    followClock();
    requestFrames();
}

void TickerScheduler::remove(Ticker* ticker) {
    Entry& e = active_[ticker->slot_];
    e.ticker = nullptr;
    ++removed_;
    ticker->serial_ = 0;
    // Compacts once empty slots exceed half the list, e.g. 3 of 5. During a frame it waits for
    // frame() to finish, because that loop indexes slots by position.
    if (!inFrame_ && removed_ * 2 > active_.size()) compact();
    if (activeCount() == 0) dropClock();
}

void TickerScheduler::compact() {
    if (removed_ == 0) return;
    std::size_t out = 0;
    for (const Entry& e : active_) {
        if (!e.ticker) continue;
        e.ticker->slot_ = out;
        active_[out++] = e;
    }
    active_.resize(out);
    removed_ = 0;
}

void TickerScheduler::frame() {
    if (inFrame_ || activeCount() == 0) return;
    inFrame_ = true;
    const double now = Clock::current()->nowMs();
    // Tickers may stop, start or destroy one another from their callbacks: a stopped one leaves an
    // empty slot (slots do not move during the frame), and those started during this frame are
    // added after `count` and wait for the next.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The entry is copied because a callback may start tickers, and push_back can then
        // reallocate active_ under a reference.
        const Entry e = active_[i];
        if (!e.ticker || e.ticker->serial_ != e.serial) continue;
        // Elapsed time is clamped at zero in case the clock reads earlier than the recorded start.
        e.ticker->onTick_(std::max(0.0, now - e.ticker->startMs_));
    }
    inFrame_ = false;
    compact();
    if (activeCount() > 0) followClock();
}

void TickerScheduler::followClock() {
    Clock* current = Clock::current();
    if (clock_ && clockId_ == current->id()) return;
    dropClock();
    clock_ = current;
    clockId_ = current->id();
    const std::uint64_t generation = clockGeneration_;
    // The generation captured here lets dropClock disarm this listener even when it can no longer
    // be removed from a replaced clock.
    clockListener_ = current->addListener([this, generation](double) {
        if (generation == clockGeneration_) frame();
    });
}

void TickerScheduler::dropClock() {
    if (!clock_) return;
    if (clockId_ == Clock::current()->id()) clock_->removeListener(clockListener_);
    ++clockGeneration_;  // a listener left on a replaced clock does nothing from now on
    clock_ = nullptr;
}

void TickerScheduler::attachWindow(QQuickWindow* window, std::function<void()> afterTicks) {
    if (!window) return;
    // Windows already destroyed read null through QPointer and are pruned before the duplicate
    // check.
    std::erase_if(windows_, [](const WindowEntry& e) { return e.window.isNull(); });
    for (WindowEntry& e : windows_) {
        if (e.window != window) continue;
        if (afterTicks) e.afterTicks = std::move(afterTicks);
        return;
    }
    windows_.push_back({window, std::move(afterTicks)});
    QObject::connect(window, &QQuickWindow::afterAnimating, &context_,
                     [this, window] { windowFrame(window); });
}

void TickerScheduler::detachWindow(QQuickWindow* window) {
    std::erase_if(windows_,
                  [window](const WindowEntry& e) { return e.window.isNull() || e.window == window; });
    if (window) QObject::disconnect(window, &QQuickWindow::afterAnimating, &context_, nullptr);
}

void TickerScheduler::windowFrame(QQuickWindow* window) {
    if (activeCount() == 0) return;
    frame();
    for (const WindowEntry& e : windows_) {
        if (e.window != window) continue;
        // Copy: the callback may attach or detach windows.
        if (const auto afterTicks = e.afterTicks) afterTicks();
        break;
    }
    // Asking for another update keeps afterAnimating coming while tickers run; once none are
    // active the window is no longer asked.
    if (activeCount() > 0) window->update();
}

void TickerScheduler::requestFrames() {
    for (const WindowEntry& e : windows_)
        if (e.window && e.window->isExposed()) e.window->update();
}

}  // namespace ui
