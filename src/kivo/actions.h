/*
 * Defines the actions as one plain struct each and joins them into the `Action` variant that
 * `appReducer` takes. Most actions carry one protocol payload and nothing else. Actions the
 * reducer answers carry a `KivoServer` pointer as well. The variant's alternative order is
 * mirrored by the name table in `actions.cpp`, so both must change together.
 */
#pragma once

#include "kivo/models/app_state.h"
#include "kivo/models/page_media_data.h"
#include "kivo/models/window_media_data.h"
#include "kivo/protocol/app_payloads.h"
#include "kivo/protocol/control_payloads.h"
#include "kivo/protocol/invoke_method_payload.h"
#include "kivo/protocol/page_controls_batch_payload.h"
#include "kivo/protocol/register_web_client_response.h"
#include "kivo/protocol/update_control_props.h"

#include <QSizeF>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

namespace kivo {

// Only a pointer is held, so a forward declaration is enough.
class KivoServer;

// Every change to the application state is one of these actions, applied by
// appReducer. `server` is the session client the reducer talks back to; it may be
// null (then the reducer changes the state and sends nothing).

struct PageLoadAction {
    // The address to load; the application shell and the CLI both fill it from a configured server
    // text.
    std::optional<QUrl> pageUri;
    QString assetsDir;
};

struct PageReconnectingAction {
    // The delay until the next reconnect attempt, in milliseconds.
    int reconnectDelayMs = 0;
};

struct RegisterWebClientAction {
    RegisterWebClientResponse payload;
    // Needed because the reducer may send replies after the registration response is applied.
    KivoServer* server = nullptr;
};

struct UpdateControlPropsAction {
    UpdateControlPropsPayload payload;
};

struct AppendControlPropsAction {
    AppendControlPropsPayload payload;
};

struct AddPageControlsAction {
    AddPageControlsPayload payload;
};

struct ReplacePageControlsAction {
    ReplacePageControlsPayload payload;
};

struct PageControlsBatchAction {
    PageControlsBatchPayload payload;
};

struct CleanControlAction {
    CleanControlPayload payload;
};

struct RemoveControlAction {
    RemoveControlPayload payload;
};

struct SessionCrashedAction {
    SessionCrashedPayload payload;
};

struct InvokeMethodAction {
    InvokeMethodPayload payload;
    // The session that receives the method's result, when there is one.
    KivoServer* server = nullptr;
};

struct AppBecomeActiveAction {
    KivoServer* server = nullptr;
};

// Carries no data and no server, so the reducer can only change the state for it.
struct AppBecomeInactiveAction {};

struct SetPageRouteAction {
    // The new route text; the CLI sends "/" first unless told otherwise.
    QString route;
    KivoServer* server = nullptr;
};

struct PageSizeChangeAction {
    // The page size in logical units; the CLI takes it from its options or from a "size" command.
    QSizeF size;
    // Absent when no window data is known, as with the CLI.
    std::optional<WindowMediaData> window;
    KivoServer* server = nullptr;
};

struct PageBrightnessChangeAction {
    // Defaults to light until the platform reports otherwise.
    ui::material::Brightness brightness = ui::material::Brightness::light;
    KivoServer* server = nullptr;
};

struct PageMediaChangeAction {
    PageMediaData media;
    KivoServer* server = nullptr;
};

struct WindowEventAction {
    // The window event's name, sent with the window data that goes with it.
    QString eventName;
    WindowMediaData window;
    KivoServer* server = nullptr;
};

using Action =
    std::variant<PageLoadAction, PageReconnectingAction, RegisterWebClientAction, UpdateControlPropsAction,
                 AppendControlPropsAction, AddPageControlsAction, ReplacePageControlsAction,
                 PageControlsBatchAction, CleanControlAction, RemoveControlAction, SessionCrashedAction,
                 InvokeMethodAction, AppBecomeActiveAction, AppBecomeInactiveAction, SetPageRouteAction,
                 PageSizeChangeAction, PageBrightnessChangeAction, PageMediaChangeAction, WindowEventAction>;

// The action's type name, for debug lines ("UpdateControlPropsAction").
QString actionName(const Action& action);

}  // namespace kivo
