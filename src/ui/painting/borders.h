#pragma once

#include "ui/painting/basic_types.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <algorithm>

namespace ui {

// One corner's radii: x along the horizontal edge, y along the vertical one.
struct Radius {
    double x = 0.0;
    double y = 0.0;

    static constexpr Radius circular(double r) { return {r, r}; }
    static constexpr Radius elliptical(double x, double y) { return {x, y}; }
    static constexpr Radius zero() { return {}; }
    constexpr bool isZero() const { return x <= 0.0 || y <= 0.0; }
    friend constexpr bool operator==(const Radius&, const Radius&) = default;
};

// The four corner radii of a rectangle.
struct BorderRadius {
    Radius topLeft;
    Radius topRight;
    Radius bottomLeft;
    Radius bottomRight;

    static constexpr BorderRadius all(Radius r) { return {r, r, r, r}; }
    static constexpr BorderRadius circular(double r) { return all(Radius::circular(r)); }
    static constexpr BorderRadius only(Radius topLeft = {}, Radius topRight = {}, Radius bottomLeft = {},
                                       Radius bottomRight = {}) {
        return {topLeft, topRight, bottomLeft, bottomRight};
    }
    static constexpr BorderRadius zero() { return {}; }

    constexpr bool isZero() const {
        return topLeft.isZero() && topRight.isZero() && bottomLeft.isZero() && bottomRight.isZero();
    }
    constexpr bool isUniform() const {
        return topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight;
    }
    constexpr BorderRadius resolve(TextDirection) const { return *this; }

    // The radii shrunk (all by one factor, as CSS does) so that adjacent corners never overlap
    // on an edge of `rect`.
    BorderRadius clampedTo(const QSizeF& size) const;
    // Each radius grown (or shrunk, for negative `delta`) by `delta`, never below zero.
    BorderRadius inflated(double delta) const;
    // Per-side inset: the inner radii of a border of these widths.
    BorderRadius deflated(double left, double top, double right, double bottom) const;

    friend constexpr bool operator==(const BorderRadius&, const BorderRadius&) = default;
};

// Corner radii named by the reading direction.
struct BorderRadiusDirectional {
    Radius topStart;
    Radius topEnd;
    Radius bottomStart;
    Radius bottomEnd;

    constexpr BorderRadius resolve(TextDirection d) const {
        return d == TextDirection::rtl ? BorderRadius{topEnd, topStart, bottomEnd, bottomStart}
                                       : BorderRadius{topStart, topEnd, bottomStart, bottomEnd};
    }
    friend constexpr bool operator==(const BorderRadiusDirectional&,
                                     const BorderRadiusDirectional&) = default;
};

enum class BorderStyle { none, solid };

// One side of a border. The stroke lies inside the edge (strokeAlign -1), centred on it (0)
// or outside it (1); values in between are allowed.
struct BorderSide {
    static constexpr double strokeAlignInside = -1.0;
    static constexpr double strokeAlignCenter = 0.0;
    static constexpr double strokeAlignOutside = 1.0;

    QColor color = QColor(0, 0, 0);
    double width = 1.0;
    BorderStyle style = BorderStyle::solid;
    double strokeAlign = strokeAlignInside;

    static BorderSide none() { return {QColor(0, 0, 0), 0.0, BorderStyle::none, strokeAlignInside}; }

    // True when the side paints nothing.
    bool isNone() const { return style == BorderStyle::none || width <= 0.0 || color.alpha() == 0; }
    // How far the stroke reaches inside the edge and outside it.
    double strokeInset() const { return width * (1.0 - (1.0 + strokeAlign) / 2.0); }
    double strokeOutset() const { return width * (1.0 + strokeAlign) / 2.0; }
    // The width this side takes up inside the box (for layout padding).
    double insideWidth() const { return style == BorderStyle::none ? 0.0 : strokeInset(); }

    friend bool operator==(const BorderSide&, const BorderSide&) = default;
};

// Four sides of a rectangle's border; a side left at none paints nothing.
struct Border {
    BorderSide top = BorderSide::none();
    BorderSide right = BorderSide::none();
    BorderSide bottom = BorderSide::none();
    BorderSide left = BorderSide::none();

    static Border all(const BorderSide& s) { return {s, s, s, s}; }
    static Border symmetric(const BorderSide& vertical, const BorderSide& horizontal) {
        return {horizontal, vertical, horizontal, vertical};
    }

    bool isNone() const { return top.isNone() && right.isNone() && bottom.isNone() && left.isNone(); }
    bool isUniform() const { return top == right && top == bottom && top == left; }

    friend bool operator==(const Border&, const Border&) = default;
};

// The outline of a decorated box.
enum class BoxShape { rectangle, circle };

// The kinds of shaped outline a box, a button or a card can take.
enum class ShapeKind { rectangle, roundedRectangle, circle, stadium, beveledRectangle, continuousRectangle };

// A shaped outline with one border side drawn along it. `radius` applies to the cornered kinds
// (rounded, beveled, continuous). `eccentricity` 0 makes a circle the largest circle centred in
// the box; 1 makes it the ellipse filling the box.
struct ShapeBorder {
    ShapeKind kind = ShapeKind::rectangle;
    BorderSide side = BorderSide::none();
    BorderRadius radius;
    double eccentricity = 0.0;

    static ShapeBorder rectangle(BorderSide side = BorderSide::none()) {
        return {ShapeKind::rectangle, side, {}, 0.0};
    }
    static ShapeBorder roundedRectangle(BorderRadius radius, BorderSide side = BorderSide::none()) {
        return {ShapeKind::roundedRectangle, side, radius, 0.0};
    }
    static ShapeBorder circle(BorderSide side = BorderSide::none(), double eccentricity = 0.0) {
        return {ShapeKind::circle, side, {}, eccentricity};
    }
    static ShapeBorder stadium(BorderSide side = BorderSide::none()) {
        return {ShapeKind::stadium, side, {}, 0.0};
    }
    static ShapeBorder beveledRectangle(BorderRadius radius, BorderSide side = BorderSide::none()) {
        return {ShapeKind::beveledRectangle, side, radius, 0.0};
    }
    static ShapeBorder continuousRectangle(BorderRadius radius, BorderSide side = BorderSide::none()) {
        return {ShapeKind::continuousRectangle, side, radius, 0.0};
    }

    // The outline of this shape laid on `rect` (without the side's width). Used for clipping,
    // hit testing and the painters' rare QPainter path.
    QPainterPath outerPath(const QRectF& rect) const;

    friend bool operator==(const ShapeBorder&, const ShapeBorder&) = default;
};

}  // namespace ui
