/*
 * Reads the two hide-on-start variables and applies them to the window before it is first shown.
 */
#include "host/desktop_setup.h"

#include "ui/foundation/debug.h"

#include <QWindow>

namespace host {

HideOnStart HideOnStart::fromEnvironment() {
    auto read = [](const char* name) -> std::optional<QString> {
        // Unset and set-to-empty differ here, so even an empty value counts as set.
        if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
        return qEnvironmentVariable(name);
    };
    return {read("KIVO_HIDE_WINDOW_ON_START"), read("KIVO_HIDE_APP_ON_START")};
}

void setupDesktop(QWindow& window, const HideOnStart& hide) {
    ui::debugPrint(QStringLiteral("hideWindowOnStart: ") + hide.hideWindow.value_or(QStringLiteral("null")));
    ui::debugPrint(QStringLiteral("hideAppOnStart: ") + hide.hideApp.value_or(QStringLiteral("null")));
    // With only KIVO_HIDE_WINDOW_ON_START set, neither branch runs and the window is never shown.
    if (!hide.hideWindow && !hide.hideApp) {
        window.show();
        window.requestActivate();
    } else if (hide.hideApp) {
        window.setFlag(Qt::Tool, true);  // a tool window has no taskbar entry; it stays hidden
    }
}

}  // namespace host
