/*
 * Reads box shadows from JSON: one object per shadow, a list of them, or a control attribute
 * holding either. Each shadow's keys fall back to a zero offset, black, normal blur and zero
 * radii. The blur style text is matched by readBlurStyle, which raises a value error on anything
 * unknown.
 */
#include "kivo/utils/box_shadow.h"

#include "kivo/utils/attr_json.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/transforms.h"

namespace kivo {

namespace {

ui::BlurStyle readBlurStyle(const QJsonValue& v) {
    const std::optional<QString> text = jsonText(v, u"blur_style");
    // A missing or null blur style is normal.
    if (!text) return ui::BlurStyle::normal;
    // Compared exactly as written: "Outer" is not a blur style.
    if (*text == u"normal") return ui::BlurStyle::normal;
    if (*text == u"solid") return ui::BlurStyle::solid;
    if (*text == u"outer") return ui::BlurStyle::outer;
    if (*text == u"inner") return ui::BlurStyle::inner;
    // Any other text, including one that differs only in case, is rejected with the four choices
    // listed.
    throw ParseError(
        ParseError::Kind::value,
        QStringLiteral("Unknown \"blur_style\" \"%1\"; expected normal, solid, outer or inner").arg(*text));
}

}  // namespace

std::optional<ui::BoxShadow> boxShadowFromJSON(const ui::material::ColorScheme* theme,
                                               const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"A shadow");
    ui::BoxShadow shadow;
    shadow.offset = offsetFromJSON(o.value(u"offset")).value_or(QPointF(0, 0));
    // Black is passed as the fallback, so value() finds a colour even when "color" is missing or
    // names none.
    shadow.color = colorFromJson(theme, o.value(u"color"), u"color", QColor(0, 0, 0)).value();
    shadow.blurStyle = readBlurStyle(o.value(u"blur_style"));
    shadow.blurRadius = parseDouble(o.value(u"blur_radius"), 0.0);
    shadow.spreadRadius = parseDouble(o.value(u"spread_radius"), 0.0);
    return shadow;
}

ui::BoxShadows boxShadowsFromJSON(const ui::material::ColorScheme* theme, const QJsonValue& json) {
    ui::BoxShadows shadows;
    if (isAbsent(json)) return shadows;
    if (json.isArray()) {
        for (const QJsonValue& element : json.toArray()) {
            // Absent elements are skipped; the rest keep their list order.
            if (auto s = boxShadowFromJSON(theme, element)) shadows.append(*s);
        }
        return shadows;
    }
    // Only absent input makes boxShadowFromJSON return nothing, and that was ruled out above, so
    // this dereference has a value.
    shadows.append(*boxShadowFromJSON(theme, json));
    return shadows;
}

std::optional<ui::BoxShadows> parseBoxShadow(const ui::material::ColorScheme* theme, const Control& control,
                                             QStringView name, std::optional<ui::BoxShadows> def) {
    // The reader wraps every list, even an empty one, so `def` is used only when readJsonAttr
    // itself gives nothing.
    const auto v = readJsonAttr(control, name, [&](const QJsonValue& j) {
        return std::optional<ui::BoxShadows>(boxShadowsFromJSON(theme, j));
    });
    return v ? v : def;
}

}  // namespace kivo
