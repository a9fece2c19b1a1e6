// Card: its content on a Material surface of one of three looks: elevated (a low surface with a
// shadow), filled (the highest surface container, flat) or outlined (the surface with an outline
// of the outline-variant colour). Wire type "card".
//
// Drawn with a shape decoration: the elevation becomes one soft shadow of the shadow colour and a
// surface tint overlay, an approximation of the Material elevation model.
#include "kivo/controls/control_context.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/material/component_defaults.h"
#include "ui/material/theme.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/padding.h"

namespace kivo::controls {

namespace {

struct CardAttrs {
    CardVariant variant = CardVariant::elevated;
    std::optional<double> elevation;
    std::optional<ui::ShapeBorder> shape;
    std::optional<ui::EdgeInsets> margin;
    std::optional<QColor> color, shadowColor, surfaceTintColor;
    std::optional<ui::Clip> clipBehavior;
};

CardAttrs read(const AttrReader& a) {
    return {.variant = a.keyword(u"variant", CardVariant::elevated),
            .elevation = a.number(u"elevation"),
            .shape = a.outlinedBorder(u"shape"),
            .margin = a.insets(u"margin"),
            .color = a.color(u"color"),
            .shadowColor = a.color(u"shadowcolor"),
            .surfaceTintColor = a.color(u"surfacetintcolor"),
            .clipBehavior = a.keyword<ui::Clip>(u"clipbehavior")};
}

// The share of the surface tint laid over the colour at `elevation` (Material's overlay steps).
double tintOpacity(double elevation) {
    constexpr std::pair<double, double> kSteps[] = {{0, 0},    {1, 0.05}, {3, 0.08},
                                                    {6, 0.11}, {8, 0.12}, {12, 0.14}};
    double opacity = 0;
    for (const auto& [e, o] : kSteps)
        if (elevation >= e) opacity = o;
    return opacity;
}

QColor blend(const QColor& base, const QColor& over, double share) {
    return QColor::fromRgbF(base.redF() + (over.redF() - base.redF()) * share,
                            base.greenF() + (over.greenF() - base.greenF()) * share,
                            base.blueF() + (over.blueF() - base.blueF()) * share, base.alphaF());
}

}  // namespace

ui::WidgetPtr buildCard(const ControlContext& c) {
    const CardAttrs at = read(c.attrs());
    const ui::material::ThemeData& theme = ui::material::Theme::of(c.buildContext());
    const ui::material::CardThemeData& own = theme.cardTheme;
    const ui::material::CardThemeData d = ui::material::cardDefaults(theme);
    const ui::material::ColorScheme& scheme = theme.colorScheme;

    QColor color = at.color.value_or(own.color.value_or(*d.color));
    double elevation = at.elevation.value_or(own.elevation.value_or(*d.elevation));
    ui::ShapeBorder shape = at.shape.value_or(own.shape.value_or(*d.shape));
    if (at.variant == CardVariant::filled) {
        color = at.color.value_or(scheme.resolvedSurfaceContainerHighest());
        elevation = at.elevation.value_or(0.0);
    } else if (at.variant == CardVariant::outlined) {
        color = at.color.value_or(scheme.resolvedSurface());
        elevation = at.elevation.value_or(0.0);
        if (!at.shape) shape.side = ui::BorderSide{.color = scheme.resolvedOutlineVariant(), .width = 1.0};
    }
    const QColor tint = at.surfaceTintColor.value_or(own.surfaceTintColor.value_or(*d.surfaceTintColor));
    if (tint.alpha() > 0 && elevation > 0) color = blend(color, tint, tintOpacity(elevation));

    ui::ShapeDecoration decoration{.color = color, .shape = shape};
    if (elevation > 0) {
        QColor shadow = at.shadowColor.value_or(own.shadowColor.value_or(*d.shadowColor));
        shadow.setAlphaF(shadow.alphaF() * 0.3);
        decoration.shadows = {
            ui::BoxShadow{.color = shadow, .offset = QPointF(0, elevation), .blurRadius = 2 * elevation}};
    }
    ui::WidgetPtr content = c.buildChildNamed(u"content");
    const ui::Clip clip = at.clipBehavior.value_or(own.clipBehavior.value_or(*d.clipBehavior));
    if (content && clip != ui::Clip::none)
        content = ui::make<ui::ClipPath>(
            {.clipper = [shape](const QSizeF& size) { return shape.outerPath(QRectF(QPointF(), size)); },
             .clipBehavior = clip,
             .child = std::move(content)});
    ui::WidgetPtr card =
        ui::make<ui::DecoratedBox>({.shapeDecoration = decoration, .child = std::move(content)});
    const ui::EdgeInsets margin = at.margin.value_or(own.margin ? own.margin->absolute : d.margin->absolute);
    return c.constrained(ui::make<ui::Padding>({.padding = margin, .child = std::move(card)}));
}

}  // namespace kivo::controls
