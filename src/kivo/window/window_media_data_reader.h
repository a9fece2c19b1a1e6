#pragma once

#include "kivo/models/window_media_data.h"

#include <QString>

class QWindow;

// Reading a window's state for the server, and writing it in debug lines.
namespace kivo {

// The window's maximized, minimized, focused and full-screen states, its size and the position of
// its outer frame (left = x, top = y), all in logical pixels. Every value is absent without a
// window.
WindowMediaData getWindowMediaData(const QWindow* window);

// "WindowMediaData(maximized: false, minimized: false, fullScreen: false, focused: true,
// width: 800, height: 600, top: 10, left: 20)" with "null" for absent values.
QString windowMediaDataText(const WindowMediaData& data);

}  // namespace kivo
