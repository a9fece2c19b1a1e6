#pragma once

#include "kivo/models/app_state.h"
#include "kivo/protocol/property_change.h"

#include <QList>
#include <QStringList>

namespace kivo {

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

}  // namespace kivo
