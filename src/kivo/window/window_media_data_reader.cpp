/*
 * Turns a window's current states, size and frame position into a WindowMediaData, and writes such
 * data as one line of text in which absent values show as "null".
 */
#include "kivo/window/window_media_data_reader.h"

#include <QWindow>

namespace kivo {
namespace {

// Absent values print as "null", so data read without a window prints every field as null.
QString text(const std::optional<bool>& v) {
    return v ? (*v ? QStringLiteral("true") : QStringLiteral("false")) : QStringLiteral("null");
}

// QString::number's default format prints 800.0 as "800", with no trailing ".0".
QString text(const std::optional<double>& v) {
    return v ? QString::number(*v) : QStringLiteral("null");
}

}  // namespace

WindowMediaData getWindowMediaData(const QWindow* window) {
    WindowMediaData data;
    // With no window, every field stays absent.
    if (!window) return data;
    const Qt::WindowStates states = window->windowStates();
    data.isMaximized = states.testFlag(Qt::WindowMaximized);
    data.isMinimized = states.testFlag(Qt::WindowMinimized);
    // Focus comes from isActive, not from the window-state flags read above.
    data.isFocused = window->isActive();
    data.isFullScreen = states.testFlag(Qt::WindowFullScreen);
    const QSize size = window->size();
    data.width = size.width();
    data.height = size.height();
    // The frame position includes the window decoration, while size above is the client area only.
    const QPoint position = window->framePosition();
    data.left = position.x();
    data.top = position.y();
    return data;
}

QString windowMediaDataText(const WindowMediaData& d) {
    return QStringLiteral(
               "WindowMediaData(maximized: %1, minimized: %2, fullScreen: %3, focused: %4, width: %5, "
               "height: %6, top: %7, left: %8)")
        .arg(text(d.isMaximized), text(d.isMinimized), text(d.isFullScreen), text(d.isFocused), text(d.width),
             text(d.height), text(d.top), text(d.left));
}

}  // namespace kivo
