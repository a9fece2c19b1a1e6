#pragma once

#include "kivo/window/window_operations.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWindow>

// The window operations carried out on a QWindow (the application's QQuickWindow). What the
// platform cannot do is remembered and reported by the getters below, so that callers and tests
// see what was asked.
namespace kivo {

// The choices that together make a window's flags.
struct WindowDecorations {
    bool frameless = false;
    bool titleBarHidden = false;
    bool buttonsHidden = false;
    bool minimizable = true;
    bool maximizable = true;
    bool alwaysOnTop = false;
    bool alwaysOnBottom = false;
    bool skipTaskBar = false;
    bool shadow = true;

    friend bool operator==(const WindowDecorations&, const WindowDecorations&) = default;
};

// The window flags that express `decorations`. Without any title-bar or button choice the window
// keeps the window manager's standard decorations; otherwise it asks for exactly the parts wanted
// (Qt::CustomizeWindowHint). A window hidden from the taskbar is a tool window.
Qt::WindowFlags windowFlagsFor(const WindowDecorations& decorations);

class QtWindowOperations : public WindowOperations {
  public:
    explicit QtWindowOperations(QWindow* window);

    QWindow* window() const { return window_; }

    void setWindowTitle(const QString& title) override;
    void setWindowBackgroundColor(const QColor& color) override;
    void setWindowSize(std::optional<double> width, std::optional<double> height) override;
    void setWindowMinSize(std::optional<double> width, std::optional<double> height) override;
    void setWindowMaxSize(std::optional<double> width, std::optional<double> height) override;
    void setWindowPosition(std::optional<double> top, std::optional<double> left) override;
    void setWindowAlignment(const ui::Alignment& alignment) override;
    void setWindowOpacity(double opacity) override;
    void setWindowBadgeLabel(const QString& label) override;
    void setWindowIcon(const QString& path) override;
    void setWindowProgressBar(double progress) override;
    void setWindowShadow(bool shadow) override;
    void setWindowResizability(bool resizable) override;
    void setWindowMovability(bool movable) override;
    void setWindowMinimizability(bool minimizable) override;
    void setWindowMaximizability(bool maximizable) override;
    void setWindowPreventClose(bool preventClose) override;
    void setWindowSkipTaskBar(bool skip) override;
    void setWindowAlwaysOnTop(bool onTop) override;
    void setWindowAlwaysOnBottom(bool onBottom) override;
    void setWindowFullScreen(bool fullScreen) override;
    void setWindowTitleBarVisibility(bool hidden, bool buttonsHidden) override;
    void setWindowFrameless() override;
    void minimizeWindow() override;
    void restoreWindow() override;
    void maximizeWindow() override;
    void unmaximizeWindow() override;
    void showWindow() override;
    void hideWindow() override;
    void focusWindow() override;
    void blurWindow() override;
    void centerWindow() override;
    void closeWindow() override;
    void destroyWindow() override;
    void waitUntilReadyToShow() override;
    void windowToFront() override;
    WindowMediaData getWindowMediaData() override;

    // Values the desktop has no place for (see the .cpp) and choices kept across calls.
    const QString& badgeLabel() const { return badgeLabel_; }
    std::optional<double> progress() const { return progress_; }
    bool movable() const { return movable_; }
    bool resizable() const { return resizable_; }
    const WindowDecorations& decorations() const { return decorations_; }

  private:
    // The window, or KivoError when it is gone.
    QWindow& target() const;
    void applyDecorations(const WindowDecorations& decorations);
    // The size limits in force: the ones asked for, or the current size while not resizable.
    void applySizeLimits();

    QPointer<QWindow> window_;
    WindowDecorations decorations_;
    QSize minSize_;
    QSize maxSize_;
    bool resizable_ = true;
    bool movable_ = true;
    QString badgeLabel_;
    std::optional<double> progress_;
};

}  // namespace kivo
