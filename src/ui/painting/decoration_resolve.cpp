/*
 * Turns a box or shape decoration into one ResolvedDecoration and derives from it the geometry
 * both renderers share: shadow outlines, the border's outer and inner outlines, and the painted
 * bounds. A shape decoration takes priority over a box decoration. The derived helpers read only
 * the resolved value, so resolveDecoration must run first.
 */
#include "ui/painting/decoration_resolve.h"

#include <cmath>

namespace ui {

bool ResolvedDecoration::hasBorder() const {
    return !(sides[0].isNone() && sides[1].isNone() && sides[2].isNone() && sides[3].isNone());
}

// Whole sides are compared, so a single differing colour or width sends paintBorder down the
// per-side path.
bool ResolvedDecoration::uniformBorder() const {
    return sides[0] == sides[1] && sides[0] == sides[2] && sides[0] == sides[3];
}

// Sides start as none, so a box decoration without a border has no border. For a shape decoration
// every side takes the shape's side, while shapeBorder keeps the shape with its side cleared. The
// early return means blend is never set for a shape decoration.
ResolvedDecoration resolveDecoration(const DecorationPaint& p) {
    ResolvedDecoration r;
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
    // The outline is a circle, a rounded rectangle for a non-zero radius, or the default
    // ShapeBorder otherwise.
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
        // A circle uses only the border's top side, copied to all four.
        if (d.shape == BoxShape::circle) {
            for (BorderSide& s : r.sides) s = d.border->top;
        } else {
            r.sides[0] = d.border->top;
            r.sides[1] = d.border->right;
            r.sides[2] = d.border->bottom;
            r.sides[3] = d.border->left;
        }
    }
    // The blend mode is kept only when there is a fill colour or gradient for it to apply to.
    if (r.color || r.gradient) r.blend = d.backgroundBlendMode;
    return r;
}

ContourShape shadowShape(const ResolvedDecoration& r, const QRectF& rect, const BoxShadow& s) {
    return ContourShape::of(r.shapeBorder, rect.translated(s.offset)).inflated(s.spreadRadius);
}

BorderOutline borderOutline(const ResolvedDecoration& r) {
    // A none side adds no width. The inflate arguments go left, top, right, bottom, taken from
    // sides stored top, right, bottom, left.
    auto in = [](const BorderSide& s) { return s.isNone() ? 0.0 : s.strokeInset(); };
    auto out = [](const BorderSide& s) { return s.isNone() ? 0.0 : s.strokeOutset(); };
    const BorderSide* s = r.sides;
    const ContourShape o = r.shape.inflated(out(s[3]), out(s[0]), out(s[1]), out(s[2]));
    const ContourShape i = r.shape.inflated(-in(s[3]), -in(s[0]), -in(s[1]), -in(s[2]));
    BorderOutline b;
    // Both outlines use the larger segment count, so they have equal point counts and paintBorder
    // can pair their points by index.
    b.perCorner = std::max(contourSegments(o), contourSegments(r.shape));
    b.outer = contourPoints(o, b.perCorner);
    b.inner = contourPoints(i, b.perCorner);
    return b;
}

QRectF paintBounds(const ResolvedDecoration& r, const QRectF& rect) {
    QRectF b = rect;
    for (const BoxShadow& s : r.shadows) {
        // Each shadow reaches three sigma past its outline, rounded up, plus one pixel: sigma 4
        // gives ceil(12) + 1 = 13 on each side. The widest outside stroke and one more pixel are
        // added last.
        const double m = std::ceil(3 * s.blurSigma()) + 1;
        b |= shadowShape(r, rect, s).rect.adjusted(-m, -m, m, m);
    }
    double o = 0;
    for (const BorderSide& s : r.sides)
        if (!s.isNone()) o = std::max(o, s.strokeOutset());
    return b.adjusted(-o - 1, -o - 1, o + 1, o + 1);
}

}  // namespace ui
