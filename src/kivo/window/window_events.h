#pragma once

#include "ui/foundation/timer.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <functional>
#include <utility>
#include <vector>

// The window manager's events of one window, by the names the server knows: "focus", "blur",
// "maximize", "unmaximize", "minimize", "restore", "enter-full-screen", "leave-full-screen",
// "resized", "moved" and "close" (only while prevent-close is on). The window's own resize and
// move events arrive continuously while the user drags; they are reported once, as "resized" or
// "moved", when none came for kSettleMs on the toolkit's clock. The desktop reports no docking,
// so "docked" and "undocked" only come through report().
namespace kivo {

class WindowEvents : public QObject {
    Q_OBJECT
  public:
    static constexpr double kSettleMs = 200.0;

    // The watcher of `window`: made on first use, it lives as long as the window.
    static WindowEvents* of(QWindow* window);

    QWindow* window() const { return window_; }

    // While on, a close request (the title bar's button, QWindow::close) leaves the window open
    // and reports "close" instead.
    void setPreventClose(bool prevent) { preventClose_ = prevent; }
    bool preventClose() const { return preventClose_; }
    // Closes the window even while prevent-close is on, and releases its native window.
    void forceClose();

    using Listener = std::function<void(const QString& eventName)>;
    // Returns a token for removeListener.
    int addListener(Listener listener);
    void removeListener(int token);
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Tells every listener about `eventName` as if the window manager had sent it; how events
    // are injected where no window manager runs (tests, platforms without such a signal).
    void report(const QString& eventName);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit WindowEvents(QWindow* window);
    void statesChanged();
    void settle(ui::Timer& timer, const QString& eventName);

    QPointer<QWindow> window_;
    Qt::WindowStates states_;
    bool preventClose_ = false;
    bool forceClosing_ = false;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
    ui::Timer resizeSettle_;
    ui::Timer moveSettle_;
};

}  // namespace kivo
