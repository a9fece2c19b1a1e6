#pragma once

#include "ui/painting/box_shadow.h"
#include "ui/painting/decoration_image.h"
#include "ui/painting/gradient.h"
#include "ui/painting/shape_geometry.h"

#include <QImage>
#include <QSize>
#include <QString>

// Keys of the decoration textures in the shared texture cache: two textures with equal keys have
// equal pixels, so boxes painting the same gradient, shadow or image share one texture.
namespace ui {

QString colorKey(const QColor& color);
// The outline's corners, and its size when `withSize`.
QString shapeKey(const ContourShape& shape, bool withSize);
QString gradientKey(const Gradient& gradient);

// A gradient rasterised over `shape` at `pixelSize`.
QString gradientTextureKey(const Gradient& gradient, const ContourShape& shape, QSize pixelSize);
// A shadow of `shape` blurred by `sigma` at `scale` pixels per logical pixel.
QString shadowTextureKey(const ContourShape& shape, double sigma, BlurStyle style, const QColor& color,
                         double scale);
// The pixels of `image` after the colour filter, inversion and opacity of `decorationImage`.
QString imageTextureKey(const QImage& image, const DecorationImage& decorationImage);

}  // namespace ui
