#pragma once

#include <QObject>
#include <QPointer>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class QQuickWindow;

namespace ui {

class Clock;

// A frame callback for animations. While active, a ticker is called once per frame with the
// milliseconds elapsed on Clock::current() since start(). Destroying a ticker stops it.
class Ticker {
  public:
    using Callback = std::function<void(double elapsedMs)>;
    explicit Ticker(Callback onTick);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    // Starts counting from now (restarts an active ticker).
    void start();
    void stop();
    bool isActive() const { return serial_ != 0; }

  private:
    friend class TickerScheduler;
    Callback onTick_;
    double startMs_ = 0.0;
    std::uint64_t serial_ = 0;  // non-zero while active; new on every start
    std::size_t slot_ = 0;      // index in the scheduler's list while active
};

// The frames that drive every ticker of the process (GUI thread only). A frame happens
//  - whenever the current clock reports a move (a ManualClock in tests, on advance()), and
//  - on every frame of an attached window (QQuickWindow::afterAnimating, on the GUI thread); while
//    any ticker is active each such frame asks its window for the next one, so a visible window
//    animates at its display rate without a timer and stops asking when all tickers are idle.
class TickerScheduler {
  public:
    static TickerScheduler& instance();

    // `afterTicks` (optional; replaces an earlier one) runs after the tickers of each of the
    // window's frames that ticked any, still before the frame is synchronized, so that builds and
    // layout done there show in the same frame.
    void attachWindow(QQuickWindow* window, std::function<void()> afterTicks = nullptr);
    void detachWindow(QQuickWindow* window);
    // Runs one frame now: every ticker active before the call is ticked with the current time.
    void frame();
    int activeCount() const { return static_cast<int>(active_.size() - removed_); }

  private:
    friend class Ticker;
    TickerScheduler();
    void add(Ticker* ticker);
    void remove(Ticker* ticker);
    // Drops the slots of stopped tickers (never during a frame, whose loop walks the slots).
    void compact();
    void followClock();
    void dropClock();
    void requestFrames();
    void windowFrame(QQuickWindow* window);

    struct Entry {
        Ticker* ticker;
        std::uint64_t serial;
    };
    // Active tickers by slot; a stopped ticker leaves an empty slot (null ticker) until compact().
    std::vector<Entry> active_;
    std::size_t removed_ = 0;
    std::uint64_t nextSerial_ = 1;
    bool inFrame_ = false;
    // The clock whose moves we follow; only touched while it is still the current clock, since a
    // clock that was replaced may already be gone.
    Clock* clock_ = nullptr;
    std::uint64_t clockId_ = 0;
    int clockListener_ = 0;
    std::uint64_t clockGeneration_ = 0;
    QObject context_;
    struct WindowEntry {
        QPointer<QQuickWindow> window;
        std::function<void()> afterTicks;
    };
    std::vector<WindowEntry> windows_;
};

}  // namespace ui
