#pragma once

#include "ui/material/color_scheme.h"
#include "ui/painting/alignment.h"

#include <QColor>
#include <QString>

#include <optional>

// The page's window attributes: what the server asks of the desktop window. Read once per page
// build; every value is absent when the attribute is missing or cannot be read.
namespace kivo {

class Control;

struct WindowAttributes {
    std::optional<QString> title;  // the window takes the empty text when absent
    std::optional<QColor> bgcolor;
    std::optional<double> width, height;        // >= 0
    std::optional<double> minWidth, minHeight;  // >= 0
    std::optional<double> maxWidth, maxHeight;  // >= 0
    std::optional<double> top, left;
    std::optional<QString> center;  // a token: every new text asks for centering once
    std::optional<QString> close;   // a token: every new text asks for closing once
    std::optional<bool> fullScreen, minimized, maximized;
    std::optional<ui::Alignment> alignment;
    std::optional<QString> badgeLabel;
    std::optional<QString> icon;  // an asset path or address, as written
    std::optional<bool> shadow;
    std::optional<double> opacity;  // 0..1
    std::optional<bool> minimizable, maximizable;
    std::optional<bool> alwaysOnTop, alwaysOnBottom;
    std::optional<bool> resizable, movable;
    std::optional<bool> preventClose;
    std::optional<bool> titleBarHidden;
    bool titleBarButtonsHidden = false;
    std::optional<bool> visible, focused;
    std::optional<bool> destroy;
    std::optional<bool> waitUntilReadyToShow;
    std::optional<bool> skipTaskBar;
    std::optional<bool> frameless;
    std::optional<double> progressBar;  // 0..1

    friend bool operator==(const WindowAttributes&, const WindowAttributes&) = default;
};

// Reads every window attribute of the page control. Flags are "true" or "false" in any letter
// case; numbers are decimal. A value that cannot be read (another flag text, a non-number, an
// infinite or NaN number, a negative size, a malformed colour or alignment) is left absent with a
// debug line naming the attribute; opacity and progress outside 0..1 are clamped into it. Colour
// role names resolve against `theme` when one is given.
WindowAttributes readWindowAttributes(const Control& page, const ui::material::ColorScheme* theme = nullptr);

}  // namespace kivo
