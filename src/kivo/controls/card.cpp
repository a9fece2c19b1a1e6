// Card: its content on a Material surface of one of three looks: elevated (raised above the page,
// casting a shadow), filled (flat, on the highest surface container) or outlined (flat, on the
// surface, in an outline of the outline-variant colour). Colour, shadow colour, surface tint,
// elevation, shape, clip and margin come from the control, else from the theme's card theme,
// else from the variant's component defaults. The outline is drawn over the content unless
// "showBorderOnForeground" is false. Wire type "card".
#include "kivo/controls/control_context.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/material/component_defaults.h"
#include "ui/material/material.h"
#include "ui/material/theme.h"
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
    bool showBorderOnForeground = true;
};

CardAttrs read(const AttrReader& a) {
    return {.variant = a.keyword(u"variant", CardVariant::elevated),
            .elevation = a.number(u"elevation"),
            .shape = a.outlinedBorder(u"shape"),
            .margin = a.insets(u"margin"),
            .color = a.color(u"color"),
            .shadowColor = a.color(u"shadowcolor"),
            .surfaceTintColor = a.color(u"surfacetintcolor"),
            .clipBehavior = a.keyword<ui::Clip>(u"clipbehavior"),
            .showBorderOnForeground = a.flag(u"showborderonforeground", true)};
}

ui::material::CardThemeData variantDefaults(const ui::material::ThemeData& theme, CardVariant variant) {
    switch (variant) {
        case CardVariant::filled:
            return ui::material::filledCardDefaults(theme);
        case CardVariant::outlined:
            return ui::material::outlinedCardDefaults(theme);
        case CardVariant::elevated:
            break;
    }
    return ui::material::cardDefaults(theme);
}

// The control's value, else the card theme's, else the default's.
template <typename T>
T resolve(const std::optional<T>& own, const std::optional<T>& themed, const std::optional<T>& fallback) {
    return own ? *own : themed ? *themed : *fallback;
}

}  // namespace

ui::WidgetPtr buildCard(const ControlContext& c) {
    const CardAttrs at = read(c.attrs());
    const ui::material::ThemeData& theme = ui::material::Theme::of(c.buildContext());
    const ui::material::CardThemeData& themed = theme.cardTheme;
    const ui::material::CardThemeData d = variantDefaults(theme, at.variant);

    const ui::ShapeBorder shape = resolve(at.shape, themed.shape, d.shape);
    // An outline over the content: the surface takes the shape without it.
    const bool outlineOnTop = at.showBorderOnForeground && !shape.side.isNone();
    ui::ShapeBorder surfaceShape = shape;
    if (outlineOnTop) surfaceShape.side = ui::BorderSide::none();
    ui::WidgetPtr card = ui::make<ui::material::Material>(
        {.color = resolve(at.color, themed.color, d.color),
         .elevation = resolve(at.elevation, themed.elevation, d.elevation),
         .shadowColor = resolve(at.shadowColor, themed.shadowColor, d.shadowColor),
         .surfaceTintColor = resolve(at.surfaceTintColor, themed.surfaceTintColor, d.surfaceTintColor),
         .shape = surfaceShape,
         .clipBehavior = resolve(at.clipBehavior, themed.clipBehavior, d.clipBehavior),
         .child = c.buildChildNamed(u"content")});
    if (outlineOnTop) {
        card = ui::make<ui::DecoratedBox>({.shapeDecoration = ui::ShapeDecoration{.shape = shape},
                                           .position = ui::DecorationPosition::foreground,
                                           .child = std::move(card)});
    }
    const ui::EdgeInsets margin =
        at.margin.value_or(themed.margin ? themed.margin->absolute : d.margin->absolute);
    return c.constrained(ui::make<ui::Padding>({.padding = margin, .child = std::move(card)}));
}

}  // namespace kivo::controls
