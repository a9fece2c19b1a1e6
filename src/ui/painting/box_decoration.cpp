/*
 * Derives layout and hit-test geometry from a BoxDecoration. padding reads the border's inside
 * widths, toShape maps shape and radius to a ShapeBorder, and hitTest uses that shape's outer path
 * unless the box is a plain rectangle.
 */
#include "ui/painting/box_decoration.h"

namespace ui {

EdgeInsets BoxDecoration::padding() const {
    if (!border) return {};
    // A circle takes its inset from the top side alone and applies it to all four edges.
    if (shape == BoxShape::circle) {
        const double w = border->top.insideWidth();
        return EdgeInsets::all(w);
    }
    return {border->left.insideWidth(), border->top.insideWidth(), border->right.insideWidth(),
            border->bottom.insideWidth()};
}

ShapeBorder BoxDecoration::toShape() const {
    ShapeBorder s;
    if (shape == BoxShape::circle) {
        s.kind = ShapeKind::circle;
    } else if (borderRadius && !borderRadius->isZero()) {
        s.kind = ShapeKind::roundedRectangle;
        s.radius = *borderRadius;
    }
    if (border && border->isUniform()) s.side = border->top;
    return s;
}

bool BoxDecoration::hitTest(const QSizeF& size, const QPointF& p) const {
    const QRectF rect(QPointF(0, 0), size);
    if (shape == BoxShape::rectangle && (!borderRadius || borderRadius->isZero())) return rect.contains(p);
    return toShape().outerPath(rect).contains(p);
}

}  // namespace ui
