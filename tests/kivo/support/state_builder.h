#pragma once

#include "kivo/models/app_state.h"
#include "kivo/protocol/property_change.h"

#include <QJsonObject>
#include <QStringList>

namespace kivo::test {

// A control with attributes given as name/text pairs.
Control makeControl(const QString& id, const QString& parent, const QString& type,
                    const QStringList& children = {}, const QList<std::pair<QString, QString>>& attrs = {});

// A registered state (not loading, session "s1") holding the given controls; a
// "page" control is added when the list has none.
AppState stateWith(const QList<Control>& controls);

// The sample tree used by many cases:
//   page ─ view ─ col ─ t1, t2
//                 └──── t3 (under col too)
//   page ─ view ─ box ─ t4
AppState sampleState();

PropertyChange change(const QString& id, const QList<std::pair<QString, QString>>& attrs);

}  // namespace kivo::test
