#pragma once

#include "kivo/models/window_media_data.h"
#include "ui/painting/alignment.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// What the client can ask of its desktop window, one call per operation. Calls return at once
// (the window manager carries them out later where it works asynchronously); a failure is thrown
// as KivoError. Implementations print a debug line naming the operation and its arguments
// (logCall) and read the window's current state where an operation says "only when".
namespace kivo {

class WindowOperations {
  public:
    virtual ~WindowOperations();

    virtual void setWindowTitle(const QString& title) = 0;
    virtual void setWindowBackgroundColor(const QColor& color) = 0;
    // Absent values keep the current width or height.
    virtual void setWindowSize(std::optional<double> width, std::optional<double> height) = 0;
    // Absent values are 0.
    virtual void setWindowMinSize(std::optional<double> width, std::optional<double> height) = 0;
    // Absent values are no limit.
    virtual void setWindowMaxSize(std::optional<double> width, std::optional<double> height) = 0;
    // x = left, y = top; absent values keep the current coordinate.
    virtual void setWindowPosition(std::optional<double> top, std::optional<double> left) = 0;
    // Places the window at that alignment of its screen's available area.
    virtual void setWindowAlignment(const ui::Alignment& alignment) = 0;
    virtual void setWindowOpacity(double opacity) = 0;
    virtual void setWindowBadgeLabel(const QString& label) = 0;
    // A local file path; other sources are ignored.
    virtual void setWindowIcon(const QString& path) = 0;
    virtual void setWindowProgressBar(double progress) = 0;
    virtual void setWindowShadow(bool shadow) = 0;
    virtual void setWindowResizability(bool resizable) = 0;
    virtual void setWindowMovability(bool movable) = 0;
    virtual void setWindowMinimizability(bool minimizable) = 0;
    virtual void setWindowMaximizability(bool maximizable) = 0;
    // While on, the window's close request is refused and reported as the window event "close".
    virtual void setWindowPreventClose(bool preventClose) = 0;
    virtual void setWindowSkipTaskBar(bool skip) = 0;
    virtual void setWindowAlwaysOnTop(bool onTop) = 0;  // only when it differs
    virtual void setWindowAlwaysOnBottom(bool onBottom) = 0;
    virtual void setWindowFullScreen(bool fullScreen) = 0;  // only when it differs
    virtual void setWindowTitleBarVisibility(bool hidden, bool buttonsHidden) = 0;
    virtual void setWindowFrameless() = 0;  // there is no way back
    virtual void minimizeWindow() = 0;      // unless minimized
    virtual void restoreWindow() = 0;       // only when minimized
    virtual void maximizeWindow() = 0;      // unless maximized
    virtual void unmaximizeWindow() = 0;    // only when maximized
    virtual void showWindow() = 0;          // unless visible
    virtual void hideWindow() = 0;          // only when visible
    virtual void focusWindow() = 0;         // only when neither focused nor minimized
    virtual void blurWindow() = 0;          // only when focused
    virtual void centerWindow() = 0;
    virtual void closeWindow() = 0;  // subject to prevent-close
    virtual void destroyWindow() = 0;
    virtual void waitUntilReadyToShow() = 0;
    virtual void windowToFront() = 0;
    virtual WindowMediaData getWindowMediaData() = 0;

    // The debug line of an operation: "setWindowSize(800, null)".
    static QString callText(const QString& name, const QStringList& args = {});
    static void logCall(const QString& name, const QStringList& args = {});
    // How arguments are written in those lines: numbers shortest, absent as "null", texts quoted.
    static QString arg(std::optional<double> value);
    static QString arg(bool value);
    static QString arg(const QString& value);
    static QString arg(const QColor& value);
    static QString arg(const ui::Alignment& value);
};

}  // namespace kivo
