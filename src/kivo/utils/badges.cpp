/*
 * Reads a badge description from JSON into the toolkit badge settings. A bare text becomes the
 * label, and an object is read key by key. Each optional part is set only when its key gives a
 * value, so the settings' own defaults stay otherwise. Absent input gives absent.
 */
#include "kivo/utils/badges.h"

#include "kivo/utils/alignment.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/edge_insets.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/text_styles.h"
#include "kivo/utils/transforms.h"

#include <QJsonObject>

namespace kivo {

std::optional<ui::Badge::Args> badgeFromJSON(const QJsonValue& json, const ui::material::ColorScheme* theme) {
    if (isAbsent(json)) return std::nullopt;
    ui::Badge::Args a;
    // A text needs no object check and sets nothing but the label.
    if (json.isString()) {
        a.label = json.toString();
        return a;
    }
    // Past the text case, the value goes through requireJsonObject, with "A badge" naming it in
    // messages.
    const QJsonObject o = requireJsonObject(json, u"A badge");
    a.label = jsonText(o.value(u"text"), u"text");
    // A missing "label_visible" counts as true.
    a.isLabelVisible = parseBool(o.value(u"label_visible"), true);
    if (auto offset = offsetFromJSON(o.value(u"offset"))) a.offset = *offset;
    if (auto alignment = alignmentFromJson(o.value(u"alignment"))) a.alignment = *alignment;
    if (auto c = colorFromJson(theme, o.value(u"bgcolor"), u"bgcolor")) a.backgroundColor = *c;
    if (auto c = colorFromJson(theme, o.value(u"text_color"), u"text_color")) a.textColor = *c;
    if (auto s = parseDouble(o.value(u"small_size"))) a.smallSize = *s;
    if (auto s = parseDouble(o.value(u"large_size"))) a.largeSize = *s;
    if (auto p = edgeInsetsFromJson(o.value(u"padding"))) a.padding = *p;
    // Set without a guard, so an absent "text_style" still replaces the default with whatever
    // textStyleFromJson gives for an absent value.
    a.textStyle = textStyleFromJson(theme, o.value(u"text_style"));
    return a;
}

}  // namespace kivo
