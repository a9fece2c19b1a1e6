/*
 * Rasterises decoration parts into premultiplied images. gradientImage samples a gradient per
 * pixel and then masks it by the shape. shadowImage fills the shape into an alpha mask, blurs a
 * copy with blurAlpha and combines blurred and sharp masks per blur style. processDecorationImage
 * applies filter, inversion and opacity. blurAlpha works in place; the others return new images.
 */
#include "ui/painting/decoration_kernels.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ui {

QImage gradientImage(const Gradient& g, const QRectF& box, const ContourShape& shape, QSize px) {
    if (px.isEmpty() || box.isEmpty() || g.colors.isEmpty()) return {};
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    // sx and sy are logical units per pixel, and pixel centres sit at (x + 0.5) * sx; a 100-wide
    // box in 200 pixels gives sx 0.5 and a first centre at 0.25.
    const double sx = box.width() / px.width(), sy = box.height() / px.height();
    // Sample the gradient's colour ramp once; every pixel then only computes its position t.
    constexpr int rampSize = 1024;
    QRgb ramp[rampSize];
    // Ramp entry i holds the colour at t = i / 1023, so a lookup later rounds t * 1023 to the
    // nearest entry.
    for (int i = 0; i < rampSize; ++i) ramp[i] = qPremultiply(g.colorAt(double(i) / (rampSize - 1)).rgba());
    const QTransform inv = g.transformFor(box).inverted();
    auto at = [&](Alignment a) { return box.topLeft() + a.alongSize(box.size()); };
    const QPointF b = at(g.begin), e = at(g.end), d = e - b;
    const double len2 = QPointF::dotProduct(d, d);
    const QPointF c = at(g.center);
    const double r1 = g.radius * std::min(box.width(), box.height());
    // Only a radial gradient with no focal point, or one on the centre with zero focal radius,
    // takes the fast distance path.
    const bool simpleRadial = !g.focal || (at(*g.focal) == c && g.focalRadius == 0.0);
    for (int y = 0; y < px.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < px.width(); ++x) {
            const QPointF pt = inv.map(QPointF(box.left() + (x + 0.5) * sx, box.top() + (y + 0.5) * sy));
            double t = 0;
            if (g.kind == GradientKind::linear) {
                // Linear t is the projection of the point onto the begin-to-end axis: 0 at begin
                // and 1 at end. A zero-length axis gives t 0 everywhere.
                t = len2 > 0 ? QPointF::dotProduct(pt - b, d) / len2 : 0.0;
            } else if (g.kind == GradientKind::radial && simpleRadial) {
                // The radius scales with the box's shorter side, so radius 0.5 in a 200x100 box
                // gives r1 50. When r1 is 0, every pixel gets t 1.
                t = r1 > 0 ? std::hypot(pt.x() - c.x(), pt.y() - c.y()) / r1 : 1.0;
            } else {
                // focal radial and sweep are rarer: use the reference evaluation
                line[x] = qPremultiply(g.colorAtPoint(box, QTransform(g.transformFor(box)).map(pt)).rgba());
                continue;
            }
            const std::optional<double> tt = g.tile(t);
            // When tile yields no value for t, the pixel is left fully transparent.
            line[x] = tt ? ramp[std::clamp(int(std::lround(*tt * (rampSize - 1))), 0, rampSize - 1)] : 0;
        }
    }
    if (!shape.isRect() || shape.rect != box) {
        QImage mask(px, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            QPainter mp(&mask);
            mp.setRenderHint(QPainter::Antialiasing);
            mp.scale(1.0 / sx, 1.0 / sy);
            mp.translate(-box.topLeft());
            mp.fillPath(contourPath(shape), Qt::black);
        }
        QPainter ip(&img);
        // DestinationIn keeps the gradient only where the mask has coverage, scaled by the mask's
        // anti-aliased alpha.
        ip.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        ip.drawImage(0, 0, mask);
    }
    return img;
}

void blurAlpha(QImage& img, double sigma) {
    if (sigma <= 0 || img.isNull()) return;
    // Box sizes whose three passes approximate a Gaussian of `sigma`.
    const int passes = 3;
    const double wIdeal = std::sqrt(12.0 * sigma * sigma / passes + 1);
    int wl = int(std::floor(wIdeal));
    if (wl % 2 == 0) --wl;
    const int wu = wl + 2;
    const double mIdeal =
        (12 * sigma * sigma - passes * wl * wl - 4 * passes * wl - 3 * passes) / (-4.0 * wl - 4);
    // The first m passes use width wl and the rest use wu. For sigma 2, wIdeal is sqrt(17) ≈ 4.12,
    // so wl is 3 and wu is 5; mIdeal is 1.5, which rounds to m = 2, giving pass radii 1, 1, 2.
    const int m = int(std::lround(mIdeal));
    const int w = img.width(), h = img.height();
    std::vector<int> tmp(size_t(std::max(w, h)));
    auto pass = [&](uchar* data, int count, int stride, int radius) {
        if (radius <= 0) return;
        std::vector<int> acc(size_t(count) + 1, 0);
        for (int i = 0; i < count; ++i) acc[size_t(i) + 1] = acc[size_t(i)] + data[i * stride];
        const int width = 2 * radius + 1;
        for (int i = 0; i < count; ++i) {
            const int lo = std::max(0, i - radius), hi = std::min(count, i + radius + 1);
            // At the edges the window is cut to the image but still divided by the full width, as
            // if pixels outside were zero. Adding width / 2 rounds to the nearest value.
            tmp[size_t(i)] = (acc[size_t(hi)] - acc[size_t(lo)] + width / 2) / width;
        }
        for (int i = 0; i < count; ++i) data[i * stride] = uchar(tmp[size_t(i)]);
    };
    for (int k = 0; k < passes; ++k) {
        const int radius = ((k < m ? wl : wu) - 1) / 2;
        for (int y = 0; y < h; ++y) pass(img.scanLine(y), w, 1, radius);
        for (int x = 0; x < w; ++x) pass(img.bits() + x, h, int(img.bytesPerLine()), radius);
    }
}

QImage shadowImage(const ContourShape& shape, double sigma, BlurStyle style, QColor color, double scale,
                   double* marginOut) {
    // Three sigma of margin on each side keeps the blur's visible spread inside the image.
    const double margin = std::ceil(3 * sigma);
    if (marginOut) *marginOut = margin;
    const QSize px(int(std::ceil((shape.rect.width() + 2 * margin) * scale)),
                   int(std::ceil((shape.rect.height() + 2 * margin) * scale)));
    if (px.isEmpty()) return {};
    QImage mask(px, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.translate(margin - shape.rect.left(), margin - shape.rect.top());
        p.fillPath(contourPath(shape), Qt::black);
    }
    QImage blurred = mask;
    blurAlpha(blurred, sigma * scale);
    QImage out(px, QImage::Format_ARGB32_Premultiplied);
    const QRgb pm = qPremultiply(color.rgba());
    for (int y = 0; y < px.height(); ++y) {
        const uchar* o = mask.constScanLine(y);
        const uchar* b = blurred.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < px.width(); ++x) {
            int a = b[x];
            switch (style) {
                case BlurStyle::normal:
                    break;
                case BlurStyle::solid:
                    a = std::max(a, int(o[x]));
                    break;
                case BlurStyle::outer:
                    // Outer removes the shape's interior: a becomes blurred * (255 - sharp) / 255,
                    // so 200 under a fully covered pixel becomes 0.
                    a = a * (255 - o[x]) / 255;
                    break;
                case BlurStyle::inner:
                    a = a * o[x] / 255;
                    break;
            }
            // The colour is premultiplied first, and every channel is then scaled by a / 255,
            // which keeps the pixel premultiplied.
            line[x] =
                qRgba(qRed(pm) * a / 255, qGreen(pm) * a / 255, qBlue(pm) * a / 255, qAlpha(pm) * a / 255);
        }
    }
    return out;
}

QImage processDecorationImage(const QImage& image, const std::optional<ColorFilter>& filter, bool invert,
                              double opacity) {
    if (!filter && !invert && opacity >= 1.0) return image;
    QImage out = filter ? filter->apply(image) : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (invert || opacity < 1.0) {
        // op is the clamped opacity on a 0..255 scale; 0.5 gives 128.
        const int op = int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
        for (int y = 0; y < out.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                QRgb px = line[x];
                if (invert) {
                    const int a = qAlpha(px);
                    // Subtracting from alpha inverts the colour while it stays premultiplied, the
                    // same as inverting the unpremultiplied colour and premultiplying again.
                    px = qRgba(a - qRed(px), a - qGreen(px), a - qBlue(px), a);
                }
                if (op < 255)
                    px = qRgba(qRed(px) * op / 255, qGreen(px) * op / 255, qBlue(px) * op / 255,
                               qAlpha(px) * op / 255);
                line[x] = px;
            }
        }
    }
    return out;
}

}  // namespace ui
