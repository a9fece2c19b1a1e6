#pragma once

#include "ui/material/color_scheme.h"
#include "ui/painting/gradient.h"

#include <QColor>
#include <QJsonValue>
#include <QList>
#include <QRectF>
#include <QStringView>
#include <QTransform>

#include <optional>

namespace kivo {

class Control;

// A gradient: an object whose "type" ("linear", "radial", "sweep"; exact) selects the kind.
// Common keys: "colors" (colour texts; each must name a colour), "stops" (numbers; other elements
// are dropped), "tile_mode" (clamp when missing or unknown), "rotation" (radians).
//   linear: "begin" (centre-left), "end" (centre-right);
//   radial: "center" (centre), "radius" (0.5), "focal" (none), "focal_radius" (0);
//   sweep:  "center" (centre), "start_angle" (0), "end_angle" (0).
// Absent or another type gives absent; a missing or non-text "type" is a type error.
std::optional<ui::Gradient> gradientFromJSON(const ui::material::ColorScheme* theme, const QJsonValue& json);
std::optional<ui::Gradient> parseGradient(const ui::material::ColorScheme* theme, const Control& control,
                                          QStringView name);

// The rotation by `radians` about the centre of `rect` (used for gradient shaders); absent when
// there is no rotation.
std::optional<QTransform> parseRotationToMatrix4(std::optional<double> radians, const QRectF& rect);

// The effective stops of a gradient: its stops when there is one per colour, else evenly spaced
// i / (n - 1). Fewer than two colours is a value error ("\"colors\" must have length > 1.").
QList<double> getSafeColorStops(const ui::Gradient& gradient);

// The colour at fraction `t` along colours placed at `stops` (with stops that do not match the
// colours, (i + 1) / n are used): the first colour up to the first stop, linear blends between
// adjacent stops, the last colour after the last stop.
QColor lerpGradient(const QList<QColor>& colors, const QList<double>& stops, double t);

}  // namespace kivo
