/*
 * Reads a tooltip's settings from JSON. A text is only the message, with fixed padding and wait.
 * An object is read key by key into the tooltip's arguments, and its look is first gathered into
 * box decoration details and then turned into one decoration. The colour scheme, when given,
 * resolves colours in the border, background, shadows, gradient, image and text style, and its
 * brightness picks the default background.
 */
#include "kivo/utils/tooltips.h"

#include "kivo/utils/animations.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/borders.h"
#include "kivo/utils/box_decoration.h"
#include "kivo/utils/box_shadow.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/edge_insets.h"
#include "kivo/utils/gradients.h"
#include "kivo/utils/images.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/text_styles.h"

#include <QJsonObject>

namespace kivo {

namespace {

// Gives the duration in whole milliseconds (duration_cast truncates), or `def` when there is none;
// callers pass the current field value, so a missing key keeps the Args default.
std::chrono::milliseconds millis(const std::optional<Duration>& d, std::chrono::milliseconds def) {
    return d ? std::chrono::duration_cast<std::chrono::milliseconds>(*d) : def;
}

}  // namespace

std::optional<ui::Tooltip::Args> tooltipFromJSON(const QJsonValue& json,
                                                 const ui::material::ColorScheme* theme) {
    // Absent JSON gives no tooltip at all, so the caller can leave the widget without one.
    if (isAbsent(json)) return std::nullopt;
    ui::Tooltip::Args a;
    // The text form sets only message, padding and wait; every other field keeps its Args default.
    if (json.isString()) {
        a.message = json.toString();
        a.padding = ui::EdgeInsets::all(4);
        a.waitDuration = std::chrono::milliseconds(800);
        return a;
    }
    // Any value other than text is handed to requireJsonObject with the label "A tooltip".
    const QJsonObject o = requireJsonObject(json, u"A tooltip");
    auto text = [&o](QStringView key) { return jsonText(o.value(key), key); };
    // A null theme counts as light, so the grey background is the default then.
    const bool dark = theme && theme->brightness == ui::material::Brightness::dark;
    BoxDecorationDetails d;
    d.blendMode = parseBlendMode(text(u"blend_mode"));
    d.border = borderFromJSON(theme, o.value(u"border"), QColor(0, 0, 0));
    d.borderRadius = borderRadiusFromJSON(o.value(u"border_radius"), ui::BorderRadius::circular(4));
    // Shadows are read only when the key is present; otherwise the details keep their own default.
    if (const QJsonValue s = o.value(u"box_shadow"); !isAbsent(s)) d.shadows = boxShadowsFromJSON(theme, s);
    d.color = colorFromJson(theme, o.value(u"bgcolor"), u"bgcolor",
                            dark ? QColor(255, 255, 255) : QColor::fromRgba(0xFF616161));
    d.gradient = gradientFromJSON(theme, o.value(u"gradient"));
    // No page arguments: only an inline (Base64) image can load.
    d.image = decorationImageFromJSON(theme, o.value(u"image"), nullptr);
    d.shape = parseBoxShape(text(u"shape"));
    a.decoration = boxDecorationFromDetails(d);
    a.message = text(u"message").value_or(QString());
    a.textStyle = textStyleFromJson(theme, o.value(u"text_style"));
    a.textAlign = parseTextAlign(text(u"text_align"));
    // Each geometry key replaces the Args default only when it parses; an unreadable value keeps
    // the default.
    if (auto h = parseDouble(o.value(u"height"))) a.height = *h;
    if (auto v = parseDouble(o.value(u"vertical_offset"))) a.verticalOffset = *v;
    if (auto p = edgeInsetsFromJson(o.value(u"padding"))) a.padding = *p;
    if (auto m = edgeInsetsFromJson(o.value(u"margin"))) a.margin = *m;
    // Read only when present, so a missing key keeps the Args default rather than forcing true.
    if (const QJsonValue v = o.value(u"prefer_below"); !isAbsent(v)) a.preferBelow = parseBool(v, true);
    a.enableTapToDismiss = parseBool(o.value(u"enable_tap_to_dismiss"), true);
    // For the object form each fallback is the Args default, not the 800 ms wait of the text form.
    a.waitDuration = millis(durationFromJSON(o.value(u"wait_duration")), a.waitDuration);
    a.showDuration = millis(durationFromJSON(o.value(u"show_duration")), a.showDuration);
    a.exitDuration = millis(durationFromJSON(o.value(u"exit_duration")), a.exitDuration);
    if (auto trigger = parseTooltipTriggerMode(text(u"trigger_mode"))) a.trigger = *trigger;
    return a;
}

}  // namespace kivo
