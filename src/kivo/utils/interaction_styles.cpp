/*
 * Turns style attributes written as JSON into the toolkit's button and menu style records and a
 * map of dismiss thresholds. Most style fields are per-state properties: helpers in the anonymous
 * namespace pair getWidgetStateProperty with a parser for one kind of value (colour, elevation,
 * padding, border side, shape, cursor) and hand on the caller's default. buttonStyleFromJSON takes
 * most of its defaults from ButtonStyleDefaults, while menuStyleFromJSON passes none. The parse
 * entry points read one control attribute through readJsonAttr and give its JSON to the matching
 * builder.
 */
#include "kivo/utils/interaction_styles.h"

#include "kivo/utils/alignment.h"
#include "kivo/utils/animations.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/borders.h"
#include "kivo/utils/edge_insets.h"
#include "kivo/utils/keyword_tables.h"
#include "kivo/utils/keywords.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/text_styles.h"
#include "kivo/utils/widget_state_values.h"

#include <QJsonObject>

namespace kivo {

using namespace ui::material;

// A missing or unrecognised keyword gives `def`.
std::optional<ui::SystemMouseCursor> parseMouseCursor(const std::optional<QString>& text,
                                                      std::optional<ui::SystemMouseCursor> def) {
    if (auto cursor = parseKeyword<ui::SystemMouseCursor>(text)) return cursor;
    return def;
}

std::optional<VisualDensity> parseVisualDensity(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    // Matching ignores letter case: "Compact" gives the compact density, and any other word gives
    // absent.
    const QString t = text->toLower();
    if (t == u"adaptiveplatformdensity") return VisualDensity::adaptivePlatformDensity();
    if (t == u"comfortable") return VisualDensity::comfortable();
    if (t == u"compact") return VisualDensity::compact();
    if (t == u"standard") return VisualDensity::standard();
    return std::nullopt;
}

namespace {

// The value under `key`, or undefined when `json` is no object.
QJsonValue member(const QJsonObject& o, QStringView key) {
    return o.value(key);
}

std::optional<ColorProperty> colors(const ColorScheme* theme, const QJsonValue& v,
                                    std::optional<QColor> def) {
    // Each state's value is read by stateColor with the theme; `def` is handed to
    // getWidgetStateProperty unchanged.
    return getWidgetStateProperty<QColor>(
        v, [theme](const QJsonValue& c) { return stateColor(theme, c); }, def);
}

std::optional<DoubleProperty> elevations(const QJsonValue& v, std::optional<double> def) {
    // Each state's value is read with parseDouble and a fallback of 0.
    return getWidgetStateProperty<double>(
        v, [](const QJsonValue& n) { return parseDouble(n, 0.0); }, def);
}

std::optional<EdgeInsetsProperty> paddings(const QJsonValue& v, std::optional<ui::EdgeInsetsGeometry> def) {
    return getWidgetStateProperty<ui::EdgeInsetsGeometry>(
        v,
        [](const QJsonValue& p) -> std::optional<ui::EdgeInsetsGeometry> {
            // Parsed insets are wrapped as geometry; a state whose value gives no insets gets no
            // value.
            if (auto insets = edgeInsetsFromJson(p)) return ui::EdgeInsetsGeometry(*insets);
            return std::nullopt;
        },
        def);
}

// Sides default to the theme's outline colour (on-background, which is on-surface, when the
// scheme names no outline).
std::optional<BorderSideProperty> sides(const ColorScheme* theme, const QJsonValue& v,
                                        std::optional<ui::BorderSide> def) {
    // Without a theme the sides get no default colour.
    const std::optional<QColor> sideColor =
        theme ? std::optional<QColor>(theme->resolvedOutline()) : std::nullopt;
    // The property's value type is itself optional: a side that parses is wrapped twice, while an
    // unparseable one gives the outer absent.
    return getWidgetStateProperty<std::optional<ui::BorderSide>>(
        v,
        [theme, sideColor](const QJsonValue& s) -> std::optional<std::optional<ui::BorderSide>> {
            if (auto side = borderSideFromJSON(theme, s, sideColor))
                return std::optional<ui::BorderSide>(*side);
            return std::nullopt;
        },
        def ? std::optional<std::optional<ui::BorderSide>>(def) : std::nullopt);
}

std::optional<ShapeProperty> shapes(const QJsonValue& v, std::optional<ui::ShapeBorder> def) {
    // outlinedBorderFromJSON serves directly as the per-state parser.
    return getWidgetStateProperty<ui::ShapeBorder>(v, outlinedBorderFromJSON, def);
}

std::optional<CursorProperty> cursors(const QJsonValue& v) {
    return getWidgetStateProperty<ui::SystemMouseCursor>(
        v, [](const QJsonValue& c) -> std::optional<ui::SystemMouseCursor> {
            // Each state's value is read as text under the name "mouse_cursor", with no default
            // cursor.
            return parseMouseCursor(jsonText(c, u"mouse_cursor"));
        });
}

std::optional<ui::AlignmentGeometry> alignmentOf(const QJsonValue& v) {
    if (auto a = alignmentFromJson(v)) return ui::AlignmentGeometry(*a);
    return std::nullopt;
}

}  // namespace

ButtonStyle buttonStyleFromJSON(const ColorScheme* theme, const QJsonValue& json,
                                const ButtonStyleDefaults& d) {
    const QJsonObject o = requireJsonObject(json, u"A button style");
    ButtonStyle style;
    // Each colour falls back to its own field of `d`.
    style.foregroundColor = colors(theme, member(o, u"color"), d.foregroundColor);
    style.backgroundColor = colors(theme, member(o, u"bgcolor"), d.backgroundColor);
    style.overlayColor = colors(theme, member(o, u"overlay_color"), d.overlayColor);
    style.shadowColor = colors(theme, member(o, u"shadow_color"), d.shadowColor);
    style.surfaceTintColor = colors(theme, member(o, u"surface_tint_color"), d.surfaceTintColor);
    style.elevation = elevations(member(o, u"elevation"), d.elevation);
    style.padding = paddings(member(o, u"padding"), d.padding);
    style.side = sides(theme, member(o, u"side"), d.borderSide);
    style.shape = shapes(member(o, u"shape"), d.shape);
    // An icon without a colour for the current state takes the foreground default.
    style.iconColor = colors(theme, member(o, u"icon_color"), d.foregroundColor);
    // Icon size and text style take no default from `d`.
    style.iconSize = getWidgetStateProperty<double>(member(o, u"icon_size"), stateNumber);
    style.textStyle = getWidgetStateProperty<ui::TextStyle>(
        member(o, u"text_style"), [theme](const QJsonValue& v) { return textStyleFromJson(theme, v); });
    style.mouseCursor = cursors(member(o, u"mouse_cursor"));
    // Only a present key sets the duration; the value is read with parseInt and a fallback of 0,
    // in milliseconds.
    if (const QJsonValue ms = member(o, u"animation_duration"); !isAbsent(ms))
        style.animationDuration = durationFromMilliseconds(parseInt(ms, qint64(0)));
    style.alignment = alignmentOf(member(o, u"alignment"));
    // Set only when the key is present; otherwise the style keeps its own value.
    if (const QJsonValue f = member(o, u"enable_feedback"); !isAbsent(f)) style.enableFeedback = parseBool(f);
    // An unknown density word leaves visualDensity absent.
    style.visualDensity = parseVisualDensity(jsonText(member(o, u"visual_density"), u"visual_density"));
    return style;
}

std::optional<ButtonStyle> parseButtonStyle(const ColorScheme* theme, const Control& control,
                                            const ButtonStyleDefaults& defaults) {
    // The style is wrapped in optional to match readJsonAttr's expected return type.
    return readJsonAttr(control, u"style", [&](const QJsonValue& json) {
        return std::optional<ButtonStyle>(buttonStyleFromJSON(theme, json, defaults));
    });
}

MenuStyle menuStyleFromJSON(const ColorScheme* theme, const QJsonValue& json) {
    const QJsonObject o = requireJsonObject(json, u"A menu style");
    MenuStyle style;
    // Menus get no defaults and have no foreground, icon or text fields.
    style.alignment = alignmentOf(member(o, u"alignment"));
    style.backgroundColor = colors(theme, member(o, u"bgcolor"), std::nullopt);
    style.shadowColor = colors(theme, member(o, u"shadow_color"), std::nullopt);
    style.surfaceTintColor = colors(theme, member(o, u"surface_tint_color"), std::nullopt);
    style.elevation = elevations(member(o, u"elevation"), std::nullopt);
    style.padding = paddings(member(o, u"padding"), std::nullopt);
    style.side = sides(theme, member(o, u"side"), std::nullopt);
    style.shape = shapes(member(o, u"shape"), std::nullopt);
    style.mouseCursor = cursors(member(o, u"mouse_cursor"));
    return style;
}

std::optional<MenuStyle> parseMenuStyle(const ColorScheme* theme, const Control& control, QStringView name) {
    // The attribute name comes from the caller, so one parser serves several menu attributes.
    return readJsonAttr(control, name, [&](const QJsonValue& json) {
        return std::optional<MenuStyle>(menuStyleFromJSON(theme, json));
    });
}

std::map<DismissDirection, double> dismissThresholdsFromJSON(const QJsonValue& json) {
    std::map<DismissDirection, double> thresholds;
    if (!json.isObject()) return thresholds;  // a bare value names no direction
    const QJsonObject o = json.toObject();
    for (auto it = o.begin(); it != o.end(); ++it) {
        // A key may list several directions separated by commas: {"startToEnd, endToStart": 0.3}
        // sets both to 0.3.
        for (const QString& piece : it.key().split(u',')) {
            // Each piece is trimmed and lower-cased before the lookup; pieces that give no
            // direction or give none are skipped, so "none" or a misspelt name sets nothing.
            const auto direction = parseDismissDirection(piece.trimmed().toLower(), DismissDirection::none);
            if (!direction || *direction == DismissDirection::none) continue;
            // A direction named by more than one key keeps the value of the key iterated last; the
            // value is read with parseDouble and a fallback of 0.
            thresholds[*direction] = parseDouble(it.value(), 0.0);
        }
    }
    return thresholds;
}

std::map<DismissDirection, double> parseDismissThresholds(const Control& control) {
    // A missing attribute gives an empty map.
    return readJsonAttr(control, u"dismissThresholds",
                        [](const QJsonValue& json) { return std::optional(dismissThresholdsFromJSON(json)); })
        .value_or(std::map<DismissDirection, double>());
}

}  // namespace kivo
