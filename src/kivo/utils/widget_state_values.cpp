/*
 * Turns JSON into properties that vary with interaction states. Each parseWidgetState reader takes
 * a control attribute through readJsonAttr and hands it to getWidgetStateProperty with a converter
 * for one value kind, while statesOfKey decides which states a map key names. Border sides take
 * their own path: a single side is wrapped into a map under the empty key, and a side that reads
 * as nothing is kept as a stored value.
 */
#include "kivo/utils/widget_state_values.h"

#include "kivo/utils/borders.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/edge_insets.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/text_styles.h"

namespace kivo {

using namespace ui::material;

namespace detail {

std::optional<QList<WidgetState>> statesOfKey(const QString& key) {
    QList<WidgetState> states;
    // Tracks whether the key had any non-blank piece; it is kept apart from `states` so a blank
    // key can be told from a key of unrecognised names.
    bool empty = true;
    for (const QString& piece : key.split(u',')) {
        const QString name = piece.trimmed().toLower();
        if (name.isEmpty()) continue;
        empty = false;
        if (const auto s = widgetStateFromName(name)) states.append(*s);
    }
    // " , " gives the empty list (the catch-all key); "Hovered, pressed" gives both states; a key
    // made only of unrecognised names gives absent, so the caller skips that entry.
    if (empty) return QList<WidgetState>();
    if (states.isEmpty()) return std::nullopt;
    return states;
}

}  // namespace detail

std::optional<QColor> stateColor(const ColorScheme* theme, const QJsonValue& v) {
    // Passes no default, so a value that gives no colour stores nothing and its state falls
    // through to the next rule.
    return colorFromJson(theme, v, u"color");
}

std::optional<double> stateNumber(const QJsonValue& v) {
    return parseDouble(v);
}

std::optional<ColorProperty> parseWidgetStateColor(const ColorScheme* theme, const Control& control,
                                                   QStringView name, std::optional<QColor> def) {
    // `def` only applies when the JSON has no usable empty key; absent JSON ignores it.
    return readJsonAttr(control, name, [&](const QJsonValue& json) {
        return getWidgetStateProperty<QColor>(
            json, [theme](const QJsonValue& v) { return stateColor(theme, v); }, def);
    });
}

std::optional<DoubleProperty> parseWidgetStateDouble(const Control& control, QStringView name,
                                                     std::optional<double> def) {
    return readJsonAttr(control, name, [&](const QJsonValue& json) {
        return getWidgetStateProperty<double>(json, stateNumber, def);
    });
}

std::optional<EdgeInsetsProperty> parseWidgetStateEdgeInsets(const Control& control, QStringView name) {
    return readJsonAttr(control, name, [](const QJsonValue& json) {
        return getWidgetStateProperty<ui::EdgeInsetsGeometry>(
            json, [](const QJsonValue& v) -> std::optional<ui::EdgeInsetsGeometry> {
                // Widens the insets to the geometry type the property holds; unreadable insets
                // store nothing.
                if (auto insets = edgeInsetsFromJson(v)) return ui::EdgeInsetsGeometry(*insets);
                return std::nullopt;
            });
    });
}

std::optional<ShapeProperty> parseWidgetStateOutlinedBorder(const Control& control, QStringView name) {
    return readJsonAttr(control, name, [](const QJsonValue& json) {
        // No default is passed, so a state without a shape resolves to nothing.
        return getWidgetStateProperty<ui::ShapeBorder>(json, outlinedBorderFromJSON);
    });
}

std::optional<TextStyleProperty> parseWidgetStateTextStyle(const ColorScheme* theme, const Control& control,
                                                           QStringView name) {
    return readJsonAttr(control, name, [theme](const QJsonValue& json) {
        return getWidgetStateProperty<ui::TextStyle>(
            json, [theme](const QJsonValue& v) { return textStyleFromJson(theme, v); });
    });
}

std::optional<BorderSideProperty> widgetStateBorderSideFromJSON(const ColorScheme* theme,
                                                                const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    QJsonValue map = json;
    // {"w": 2} is one side, not a state map: it becomes {"": {"w": 2}} and applies to every state.
    if (json.isObject() && (json.toObject().contains(u"w") || json.toObject().contains(u"c"))) {
        QJsonObject single;
        single.insert(QString(), json);
        map = single;
    }
    // A side that reads as nothing is stored as nothing (wrapped), so it still wins its state.
    auto property = getWidgetStateProperty<std::optional<ui::BorderSide>>(
        map, [theme](const QJsonValue& v) -> std::optional<std::optional<ui::BorderSide>> {
            // The outer optional is always present, so no key is skipped for an unreadable side;
            // the inner one records whether a side was read.
            return std::optional<std::optional<ui::BorderSide>>(borderSideFromJSON(theme, v));
        });
    // No matching key and no empty key: no side.
    if (property && !property->fallback()) property->otherwise(std::optional<ui::BorderSide>());
    return property;
}

std::optional<BorderSideProperty> parseWidgetStateBorderSide(const ColorScheme* theme, const Control& control,
                                                             QStringView name) {
    return readJsonAttr(control, name, [theme](const QJsonValue& json) {
        return widgetStateBorderSideFromJSON(theme, json);
    });
}

}  // namespace kivo
