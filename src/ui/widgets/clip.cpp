/*
 * Creates and updates the render boxes of the clip widgets. ClipRect passes only its clip
 * behaviour. ClipPath and its subclasses pass a clipper taken from the virtual effectiveClipper:
 * ClipRRect answers with roundedRectPath over the box, and ClipOval with the inscribed ellipse.
 * Each clipper is a function of the box size, so the path follows every new layout size.
 */
#include "ui/widgets/clip.h"

#include "ui/rendering/proxy_box.h"

namespace ui {

RenderBox* ClipRect::createRenderObject(BuildContext&) const {
    return new RenderClipRect(clipBehavior);
}

void ClipRect::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderClipRect&>(r).setClipBehavior(clipBehavior);
}

RenderBox* ClipPath::createRenderObject(BuildContext& context) const {
    return new RenderClipPath(effectiveClipper(context), clipBehavior);
}

void ClipPath::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& box = static_cast<RenderClipPath&>(r);
    // The clipper is asked for again on every update, so a ClipRRect whose radius changed gives
    // the render box a new path function.
    box.setClipper(effectiveClipper(context));
    box.setClipBehavior(clipBehavior);
}

QPainterPath roundedRectPath(const QRectF& rect, const BorderRadius& radius) {
    QPainterPath path;
    // With all radii zero, the result is a plain rectangle and no arcs are added.
    if (radius.isZero()) {
        path.addRect(rect);
        return path;
    }
    // The radii are clamped to the rectangle's size before they shape any arc.
    const BorderRadius r = radius.clampedTo(rect.size());
    const double l = rect.left(), t = rect.top(), rt = rect.right(), b = rect.bottom();
    // Each arc's box is twice its corner radii. The arcs sweep -90 degrees, clockwise on screen,
    // going top-right, then bottom-right, then bottom-left, then top-left.
    path.moveTo(l + r.topLeft.x, t);
    path.lineTo(rt - r.topRight.x, t);
    if (!r.topRight.isZero())
        path.arcTo(QRectF(rt - 2 * r.topRight.x, t, 2 * r.topRight.x, 2 * r.topRight.y), 90, -90);
    path.lineTo(rt, b - r.bottomRight.y);
    if (!r.bottomRight.isZero())
        path.arcTo(QRectF(rt - 2 * r.bottomRight.x, b - 2 * r.bottomRight.y, 2 * r.bottomRight.x,
                          2 * r.bottomRight.y),
                   0, -90);
    path.lineTo(l + r.bottomLeft.x, b);
    if (!r.bottomLeft.isZero())
        path.arcTo(QRectF(l, b - 2 * r.bottomLeft.y, 2 * r.bottomLeft.x, 2 * r.bottomLeft.y), 270, -90);
    path.lineTo(l, t + r.topLeft.y);
    if (!r.topLeft.isZero()) path.arcTo(QRectF(l, t, 2 * r.topLeft.x, 2 * r.topLeft.y), 180, -90);
    path.closeSubpath();
    return path;
}

ClipPath::Clipper ClipRRect::effectiveClipper(BuildContext&) const {
    const BorderRadius r = borderRadius;
    // The radius is copied into the lambda, so the clipper holds no reference to the widget.
    return [r](const QSizeF& s) { return roundedRectPath(QRectF(QPointF(0, 0), s), r); };
}

ClipPath::Clipper ClipOval::effectiveClipper(BuildContext&) const {
    return [](const QSizeF& s) {
        QPainterPath p;
        p.addEllipse(QRectF(QPointF(0, 0), s));
        return p;
    };
}

}  // namespace ui
