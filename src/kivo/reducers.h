#pragma once

#include "kivo/actions.h"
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

// Control-tree operations on a working copy of the control map. Each throws
// KivoError when the tree does not allow the change; the map may then be half
// changed and must be thrown away.

// Every descendant of `id`, depth first, parents before their children; empty when
// `id` is unknown.
QStringList getAllDescendantIds(const ControlMap& controls, const QString& id);
// Adds or replaces controls (parents first). A re-sent control keeps its current
// children; a new top-level control is linked into its parent's children at its
// "at" attribute, or appended.
void addControls(ControlMap& controls, const QList<Control>& newControls);
// Removes controls with their descendants and unlinks them from their parents. The
// removed controls (not their descendants) are appended to `removed`, whose remove
// callbacks the caller runs once the action has succeeded.
void removeControls(ControlMap& controls, const QStringList& ids, QList<Control>& removed);
// Removes the descendants of each control and empties its child list.
void cleanControls(ControlMap& controls, const QStringList& ids);
// Sets attributes; an empty text removes one. Records for unknown controls are skipped.
void changeProps(ControlMap& controls, const QList<PropertyChange>& props);
// Appends each text to the attribute's current text (a missing attribute counts as
// empty). Records for unknown controls are skipped.
void appendProps(ControlMap& controls, const QList<PropertyChange>& props);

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
