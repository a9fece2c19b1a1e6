#include "kivo/window/qt_window_operations.h"

#include "kivo/errors.h"
#include "kivo/window/window_events.h"
#include "kivo/window/window_media_data_reader.h"
#include "ui/foundation/debug.h"

#include <QFileInfo>
#include <QIcon>
#include <QQuickWindow>
#include <QScreen>
#include <QUrl>

#include <cmath>

namespace kivo {
namespace {

// The largest window size Qt accepts, which it treats as "no limit".
constexpr int kNoSizeLimit = (1 << 24) - 1;

int pixels(double v) {
    return static_cast<int>(std::lround(v));
}

int limit(std::optional<double> v, int absent) {
    return v ? std::min(pixels(*v), kNoSizeLimit) : absent;
}

}  // namespace

Qt::WindowFlags windowFlagsFor(const WindowDecorations& d) {
    // A tool window is the one kind of top-level window that X11 window managers keep off the
    // taskbar; elsewhere it is the closest Qt offers.
    Qt::WindowFlags f = d.skipTaskBar ? Qt::Tool : Qt::Window;
    if (d.frameless) f |= Qt::FramelessWindowHint;
    if (d.titleBarHidden || d.buttonsHidden || !d.minimizable || !d.maximizable) {
        f |= Qt::CustomizeWindowHint;
        if (!d.titleBarHidden) f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (!d.buttonsHidden) {
            f |= Qt::WindowCloseButtonHint;
            if (d.minimizable) f |= Qt::WindowMinimizeButtonHint;
            if (d.maximizable) f |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (d.alwaysOnTop) f |= Qt::WindowStaysOnTopHint;
    if (d.alwaysOnBottom) f |= Qt::WindowStaysOnBottomHint;
    // Honoured on Windows and macOS; on X11 the compositor draws shadows and ignores the hint.
    if (!d.shadow) f |= Qt::NoDropShadowWindowHint;
    return f;
}

QtWindowOperations::QtWindowOperations(QWindow* window)
    : window_(window), minSize_(0, 0), maxSize_(kNoSizeLimit, kNoSizeLimit) {
    if (!window) return;
    const Qt::WindowFlags f = window->flags();
    decorations_.frameless = f.testFlag(Qt::FramelessWindowHint);
    decorations_.alwaysOnTop = f.testFlag(Qt::WindowStaysOnTopHint);
    decorations_.alwaysOnBottom = f.testFlag(Qt::WindowStaysOnBottomHint);
    decorations_.skipTaskBar = (f & Qt::WindowType_Mask) == Qt::Tool;
    decorations_.shadow = !f.testFlag(Qt::NoDropShadowWindowHint);
    minSize_ = window->minimumSize();
    maxSize_ = window->maximumSize();
}

QWindow& QtWindowOperations::target() const {
    if (!window_) throw KivoError(QStringLiteral("the window is gone"));
    return *window_;
}

void QtWindowOperations::applyDecorations(const WindowDecorations& decorations) {
    QWindow& w = target();
    decorations_ = decorations;
    // Qt passes new flags to a shown window at once; some X11 window managers only read the
    // decoration hints when a window is mapped, so there a change may show after hide and show.
    const Qt::WindowFlags flags = windowFlagsFor(decorations_);
    if (w.flags() != flags) w.setFlags(flags);
}

void QtWindowOperations::applySizeLimits() {
    QWindow& w = target();
    if (resizable_) {
        w.setMinimumSize(minSize_);
        w.setMaximumSize(maxSize_);
    } else {
        w.setMinimumSize(w.size());
        w.setMaximumSize(w.size());
    }
}

void QtWindowOperations::setWindowTitle(const QString& title) {
    logCall(QStringLiteral("setWindowTitle"), {arg(title)});
    target().setTitle(title);
}

void QtWindowOperations::setWindowBackgroundColor(const QColor& color) {
    logCall(QStringLiteral("setWindowBackgroundColor"), {arg(color)});
    // Only a Quick window paints a background of its own.
    if (auto* quick = qobject_cast<QQuickWindow*>(&target())) quick->setColor(color);
}

void QtWindowOperations::setWindowSize(std::optional<double> width, std::optional<double> height) {
    logCall(QStringLiteral("setWindowSize"), {arg(width), arg(height)});
    QWindow& w = target();
    const QSize current = w.size();
    const QSize size(width ? pixels(*width) : current.width(), height ? pixels(*height) : current.height());
    // Qt has no animated resize; the window takes the new size at once. A window the user may not
    // resize still follows the program: its fixed size moves along.
    if (!resizable_) {
        w.setMinimumSize(size);
        w.setMaximumSize(size);
    }
    w.resize(size);
}

void QtWindowOperations::setWindowMinSize(std::optional<double> width, std::optional<double> height) {
    logCall(QStringLiteral("setWindowMinSize"), {arg(width), arg(height)});
    minSize_ = QSize(limit(width, 0), limit(height, 0));
    applySizeLimits();
}

void QtWindowOperations::setWindowMaxSize(std::optional<double> width, std::optional<double> height) {
    logCall(QStringLiteral("setWindowMaxSize"), {arg(width), arg(height)});
    maxSize_ = QSize(limit(width, kNoSizeLimit), limit(height, kNoSizeLimit));
    applySizeLimits();
}

void QtWindowOperations::setWindowPosition(std::optional<double> top, std::optional<double> left) {
    logCall(QStringLiteral("setWindowPosition"), {arg(top), arg(left)});
    QWindow& w = target();
    const QPoint current = w.framePosition();
    // Moved at once: Qt has no animated move.
    w.setFramePosition(QPoint(left ? pixels(*left) : current.x(), top ? pixels(*top) : current.y()));
}

void QtWindowOperations::setWindowAlignment(const ui::Alignment& alignment) {
    logCall(QStringLiteral("setWindowAlignment"), {arg(alignment)});
    QWindow& w = target();
    QScreen* screen = w.screen();
    if (!screen) return;
    const QRectF place =
        alignment.inscribe(QSizeF(w.frameGeometry().size()), QRectF(screen->availableGeometry()));
    w.setFramePosition(QPoint(pixels(place.left()), pixels(place.top())));
}

void QtWindowOperations::setWindowOpacity(double opacity) {
    logCall(QStringLiteral("setWindowOpacity"), {arg(std::optional<double>(opacity))});
    target().setOpacity(opacity);
}

void QtWindowOperations::setWindowBadgeLabel(const QString& label) {
    logCall(QStringLiteral("setWindowBadgeLabel"), {arg(label)});
    target();
    // Qt has no taskbar badge, and X11 taskbars define none: the label is only remembered.
    badgeLabel_ = label;
}

void QtWindowOperations::setWindowIcon(const QString& path) {
    logCall(QStringLiteral("setWindowIcon"), {arg(path)});
    QWindow& w = target();
    const QUrl url(path);
    if (url.scheme() == u"http" || url.scheme() == u"https") {
        ui::debugPrint(QStringLiteral("Window icon not set: only local files are used: ") + path);
        return;
    }
    if (!QFileInfo::exists(path)) {
        ui::debugPrint(QStringLiteral("Window icon not set: no such file: ") + path);
        return;
    }
    w.setIcon(QIcon(path));
}

void QtWindowOperations::setWindowProgressBar(double progress) {
    logCall(QStringLiteral("setWindowProgressBar"), {arg(std::optional<double>(progress))});
    target();
    // Qt has no taskbar progress, and X11 taskbars define none: the value is only remembered.
    progress_ = progress;
}

void QtWindowOperations::setWindowShadow(bool shadow) {
    logCall(QStringLiteral("setWindowShadow"), {arg(shadow)});
    WindowDecorations d = decorations_;
    d.shadow = shadow;
    applyDecorations(d);
}

void QtWindowOperations::setWindowResizability(bool resizable) {
    logCall(QStringLiteral("setWindowResizability"), {arg(resizable)});
    target();
    // A window that may not be resized is given its current size as both limits.
    resizable_ = resizable;
    applySizeLimits();
}

void QtWindowOperations::setWindowMovability(bool movable) {
    logCall(QStringLiteral("setWindowMovability"), {arg(movable)});
    target();
    // Qt cannot keep the window manager from moving a window (on X11 that would take the Motif
    // hints, which Qt writes itself from the flags): the choice is only remembered.
    movable_ = movable;
}

void QtWindowOperations::setWindowMinimizability(bool minimizable) {
    logCall(QStringLiteral("setWindowMinimizability"), {arg(minimizable)});
    WindowDecorations d = decorations_;
    d.minimizable = minimizable;
    applyDecorations(d);
}

void QtWindowOperations::setWindowMaximizability(bool maximizable) {
    logCall(QStringLiteral("setWindowMaximizability"), {arg(maximizable)});
    WindowDecorations d = decorations_;
    d.maximizable = maximizable;
    applyDecorations(d);
}

void QtWindowOperations::setWindowPreventClose(bool preventClose) {
    logCall(QStringLiteral("setWindowPreventClose"), {arg(preventClose)});
    WindowEvents::of(&target())->setPreventClose(preventClose);
}

void QtWindowOperations::setWindowSkipTaskBar(bool skip) {
    logCall(QStringLiteral("setWindowSkipTaskBar"), {arg(skip)});
    WindowDecorations d = decorations_;
    d.skipTaskBar = skip;
    applyDecorations(d);
}

void QtWindowOperations::setWindowAlwaysOnTop(bool onTop) {
    logCall(QStringLiteral("setWindowAlwaysOnTop"), {arg(onTop)});
    if (target().flags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    WindowDecorations d = decorations_;
    d.alwaysOnTop = onTop;
    applyDecorations(d);
}

void QtWindowOperations::setWindowAlwaysOnBottom(bool onBottom) {
    logCall(QStringLiteral("setWindowAlwaysOnBottom"), {arg(onBottom)});
    WindowDecorations d = decorations_;
    d.alwaysOnBottom = onBottom;
    applyDecorations(d);
}

void QtWindowOperations::setWindowFullScreen(bool fullScreen) {
    logCall(QStringLiteral("setWindowFullScreen"), {arg(fullScreen)});
    QWindow& w = target();
    const Qt::WindowStates states = w.windowStates();
    if (states.testFlag(Qt::WindowFullScreen) == fullScreen) return;
    // Leaving full screen keeps the other states, so a maximized window returns maximized.
    w.setWindowStates(states ^ Qt::WindowFullScreen);
}

void QtWindowOperations::setWindowTitleBarVisibility(bool hidden, bool buttonsHidden) {
    logCall(QStringLiteral("setWindowTitleBarVisibility"), {arg(hidden), arg(buttonsHidden)});
    // X11 has no title bar without a frame, and its buttons sit in the title bar: a hidden title
    // bar asks the window manager for the border alone, and its buttons follow `buttonsHidden`
    // only where the window manager draws them elsewhere.
    WindowDecorations d = decorations_;
    d.titleBarHidden = hidden;
    d.buttonsHidden = buttonsHidden;
    applyDecorations(d);
}

void QtWindowOperations::setWindowFrameless() {
    logCall(QStringLiteral("setWindowFrameless"));
    WindowDecorations d = decorations_;
    d.frameless = true;
    applyDecorations(d);
}

void QtWindowOperations::minimizeWindow() {
    logCall(QStringLiteral("minimizeWindow"));
    QWindow& w = target();
    if (!w.windowStates().testFlag(Qt::WindowMinimized))
        w.setWindowStates(w.windowStates() | Qt::WindowMinimized);
}

void QtWindowOperations::restoreWindow() {
    logCall(QStringLiteral("restoreWindow"));
    QWindow& w = target();
    if (w.windowStates().testFlag(Qt::WindowMinimized))
        w.setWindowStates(w.windowStates() & ~Qt::WindowStates(Qt::WindowMinimized));
}

void QtWindowOperations::maximizeWindow() {
    logCall(QStringLiteral("maximizeWindow"));
    QWindow& w = target();
    const Qt::WindowStates states = w.windowStates();
    if (states.testFlag(Qt::WindowMaximized)) return;
    w.setWindowStates((states & ~Qt::WindowStates(Qt::WindowMinimized)) | Qt::WindowMaximized);
}

void QtWindowOperations::unmaximizeWindow() {
    logCall(QStringLiteral("unmaximizeWindow"));
    QWindow& w = target();
    if (w.windowStates().testFlag(Qt::WindowMaximized))
        w.setWindowStates(w.windowStates() & ~Qt::WindowStates(Qt::WindowMaximized));
}

void QtWindowOperations::showWindow() {
    logCall(QStringLiteral("showWindow"));
    QWindow& w = target();
    // setVisible keeps the window's states; QWindow::show would replace them with the default.
    if (!w.isVisible()) w.setVisible(true);
}

void QtWindowOperations::hideWindow() {
    logCall(QStringLiteral("hideWindow"));
    QWindow& w = target();
    if (w.isVisible()) w.setVisible(false);
}

void QtWindowOperations::focusWindow() {
    logCall(QStringLiteral("focusWindow"));
    QWindow& w = target();
    if (!w.isActive() && !w.windowStates().testFlag(Qt::WindowMinimized)) w.requestActivate();
}

void QtWindowOperations::blurWindow() {
    logCall(QStringLiteral("blurWindow"));
    QWindow& w = target();
    // Qt cannot hand the focus away; lowering the window below the others makes X11 window
    // managers pass it to the window now on top.
    if (w.isActive()) w.lower();
}

void QtWindowOperations::centerWindow() {
    logCall(QStringLiteral("centerWindow"));
    setWindowAlignment(ui::Alignment::center);
}

void QtWindowOperations::closeWindow() {
    logCall(QStringLiteral("closeWindow"));
    // Goes through the close event, where prevent-close may refuse it.
    target().close();
}

void QtWindowOperations::destroyWindow() {
    logCall(QStringLiteral("destroyWindow"));
    // Asked again at every build while the attribute stays on: a window already gone is fine.
    if (window_) WindowEvents::of(window_)->forceClose();
}

void QtWindowOperations::waitUntilReadyToShow() {
    logCall(QStringLiteral("waitUntilReadyToShow"));
    target();
    // Qt creates the native window synchronously: once it exists there is nothing to wait for.
}

void QtWindowOperations::windowToFront() {
    logCall(QStringLiteral("windowToFront"));
    QWindow& w = target();
    if (w.windowStates().testFlag(Qt::WindowMinimized))
        w.setWindowStates(w.windowStates() & ~Qt::WindowStates(Qt::WindowMinimized));
    if (!w.isVisible()) w.setVisible(true);
    w.raise();
    w.requestActivate();
}

WindowMediaData QtWindowOperations::getWindowMediaData() {
    logCall(QStringLiteral("getWindowMediaData"));
    return kivo::getWindowMediaData(window_);
}

}  // namespace kivo
