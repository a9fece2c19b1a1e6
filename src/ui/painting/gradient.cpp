/*
 * Builds gradients and evaluates them one point at a time. colorAtPoint undoes the rotation, maps
 * the point to a fraction t by the gradient's kind, and folds t into 0..1 with tile. colorAt then
 * interpolates between the effective stops. Each factory fills only the fields of its kind and
 * leaves the rest at their defaults.
 */
#include "ui/painting/gradient.h"

#include <cmath>

namespace ui {

Gradient Gradient::linear(QList<QColor> colors, Alignment begin, Alignment end, QList<double> stops,
                          TileMode tileMode) {
    Gradient g;
    g.kind = GradientKind::linear;
    g.colors = std::move(colors);
    g.begin = begin;
    g.end = end;
    g.stops = std::move(stops);
    g.tileMode = tileMode;
    return g;
}

Gradient Gradient::radialGradient(QList<QColor> colors, Alignment center, double radius, QList<double> stops,
                                  TileMode tileMode, std::optional<Alignment> focal, double focalRadius) {
    Gradient g;
    g.kind = GradientKind::radial;
    g.colors = std::move(colors);
    g.center = center;
    g.radius = radius;
    g.stops = std::move(stops);
    g.tileMode = tileMode;
    g.focal = focal;
    g.focalRadius = focalRadius;
    return g;
}

Gradient Gradient::sweep(QList<QColor> colors, Alignment center, double startAngle, double endAngle,
                         QList<double> stops, TileMode tileMode) {
    Gradient g;
    g.kind = GradientKind::sweep;
    g.colors = std::move(colors);
    g.center = center;
    g.startAngle = startAngle;
    g.endAngle = endAngle;
    g.stops = std::move(stops);
    g.tileMode = tileMode;
    return g;
}

QList<double> Gradient::effectiveStops() const {
    // Given stops are used only when there is exactly one per colour. Otherwise they are spread
    // evenly: four colours give 0, 1/3, 2/3, 1, and a single colour gets 0.
    if (!stops.isEmpty() && stops.size() == colors.size()) return stops;
    QList<double> s;
    const qsizetype n = colors.size();
    for (qsizetype i = 0; i < n; ++i) s.append(n > 1 ? double(i) / double(n - 1) : 0.0);
    return s;
}

// Each channel, alpha included, is interpolated on its own as a straight floating-point mix.
static QColor lerpColor(const QColor& a, const QColor& b, double t) {
    auto l = [t](double x, double y) { return x + (y - x) * t; };
    return QColor::fromRgbF(float(l(a.redF(), b.redF())), float(l(a.greenF(), b.greenF())),
                            float(l(a.blueF(), b.blueF())), float(l(a.alphaF(), b.alphaF())));
}

// No colours give transparent. A t at or before the first stop gives the first colour, and a t
// past the last stop gives the last. With stops 0, 0.5, 1 and t = 0.75, colours 1 and 2 mix half
// and half. A non-positive span, as from stops given out of order, takes the later colour.
QColor Gradient::colorAt(double t) const {
    if (colors.isEmpty()) return QColor(Qt::transparent);
    const QList<double> s = effectiveStops();
    if (t <= s.first()) return colors.first();
    for (qsizetype i = 0; i + 1 < s.size(); ++i) {
        if (t < s[i + 1]) {
            const double span = s[i + 1] - s[i];
            return span <= 0 ? colors[i + 1] : lerpColor(colors[i], colors[i + 1], (t - s[i]) / span);
        }
    }
    return colors.last();
}

// Clamp pins t to the ends. Repeated keeps the fractional part, so -0.25 becomes 0.75. Mirror
// folds with period 2, so 1.25 becomes 0.75 and -0.25 becomes 0.25. Decal gives nullopt outside
// 0..1, which colorAtPoint paints transparent.
std::optional<double> Gradient::tile(double t) const {
    switch (tileMode) {
        case TileMode::clamp:
            return std::clamp(t, 0.0, 1.0);
        case TileMode::repeated:
            return t - std::floor(t);
        case TileMode::mirror: {
            double m = std::fmod(t, 2.0);
            if (m < 0) m += 2.0;
            return m > 1.0 ? 2.0 - m : m;
        }
        case TileMode::decal:
            if (t < 0.0 || t > 1.0) return std::nullopt;
            return t;
    }
    return t;
}

// Rotates about the rect's centre by translating to it, rotating and translating back. No
// rotation, or zero, gives the identity.
QTransform Gradient::transformFor(const QRectF& rect) const {
    QTransform m;
    if (rotation && *rotation != 0.0) {
        const QPointF c = rect.center();
        m.translate(c.x(), c.y());
        m.rotateRadians(*rotation);
        m.translate(-c.x(), -c.y());
    }
    return m;
}

QColor Gradient::colorAtPoint(const QRectF& rect, const QPointF& point) const {
    // The point goes through the inverse rotation, so the geometry below is worked out as if
    // unrotated.
    const QPointF p = transformFor(rect).inverted().map(point);
    auto at = [&](Alignment a) { return rect.topLeft() + a.alongSize(rect.size()); };
    double t = 0.0;
    switch (kind) {
        case GradientKind::linear: {
            const QPointF b = at(begin), e = at(end);
            const QPointF d = e - b;
            const double len2 = QPointF::dotProduct(d, d);
            // Linear t is p's projection onto begin→end as a fraction of that length: begin (0,0),
            // end (100,0) and p (25,40) give 0.25. When begin and end coincide, t is 0.
            t = len2 > 0 ? QPointF::dotProduct(p - b, d) / len2 : 0.0;
            break;
        }
        case GradientKind::radial: {
            const double shortest = std::min(rect.width(), rect.height());
            const QPointF c = at(center);
            // The radius is a fraction of the shorter side: 0.5 in a 200×100 box is 50 pixels.
            const double r1 = radius * shortest;
            if (!focal || (at(*focal) == c && focalRadius == 0.0)) {
                // Without a distinct focal circle, t is the distance from the centre over the
                // radius. A zero radius gives t = 1.
                t = r1 > 0 ? std::hypot(p.x() - c.x(), p.y() - c.y()) / r1 : 1.0;
                break;
            }
            // Two-point conical: circles from (f, r0) to (c, r1); the largest t whose circle
            // passes through p.
            const QPointF f = at(*focal);
            const double r0 = focalRadius * shortest;
            const QPointF dc = c - f, pf = p - f;
            const double dr = r1 - r0;
            // Solving |pf - t·dc| = r0 + t·dr for t gives a·t² + b·t + cc = 0 with these
            // coefficients.
            const double a = QPointF::dotProduct(dc, dc) - dr * dr;
            const double b = -2.0 * (QPointF::dotProduct(pf, dc) + r0 * dr);
            const double cc = QPointF::dotProduct(pf, pf) - r0 * r0;
            // When a is near zero the equation is linear; if b is zero as well, t is 0.
            if (std::abs(a) < 1e-9) {
                t = b != 0 ? -cc / b : 0.0;
            } else {
                const double disc = b * b - 4 * a * cc;
                // A negative discriminant means no circle passes through p, so the point is
                // transparent.
                if (disc < 0) return QColor(Qt::transparent);
                const double sq = std::sqrt(disc);
                const double t1 = (-b + sq) / (2 * a), t2 = (-b - sq) / (2 * a);
                t = std::max(t1, t2);
                // The larger root wins unless its circle's radius would be negative; then the
                // smaller root is used.
                if (r0 + t * dr < 0) t = std::min(t1, t2);
            }
            break;
        }
        case GradientKind::sweep: {
            const QPointF c = at(center);
            // Angles run 0..2π from +x, which with y pointing down is clockwise on screen. t is
            // the fraction of the span: start 0, end π and a point straight below the centre give
            // 0.5. A zero span gives t = 0.
            double angle = std::atan2(p.y() - c.y(), p.x() - c.x());
            if (angle < 0) angle += 2.0 * std::numbers::pi;
            const double span = endAngle - startAngle;
            t = span != 0 ? (angle - startAngle) / span : 0.0;
            break;
        }
    }
    const std::optional<double> tiled = tile(t);
    if (!tiled) return QColor(Qt::transparent);
    return colorAt(*tiled);
}

// Alpha is multiplied rather than replaced, so an opacity of 0.5 halves each colour's existing
// alpha. All other fields are copied unchanged.
Gradient Gradient::withOpacity(double opacity) const {
    Gradient g = *this;
    for (QColor& c : g.colors) c.setAlphaF(float(c.alphaF() * opacity));
    return g;
}

}  // namespace ui
