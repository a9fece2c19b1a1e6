#pragma once

#include "ui/painting/box_shadow.h"
#include "ui/painting/color_filter.h"
#include "ui/painting/gradient.h"
#include "ui/painting/shape_geometry.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <optional>

// Pixel kernels of the decoration painter: gradients, blurred shadows and processed decoration
// images rasterised into images, identical for both renderers.
namespace ui {

// The gradient drawn over `shape` (in a box at the origin of `box`'s size), as an image of
// `pixelSize`, already masked by the shape with anti-aliased edges.
QImage gradientImage(const Gradient& gradient, const QRectF& box, const ContourShape& shape, QSize pixelSize);

// A shadow of `shape` blurred by `sigma` (logical pixels) in `color`: the returned image covers
// shape.rect grown by `margin` = ceil(3 * sigma) on each side, at `pixelScale` pixels per
// logical pixel.
QImage shadowImage(const ContourShape& shape, double sigma, BlurStyle style, QColor color, double pixelScale,
                   double* margin);

// Gaussian-like blur of an 8-bit alpha image (three box passes).
void blurAlpha(QImage& alpha8, double sigmaPixels);

// Applies colour filter, inversion and opacity of a decoration image to its pixels.
QImage processDecorationImage(const QImage& image, const std::optional<ColorFilter>& filter, bool invert,
                              double opacity);

}  // namespace ui
