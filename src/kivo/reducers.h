#pragma once

#include "kivo/actions.h"
#include "kivo/control_tree.h"
#include "kivo/kivo_control_backend.h"
#include "kivo/models/app_state.h"
#include "kivo/protocol/property_change.h"

#include <QList>
#include <QStringList>

namespace kivo {

class KivoServer;

// The new state for `action`. The reducer works on a copy of the control map and
// returns the new state only when the whole action succeeded: a missing identifier,
// a missing parent or a bad "at" position throws KivoError and the caller keeps the
// state it had. Remove callbacks of removed controls run only after success. An
// action carrying a server also sends the page's events and answers method calls.
AppState appReducer(const AppState& state, const Action& action);

// "windowwidth", "windowheight", "windowtop", "windowleft", "windowminimized",
// "windowmaximized", "windowfocused", "windowfullscreen", in this order; the empty
// text for an unknown value.
PropList windowMediaEventProps(const WindowMediaData& window);

// The page name of a server address: the first two segments of its path; empty for
// "tcp://localhost:<port>".
QString pageNameFromUri(const std::optional<QUrl>& uri);

// Updates "route" of the page on the server, then sends the "route_change" event.
void sendRouteChangeEvent(KivoServer* server, const QString& route);

}  // namespace kivo
