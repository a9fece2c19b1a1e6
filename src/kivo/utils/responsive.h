#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

namespace kivo {

class Control;

// A number that depends on the layout width: breakpoint name ("xs", "sm", "md", "lg", "xl",
// "xxl") to number, with the empty name for the number below every breakpoint. Kept in order.
using ResponsiveNumber = QList<std::pair<QString, double>>;

// A JSON object is a map from breakpoint name to number; any other value v is {"": v}. Every
// number is read with default 0. Absent gives an empty map.
ResponsiveNumber responsiveNumberFromJson(const QJsonValue& json);

// The attribute `name` read as above; the empty name maps to `defaultValue` unless the map has it.
ResponsiveNumber parseResponsiveNumber(const Control& control, QStringView name, double defaultValue);

// The number for a layout `width`: the entry of the widest breakpoint not wider than `width`
// (the later of two equal ones), else the empty name's. An unknown name throws ParseError(value)
// "Unknown breakpoint: <name>"; no entry at all throws "Responsive number not found for width=...".
double getBreakpointNumber(const ResponsiveNumber& map, double width);

}  // namespace kivo
