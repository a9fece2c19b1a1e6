#include "ui/painting/decoration_painter.h"

#include "ui/painting/painter_render_node.h"
#include "ui/painting/scene_graph.h"

#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGClipNode>
#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <QSGVertexColorMaterial>
#include <cmath>
#include <memory>

namespace ui {

namespace {

// One decoration resolved to an outline, fills, shadows and sides, whichever value it came from.
struct Resolved {
    ContourShape shape;
    ShapeBorder shapeBorder;  // the outline kind, for shadow outlines
    std::optional<QColor> color;
    std::optional<Gradient> gradient;
    const DecorationImage* image = nullptr;
    BoxShadows shadows;
    BorderSide sides[4];  // top, right, bottom, left
    std::optional<BlendMode> blend;

    bool hasBorder() const {
        return !(sides[0].isNone() && sides[1].isNone() && sides[2].isNone() && sides[3].isNone());
    }
    bool uniformBorder() const {
        return sides[0] == sides[1] && sides[0] == sides[2] && sides[0] == sides[3];
    }
};

Resolved resolve(const DecorationPaint& p) {
    Resolved r;
    for (BorderSide& s : r.sides) s = BorderSide::none();
    if (p.shapeDecoration) {
        const ShapeDecoration& d = *p.shapeDecoration;
        r.shapeBorder = d.shape;
        r.shapeBorder.side = BorderSide::none();
        r.shape = ContourShape::of(d.shape, p.rect);
        r.color = d.color;
        r.gradient = d.gradient;
        r.image = d.image ? &*d.image : nullptr;
        r.shadows = d.shadows;
        for (BorderSide& s : r.sides) s = d.shape.side;
        return r;
    }
    const BoxDecoration& d = *p.decoration;
    if (d.shape == BoxShape::circle)
        r.shapeBorder = ShapeBorder::circle();
    else if (d.borderRadius && !d.borderRadius->isZero())
        r.shapeBorder = ShapeBorder::roundedRectangle(*d.borderRadius);
    r.shape = ContourShape::of(r.shapeBorder, p.rect);
    r.color = d.color;
    r.gradient = d.gradient;
    r.image = d.image ? &*d.image : nullptr;
    r.shadows = d.boxShadow;
    if (d.border) {
        if (d.shape == BoxShape::circle) {
            for (BorderSide& s : r.sides) s = d.border->top;
        } else {
            r.sides[0] = d.border->top;
            r.sides[1] = d.border->right;
            r.sides[2] = d.border->bottom;
            r.sides[3] = d.border->left;
        }
    }
    if (r.color || r.gradient) r.blend = d.backgroundBlendMode;
    return r;
}

ContourShape shadowShape(const Resolved& r, const QRectF& rect, const BoxShadow& s) {
    return ContourShape::of(r.shapeBorder, rect.translated(s.offset)).inflated(s.spreadRadius);
}

QPainterPath pathOf(const QList<QPointF>& pts) {
    QPainterPath p;
    p.addPolygon(QPolygonF(pts));
    p.closeSubpath();
    return p;
}

QPainterPath pathOf(const ContourShape& s) {
    return pathOf(contourPoints(s, contourSegments(s)));
}

// Outlines of the border's outer and inner edges, with equal point counts.
struct BorderOutline {
    QList<QPointF> outer, inner;
    int perCorner = 2;
};

BorderOutline borderOutline(const Resolved& r) {
    auto in = [](const BorderSide& s) { return s.isNone() ? 0.0 : s.strokeInset(); };
    auto out = [](const BorderSide& s) { return s.isNone() ? 0.0 : s.strokeOutset(); };
    const BorderSide* s = r.sides;
    const ContourShape o = r.shape.inflated(out(s[3]), out(s[0]), out(s[1]), out(s[2]));
    const ContourShape i = r.shape.inflated(-in(s[3]), -in(s[0]), -in(s[1]), -in(s[2]));
    BorderOutline b;
    b.perCorner = std::max(contourSegments(o), contourSegments(r.shape));
    b.outer = contourPoints(o, b.perCorner);
    b.inner = contourPoints(i, b.perCorner);
    return b;
}

QRectF paintBounds(const Resolved& r, const QRectF& rect) {
    QRectF b = rect;
    for (const BoxShadow& s : r.shadows) {
        const double m = std::ceil(3 * s.blurSigma()) + 1;
        b |= shadowShape(r, rect, s).rect.adjusted(-m, -m, m, m);
    }
    double o = 0;
    for (const BorderSide& s : r.sides)
        if (!s.isNone()) o = std::max(o, s.strokeOutset());
    return b.adjusted(-o - 1, -o - 1, o + 1, o + 1);
}

QString colorKey(const QColor& c) {
    return QString::number(c.rgba64(), 16);
}

QString shapeKey(const ContourShape& s, bool withSize) {
    QString k = QString::number(int(s.corners));
    for (const Radius& r : {s.radius.topLeft, s.radius.topRight, s.radius.bottomRight, s.radius.bottomLeft})
        k +=
            QLatin1Char(',') + QString::number(r.x, 'g', 5) + QLatin1Char(',') + QString::number(r.y, 'g', 5);
    if (withSize)
        k += QLatin1Char('@') + QString::number(s.rect.width(), 'g', 6) + QLatin1Char('x') +
             QString::number(s.rect.height(), 'g', 6);
    return k;
}

QString gradientKey(const Gradient& g) {
    QString k = QString::number(int(g.kind)) + QLatin1Char('|') + QString::number(int(g.tileMode));
    for (const QColor& c : g.colors) k += QLatin1Char('c') + colorKey(c);
    for (double s : g.stops) k += QLatin1Char('s') + QString::number(s, 'g', 6);
    if (g.rotation) k += QLatin1Char('r') + QString::number(*g.rotation, 'g', 8);
    const double nums[] = {g.begin.x,
                           g.begin.y,
                           g.end.x,
                           g.end.y,
                           g.center.x,
                           g.center.y,
                           g.radius,
                           g.focalRadius,
                           g.startAngle,
                           g.endAngle,
                           g.focal ? g.focal->x : 99.0,
                           g.focal ? g.focal->y : 99.0};
    for (double n : nums) k += QLatin1Char(',') + QString::number(n, 'g', 8);
    return k;
}

// ---- texture cache shared by all boxes of a window ----

struct TextureCache {
    QMutex mutex;
    QHash<QString, std::weak_ptr<QSGTexture>> map;
};

TextureCache& textureCache() {
    static TextureCache cache;
    return cache;
}

std::shared_ptr<QSGTexture> cachedTexture(QQuickWindow* window, const QString& key,
                                          const std::function<QImage()>& make) {
    TextureCache& c = textureCache();
    const QString fullKey = QString::number(quintptr(window), 16) + QLatin1Char('/') + key;
    {
        QMutexLocker lock(&c.mutex);
        if (auto t = c.map.value(fullKey).lock()) return t;
    }
    const QImage image = make();
    if (image.isNull()) return {};
    std::shared_ptr<QSGTexture> tex(
        window->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
    QMutexLocker lock(&c.mutex);
    if (c.map.size() > 512) {
        for (auto it = c.map.begin(); it != c.map.end();)
            it = it->expired() ? c.map.erase(it) : std::next(it);
    }
    c.map.insert(fullKey, tex);
    return tex;
}

}  // namespace

QList<std::pair<QRectF, QRectF>> ninePatchPieces(QSizeF ts, const QRectF& bounds, double l, double t,
                                                 double r, double b, double dpr) {
    QList<std::pair<QRectF, QRectF>> out;
    const double xs[4] = {0, l, ts.width() - r, ts.width()};
    const double ys[4] = {0, t, ts.height() - b, ts.height()};
    const double xd[4] = {bounds.left(), bounds.left() + l / dpr, bounds.right() - r / dpr, bounds.right()};
    const double yd[4] = {bounds.top(), bounds.top() + t / dpr, bounds.bottom() - b / dpr, bounds.bottom()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const QRectF src(QPointF(xs[i], ys[j]), QPointF(xs[i + 1], ys[j + 1]));
            const QRectF dst(QPointF(xd[i], yd[j]), QPointF(xd[i + 1], yd[j + 1]));
            if (src.width() <= 0 || src.height() <= 0 || dst.width() <= 0 || dst.height() <= 0) continue;
            out.append({src, dst});
        }
    return out;
}

namespace {

// ---- QPainter path ----

void paintShadows(QPainter& p, const Resolved& r, const QRectF& rect, double dpr) {
    for (const BoxShadow& s : r.shadows) {
        const ContourShape shape = shadowShape(r, rect, s);
        const double sigma = s.blurSigma();
        if (sigma <= 0) {
            if (s.blurStyle == BlurStyle::outer) continue;
            p.fillPath(pathOf(shape), s.color);
            continue;
        }
        double margin = 0;
        ContourShape local = shape;
        local.rect.moveTopLeft(QPointF(0, 0));
        const double scale = std::min(dpr, 512.0 / std::max({1.0, shape.rect.width(), shape.rect.height()}));
        const QImage img = shadowImage(local, sigma, s.blurStyle, s.color, std::max(scale, 0.05), &margin);
        p.drawImage(shape.rect.adjusted(-margin, -margin, margin, margin), img);
    }
}

void paintBorder(QPainter& p, const Resolved& r) {
    if (!r.hasBorder()) return;
    const BorderOutline b = borderOutline(r);
    if (r.uniformBorder()) {
        QPainterPath path = pathOf(b.outer);
        path.addPolygon(QPolygonF(b.inner));
        path.closeSubpath();
        path.setFillRule(Qt::OddEvenFill);
        p.fillPath(path, r.sides[0].color);
        return;
    }
    const int n = b.perCorner;
    const qsizetype count = b.outer.size();
    // Side k runs from the middle of the corner before it to the middle of the corner after it.
    const int startCorner[4] = {0, 1, 2, 3};  // top starts in TL, right in TR, bottom in BR, left in BL
    for (int side = 0; side < 4; ++side) {
        if (r.sides[side].isNone()) continue;
        QList<QPointF> poly;
        const qsizetype first = qsizetype(startCorner[side]) * n + n / 2;
        const qsizetype last = first + n;  // inclusive, to the next corner's middle
        for (qsizetype i = first; i <= last; ++i) poly.append(b.outer[i % count]);
        for (qsizetype i = last; i >= first; --i) poly.append(b.inner[i % count]);
        p.fillPath(pathOf(poly), r.sides[side].color);
    }
}

void paintImage(QPainter& p, const Resolved& r, const DecorationPaint& dp) {
    if (!r.image || dp.image.isNull()) return;
    const DecorationImage& di = *r.image;
    const QImage img = processDecorationImage(dp.image, di.colorFilter, di.invertColors, di.opacity);
    p.save();
    p.setClipPath(pathOf(r.shape), Qt::IntersectClip);
    p.setRenderHint(QPainter::SmoothPixmapTransform, di.filterQuality != FilterQuality::none);
    const ImagePlacement pl = placeImage(di, QSizeF(img.size()), dp.rect, dp.direction);
    if (di.centerSlice && !di.centerSlice->isEmpty() && !pl.tiles.isEmpty()) {
        const QRectF cs = *di.centerSlice;
        for (const auto& [src, dst] : ninePatchPieces(
                 QSizeF(img.size()), pl.tiles.first(), cs.left(), cs.top(), img.width() - cs.right(),
                 img.height() - cs.bottom(), di.scale > 0 ? di.scale : 1.0))
            p.drawImage(dst, img, src);
    } else {
        for (const QRectF& t : pl.tiles) p.drawImage(t, img, pl.source);
    }
    p.restore();
}

}  // namespace

void paintDecoration(QPainter& p, const DecorationPaint& dp) {
    if (!dp.decoration && !dp.shapeDecoration) return;
    const Resolved r = resolve(dp);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    paintShadows(p, r, dp.rect, dp.devicePixelRatio);
    if (r.blend) p.setCompositionMode(toCompositionMode(*r.blend));
    if (r.color) p.fillPath(pathOf(r.shape), *r.color);
    if (r.gradient) {
        const QSize px((dp.rect.size() * dp.devicePixelRatio).toSize().expandedTo(QSize(1, 1)));
        ContourShape local = r.shape;
        local.rect.translate(-dp.rect.topLeft());
        p.drawImage(dp.rect, gradientImage(*r.gradient, QRectF(QPointF(0, 0), dp.rect.size()), local, px));
    }
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintImage(p, r, dp);
    paintBorder(p, r);
    p.restore();
}

// ---- images of gradients and shadows ----

QImage gradientImage(const Gradient& g, const QRectF& box, const ContourShape& shape, QSize px) {
    if (px.isEmpty() || box.isEmpty() || g.colors.isEmpty()) return {};
    QImage img(px, QImage::Format_ARGB32_Premultiplied);
    const double sx = box.width() / px.width(), sy = box.height() / px.height();
    // Sample the gradient's colour ramp once; every pixel then only computes its position t.
    constexpr int rampSize = 1024;
    QRgb ramp[rampSize];
    for (int i = 0; i < rampSize; ++i) ramp[i] = qPremultiply(g.colorAt(double(i) / (rampSize - 1)).rgba());
    const QTransform inv = g.transformFor(box).inverted();
    auto at = [&](Alignment a) { return box.topLeft() + a.alongSize(box.size()); };
    const QPointF b = at(g.begin), e = at(g.end), d = e - b;
    const double len2 = QPointF::dotProduct(d, d);
    const QPointF c = at(g.center);
    const double r1 = g.radius * std::min(box.width(), box.height());
    const bool simpleRadial = !g.focal || (at(*g.focal) == c && g.focalRadius == 0.0);
    for (int y = 0; y < px.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < px.width(); ++x) {
            const QPointF pt = inv.map(QPointF(box.left() + (x + 0.5) * sx, box.top() + (y + 0.5) * sy));
            double t = 0;
            if (g.kind == GradientKind::linear) {
                t = len2 > 0 ? QPointF::dotProduct(pt - b, d) / len2 : 0.0;
            } else if (g.kind == GradientKind::radial && simpleRadial) {
                t = r1 > 0 ? std::hypot(pt.x() - c.x(), pt.y() - c.y()) / r1 : 1.0;
            } else {
                // focal radial and sweep are rarer: use the reference evaluation
                line[x] = qPremultiply(g.colorAtPoint(box, QTransform(g.transformFor(box)).map(pt)).rgba());
                continue;
            }
            const std::optional<double> tt = g.tile(t);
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
            mp.fillPath(pathOf(shape), Qt::black);
        }
        QPainter ip(&img);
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
        p.fillPath(pathOf(shape), Qt::black);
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
                    a = a * (255 - o[x]) / 255;
                    break;
                case BlurStyle::inner:
                    a = a * o[x] / 255;
                    break;
            }
            line[x] =
                qRgba(qRed(pm) * a / 255, qGreen(pm) * a / 255, qBlue(pm) * a / 255, qAlpha(pm) * a / 255);
        }
    }
    return out;
}

ImagePlacement placeImage(const DecorationImage& di, QSizeF imagePx, const QRectF& rect, TextDirection dir) {
    ImagePlacement pl;
    if (imagePx.isEmpty() || rect.isEmpty()) return pl;
    const double scale = di.scale > 0 ? di.scale : 1.0;
    const QSizeF input = imagePx / scale;
    const BoxFit fit = di.fit ? *di.fit : (di.centerSlice ? BoxFit::fill : BoxFit::scaleDown);
    const FittedSizes fs = applyBoxFit(fit, input, rect.size());
    const QSizeF sourceSize = fs.source * scale;
    const QSizeF destSize = fs.destination;
    Alignment a = di.alignment;
    if (di.matchTextDirection && dir == TextDirection::rtl) a.x = -a.x;
    const double hw = (rect.width() - destSize.width()) / 2, hh = (rect.height() - destSize.height()) / 2;
    const QRectF dest(rect.left() + hw + a.x * hw, rect.top() + hh + a.y * hh, destSize.width(),
                      destSize.height());
    pl.source = a.inscribe(sourceSize, QRectF(QPointF(0, 0), imagePx));
    const bool rx = di.repeat == ImageRepeat::repeat || di.repeat == ImageRepeat::repeatX;
    const bool ry = di.repeat == ImageRepeat::repeat || di.repeat == ImageRepeat::repeatY;
    if (dest.width() <= 0 || dest.height() <= 0) return pl;
    double x0 = dest.left(), y0 = dest.top();
    int nx = 1, ny = 1;
    if (rx) {
        const int before = int(std::ceil((dest.left() - rect.left()) / dest.width()));
        x0 = dest.left() - before * dest.width();
        nx = int(std::ceil((rect.right() - x0) / dest.width()));
    }
    if (ry) {
        const int before = int(std::ceil((dest.top() - rect.top()) / dest.height()));
        y0 = dest.top() - before * dest.height();
        ny = int(std::ceil((rect.bottom() - y0) / dest.height()));
    }
    nx = std::clamp(nx, 1, 4096);
    ny = std::clamp(ny, 1, 4096);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            pl.tiles.append(
                QRectF(x0 + i * dest.width(), y0 + j * dest.height(), dest.width(), dest.height()));
    return pl;
}

QImage processDecorationImage(const QImage& image, const std::optional<ColorFilter>& filter, bool invert,
                              double opacity) {
    if (!filter && !invert && opacity >= 1.0) return image;
    QImage out = filter ? filter->apply(image) : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (invert || opacity < 1.0) {
        const int op = int(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
        for (int y = 0; y < out.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < out.width(); ++x) {
                QRgb px = line[x];
                if (invert) {
                    const int a = qAlpha(px);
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

// ---- scene graph ----

namespace {

// Under the software renderer, painting with QPainter straight into the window is both
// cheaper and exact.
class SoftwareDecorationNode : public PainterRenderNode {
  public:
    std::optional<BoxDecoration> decoration;
    std::optional<ShapeDecoration> shapeDecoration;
    DecorationPaint decorationPaint;

    void set(QQuickWindow* w, const DecorationPaint& dp) {
        window = w;
        decorationPaint = dp;
        decoration.reset();
        shapeDecoration.reset();
        if (dp.shapeDecoration)
            shapeDecoration = *dp.shapeDecoration;
        else if (dp.decoration)
            decoration = *dp.decoration;
        decorationPaint.decoration = decoration ? &*decoration : nullptr;
        decorationPaint.shapeDecoration = shapeDecoration ? &*shapeDecoration : nullptr;
        bounds = paintBounds(resolve(decorationPaint), dp.rect);
        markDirty(QSGNode::DirtyMaterial);
    }

  protected:
    void paint(QPainter& p) override { paintDecoration(p, decorationPaint); }
};

// Holds the textures its children draw so that the cache can share them while any box uses them.
class DecorationNode : public QSGNode {
  public:
    std::vector<std::shared_ptr<QSGTexture>> textures;
    ~DecorationNode() override {
        // children first: they draw the textures released below
        while (QSGNode* c = firstChild()) {
            removeChildNode(c);
            delete c;
        }
    }
};

QSGGeometryNode* trianglesNode(const TriangleBuffer& buf) {
    return newColoredTrianglesNode(buf);
}

QSGNode* clipTo(const ContourShape& shape, QSGNode* child) {
    auto* clip = new QSGClipNode;
    if (shape.isRect()) {
        clip->setIsRectangular(true);
        clip->setClipRect(shape.rect);
    }
    auto* g = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 0);
    const QList<QPointF> pts = contourPoints(shape, contourSegments(shape));
    g->allocate(int(std::max<qsizetype>(0, (pts.size() - 2) * 3)));
    g->setDrawingMode(QSGGeometry::DrawTriangles);
    auto* v = g->vertexDataAsPoint2D();
    for (qsizetype i = 1; i + 1 < pts.size(); ++i) {
        v[(i - 1) * 3 + 0].set(float(pts[0].x()), float(pts[0].y()));
        v[(i - 1) * 3 + 1].set(float(pts[i].x()), float(pts[i].y()));
        v[(i - 1) * 3 + 2].set(float(pts[i + 1].x()), float(pts[i + 1].y()));
    }
    clip->setGeometry(g);
    clip->setFlag(QSGNode::OwnsGeometry);
    clip->appendChildNode(child);
    return clip;
}

QSGImageNode* imageNode(QQuickWindow* w, QSGTexture* tex, const QRectF& rect, const QRectF& source,
                        bool smooth) {
    QSGImageNode* n = w->createImageNode();
    n->setTexture(tex);
    n->setOwnsTexture(false);
    n->setRect(rect);
    n->setSourceRect(source);
    n->setFiltering(smooth ? QSGTexture::Linear : QSGTexture::Nearest);
    return n;
}

// Nine image nodes sharing one texture: corners keep their size, edges and centre stretch.
// (Qt's nine-patch node would take ownership of the texture, which the cache shares.)
QSGNode* ninePatch(QQuickWindow* w, QSGTexture* tex, const QRectF& bounds, double l, double t, double r,
                   double b, double dpr, bool smooth) {
    auto* group = new QSGNode;
    for (const auto& [src, dst] : ninePatchPieces(QSizeF(tex->textureSize()), bounds, l, t, r, b, dpr))
        group->appendChildNode(imageNode(w, tex, dst, src, smooth));
    return group;
}

void buildShadows(DecorationNode* root, QQuickWindow* w, const Resolved& r, const DecorationPaint& dp) {
    const double dpr = dp.devicePixelRatio;
    for (const BoxShadow& s : r.shadows) {
        const ContourShape shape = shadowShape(r, dp.rect, s);
        const double sigma = s.blurSigma();
        if (sigma <= 0) {
            if (s.blurStyle == BlurStyle::outer) continue;
            TriangleBuffer buf;
            addFilledShape(buf, shape, s.color, 1.0 / dpr);
            if (!buf.isEmpty()) root->appendChildNode(trianglesNode(buf));
            continue;
        }
        // A nine-patch of a small canonical shape when the outline has straight middles,
        // otherwise the whole blurred shape (downscaled for big ones: blur is smooth anyway).
        double maxRx = 0, maxRy = 0;
        for (const Radius& c : {shape.radius.topLeft, shape.radius.topRight, shape.radius.bottomLeft,
                                shape.radius.bottomRight}) {
            maxRx = std::max(maxRx, c.x);
            maxRy = std::max(maxRy, c.y);
        }
        const double margin = std::ceil(3 * sigma);
        const double coreW = 2 * maxRx + 2 * margin + 8, coreH = 2 * maxRy + 2 * margin + 8;
        const bool useNinePatch = shape.rect.width() > coreW + 2 && shape.rect.height() > coreH + 2;
        ContourShape local = shape;
        local.rect = QRectF(0, 0, useNinePatch ? coreW : shape.rect.width(),
                            useNinePatch ? coreH : shape.rect.height());
        const double scale =
            useNinePatch ? dpr
                         : std::min(dpr, 512.0 / std::max({1.0, local.rect.width(), local.rect.height()}));
        const QString key = QStringLiteral("shadow:") + shapeKey(local, true) + QLatin1Char(':') +
                            QString::number(sigma, 'g', 6) + QLatin1Char(':') +
                            QString::number(int(s.blurStyle)) + QLatin1Char(':') + colorKey(s.color) +
                            QLatin1Char(':') + QString::number(scale, 'g', 4);
        auto tex = cachedTexture(
            w, key, [&] { return shadowImage(local, sigma, s.blurStyle, s.color, scale, nullptr); });
        if (!tex) continue;
        root->textures.push_back(tex);
        const QRectF bounds = shape.rect.adjusted(-margin, -margin, margin, margin);
        if (useNinePatch) {
            const double px = (maxRx + 2 * margin + 1) * scale, py = (maxRy + 2 * margin + 1) * scale;
            root->appendChildNode(ninePatch(w, tex.get(), bounds, px, py, px, py, scale, true));
        } else {
            root->appendChildNode(
                imageNode(w, tex.get(), bounds, QRectF(QPointF(0, 0), tex->textureSize()), true));
        }
    }
}

}  // namespace

QSGNode* updateDecorationNode(QSGNode* old, QQuickItem* item, const DecorationPaint& dp) {
    QQuickWindow* w = item->window();
    if (!w || (!dp.decoration && !dp.shapeDecoration)) {
        delete old;
        return nullptr;
    }
    if (usesSoftwareRenderer(w)) {
        auto* node = dynamic_cast<SoftwareDecorationNode*>(old);
        if (!node) {
            delete old;
            node = new SoftwareDecorationNode;
        }
        node->set(w, dp);
        return node;
    }
    auto* root = dynamic_cast<DecorationNode*>(old);
    if (!root) {
        delete old;
        root = new DecorationNode;
    }
    const std::vector<std::shared_ptr<QSGTexture>> previous = std::move(root->textures);
    root->textures.clear();
    while (QSGNode* c = root->firstChild()) {
        root->removeChildNode(c);
        delete c;
    }
    const Resolved r = resolve(dp);
    const double dpr = dp.devicePixelRatio;
    buildShadows(root, w, r, dp);
    if (r.color) {
        TriangleBuffer buf;
        addFilledShape(buf, r.shape, *r.color, 1.0 / dpr);
        if (!buf.isEmpty()) root->appendChildNode(trianglesNode(buf));
    }
    if (r.gradient && !dp.rect.isEmpty()) {
        QSizeF pxf = dp.rect.size() * dpr;
        const double cap = 1024.0 / std::max(pxf.width(), pxf.height());
        if (cap < 1) pxf *= cap;
        const QSize px = pxf.toSize().expandedTo(QSize(1, 1));
        ContourShape local = r.shape;
        local.rect.translate(-dp.rect.topLeft());
        const QRectF box(QPointF(0, 0), dp.rect.size());
        const QString key = QStringLiteral("gradient:") + gradientKey(*r.gradient) + QLatin1Char(':') +
                            shapeKey(local, true) + QLatin1Char(':') + QString::number(px.width()) +
                            QLatin1Char('x') + QString::number(px.height());
        auto tex = cachedTexture(w, key, [&] { return gradientImage(*r.gradient, box, local, px); });
        if (tex) {
            root->textures.push_back(tex);
            root->appendChildNode(
                imageNode(w, tex.get(), dp.rect, QRectF(QPointF(0, 0), tex->textureSize()), true));
        }
    }
    if (r.image && !dp.image.isNull()) {
        const DecorationImage& di = *r.image;
        // The processed pixels are keyed by the source image and the processing.
        QString key = QStringLiteral("image:") + QString::number(dp.image.cacheKey()) + QLatin1Char(':') +
                      QString::number(di.opacity, 'g', 4) +
                      (di.invertColors ? QLatin1String(":i") : QLatin1String(""));
        if (di.colorFilter) {
            const ColorFilter& f = *di.colorFilter;
            key += QStringLiteral(":f%1:%2:%3").arg(int(f.kind)).arg(colorKey(f.color)).arg(int(f.blendMode));
            for (double m : f.matrix) key += QLatin1Char(',') + QString::number(m, 'g', 6);
        }
        auto tex = cachedTexture(w, key, [&] {
            return processDecorationImage(dp.image, di.colorFilter, di.invertColors, di.opacity);
        });
        const QSizeF imagePx = tex ? QSizeF(tex->textureSize()) : QSizeF();
        if (tex) {
            root->textures.push_back(tex);
            const bool smooth = di.filterQuality != FilterQuality::none;
            if (di.centerSlice && !di.centerSlice->isEmpty()) {
                const ImagePlacement pl = placeImage(di, imagePx, dp.rect, dp.direction);
                const QRectF cs = *di.centerSlice;
                QSGNode* np =
                    ninePatch(w, tex.get(), pl.tiles.isEmpty() ? dp.rect : pl.tiles.first(), cs.left(),
                              cs.top(), imagePx.width() - cs.right(), imagePx.height() - cs.bottom(),
                              di.scale > 0 ? di.scale : 1.0, smooth);
                root->appendChildNode(clipTo(r.shape, np));
            } else {
                const ImagePlacement pl = placeImage(di, imagePx, dp.rect, dp.direction);
                auto* group = new QSGNode;
                for (const QRectF& t : pl.tiles)
                    group->appendChildNode(imageNode(w, tex.get(), t, pl.source, smooth));
                root->appendChildNode(clipTo(r.shape, group));
            }
        }
    }
    if (r.hasBorder()) {
        TriangleBuffer buf;
        addBorder(buf, r.shape, r.sides[0], r.sides[1], r.sides[2], r.sides[3], 1.0 / dpr);
        if (!buf.isEmpty()) root->appendChildNode(trianglesNode(buf));
    }
    root->markDirty(QSGNode::DirtyNodeAdded);
    return root;
}

}  // namespace ui
