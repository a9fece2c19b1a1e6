#pragma once

#include "ui/painting/alignment.h"
#include "ui/painting/blend_mode.h"

#include <QColor>
#include <QList>
#include <QTransform>
#include <numbers>
#include <optional>

namespace ui {

enum class GradientKind { linear, radial, sweep };

// A colour gradient painted across a box. One value type for the three kinds; fields that do
// not belong to `kind` are ignored.
//
// - linear: from `begin` to `end` (alignments in the box).
// - radial: circle at `center` with `radius` a fraction of the box's shorter side; with a
//   `focal` point the gradient starts from a circle of `focalRadius` there (two-point conical).
// - sweep: around `center`, from `startAngle` to `endAngle` (radians, clockwise from the +x axis).
//
// `stops` are fractions 0..1, one per colour; empty means evenly spaced. `rotation` (radians,
// about the box's centre) turns the gradient's geometry.
struct Gradient {
    GradientKind kind = GradientKind::linear;
    QList<QColor> colors;
    QList<double> stops;
    TileMode tileMode = TileMode::clamp;
    std::optional<double> rotation;

    Alignment begin = Alignment::centerLeft;
    Alignment end = Alignment::centerRight;

    Alignment center = Alignment::center;
    double radius = 0.5;
    std::optional<Alignment> focal;
    double focalRadius = 0.0;

    double startAngle = 0.0;
    double endAngle = 2.0 * std::numbers::pi;

    static Gradient linear(QList<QColor> colors, Alignment begin = Alignment::centerLeft,
                           Alignment end = Alignment::centerRight, QList<double> stops = {},
                           TileMode tileMode = TileMode::clamp);
    static Gradient radialGradient(QList<QColor> colors, Alignment center = Alignment::center,
                                   double radius = 0.5, QList<double> stops = {},
                                   TileMode tileMode = TileMode::clamp,
                                   std::optional<Alignment> focal = std::nullopt, double focalRadius = 0.0);
    static Gradient sweep(QList<QColor> colors, Alignment center = Alignment::center, double startAngle = 0.0,
                          double endAngle = 2.0 * std::numbers::pi, QList<double> stops = {},
                          TileMode tileMode = TileMode::clamp);

    // The stops in use: `stops` when there is one per colour, else evenly spaced ones.
    QList<double> effectiveStops() const;
    // The colour at fraction `t` of the gradient (before tiling).
    QColor colorAt(double t) const;
    // `t` (any real number) mapped into 0..1 by the tile mode; nullopt for decal outside 0..1.
    std::optional<double> tile(double t) const;
    // The colour at point `p` of the box `rect` (the reference for painters and tests).
    QColor colorAtPoint(const QRectF& rect, const QPointF& p) const;
    // The rotation about the centre of `rect` (identity when there is none).
    QTransform transformFor(const QRectF& rect) const;
    // The same gradient with every colour's alpha multiplied by `opacity`.
    Gradient withOpacity(double opacity) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;
};

}  // namespace ui
