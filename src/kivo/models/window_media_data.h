#pragma once

#include <optional>

namespace kivo {

// The desktop window's state as last read from the window manager.
struct WindowMediaData {
    std::optional<bool> isMaximized;
    std::optional<bool> isMinimized;
    std::optional<bool> isFullScreen;
    std::optional<bool> isFocused;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> top;   // vertical position of the window
    std::optional<double> left;  // horizontal position of the window

    friend bool operator==(const WindowMediaData&, const WindowMediaData&) = default;
};

}  // namespace kivo
