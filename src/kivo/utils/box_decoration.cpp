/*
 * Builds a box decoration either from one JSON object or from parts a control read separately.
 * Both routes end in assemble, which applies the rules shared by every decoration. The JSON route
 * fills BoxDecorationDetails from keyed readers and passes the colour scheme and page arguments
 * down to the colour, gradient, border, shadow and image readers.
 */
#include "kivo/utils/box_decoration.h"

#include "kivo/utils/attr_json.h"
#include "kivo/utils/borders.h"
#include "kivo/utils/box_shadow.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/gradients.h"
#include "kivo/utils/images.h"
#include "kivo/utils/named_values.h"

namespace kivo {

namespace {

// The two rules every decoration follows, however its parts were read.
ui::BoxDecoration assemble(const BoxDecorationDetails& d) {
    ui::BoxDecoration out;
    // An absent shape becomes a rectangle and absent shadows become an empty list.
    out.shape = d.shape.value_or(ui::BoxShape::rectangle);
    out.color = d.color;
    out.gradient = d.gradient;
    out.image = d.image;
    out.border = d.border;
    out.boxShadow = d.shadows.value_or(ui::BoxShadows{});
    // A circle loses its radii, so shape circle with border_radius 8 gets no radius.
    out.borderRadius = out.shape == ui::BoxShape::circle ? std::nullopt : d.borderRadius;
    // The blend mode survives only alongside a colour or a gradient; a blend mode on its own is
    // cleared.
    out.backgroundBlendMode = d.color || d.gradient ? d.blendMode : std::nullopt;
    return out;
}

}  // namespace

std::optional<ui::BoxDecoration> boxDecorationFromJSON(const ui::material::ColorScheme* theme,
                                                       const QJsonValue& json,
                                                       const PageArgsModel* pageArgs) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"A box decoration");
    BoxDecorationDetails d;
    // The rectangle default means the JSON route never leaves the shape absent.
    d.shape = parseBoxShape(jsonText(o.value(u"shape"), u"shape"), ui::BoxShape::rectangle);
    d.borderRadius = borderRadiusFromJSON(o.value(u"border_radius"));
    d.color = colorFromJson(theme, o.value(u"color"), u"color");
    d.gradient = gradientFromJSON(theme, o.value(u"gradient"));
    d.blendMode = parseBlendMode(jsonText(o.value(u"blend_mode"), u"blend_mode"));
    // Border sides without a colour are black here.
    d.border = borderFromJSON(theme, o.value(u"border"), QColor(0, 0, 0));
    d.shadows = boxShadowsFromJSON(theme, o.value(u"shadow"));
    d.image = decorationImageFromJSON(theme, o.value(u"image"), pageArgs);
    // Any present object yields a decoration, even {}, which gives a plain rectangle; only the
    // details route can return none.
    return assemble(d);
}

std::optional<ui::BoxDecoration> parseBoxDecoration(const ui::material::ColorScheme* theme,
                                                    const Control& control, QStringView name,
                                                    const PageArgsModel* pageArgs) {
    return readJsonAttr(control, name,
                        [&](const QJsonValue& j) { return boxDecorationFromJSON(theme, j, pageArgs); });
}

std::optional<ui::BoxDecoration> boxDecorationFromDetails(const BoxDecorationDetails& d) {
    // The blend mode is not tested, so a blend mode alone still gives no decoration.
    if (!d.color && !d.border && !d.borderRadius && !d.gradient && !d.shape && !d.shadows && !d.image) {
        return std::nullopt;
    }
    return assemble(d);
}

}  // namespace kivo
