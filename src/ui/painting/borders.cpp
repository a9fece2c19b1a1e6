/*
 * Builds outline paths for shaped borders and adjusts corner radii. The radius helpers never let a
 * radius fall below zero. The rounded, beveled and continuous outlines first pass their radii
 * through clampedTo, so adjacent corners cannot overlap, then trace clockwise from where the
 * top-left corner ends. outerPath dispatches on the shape kind, and the stadium reuses the rounded
 * path.
 */
#include "ui/painting/borders.h"

#include <cmath>

namespace ui {

BorderRadius BorderRadius::clampedTo(const QSizeF& size) const {
    // Negative radii become 0 before measuring, so they cannot offset a neighbour's excess.
    auto pos = [](Radius r) { return Radius{std::max(0.0, r.x), std::max(0.0, r.y)}; };
    BorderRadius r{pos(topLeft), pos(topRight), pos(bottomLeft), pos(bottomRight)};
    double f = 1.0;
    // Keeps the smallest length/sum ratio over the four edges, and one shared factor preserves
    // every corner's shape. Example: width 100 with top-left x 80 and top-right x 60 sums to 140,
    // so f = 100/140 ≈ 0.714 scales every radius.
    auto limit = [&](double sum, double length) {
        if (sum > length && sum > 0) f = std::min(f, length / sum);
    };
    limit(r.topLeft.x + r.topRight.x, size.width());
    limit(r.bottomLeft.x + r.bottomRight.x, size.width());
    limit(r.topLeft.y + r.bottomLeft.y, size.height());
    limit(r.topRight.y + r.bottomRight.y, size.height());
    if (f < 1.0) {
        for (Radius* c : {&r.topLeft, &r.topRight, &r.bottomLeft, &r.bottomRight}) {
            c->x *= f;
            c->y *= f;
        }
    }
    return r;
}

BorderRadius BorderRadius::inflated(double d) const {
    auto g = [d](Radius r) {
        // A square corner (either radius ≤ 0) stays square rather than growing into a curve.
        if (r.isZero()) return Radius{};
        return Radius{std::max(0.0, r.x + d), std::max(0.0, r.y + d)};
    };
    return {g(topLeft), g(topRight), g(bottomLeft), g(bottomRight)};
}

BorderRadius BorderRadius::deflated(double l, double t, double r, double b) const {
    // Each corner loses the widths of its two adjacent sides; top-left uses left for x and top for
    // y.
    auto g = [](Radius c, double dx, double dy) {
        return Radius{std::max(0.0, c.x - dx), std::max(0.0, c.y - dy)};
    };
    return {g(topLeft, l, t), g(topRight, r, t), g(bottomLeft, l, b), g(bottomRight, r, b)};
}

namespace {

// A rounded rectangle path with elliptical corners.
QPainterPath roundedRectPath(const QRectF& rc, const BorderRadius& radius) {
    const BorderRadius r = radius.clampedTo(rc.size());
    QPainterPath p;
    // Starts where the top-left arc ends. Each arcTo sweeps -90 degrees, clockwise on screen, from
    // the angle where the incoming edge meets that corner.
    p.moveTo(rc.left() + r.topLeft.x, rc.top());
    p.lineTo(rc.right() - r.topRight.x, rc.top());
    // A zero corner skips its arc, and the next lineTo runs straight through the corner point,
    // leaving a square corner.
    if (!r.topRight.isZero())
        p.arcTo(QRectF(rc.right() - 2 * r.topRight.x, rc.top(), 2 * r.topRight.x, 2 * r.topRight.y), 90, -90);
    p.lineTo(rc.right(), rc.bottom() - r.bottomRight.y);
    if (!r.bottomRight.isZero())
        p.arcTo(QRectF(rc.right() - 2 * r.bottomRight.x, rc.bottom() - 2 * r.bottomRight.y,
                       2 * r.bottomRight.x, 2 * r.bottomRight.y),
                0, -90);
    p.lineTo(rc.left() + r.bottomLeft.x, rc.bottom());
    if (!r.bottomLeft.isZero())
        p.arcTo(QRectF(rc.left(), rc.bottom() - 2 * r.bottomLeft.y, 2 * r.bottomLeft.x, 2 * r.bottomLeft.y),
                270, -90);
    p.lineTo(rc.left(), rc.top() + r.topLeft.y);
    if (!r.topLeft.isZero()) p.arcTo(QRectF(rc.left(), rc.top(), 2 * r.topLeft.x, 2 * r.topLeft.y), 180, -90);
    p.closeSubpath();
    return p;
}

}  // namespace

QPainterPath ShapeBorder::outerPath(const QRectF& rect) const {
    QPainterPath p;
    switch (kind) {
        case ShapeKind::rectangle:
            p.addRect(rect);
            return p;
        case ShapeKind::roundedRectangle:
            return roundedRectPath(rect, radius);
        case ShapeKind::circle: {
            // d is the shorter side. For a 200x100 box, eccentricity 0 gives a 100x100 circle and
            // 0.5 gives 150x100; the ellipse is centred either way.
            const double d = std::min(rect.width(), rect.height());
            const double w = d + (rect.width() - d) * eccentricity;
            const double h = d + (rect.height() - d) * eccentricity;
            p.addEllipse(QRectF(rect.center().x() - w / 2, rect.center().y() - h / 2, w, h));
            return p;
        }
        case ShapeKind::stadium: {
            // A radius of half the shorter side makes both short ends full semicircles.
            const double r = std::min(rect.width(), rect.height()) / 2;
            return roundedRectPath(rect, BorderRadius::circular(r));
        }
        case ShapeKind::beveledRectangle: {
            // Uses the same corner points as the rounded path, joined by straight chamfers instead
            // of arcs.
            const BorderRadius r = radius.clampedTo(rect.size());
            p.moveTo(rect.left() + r.topLeft.x, rect.top());
            p.lineTo(rect.right() - r.topRight.x, rect.top());
            p.lineTo(rect.right(), rect.top() + r.topRight.y);
            p.lineTo(rect.right(), rect.bottom() - r.bottomRight.y);
            p.lineTo(rect.right() - r.bottomRight.x, rect.bottom());
            p.lineTo(rect.left() + r.bottomLeft.x, rect.bottom());
            p.lineTo(rect.left(), rect.bottom() - r.bottomLeft.y);
            p.lineTo(rect.left(), rect.top() + r.topLeft.y);
            p.closeSubpath();
            return p;
        }
        case ShapeKind::continuousRectangle: {
            // A squircle-like outline: each corner a cubic that starts its curve earlier than a
            // circular arc of the same radius and meets the edges tangentially.
            const BorderRadius r = radius.clampedTo(rect.size());
            // With radii non-negative after clamping, each corner reaches 1.5 times its radius
            // along the edge. cx and cy cap that reach at half the side, so radius 10 reaches 15.
            auto k = [](double v) { return std::min(v * 1.5, v * 2.0); };
            const double tlx = k(r.topLeft.x), tly = k(r.topLeft.y), trx = k(r.topRight.x),
                         try_ = k(r.topRight.y);
            const double brx = k(r.bottomRight.x), bry = k(r.bottomRight.y), blx = k(r.bottomLeft.x),
                         bly = k(r.bottomLeft.y);
            const double L = rect.left(), T = rect.top(), R = rect.right(), B = rect.bottom();
            const double hw = rect.width() / 2, hh = rect.height() / 2;
            auto cx = [&](double v) { return std::min(v, hw); };
            auto cy = [&](double v) { return std::min(v, hh); };
            p.moveTo(L + cx(tlx), T);
            p.lineTo(R - cx(trx), T);
            // Control points sit a fifth of the reach from the corner (R-3 for a reach of 15),
            // pulling the curve into the corner while it stays tangent to both edges.
            p.cubicTo(R - cx(trx) * 0.2, T, R, T + cy(try_) * 0.2, R, T + cy(try_));
            p.lineTo(R, B - cy(bry));
            p.cubicTo(R, B - cy(bry) * 0.2, R - cx(brx) * 0.2, B, R - cx(brx), B);
            p.lineTo(L + cx(blx), B);
            p.cubicTo(L + cx(blx) * 0.2, B, L, B - cy(bly) * 0.2, L, B - cy(bly));
            p.lineTo(L, T + cy(tly));
            p.cubicTo(L, T + cy(tly) * 0.2, L + cx(tlx) * 0.2, T, L + cx(tlx), T);
            p.closeSubpath();
            return p;
        }
    }
    // Only reached for a kind outside the enumerators, which gets a plain rectangle.
    p.addRect(rect);
    return p;
}

}  // namespace ui
