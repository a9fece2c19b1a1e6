#pragma once

#include "kivo/models/control.h"

#include <QJsonArray>
#include <QList>

namespace kivo {

class JsonWriter;

// The wire record of a control: "i", "p", "t", "n", "c", then the attributes in name order.
void writeControlJson(JsonWriter& writer, const Control& control);

// An array of control records. Throws ProtocolError on any malformed record.
QList<Control> controlsFromJsonArray(const QJsonArray& array, QLatin1StringView record);

}  // namespace kivo
