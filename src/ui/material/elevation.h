#pragma once

#include "ui/painting/box_shadow.h"

#include <QColor>

// Material 3 tonal and shadow elevation: how a surface raised by some elevation (in logical
// pixels) is shaded and tinted. Between the design system's levels (0, 1, 3, 6, 8, 12) the values are
// interpolated; above the highest level they stay at its values.
namespace ui::material {

// The key and ambient shadows of a surface at `elevation`, coloured by `shadowColor` (its alpha
// scales the design system's opacities). Empty at elevation 0 or with a transparent colour.
BoxShadows elevationShadows(double elevation, const QColor& shadowColor);

// The opacity of the surface tint laid over a surface at `elevation` (0 at level 0 up to 14 %
// at level 5).
double surfaceTintOpacity(double elevation);

// `surface` with `tint` laid over it at the opacity of `elevation`; `surface` itself when the
// tint is transparent or the elevation is 0.
QColor surfaceColorAtElevation(const QColor& surface, const QColor& tint, double elevation);

}  // namespace ui::material
