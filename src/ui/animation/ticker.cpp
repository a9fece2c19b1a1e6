#include "ui/animation/ticker.h"

#include "ui/foundation/clock.h"

#include <QGuiApplication>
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
    attachTopLevelWindows();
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

void TickerScheduler::attachWindow(QQuickWindow* window) {
    if (!window) return;
    std::erase_if(windows_, [](const QPointer<QQuickWindow>& w) { return w.isNull(); });
    for (const auto& w : windows_)
        if (w == window) return;
    windows_.emplace_back(window);
    QObject::connect(window, &QQuickWindow::afterAnimating, &context_, [this, window] {
        frame();
        if (!active_.empty()) window->update();
    });
}

void TickerScheduler::detachWindow(QQuickWindow* window) {
    std::erase_if(windows_, [window](const QPointer<QQuickWindow>& w) { return w.isNull() || w == window; });
    if (window) QObject::disconnect(window, &QQuickWindow::afterAnimating, &context_, nullptr);
}

void TickerScheduler::attachTopLevelWindows() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    for (QWindow* w : QGuiApplication::topLevelWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(w)) attachWindow(quick);
}

void TickerScheduler::requestFrames() {
    for (const auto& w : windows_)
        if (w && w->isExposed()) w->update();
}

}  // namespace ui
