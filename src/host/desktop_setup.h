// Prepares the window at start: shown and focused, or kept hidden (and off the taskbar) when the
// environment asks for it.
#pragma once

#include <QString>
#include <optional>

class QWindow;

namespace host {

// The two start-up variables; only their presence counts, whatever the value.
struct HideOnStart {
    std::optional<QString> hideWindow;  // KIVO_HIDE_WINDOW_ON_START
    std::optional<QString> hideApp;     // KIVO_HIDE_APP_ON_START

    static HideOnStart fromEnvironment();
};

// Prints "hideWindowOnStart: " and "hideAppOnStart: " with each value ("null" when absent); with
// neither variable shows and focuses `window`, with KIVO_HIDE_APP_ON_START keeps it off the
// taskbar, and otherwise leaves it hidden.
void setupDesktop(QWindow& window, const HideOnStart& hide);

}  // namespace host
