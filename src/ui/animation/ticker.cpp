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
    active_.push_back({ticker, ticker->serial_});
    followClock();
    requestFrames();
}

void TickerScheduler::remove(Ticker* ticker) {
    std::erase_if(active_, [ticker](const Entry& e) { return e.ticker == ticker; });
    ticker->serial_ = 0;
    if (active_.empty()) dropClock();
}

bool TickerScheduler::isActive(const Ticker* ticker, std::uint64_t serial) const {
    return std::any_of(active_.begin(), active_.end(),
                       [&](const Entry& e) { return e.ticker == ticker && e.serial == serial; });
}

void TickerScheduler::frame() {
    if (inFrame_ || active_.empty()) return;
    inFrame_ = true;
    const double now = Clock::current()->nowMs();
    // Tickers may stop, start or destroy one another from their callbacks: each one is looked up
    // again before it is called, and those started during this frame wait for the next.
    const std::vector<Entry> snapshot = active_;
    for (const Entry& e : snapshot) {
        if (!isActive(e.ticker, e.serial)) continue;
        e.ticker->onTick_(std::max(0.0, now - e.ticker->startMs_));
    }
    inFrame_ = false;
    if (!active_.empty()) followClock();
}

void TickerScheduler::followClock() {
    Clock* current = Clock::current();
    if (clock_ == current) return;
    dropClock();
    clock_ = current;
    const std::uint64_t generation = clockGeneration_;
    clockListener_ = current->addListener([this, generation](double) {
        if (generation == clockGeneration_) frame();
    });
}

void TickerScheduler::dropClock() {
    if (!clock_) return;
    if (clock_ == Clock::current()) clock_->removeListener(clockListener_);
    ++clockGeneration_;  // a listener left on a replaced clock does nothing from now on
    clock_ = nullptr;
}

void TickerScheduler::attachWindow(QQuickWindow* window, std::function<void()> afterTicks) {
    if (!window) return;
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
    if (active_.empty()) return;
    frame();
    for (const WindowEntry& e : windows_) {
        if (e.window != window) continue;
        // Copy: the callback may attach or detach windows.
        if (const auto afterTicks = e.afterTicks) afterTicks();
        break;
    }
    if (!active_.empty()) window->update();
}

void TickerScheduler::requestFrames() {
    for (const WindowEntry& e : windows_)
        if (e.window && e.window->isExposed()) e.window->update();
}

}  // namespace ui
