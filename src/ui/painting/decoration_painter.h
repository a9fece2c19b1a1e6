#pragma once

#include "ui/painting/basic_types.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/shape_geometry.h"

#include <QImage>
#include <QRectF>

class QPainter;
class QQuickItem;
class QSGNode;

namespace ui {

// Everything the decoration painter needs for one box.
struct DecorationPaint {
    QRectF rect;  // the box, in the item's coordinates
    const BoxDecoration* decoration = nullptr;
    const ShapeDecoration* shapeDecoration = nullptr;  // used instead of `decoration` when set
    QImage image;  // the decoration image, already decoded (SVGs rendered to size)
    TextDirection direction = TextDirection::ltr;
    double devicePixelRatio = 1.0;
};

// Paints a decoration with QPainter. This is the software renderer's path and the reference
// the scene-graph path is checked against.
void paintDecoration(QPainter& painter, const DecorationPaint& paint);

// Builds or updates the scene-graph subtree of a decoration for `item` (call from
// updatePaintNode). Plain fills and borders become vertex-coloured triangles; gradients,
// blurred shadows and images become textured nodes whose textures are shared between boxes
// through a per-window cache. Under the software renderer the subtree is one node that paints
// with QPainter. Returns the node to keep (possibly `old`); nullptr when nothing is painted.
QSGNode* updateDecorationNode(QSGNode* old, QQuickItem* item, const DecorationPaint& paint);

// --- building blocks, public for tests and for other painters ---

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

// Where the decoration image lands: one rectangle per tile, each drawn from `source` (in
// image pixels).
struct ImagePlacement {
    QRectF source;
    QList<QRectF> tiles;
};
ImagePlacement placeImage(const DecorationImage& image, QSizeF imagePixelSize, const QRectF& rect,
                          TextDirection direction);

// The nine (source, destination) rectangles of a nine-patch: insets l, t, r, b in image pixels
// keep their size (divided by `dpr`), the edges and the centre stretch over `bounds`.
QList<std::pair<QRectF, QRectF>> ninePatchPieces(QSizeF imageSize, const QRectF& bounds, double l, double t,
                                                 double r, double b, double dpr);

// Applies colour filter, inversion and opacity of a decoration image to its pixels.
QImage processDecorationImage(const QImage& image, const std::optional<ColorFilter>& filter, bool invert,
                              double opacity);

}  // namespace ui
