/*
 * Tessellates the toolkit's convex outlines and turns them into coloured, anti-aliased triangles.
 * ContourShape::of maps a ShapeBorder onto a rectangle, inflated offsets it, contourSegments picks
 * the points per corner and contourPoints emits four corners of that many points each. Because
 * offset copies of a shape are sampled with the same count, their point lists line up index by
 * index and can be joined into rings. TriangleBuffer gathers premultiplied vertices through
 * triangle, fan and ring, and writeTo copies them into a QSGGeometry. addFilledShape and addBorder
 * combine these into solid fans and rings that fade to zero alpha across one device pixel.
 */
#include "ui/painting/shape_geometry.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QSGGeometry>
#include <cmath>
#include <numbers>

namespace ui {

ContourShape ContourShape::of(const ShapeBorder& shape, const QRectF& rect) {
    ContourShape s;
    s.rect = rect;
    switch (shape.kind) {
        case ShapeKind::rectangle:
            break;
        case ShapeKind::roundedRectangle:
            s.radius = shape.radius.clampedTo(rect.size());
            break;
        case ShapeKind::beveledRectangle:
            s.corners = CornerKind::beveled;
            s.radius = shape.radius.clampedTo(rect.size());
            break;
        case ShapeKind::continuousRectangle:
            s.corners = CornerKind::continuous;
            s.radius = shape.radius.clampedTo(rect.size());
            break;
        case ShapeKind::stadium:
            // Half the shorter side turns the short ends into full semicircles.
            s.radius = BorderRadius::circular(std::min(rect.width(), rect.height()) / 2);
            break;
        case ShapeKind::circle: {
            const double d = std::min(rect.width(), rect.height());
            // Eccentricity 0 gives a circle of the shorter side centred in rect, 1 an ellipse
            // filling rect: rect 100×40 at 0.5 gives d = 40, w = 70, h = 40.
            const double w = d + (rect.width() - d) * shape.eccentricity;
            const double h = d + (rect.height() - d) * shape.eccentricity;
            s.rect = QRectF(rect.center().x() - w / 2, rect.center().y() - h / 2, w, h);
            s.radius = BorderRadius::all(Radius::elliptical(w / 2, h / 2));
            break;
        }
    }
    return s;
}

ContourShape ContourShape::inflated(double l, double t, double r, double b) const {
    ContourShape s = *this;
    s.rect = rect.adjusted(-l, -t, r, b);
    // Shrinking past the middle collapses the rect to zero size instead of inverting it.
    if (s.rect.width() < 0) s.rect.setWidth(0);
    if (s.rect.height() < 0) s.rect.setHeight(0);
    auto grow = [](Radius c, double dx, double dy) {
        // Sharp corners stay sharp; a rounded corner grows by the two adjacent side distances and
        // never below zero, e.g. radius 8 inflated by 2 becomes 10 and shrunk by 10 becomes 0,
        // then all four are clamped again to the new rect.
        if (c.isZero()) return Radius{};
        return Radius{std::max(0.0, c.x + dx), std::max(0.0, c.y + dy)};
    };
    s.radius = BorderRadius{grow(radius.topLeft, l, t), grow(radius.topRight, r, t),
                            grow(radius.bottomLeft, l, b), grow(radius.bottomRight, r, b)}
                   .clampedTo(s.rect.size());
    return s;
}

int contourSegments(const ContourShape& shape) {
    double m = 0;
    for (const Radius& r :
         {shape.radius.topLeft, shape.radius.topRight, shape.radius.bottomLeft, shape.radius.bottomRight})
        m = std::max({m, r.x, r.y});
    // Square corners need only two points, both equal to the corner.
    if (m <= 0) return 2;
    // about one point every 3 pixels of arc, even so that the middle splits colours cleanly
    const int n = int(std::ceil(m * std::numbers::pi / 2 / 3.0)) + 2;
    return std::clamp(n + (n % 2), 4, 64);
}

QList<QPointF> contourPoints(const ContourShape& s, int n) {
    QList<QPointF> pts;
    pts.reserve(4 * n);
    const QRectF& rc = s.rect;
    struct Corner {
        Radius r;
        QPointF corner;  // the rectangle's corner point
        double startAngle;
    };
    // In y-down coordinates angle π points left, 1.5π up, 0 right and 0.5π down, so each corner's
    // quarter-turn runs clockwise on screen from the edge before it to the edge after.
    const Corner corners[4] = {
        {s.radius.topLeft, rc.topLeft(), std::numbers::pi},
        {s.radius.topRight, rc.topRight(), 1.5 * std::numbers::pi},
        {s.radius.bottomRight, rc.bottomRight(), 0.0},
        {s.radius.bottomLeft, rc.bottomLeft(), 0.5 * std::numbers::pi},
    };
    for (const Corner& c : corners) {
        // the centre of the corner's ellipse lies inside the rectangle
        const double sx = (c.corner.x() <= rc.center().x()) ? 1.0 : -1.0;
        const double sy = (c.corner.y() <= rc.center().y()) ? 1.0 : -1.0;
        const QPointF centre(c.corner.x() + sx * c.r.x, c.corner.y() + sy * c.r.y);
        for (int j = 0; j < n; ++j) {
            // f runs from 0 to 1 over the corner, so the first and last points are the corner's
            // edge points.
            const double f = n > 1 ? double(j) / (n - 1) : 0.0;
            if (c.r.isZero()) {
                // A sharp corner repeats its corner point n times so the count still matches
                // offset copies of the shape.
                pts.append(c.corner);
                continue;
            }
            const double a = c.startAngle + f * std::numbers::pi / 2;
            const QPointF onArc(centre.x() + c.r.x * std::cos(a), centre.y() + c.r.y * std::sin(a));
            if (s.corners == CornerKind::rounded) {
                pts.append(onArc);
                continue;
            }
            // The two edge points where the corner starts and ends.
            const double a0 = c.startAngle, a1 = c.startAngle + std::numbers::pi / 2;
            const QPointF p0(centre.x() + c.r.x * std::cos(a0), centre.y() + c.r.y * std::sin(a0));
            const QPointF p1(centre.x() + c.r.x * std::cos(a1), centre.y() + c.r.y * std::sin(a1));
            if (s.corners == CornerKind::beveled) {
                // A bevel spaces its points evenly along the straight chord.
                pts.append(p0 + (p1 - p0) * f);
                continue;
            }
            // continuous: a cubic from p0 to p1 pulled towards the corner, tangent to both edges
            const double k = 0.85;
            const QPointF c0 = p0 + (c.corner - p0) * k;
            const QPointF c1 = p1 + (c.corner - p1) * k;
            const double u = 1 - f;
            pts.append(p0 * (u * u * u) + c0 * (3 * u * u * f) + c1 * (3 * u * f * f) + p1 * (f * f * f));
        }
    }
    return pts;
}

// Scales RGB by alpha, as the buffer stores premultiplied colours: red at alpha 0.5 becomes about
// (128, 0, 0, 128).
static QColor premultiplied(QColor c) {
    const double a = c.alphaF();
    return QColor::fromRgbF(float(c.redF() * a), float(c.greenF() * a), float(c.blueF() * a), float(a));
}

QPainterPath polygonPath(const QList<QPointF>& points) {
    QPainterPath p;
    p.addPolygon(QPolygonF(points));
    // Joins the last point back to the first.
    p.closeSubpath();
    return p;
}

QPainterPath contourPath(const ContourShape& shape) {
    return polygonPath(contourPoints(shape, contourSegments(shape)));
}

void TriangleBuffer::triangle(QPointF a, QColor ca, QPointF b, QColor cb, QPointF c, QColor cc) {
    auto v = [](QPointF p, QColor col) {
        const QColor pm = premultiplied(col);
        return Vertex{float(p.x()),
                      float(p.y()),
                      (unsigned char)pm.red(),
                      (unsigned char)pm.green(),
                      (unsigned char)pm.blue(),
                      (unsigned char)pm.alpha()};
    };
    vertices_.append(v(a, ca));
    vertices_.append(v(b, cb));
    vertices_.append(v(c, cc));
}

void TriangleBuffer::fan(const QList<QPointF>& poly, QColor color) {
    // A fan from the first point: k points give k − 2 triangles, which cover the polygon because
    // every outline is convex; fewer than three points give none.
    for (qsizetype i = 1; i + 1 < poly.size(); ++i)
        triangle(poly[0], color, poly[i], color, poly[i + 1], color);
}

void TriangleBuffer::ring(const QList<QPointF>& outer, const QList<QColor>& oc, const QList<QPointF>& inner,
                          const QList<QColor>& ic) {
    // Pairs points up to the shorter outline and wraps the last pair back to the first; each pair
    // adds two triangles, so n pairs give 6n vertices. The colour lists must be at least that
    // long.
    const qsizetype n = std::min(outer.size(), inner.size());
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype j = (i + 1) % n;
        triangle(outer[i], oc[i], outer[j], oc[j], inner[i], ic[i]);
        triangle(inner[i], ic[i], outer[j], oc[j], inner[j], ic[j]);
    }
}

void TriangleBuffer::writeTo(QSGGeometry* g) const {
    g->allocate(int(vertices_.size()));
    g->setDrawingMode(QSGGeometry::DrawTriangles);
    auto* v = g->vertexDataAsColoredPoint2D();
    for (qsizetype i = 0; i < vertices_.size(); ++i) {
        const Vertex& s = vertices_[i];
        v[i].set(s.x, s.y, s.r, s.g, s.b, s.a);
    }
}

void addFilledShape(TriangleBuffer& out, const ContourShape& shape, QColor color, double pixel) {
    // An empty rect or a fully transparent colour adds nothing.
    if (shape.rect.isEmpty() || color.alpha() == 0) return;
    const int n = contourSegments(shape);
    // The solid fan fills the shape shrunk by half a pixel, and a ring out to the shape grown by
    // half a pixel fades to zero alpha, so the edge blends over one pixel centred on the true
    // outline.
    const double h = pixel / 2;
    const QList<QPointF> inner = contourPoints(shape.inflated(-h), n);
    const QList<QPointF> outer = contourPoints(shape.inflated(h), n);
    out.fan(inner, color);
    QColor clear = color;
    clear.setAlpha(0);
    // The fringe's outer points keep the colour's RGB at zero alpha.
    out.ring(outer, QList<QColor>(outer.size(), clear), inner, QList<QColor>(inner.size(), color));
}

void addBorder(TriangleBuffer& out, const ContourShape& shape, const BorderSide& top, const BorderSide& right,
               const BorderSide& bottom, const BorderSide& left, double pixel) {
    const BorderSide* sides[4] = {&top, &right, &bottom, &left};
    // How far each side's stroke reaches inside and outside the edge; a none side reaches nowhere.
    auto in = [](const BorderSide* s) { return s->isNone() ? 0.0 : s->strokeInset(); };
    auto outw = [](const BorderSide* s) { return s->isNone() ? 0.0 : s->strokeOutset(); };
    // The stroke fills the band between the shape grown by each side's outset and the shape shrunk
    // by its inset.
    const ContourShape outerShape = shape.inflated(outw(&left), outw(&top), outw(&right), outw(&bottom));
    const ContourShape innerShape = shape.inflated(-in(&left), -in(&top), -in(&right), -in(&bottom));
    // One shared count keeps every outline below the same length so the rings pair up.
    const int n = std::max(contourSegments(outerShape), contourSegments(shape));
    // Side of each outline point: corner c's first half belongs to the side before it
    // (TL: left, TR: top, BR: right, BL: bottom), its second half to the side after it.
    auto sideOf = [n](qsizetype i) {
        // With n = 8, index 11 lies in corner 1 (top-right) at j = 3 < 4, so it is top's; index 12
        // has j = 4 and belongs to right.
        const int c = int(i / n), j = int(i % n);
        const int before = (c + 3) % 4;  // TL(0)->left(3), TR(1)->top(0), BR(2)->right(1), BL(3)->bottom(2)
        return j < n / 2 ? before : c;
    };
    const double h = pixel / 2;
    // Split points at the corners' middles are duplicated so that each segment has one colour.
    auto split = [&](const QList<QPointF>& pts) {
        QList<QPointF> r;
        QList<int> s;
        for (qsizetype i = 0; i < pts.size(); ++i) {
            r.append(pts[i]);
            s.append(sideOf(i));
            // After the last point of a corner's first half, the next point is added again under
            // the same side, so the segment between keeps one colour; each outline grows by four
            // points.
            if (i % n == n / 2 - 1) {
                r.append(pts[(i + 1) % pts.size()]);
                s.append(sideOf(i));
            }
        }
        return std::pair{r, s};
    };
    auto colours = [&](const QList<int>& s, bool transparent) {
        QList<QColor> c;
        for (int side : s) {
            // A none side is transparent black.
            QColor col = sides[side]->isNone() ? QColor(0, 0, 0, 0) : sides[side]->color;
            if (transparent) col.setAlpha(0);
            c.append(col);
        }
        return c;
    };
    // Four outlines half a pixel either side of the outer and inner edges: o0 → o1 fades in, o1 →
    // i1 is solid, i1 → i0 fades out.
    auto [o0, s0] = split(contourPoints(outerShape.inflated(h), n));
    auto [o1, s1] = split(contourPoints(outerShape.inflated(-h), n));
    auto [i1, s2] = split(contourPoints(innerShape.inflated(h), n));
    auto [i0, s3] = split(contourPoints(innerShape.inflated(-h), n));
    // Colours come from s0 alone, which holds because every list is split with the same n and gets
    // the same side sequence.
    const QList<QColor> solid = colours(s0, false), clear = colours(s0, true);
    out.ring(o0, clear, o1, solid);
    out.ring(o1, solid, i1, solid);
    out.ring(i1, solid, i0, clear);
}

}  // namespace ui
