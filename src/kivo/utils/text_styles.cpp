/*
 * Reads text appearance from JSON. Keyword tables map theme style names, decoration styles and
 * font weight names onto enums through parseKeyword. textStyleFromJson and strutStyleFromJson fill
 * a style field by field from a JSON object, leaving a field unset when its reader yields nothing.
 * parseTextStyle and parseStrutStyle are the attribute entry points and hand an attribute's JSON
 * to these readers through readJsonAttr. The colour scheme passed in is used to resolve colour
 * texts and shadows.
 */
#include "kivo/utils/text_styles.h"

#include "kivo/utils/attr_json.h"
#include "kivo/utils/box_shadow.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/keywords.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/numbers.h"

#include <QJsonObject>

namespace kivo {

template <>
struct Keywords<ui::material::TextThemeStyle> {
    using enum ui::material::TextThemeStyle;
    // The names getTextStyle accepts, each mapped onto the text theme style of the same name.
    static constexpr KeywordEntry<ui::material::TextThemeStyle> names[] = {{"displayLarge", displayLarge},
                                                                           {"displayMedium", displayMedium},
                                                                           {"displaySmall", displaySmall},
                                                                           {"headlineLarge", headlineLarge},
                                                                           {"headlineMedium", headlineMedium},
                                                                           {"headlineSmall", headlineSmall},
                                                                           {"titleLarge", titleLarge},
                                                                           {"titleMedium", titleMedium},
                                                                           {"titleSmall", titleSmall},
                                                                           {"labelLarge", labelLarge},
                                                                           {"labelMedium", labelMedium},
                                                                           {"labelSmall", labelSmall},
                                                                           {"bodyLarge", bodyLarge},
                                                                           {"bodyMedium", bodyMedium},
                                                                           {"bodySmall", bodySmall}};
};

template <>
struct Keywords<ui::TextDecorationStyle> {
    using enum ui::TextDecorationStyle;
    // The JSON keyword "double" maps to the enumerator double_, because double is a C++ keyword.
    static constexpr KeywordEntry<ui::TextDecorationStyle> names[] = {
        {"solid", solid}, {"double", double_}, {"dotted", dotted}, {"dashed", dashed}, {"wavy", wavy}};
};

namespace {

// w100 through w900 must stay consecutive and in ascending order, because getFontWeight derives
// the numeric weight from an enumerator's distance to w100.
enum class NamedWeight { normal, bold, w100, w200, w300, w400, w500, w600, w700, w800, w900 };

}  // namespace

template <>
struct Keywords<NamedWeight> {
    using enum NamedWeight;
    static constexpr KeywordEntry<NamedWeight> names[] = {
        {"normal", normal}, {"bold", bold}, {"w100", w100}, {"w200", w200}, {"w300", w300}, {"w400", w400},
        {"w500", w500},     {"w600", w600}, {"w700", w700}, {"w800", w800}, {"w900", w900}};
};

std::optional<int> getFontWeight(const std::optional<QString>& text) {
    const std::optional<NamedWeight> weight = parseKeyword<NamedWeight>(text);
    if (!weight) return std::nullopt;
    switch (*weight) {
        case NamedWeight::normal:
            return ui::FontWeight::normal;
        case NamedWeight::bold:
            return ui::FontWeight::bold;
        default:
            // Every w-name lands here. For example, w300 is two places after w100, so (2 + 1) *
            // 100 = 300, and w900 gives 900.
            return (int(*weight) - int(NamedWeight::w100) + 1) * 100;
    }
}

std::optional<ui::TextStyle> getTextStyle(const ui::material::ThemeData* theme, QStringView name) {
    const auto style = parseKeyword<ui::material::TextThemeStyle>(name);
    // A missing theme and an unknown name both give absent; otherwise the style comes from the
    // theme's text theme.
    if (!theme || !style) return std::nullopt;
    return theme->textTheme.get(*style);
}

std::optional<ui::TextStyle> textStyleFromJson(const ui::material::ColorScheme* theme,
                                               const QJsonValue& json) {
    // Absent JSON gives no style at all, while an empty object gives a style with every field
    // unset.
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"A text style");
    auto number = [&o](QStringView key) { return parseDouble(o.value(key)); };
    auto text = [&o](QStringView key) { return jsonText(o.value(key), key); };
    ui::TextStyle style;
    style.fontSize = number(u"size");
    style.height = number(u"height");
    style.letterSpacing = number(u"letter_spacing");
    style.wordSpacing = number(u"word_spacing");
    style.decorationThickness = number(u"decoration_thickness");
    if (const std::optional<QString> weight = text(u"weight")) {
        // A weight such as "w500" sets both the numeric weight and a "wght" font variation of 500,
        // read from the text after the "w" with 0.0 as the fallback. "normal" and "bold" set no
        // variation.
        style.fontWeight = getFontWeight(weight);
        if (weight->startsWith(u'w'))
            style.fontVariations =
                QList<ui::FontVariation>{{QStringLiteral("wght"), parseDouble(weight->mid(1), 0.0)}};
    }
    // Only true sets italic; false or a missing key leaves the field unset instead of forcing
    // upright text.
    if (parseBool(o.value(u"italic"), false)) style.italic = true;
    style.fontFamily = text(u"font_family");
    style.color = colorFromJson(theme, o.value(u"color"), u"color");
    style.backgroundColor = colorFromJson(theme, o.value(u"bgcolor"), u"bgcolor");
    style.decorationColor = colorFromJson(theme, o.value(u"decoration_color"), u"decoration_color");
    // Only the low three bits are kept, so 13 becomes 5. Zero or a missing key leaves the
    // decoration unset.
    if (const qint64 bits = parseInt(o.value(u"decoration"), qint64(0)); bits != 0)
        style.decoration = ui::TextDecoration(static_cast<int>(bits & 7));
    style.decorationStyle = parseKeyword<ui::TextDecorationStyle>(text(u"decoration_style"));
    // Shadows are read only when the key is present, so a missing key keeps the style's default
    // shadows.
    if (const QJsonValue shadow = o.value(u"shadow"); !isAbsent(shadow))
        style.shadows = boxShadowsFromJSON(theme, shadow);
    style.overflow = parseTextOverflow(text(u"overflow"));
    style.textBaseline = parseTextBaseline(text(u"text_baseline"));
    return style;
}

std::optional<ui::TextStyle> parseTextStyle(const ui::material::ColorScheme* theme, const Control& control,
                                            QStringView name) {
    // Captures the theme so that readJsonAttr can call a reader that takes only the JSON value.
    return readJsonAttr(control, name,
                        [theme](const QJsonValue& json) { return textStyleFromJson(theme, json); });
}

std::optional<ui::StrutStyle> strutStyleFromJson(const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    // Unlike the text style reader, this one always sets italic (false when missing) and sets no
    // font variation for a "w..." weight.
    const QJsonObject o = requireJsonObject(json, u"A strut style");
    ui::StrutStyle strut;
    strut.fontSize = parseDouble(o.value(u"size"));
    strut.fontWeight = getFontWeight(jsonText(o.value(u"weight"), u"weight"));
    strut.italic = parseBool(o.value(u"italic"), false);
    strut.fontFamily = jsonText(o.value(u"font_family"), u"font_family");
    strut.height = parseDouble(o.value(u"height"));
    strut.leading = parseDouble(o.value(u"leading"));
    strut.forceStrutHeight = parseBool(o.value(u"force_strut_height"));
    return strut;
}

std::optional<ui::StrutStyle> parseStrutStyle(const Control& control) {
    return readJsonAttr(control, u"strutstyle", strutStyleFromJson);
}

}  // namespace kivo
