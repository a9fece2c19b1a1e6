#pragma once

#include "kivo/utils/attr_json.h"
#include "ui/material/color_scheme.h"
#include "ui/material/theme_types.h"
#include "ui/material/widget_state.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QStringView>

#include <functional>
#include <optional>

// Values that depend on an element's interaction states ("hovered", "pressed", ...), read from
// JSON: an object maps state keys to values, anything else is the value of every state.
namespace kivo {

class Control;

namespace detail {
// The states a key names: the key split at "," with each piece trimmed and lower-cased; the empty
// key (the value of every other state) comes back as the empty list. Pieces that name no state are
// dropped, and so is a key of nothing but such pieces.
std::optional<QList<ui::material::WidgetState>> statesOfKey(const QString& key);
}  // namespace detail

// The per-state value of an already decoded JSON value. Absent JSON gives absent (the default is
// not used then). Each key's converted value is stored under every state the key names (a later
// key overwrites an earlier one); resolution visits the element's states in the toolkit's order
// (hovered, focused, pressed, dragged, selected, scrolledUnder, disabled, error), and the first
// stored state wins; then the empty key's value; then `def`. A value that does not convert (the
// converter gives absent) stores nothing, so its state falls through to the next rule.
template <class T>
std::optional<ui::material::WidgetStateProperty<T>> getWidgetStateProperty(
    const QJsonValue& json, const std::function<std::optional<T>(const QJsonValue&)>& convert,
    std::optional<T> def = std::nullopt) {
    using namespace ui::material;
    if (isAbsent(json)) return std::nullopt;
    QJsonObject map;
    if (json.isObject())
        map = json.toObject();
    else
        map.insert(QString(), json);
    std::optional<T> stored[std::size(kAllWidgetStates)];
    std::optional<T> otherwise;
    // QJsonObject iterates its keys sorted; a later key in the author's text is not knowable, so
    // keys naming the same state keep the value of the last one in that order.
    for (auto it = map.begin(); it != map.end(); ++it) {
        const auto states = detail::statesOfKey(it.key());
        if (!states) continue;
        std::optional<T> value = convert(it.value());
        if (!value) continue;
        if (states->isEmpty()) otherwise = value;
        for (WidgetState s : *states) stored[static_cast<int>(s)] = value;
    }
    WidgetStateProperty<T> property;
    for (WidgetState s : kAllWidgetStates)
        if (const auto& v = stored[static_cast<int>(s)]) property.when({s}, *v);
    property.otherwise(otherwise ? otherwise : def);
    return property;
}

// The per-state readers of the common value kinds; a missing attribute gives absent.
std::optional<ui::material::ColorProperty> parseWidgetStateColor(const ui::material::ColorScheme* theme,
                                                                 const Control& control, QStringView name,
                                                                 std::optional<QColor> def = std::nullopt);
std::optional<ui::material::DoubleProperty> parseWidgetStateDouble(const Control& control, QStringView name,
                                                                   std::optional<double> def = std::nullopt);
std::optional<ui::material::EdgeInsetsProperty> parseWidgetStateEdgeInsets(const Control& control,
                                                                           QStringView name);
std::optional<ui::material::ShapeProperty> parseWidgetStateOutlinedBorder(const Control& control,
                                                                          QStringView name);
std::optional<ui::material::TextStyleProperty> parseWidgetStateTextStyle(
    const ui::material::ColorScheme* theme, const Control& control, QStringView name);

// Per-state border sides. An object with the key "w" or "c" is one side for every state; any other
// object maps state keys to side objects. A side that reads as nothing stays nothing, and when no
// key matches and there is no empty key the result is no side.
std::optional<ui::material::BorderSideProperty> widgetStateBorderSideFromJSON(
    const ui::material::ColorScheme* theme, const QJsonValue& json);
std::optional<ui::material::BorderSideProperty> parseWidgetStateBorderSide(
    const ui::material::ColorScheme* theme, const Control& control, QStringView name);

// Converters for per-state values nested in larger objects (button and menu styles).
std::optional<QColor> stateColor(const ui::material::ColorScheme* theme, const QJsonValue& v);
std::optional<double> stateNumber(const QJsonValue& v);

}  // namespace kivo
