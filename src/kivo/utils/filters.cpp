/*
 * Parses the colour-filter and blur attributes from JSON into painting filters. Each parse*
 * wrapper reads one fixed attribute through readJsonAttr and passes its JSON to the matching
 * *FromJSON function.
 */
#include "kivo/utils/filters.h"

#include "kivo/utils/attr_json.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/numbers.h"

namespace kivo {

std::optional<ui::ColorFilter> colorFilterFromJSON(const QJsonValue& json,
                                                   const ui::material::ColorScheme* theme) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"A color filter");
    const std::optional<QColor> color = colorFromJson(theme, o.value(u"color"), u"color");
    const std::optional<ui::BlendMode> mode = parseBlendMode(jsonText(o.value(u"blend_mode"), u"blend_mode"));
    // If either part is missing or unrecognised, the whole filter is dropped rather than filled
    // with a default colour or mode.
    if (!color || !mode) return std::nullopt;
    return ui::ColorFilter::mode(*color, *mode);
}

std::optional<ui::ColorFilter> parseColorFilter(const Control& control,
                                                const ui::material::ColorScheme* theme) {
    return readJsonAttr(control, u"colorFilter",
                        [&](const QJsonValue& j) { return colorFilterFromJSON(j, theme); });
}

std::optional<ui::ImageFilter> blurImageFilterFromJSON(const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    // A single number blurs both axes equally: 3 gives sigma 3 in x and in y, and no tile mode is
    // passed.
    if (json.isDouble()) return ui::ImageFilter::blur(json.toDouble(), json.toDouble());
    // A list needs at least two elements and any extra elements are ignored. A shorter list falls
    // through to the object form below.
    if (json.isArray() && json.toArray().size() >= 2) {
        const QJsonArray a = json.toArray();
        return ui::ImageFilter::blur(parseDouble(a.at(0), 0.0), parseDouble(a.at(1), 0.0));
    }
    // Only the object form names a tile mode, and missing sigma keys read as 0.
    const QJsonObject o = requireJsonObject(json, u"A blur");
    return ui::ImageFilter::blur(parseDouble(o.value(u"sigma_x"), 0.0), parseDouble(o.value(u"sigma_y"), 0.0),
                                 parseTileMode(jsonText(o.value(u"tile_mode"), u"tile_mode")));
}

std::optional<ui::ImageFilter> parseBlur(const Control& control) {
    return readJsonAttr(control, u"blur", [](const QJsonValue& j) { return blurImageFilterFromJSON(j); });
}

}  // namespace kivo
