// The root of the host's window by start-up state: blank while preparing, "Error starting app"
// when preparation failed, the application shell while Python runs, "Error running app" when it
// failed.
#pragma once

#include "ui/foundation/widget.h"

#include <QString>
#include <functional>
#include <memory>

namespace kivo {
class PlatformServices;
}

namespace host {

struct HostView {
    enum class Phase { preparing, startFailed, running, runFailed };
    Phase phase = Phase::preparing;
    QString errorText;   // startFailed, runFailed
    QString serverUrl;   // running
    QString assetsDir;   // running
    int generation = 0;  // a new application shell (fresh store) when it changes
    std::shared_ptr<kivo::PlatformServices> platformServices;
    std::function<void(const QString&)> copyToClipboard;  // ErrorScreen's Copy; the clipboard when empty

    static constexpr const char* kStartFailedTitle = "Error starting app";
    static constexpr const char* kRunFailedTitle = "Error running app";
};

// The widget the window shows for `view`.
ui::WidgetPtr hostRootWidget(const HostView& view);

}  // namespace host
