/*
 * Builds a RawScrollbar in which each option comes from the widget's own args, else the theme's
 * scrollbar values, else the Material defaults, and finally a fixed value when the chosen state
 * property yields nothing for the state asked. Thumb colours are resolved separately for the idle,
 * dragged and hovered states.
 */
#include "ui/material/scrollbar.h"

#include "ui/material/component_defaults.h"
#include "ui/material/theme.h"

namespace ui::material {

WidgetPtr Scrollbar::build(BuildContext& context) const {
    const ThemeData& theme = Theme::of(context);
    const ScrollbarThemeData& t = theme.scrollbarTheme;
    const ScrollbarThemeData d = scrollbarDefaults(theme);
    // The theme's value wins when set, else the default's is taken, which is dereferenced without
    // a check.
    auto pick = [](const auto& themed, const auto& fallback) { return themed ? *themed : *fallback; };
    const WidgetStates idle{}, dragged{WidgetState::dragged}, hovered{WidgetState::hovered};

    RawScrollbar::Args a;
    a.controller = args.controller;
    const bool alwaysShown = pick(t.thumbVisibility, d.thumbVisibility).resolve(idle).value_or(false);
    a.visibility = args.visibility.value_or(alwaysShown ? ScrollbarVisibility::always
                                                        : ScrollbarVisibility::whileScrolling);
    a.thickness = args.thickness.value_or(pick(t.thickness, d.thickness).resolve(idle).value_or(8.0));
    a.radius = args.radius.value_or(pick(t.radius, d.radius));
    const ColorProperty thumb = pick(t.thumbColor, d.thumbColor);
    a.thumbColor = thumb.resolve(idle).value_or(QColor(0, 0, 0, 77));
    // The dragged and hovered colours fall back to the idle thumb colour when the property gives
    // nothing for that state.
    a.draggedThumbColor = thumb.resolve(dragged).value_or(a.thumbColor);
    a.hoveredThumbColor = thumb.resolve(hovered).value_or(a.thumbColor);
    // A hover thickness is taken from the theme only when the caller set no thickness, so an
    // explicit thickness also holds under hover.
    if (!args.thickness) a.hoveredThickness = pick(t.thickness, d.thickness).resolve(hovered);
    a.trackVisible =
        args.trackVisible.value_or(pick(t.trackVisibility, d.trackVisibility).resolve(idle).value_or(false));
    a.trackColor = pick(t.trackColor, d.trackColor).resolve(idle).value_or(Qt::transparent);
    a.crossAxisMargin = pick(t.crossAxisMargin, d.crossAxisMargin);
    a.mainAxisMargin = pick(t.mainAxisMargin, d.mainAxisMargin);
    a.minThumbLength = pick(t.minThumbLength, d.minThumbLength);
    a.interactive = args.interactive.value_or(pick(t.interactive, d.interactive));
    a.child = args.child;
    return make<RawScrollbar>(std::move(a));
}

}  // namespace ui::material
