/*
 * Works out where a decoration image is drawn inside a box. placeImage turns the image's scale,
 * fit, alignment and repeat into one source rectangle in image pixels and a grid of equal
 * destination tiles. It relies on applyBoxFit for the fitted sizes and on Alignment::inscribe for
 * the crop. ninePatchPieces cuts an image into up to nine source and destination pairs whose
 * insets keep their pixel size while the edges and centre stretch.
 */
#include "ui/painting/image_tiling.h"

#include <algorithm>
#include <cmath>

namespace ui {

QList<std::pair<QRectF, QRectF>> ninePatchPieces(QSizeF ts, const QRectF& bounds, double l, double t,
                                                 double r, double b, double dpr) {
    QList<std::pair<QRectF, QRectF>> out;
    // Source cuts sit at the insets in image pixels; destination cuts divide the insets by dpr so
    // they keep their device size, e.g. l = 20 at dpr 2 spans 10 logical units.
    const double xs[4] = {0, l, ts.width() - r, ts.width()};
    const double ys[4] = {0, t, ts.height() - b, ts.height()};
    const double xd[4] = {bounds.left(), bounds.left() + l / dpr, bounds.right() - r / dpr, bounds.right()};
    const double yd[4] = {bounds.top(), bounds.top() + t / dpr, bounds.bottom() - b / dpr, bounds.bottom()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const QRectF src(QPointF(xs[i], ys[j]), QPointF(xs[i + 1], ys[j + 1]));
            const QRectF dst(QPointF(xd[i], yd[j]), QPointF(xd[i + 1], yd[j + 1]));
            // Degenerate pieces are skipped, so a zero inset gives no edge row or column, and
            // insets wider than `bounds` drop the inverted middle; fewer than nine pairs can come
            // back.
            if (src.width() <= 0 || src.height() <= 0 || dst.width() <= 0 || dst.height() <= 0) continue;
            out.append({src, dst});
        }
    return out;
}

ImagePlacement placeImage(const DecorationImage& di, QSizeF imagePx, const QRectF& rect, TextDirection dir) {
    ImagePlacement pl;
    if (imagePx.isEmpty() || rect.isEmpty()) return pl;
    // A non-positive scale counts as 1; dividing by it gives the logical size to fit, e.g. 200 px
    // at scale 2 fits as 100.
    const double scale = di.scale > 0 ? di.scale : 1.0;
    const QSizeF input = imagePx / scale;
    const BoxFit fit = di.fit ? *di.fit : (di.centerSlice ? BoxFit::fill : BoxFit::scaleDown);
    const FittedSizes fs = applyBoxFit(fit, input, rect.size());
    // The fitted source is logical, so it is scaled back to image pixels before the crop.
    const QSizeF sourceSize = fs.source * scale;
    const QSizeF destSize = fs.destination;
    Alignment a = di.alignment;
    if (di.matchTextDirection && dir == TextDirection::rtl) a.x = -a.x;
    // hw and hh are half the free space; alignment -1 puts dest at the start, 0 centres it, 1 puts
    // it at the end (rect 100 wide, dest 40: hw = 30, x = left + 30 + a.x·30).
    const double hw = (rect.width() - destSize.width()) / 2, hh = (rect.height() - destSize.height()) / 2;
    const QRectF dest(rect.left() + hw + a.x * hw, rect.top() + hh + a.y * hh, destSize.width(),
                      destSize.height());
    pl.source = a.inscribe(sourceSize, QRectF(QPointF(0, 0), imagePx));
    const bool rx = di.repeat == ImageRepeat::repeat || di.repeat == ImageRepeat::repeatX;
    const bool ry = di.repeat == ImageRepeat::repeat || di.repeat == ImageRepeat::repeatY;
    // An empty destination leaves the source set but no tiles.
    if (dest.width() <= 0 || dest.height() <= 0) return pl;
    double x0 = dest.left(), y0 = dest.top();
    int nx = 1, ny = 1;
    if (rx) {
        // Steps back by whole tiles until the row reaches rect's left edge, then counts tiles to
        // its right edge: rect 0–100, dest at 30 and 40 wide gives before = 1, x0 = -10, nx = 3,
        // and tiles may overhang rect.
        const int before = int(std::ceil((dest.left() - rect.left()) / dest.width()));
        x0 = dest.left() - before * dest.width();
        nx = int(std::ceil((rect.right() - x0) / dest.width()));
    }
    if (ry) {
        const int before = int(std::ceil((dest.top() - rect.top()) / dest.height()));
        y0 = dest.top() - before * dest.height();
        ny = int(std::ceil((rect.bottom() - y0) / dest.height()));
    }
    // At least one and at most 4096 tiles per axis.
    nx = std::clamp(nx, 1, 4096);
    ny = std::clamp(ny, 1, 4096);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            pl.tiles.append(
                QRectF(x0 + i * dest.width(), y0 + j * dest.height(), dest.width(), dest.height()));
    return pl;
}

}  // namespace ui
