#pragma once

#include "ui/painting/basic_types.h"
#include "ui/painting/decoration_image.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <utility>

// Where a decoration image lands in its box: fit, alignment and repeat as tiles, and the pieces
// of a nine-patch.
namespace ui {

// One rectangle per tile, each drawn from `source` (in image pixels).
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

}  // namespace ui
