/*
 * Turns JSON values and control attributes into border pieces: corner radii, single radii, border
 * sides, four-sided borders and shaped outlines. Each *FromJSON function reads one JSON value, and
 * each parse* wrapper hands the named control attribute to readJsonAttr with the matching reader.
 * Border reading builds on side reading, and shape reading builds on corner-radii reading.
 * Defaults flow down: a border passes its default side colour to each of its four sides.
 */
#include "kivo/utils/borders.h"

#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/numbers.h"

namespace kivo {

std::optional<ui::BorderRadius> borderRadiusFromJSON(const QJsonValue& json,
                                                     std::optional<ui::BorderRadius> def) {
    if (isAbsent(json)) return def;
    // A number rounds all four corners alike, so 8 gives a circular radius of 8 at each corner.
    if (json.isDouble()) return ui::BorderRadius::circular(json.toDouble());
    // Texts, arrays and booleans all land here as a type error.
    if (!json.isObject()) {
        throw ParseError(
            ParseError::Kind::type,
            QStringLiteral("Corner radii must be a number or a JSON object with \"tl\", \"tr\", \"bl\", "
                           "\"br\", got %1")
                .arg(describeJson(json)));
    }
    const QJsonObject o = json.toObject();
    // A missing corner key reads as 0, so {"tl": 4} rounds only the top-left corner.
    auto corner = [&o](QStringView key) { return ui::Radius::circular(parseDouble(o.value(key), 0.0)); };
    return ui::BorderRadius::only(corner(u"tl"), corner(u"tr"), corner(u"bl"), corner(u"br"));
}

std::optional<ui::BorderRadius> parseBorderRadius(const Control& control, QStringView name,
                                                  std::optional<ui::BorderRadius> def) {
    // `def` is returned twice over: by the reader when the JSON is absent, and here when
    // readJsonAttr gives nothing.
    const auto v =
        readJsonAttr(control, name, [&](const QJsonValue& j) { return borderRadiusFromJSON(j, def); });
    return v ? *v : def;
}

std::optional<ui::Radius> parseRadius(const Control& control, QStringView name,
                                      std::optional<ui::Radius> def) {
    // Read as a plain number attribute rather than JSON; a missing attribute gives `def`.
    const std::optional<double> r = control.attrDouble(name);
    return r ? std::optional<ui::Radius>(ui::Radius::circular(*r)) : def;
}

std::optional<ui::BorderSide> borderSideFromJSON(const ui::material::ColorScheme* theme,
                                                 const QJsonValue& json,
                                                 std::optional<QColor> defaultSideColor) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"A border side");
    ui::BorderSide side;
    // The colour falls back to `defaultSideColor`, then to opaque black when that is absent too.
    // With no default and no "c", the side is black.
    side.color = colorFromJson(theme, o.value(u"c"), u"c", defaultSideColor).value_or(QColor(0, 0, 0));
    // Width 1 and inside stroke alignment apply when "w" and "sa" are missing.
    side.width = parseDouble(o.value(u"w"), 1.0);
    side.strokeAlign = parseDouble(o.value(u"sa"), ui::BorderSide::strokeAlignInside);
    // No key chooses the style; every side read here is solid.
    side.style = ui::BorderStyle::solid;
    return side;
}

std::optional<ui::BorderSide> parseBorderSide(const ui::material::ColorScheme* theme, const Control& control,
                                              QStringView name) {
    return readJsonAttr(control, name, [&](const QJsonValue& j) { return borderSideFromJSON(theme, j); });
}

std::optional<ui::Border> borderFromJSON(const ui::material::ColorScheme* theme, const QJsonValue& json,
                                         std::optional<QColor> defaultSideColor) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"A border");
    auto side = [&](QStringView key) {
        // A missing side becomes BorderSide::none(), so {"t": {...}} draws only the top edge.
        return borderSideFromJSON(theme, o.value(key), defaultSideColor).value_or(ui::BorderSide::none());
    };
    ui::Border border;
    border.top = side(u"t");
    border.right = side(u"r");
    border.bottom = side(u"b");
    border.left = side(u"l");
    return border;
}

std::optional<ui::Border> parseBorder(const ui::material::ColorScheme* theme, const Control& control,
                                      QStringView name, std::optional<QColor> defaultSideColor) {
    return readJsonAttr(control, name,
                        [&](const QJsonValue& j) { return borderFromJSON(theme, j, defaultSideColor); });
}

std::optional<ui::ShapeBorder> outlinedBorderFromJSON(const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"A shape");
    const QJsonValue typeValue = o.value(u"type");
    // A missing "type" is not a string, so it raises the same type error as a non-text type.
    if (!typeValue.isString()) {
        throw ParseError(
            ParseError::Kind::type,
            QStringLiteral("A shape needs a text \"type\", got %1").arg(describeJson(typeValue)));
    }
    const QString type = typeValue.toString();
    // With zero corners as the default, an absent "radius" gives zero and any other value either
    // reads or throws, so value() always finds radii.
    auto radius = [&o] { return borderRadiusFromJSON(o.value(u"radius"), ui::BorderRadius::zero()).value(); };
    // Types are compared case-sensitively. Only the cornered kinds call radius(), so a stadium or
    // circle ignores "radius" entirely, even one that would fail to parse.
    if (type == u"roundedRectangle") return ui::ShapeBorder::roundedRectangle(radius());
    if (type == u"stadium") return ui::ShapeBorder::stadium();
    if (type == u"circle") return ui::ShapeBorder::circle();
    if (type == u"beveledRectangle") return ui::ShapeBorder::beveledRectangle(radius());
    if (type == u"continuousRectangle") return ui::ShapeBorder::continuousRectangle(radius());
    // An unrecognised type gives absent rather than an error.
    return std::nullopt;
}

std::optional<ui::ShapeBorder> parseOutlinedBorder(const Control& control, QStringView name) {
    return readJsonAttr(control, name, [](const QJsonValue& j) { return outlinedBorderFromJSON(j); });
}

}  // namespace kivo
