/*
 * Holds box insets in three forms: absolute left/top/right/bottom, directional
 * start/top/end/bottom, and a geometry that holds both and adds them once a text direction is
 * known. EdgeInsets does the box arithmetic, shrinking or growing rectangles and sizes. The other
 * two forms only resolve to EdgeInsets and sum their sides.
 */
#pragma once

#include "ui/painting/basic_types.h"

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>

namespace ui {

// Insets on each side of a box, in logical pixels.
struct EdgeInsets {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    static constexpr EdgeInsets all(double v) { return {v, v, v, v}; }
    // The horizontal value goes on left and right, the vertical value on top and bottom.
    static constexpr EdgeInsets symmetric(double horizontal = 0.0, double vertical = 0.0) {
        return {horizontal, vertical, horizontal, vertical};
    }
    static constexpr EdgeInsets only(double left = 0.0, double top = 0.0, double right = 0.0,
                                     double bottom = 0.0) {
        return {left, top, right, bottom};
    }
    // Takes the same order as `only`, but every side must be given.
    static constexpr EdgeInsets fromLTRB(double l, double t, double r, double b) { return {l, t, r, b}; }
    static constexpr EdgeInsets zero() { return {}; }

    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }
    constexpr QPointF topLeft() const { return QPointF(left, top); }
    constexpr bool isNonNegative() const { return left >= 0 && top >= 0 && right >= 0 && bottom >= 0; }
    // Returns itself whatever the direction, matching the resolve of the directional and geometry
    // forms.
    constexpr EdgeInsets resolve(TextDirection) const { return *this; }

    // Moves the origin in by left and top and clamps width and height at zero. Left and right
    // insets of 20 on a 15-wide rect give width 0 at x + 20, five past the old right edge.
    QRectF deflateRect(const QRectF& r) const {
        return QRectF(r.left() + left, r.top() + top, std::max(0.0, r.width() - horizontal()),
                      std::max(0.0, r.height() - vertical()));
    }
    // Nothing is clamped here, so negative insets can produce a negative width or height.
    QRectF inflateRect(const QRectF& r) const {
        return QRectF(r.left() - left, r.top() - top, r.width() + horizontal(), r.height() + vertical());
    }
    // Like deflateRect, each dimension is clamped at zero.
    QSizeF deflateSize(const QSizeF& s) const {
        return QSizeF(std::max(0.0, s.width() - horizontal()), std::max(0.0, s.height() - vertical()));
    }
    QSizeF inflateSize(const QSizeF& s) const {
        return QSizeF(s.width() + horizontal(), s.height() + vertical());
    }
    QMarginsF toMargins() const { return QMarginsF(left, top, right, bottom); }

    constexpr EdgeInsets operator+(const EdgeInsets& o) const {
        return {left + o.left, top + o.top, right + o.right, bottom + o.bottom};
    }
    constexpr EdgeInsets operator-(const EdgeInsets& o) const {
        return {left - o.left, top - o.top, right - o.right, bottom - o.bottom};
    }
    // Scales every side by `f`, negative factors included.
    constexpr EdgeInsets operator*(double f) const { return {left * f, top * f, right * f, bottom * f}; }
    friend constexpr bool operator==(const EdgeInsets&, const EdgeInsets&) = default;
};

// Insets whose horizontal sides follow the reading direction.
struct EdgeInsetsDirectional {
    double start = 0.0;
    double top = 0.0;
    double end = 0.0;
    double bottom = 0.0;

    static constexpr EdgeInsetsDirectional all(double v) { return {v, v, v, v}; }
    static constexpr EdgeInsetsDirectional only(double start = 0.0, double top = 0.0, double end = 0.0,
                                                double bottom = 0.0) {
        return {start, top, end, bottom};
    }
    static constexpr EdgeInsetsDirectional fromSTEB(double s, double t, double e, double b) {
        return {s, t, e, b};
    }

    constexpr double horizontal() const { return start + end; }
    constexpr double vertical() const { return top + bottom; }
    // Right-to-left text puts start on the right and end on the left; any other direction puts
    // start on the left.
    constexpr EdgeInsets resolve(TextDirection d) const {
        return d == TextDirection::rtl ? EdgeInsets{end, top, start, bottom}
                                       : EdgeInsets{start, top, end, bottom};
    }
    friend constexpr bool operator==(const EdgeInsetsDirectional&, const EdgeInsetsDirectional&) = default;
};

// Either kind of insets; widgets take this and resolve it with the ambient text direction.
struct EdgeInsetsGeometry {
    // Both parts are kept and summed on resolve, so one value can be partly absolute and partly
    // directional. Each converting constructor fills one part and leaves the other at zero.
    EdgeInsets absolute;
    EdgeInsetsDirectional directional;

    constexpr EdgeInsetsGeometry() = default;
    constexpr EdgeInsetsGeometry(const EdgeInsets& e) : absolute(e) {}
    constexpr EdgeInsetsGeometry(const EdgeInsetsDirectional& e) : directional(e) {}

    // Only a non-zero start or end makes it directional. Top and bottom resolve the same in either
    // direction, so they are not checked.
    constexpr bool isDirectional() const { return directional.start != 0.0 || directional.end != 0.0; }
    // Absolute left 4 plus directional start 10 under rtl resolves to left 4 and right 10.
    constexpr EdgeInsets resolve(TextDirection d) const { return absolute + directional.resolve(d); }
    // No direction is needed here, because start plus end is the same sum either way.
    constexpr double horizontal() const { return absolute.horizontal() + directional.horizontal(); }
    constexpr double vertical() const { return absolute.vertical() + directional.vertical(); }
    friend constexpr bool operator==(const EdgeInsetsGeometry&, const EdgeInsetsGeometry&) = default;
};

}  // namespace ui
