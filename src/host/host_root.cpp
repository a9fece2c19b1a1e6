/*
 * Chooses the window's root widget from a HostView. The three phases that are not running return a
 * framed blank or error screen. The running phase builds the application shell keyed by the view's
 * generation. The shell gets the server URL, the assets directory and the platform services from
 * the view.
 */
#include "host/host_root.h"

#include "host/host_screens.h"
#include "kivo/app/kivo_app.h"
#include "ui/foundation/key.h"

namespace host {

namespace {
// The Python program listens on loopback moments after it starts: retry often until it does.
constexpr int kReconnectIntervalMs = 100;
}  // namespace

ui::WidgetPtr hostRootWidget(const HostView& view) {
    switch (view.phase) {
        case HostView::Phase::preparing:
            return applicationFrame(ui::make<BlankScreen>());
        case HostView::Phase::startFailed:
            return applicationFrame(
                ui::make<ErrorScreen>({.title = QString::fromLatin1(HostView::kStartFailedTitle),
                                       .text = view.errorText,
                                       .copyToClipboard = view.copyToClipboard}));
        case HostView::Phase::runFailed:
            return applicationFrame(
                ui::make<ErrorScreen>({.title = QString::fromLatin1(HostView::kRunFailedTitle),
                                       .text = view.errorText,
                                       .copyToClipboard = view.copyToClipboard}));
        // Leaves the switch so the shell is built below.
        case HostView::Phase::running:
            break;
    }
    // A different generation gives a different key, so a new shell replaces the old one instead of
    // updating it. The hidden loading page and the short reconnect interval cover the time before
    // the program listens.
    return ui::make<kivo::KivoApp>({.key = ui::ValueKey(view.generation),
                                    .config = {.serverUrl = view.serverUrl,
                                               .assetsDir = view.assetsDir,
                                               .hideLoadingPage = true,
                                               .reconnectIntervalMs = kReconnectIntervalMs,
                                               .createControlFactories = {},
                                               .platformServices = view.platformServices}});
}

}  // namespace host
