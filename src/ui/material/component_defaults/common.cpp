/*
 * Holds the plain three-state overlay used by the Material 3 buttons, and the icon theme defaults,
 * which keep a colour the theme's icon theme already sets and otherwise use onSurface under
 * Material 3 or blackAt(87) under Material 2.
 */
#include "ui/material/component_defaults/support.h"

namespace ui::material {

using namespace defaults;

ColorProperty stateLayer(const QColor& color) {
    // Pressed, hovered and focused each tint `color` at its state-layer opacity; any other state,
    // including disabled, is transparent.
    return ColorProperty::of({{{S::pressed}, withOpacity(color, state_layer::pressed)},
                              {{S::hovered}, withOpacity(color, state_layer::hover)},
                              {{S::focused}, withOpacity(color, state_layer::focus)}},
                             kTransparent);
}

IconThemeData iconThemeDefaults(const ThemeData& t) {
    IconThemeData d;
    d.color =
        t.iconTheme.color.value_or(t.useMaterial3 ? t.colorScheme.resolvedOnSurface() : colors::blackAt(87));
    d.size = 24;
    d.fill = 0;
    d.weight = 400;
    d.grade = 0;
    d.opticalSize = 48;
    d.opacity = 1;
    d.shadows = BoxShadows{};
    d.applyTextScaling = false;
    return d;
}

}  // namespace ui::material
