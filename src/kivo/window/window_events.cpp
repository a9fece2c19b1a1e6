/*
 * Watches one QWindow through an event filter and two of its signals, and turns what it sees into
 * named events for the registered listeners. WindowEvents::of makes at most one watcher per
 * window, as the window's direct child, so the watcher is deleted with the window. State changes
 * from the windowStateChanged signal and from WindowStateChange events both go through
 * statesChanged, which compares them against the states seen last. Resize and move events restart
 * a settle timer, so only the end of a burst is reported. Close events are swallowed while
 * prevent-close is on, unless forceClose is the one closing the window.
 */
#include "kivo/window/window_events.h"

#include <QCloseEvent>
#include <QEvent>

#include <algorithm>

namespace kivo {

WindowEvents* WindowEvents::of(QWindow* window) {
    if (!window) return nullptr;
    // Only direct children are searched, so a watcher that belongs to a child window is never
    // taken for this window's.
    if (auto* existing = window->findChild<WindowEvents*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new WindowEvents(window);
}

WindowEvents::WindowEvents(QWindow* window)
    : QObject(window), window_(window), states_(window->windowStates()) {
    window->installEventFilter(this);
    connect(window, &QWindow::activeChanged, this, [this] {
        if (window_) report(window_->isActive() ? QStringLiteral("focus") : QStringLiteral("blur"));
    });
    // Setting the states from the program announces them by signal, the window manager by event;
    // comparing with the states seen last reports each change once whichever comes first.
    connect(window, &QWindow::windowStateChanged, this, [this] { statesChanged(); });
}

void WindowEvents::forceClose() {
    if (!window_) return;
    // The flag is raised only for the duration of close(), so the filter lets through the Close
    // event sent during this call and no other.
    forceClosing_ = true;
    window_->close();
    forceClosing_ = false;
    // A window whose close another filter refused, or that never had a native window, goes too.
    if (window_ && window_->handle()) window_->destroy();
}

int WindowEvents::addListener(Listener listener) {
    // Tokens start at 1 and only grow, so a stale token never matches a newer listener and
    // removing it removes nothing.
    const int token = nextToken_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void WindowEvents::removeListener(int token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void WindowEvents::report(const QString& eventName) {
    // A listener may remove itself (or others) while hearing the event.
    const auto listeners = listeners_;
    for (const auto& [token, listener] : listeners) {
        const bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                                [t = token](const auto& entry) { return entry.first == t; });
        if (stillListening) listener(eventName);
    }
}

void WindowEvents::statesChanged() {
    if (!window_) return;
    const Qt::WindowStates now = window_->windowStates();
    const Qt::WindowStates before = std::exchange(states_, now);
    auto left = [&](Qt::WindowState s) { return before.testFlag(s) && !now.testFlag(s); };
    auto entered = [&](Qt::WindowState s) { return !before.testFlag(s) && now.testFlag(s); };
    // States that were left are reported before states that were entered: going from maximized to
    // full screen gives "unmaximize" and then "enter-full-screen".
    if (left(Qt::WindowMinimized)) report(QStringLiteral("restore"));
    if (left(Qt::WindowFullScreen)) report(QStringLiteral("leave-full-screen"));
    if (left(Qt::WindowMaximized)) report(QStringLiteral("unmaximize"));
    if (entered(Qt::WindowMaximized)) report(QStringLiteral("maximize"));
    if (entered(Qt::WindowFullScreen)) report(QStringLiteral("enter-full-screen"));
    if (entered(Qt::WindowMinimized)) report(QStringLiteral("minimize"));
}

void WindowEvents::settle(ui::Timer& timer, const QString& eventName) {
    // The event name is captured by value. Starting the same timer again on each event is what
    // holds the report back until kSettleMs pass with no new event.
    timer.start(kSettleMs, [this, eventName] { report(eventName); });
}

bool WindowEvents::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) return false;
    switch (event->type()) {
        case QEvent::WindowStateChange:
            statesChanged();
            break;
        case QEvent::Resize:
            // Only visible windows report, so sizing or placing the window before it is shown
            // produces no "resized" or "moved".
            if (window_->isVisible()) settle(resizeSettle_, QStringLiteral("resized"));
            break;
        case QEvent::Move:
            if (window_->isVisible()) settle(moveSettle_, QStringLiteral("moved"));
            break;
        case QEvent::Close:
            // Ignoring the event and filtering it out keeps the window open. Listeners hear
            // "close" and can call forceClose.
            if (preventClose_ && !forceClosing_) {
                event->ignore();
                report(QStringLiteral("close"));
                return true;
            }
            break;
        default:
            break;
    }
    // Every event, including the handled state, resize and move events, still reaches the window.
    return false;
}

}  // namespace kivo
