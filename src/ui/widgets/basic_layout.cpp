// Render-object plumbing of the single-child layout and paint widgets.
#include "ui/rendering/proxy_box.h"
#include "ui/rendering/shifted_box.h"
#include "ui/widgets/align.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/fractional_translation.h"
#include "ui/widgets/limited_box.h"
#include "ui/widgets/offstage.h"
#include "ui/widgets/opacity.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/ratio_box.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/transform.h"
#include "ui/widgets/unconstrained_box.h"

namespace ui {

// ---- SizedBox / ConstrainedBox / LimitedBox

RenderBox* SizedBox::createRenderObject(BuildContext&) const {
    // SizedBox builds the same render box as ConstrainedBox. Its width and height reach the render
    // box only as the additional constraints returned by additionalConstraints().
    return new RenderConstrainedBox(additionalConstraints());
}
// The static_cast assumes that r was made by createRenderObject above, so the two methods must
// keep building and updating the same render type.
void SizedBox::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderConstrainedBox&>(r).setAdditionalConstraints(additionalConstraints());
}
// Both sides are set to kInfinity, so the box asks for as much room as it may on each axis.
WidgetPtr SizedBox::expand(WidgetPtr child, Key key) {
    return make<SizedBox>(
        {.key = std::move(key), .width = kInfinity, .height = kInfinity, .child = std::move(child)});
}
// Both sides are zero, so the box asks for the smallest size it is allowed.
WidgetPtr SizedBox::shrink(WidgetPtr child, Key key) {
    return make<SizedBox>({.key = std::move(key), .width = 0.0, .height = 0.0, .child = std::move(child)});
}
// For example, square(40, child) gives a SizedBox of width 40 and height 40 around child.
WidgetPtr SizedBox::square(double d, WidgetPtr child, Key key) {
    return make<SizedBox>({.key = std::move(key), .width = d, .height = d, .child = std::move(child)});
}

// This is the same render type that SizedBox uses, but it is given the widget's constraints
// directly instead of deriving them from a width and a height.
RenderBox* ConstrainedBox::createRenderObject(BuildContext&) const {
    return new RenderConstrainedBox(constraints);
}
void ConstrainedBox::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderConstrainedBox&>(r).setAdditionalConstraints(constraints);
}

// Both limits go to the render box on creation, and setLimits replaces both on every update.
RenderBox* LimitedBox::createRenderObject(BuildContext&) const {
    return new RenderLimitedBox(maxWidth, maxHeight);
}
void LimitedBox::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderLimitedBox&>(r).setLimits(maxWidth, maxHeight);
}

// ---- UnconstrainedBox / AspectRatio / Padding / Align

RenderBox* UnconstrainedBox::createRenderObject(BuildContext& context) const {
    // Directionality::of registers a dependency, so a change of direction above this widget
    // rebuilds it. The new direction then reaches the render box through updateRenderObject.
    return new RenderUnconstrainedBox(alignment, Directionality::of(context), constrainedAxis, clipBehavior);
}
// Every setter runs on each update, including the direction read again from context, so the render
// box always holds the widget's current values even when only one of them changed.
void UnconstrainedBox::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& box = static_cast<RenderUnconstrainedBox&>(r);
    box.setAlignment(alignment);
    box.setTextDirection(Directionality::of(context));
    box.setConstrainedAxis(constrainedAxis);
    box.setClipBehavior(clipBehavior);
}

RenderBox* AspectRatio::createRenderObject(BuildContext&) const {
    return new RenderAspectRatio(aspectRatio);
}
void AspectRatio::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderAspectRatio&>(r).setAspectRatio(aspectRatio);
}

// The text direction comes from context here as well, and updateRenderObject keeps it current
// alongside the insets.
RenderBox* Padding::createRenderObject(BuildContext& context) const {
    return new RenderPadding(padding, Directionality::of(context));
}
void Padding::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& box = static_cast<RenderPadding&>(r);
    box.setPadding(padding);
    box.setTextDirection(Directionality::of(context));
}

// widthFactor and heightFactor pass through to the RenderPositionedBox unchanged, both on creation
// and on update.
RenderBox* Align::createRenderObject(BuildContext& context) const {
    return new RenderPositionedBox(alignment, Directionality::of(context), widthFactor, heightFactor);
}
void Align::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& box = static_cast<RenderPositionedBox&>(r);
    box.setAlignment(alignment);
    box.setTextDirection(Directionality::of(context));
    box.setWidthFactor(widthFactor);
    box.setHeightFactor(heightFactor);
}

// ---- ColoredBox / Opacity / Offstage

RenderBox* ColoredBox::createRenderObject(BuildContext&) const {
    return new RenderColoredBox(color);
}
void ColoredBox::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderColoredBox&>(r).setColor(color);
}

RenderBox* Opacity::createRenderObject(BuildContext&) const {
    return new RenderOpacity(opacity);
}
void Opacity::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderOpacity&>(r).setOpacityValue(opacity);
}

RenderBox* Offstage::createRenderObject(BuildContext&) const {
    return new RenderOffstage(offstage);
}
void Offstage::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderOffstage&>(r).setOffstage(offstage);
}

// ---- Transform / FractionalTranslation

RenderBox* Transform::createRenderObject(BuildContext& context) const {
    // The render box is default-constructed and then configured by calling updateRenderObject.
    // Creation and update therefore share one path to setTransform.
    auto* box = new RenderTransform();
    updateRenderObject(context, *box);
    return box;
}
void Transform::updateRenderObject(BuildContext& context, RenderBox& r) const {
    // The alignment is resolved against the direction in scope before it reaches the render box.
    // setTransform receives rotation, scaleX, scaleY, the resolved alignment and origin in one
    // call.
    static_cast<RenderTransform&>(r).setTransform(rotation, scaleX, scaleY,
                                                  alignment.resolve(Directionality::of(context)), origin);
}
// The angle, in radians, goes into rotation, and the alignment is kept as given.
WidgetPtr Transform::rotate(double radians, WidgetPtr child, AlignmentGeometry alignment, Key key) {
    return make<Transform>(
        {.key = std::move(key), .rotation = radians, .alignment = alignment, .child = std::move(child)});
}
WidgetPtr Transform::scaled(double scale, WidgetPtr child, AlignmentGeometry alignment, Key key) {
    return make<Transform>(
        {.key = std::move(key), .scale = scale, .alignment = alignment, .child = std::move(child)});
}

RenderBox* FractionalTranslation::createRenderObject(BuildContext&) const {
    return new RenderFractionalTranslation(translation);
}
void FractionalTranslation::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderFractionalTranslation&>(r).setTranslation(translation);
}

// ---- clips

RenderBox* ClipRect::createRenderObject(BuildContext&) const {
    return new RenderClipRect(clipBehavior);
}
void ClipRect::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderClipRect&>(r).setClipBehavior(clipBehavior);
}

// The virtual effectiveClipper supplies the path function, so ClipRRect and ClipOval reach this
// same render box with their own clippers.
RenderBox* ClipPath::createRenderObject(BuildContext& context) const {
    return new RenderClipPath(effectiveClipper(context), clipBehavior);
}
void ClipPath::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& box = static_cast<RenderClipPath&>(r);
    // A fresh clipper is computed and handed over on every update, not only when the configuration
    // changed.
    box.setClipper(effectiveClipper(context));
    box.setClipBehavior(clipBehavior);
}

// Traces a closed path clockwise, starting on the top edge. A corner's arc is added only when its
// radius is non-zero; otherwise the two lineTo calls meet at the sharp corner.
QPainterPath roundedRectPath(const QRectF& rect, const BorderRadius& radius) {
    QPainterPath path;
    // When every radius is zero, the result is a plain rectangle, and clamping and arcs are
    // skipped.
    if (radius.isZero()) {
        path.addRect(rect);
        return path;
    }
    // The radii are clamped to the rectangle's size before any arc is built from them.
    const BorderRadius r = radius.clampedTo(rect.size());
    const double l = rect.left(), t = rect.top(), rt = rect.right(), b = rect.bottom();
    // The path starts where the top-left arc ends, which is the top-left horizontal radius to the
    // right of the corner.
    path.moveTo(l + r.topLeft.x, t);
    path.lineTo(rt - r.topRight.x, t);
    // The bounding rect of the arc is twice the radii, and the arc sweeps from 90 (top) to 0
    // (right). For example, in a rect of (0,0,100,50) with a 10×10 radius, the arc box is
    // (80,0,20,20) and the arc runs from (90,0) to (100,10).
    if (!r.topRight.isZero())
        path.arcTo(QRectF(rt - 2 * r.topRight.x, t, 2 * r.topRight.x, 2 * r.topRight.y), 90, -90);
    path.lineTo(rt, b - r.bottomRight.y);
    // The bottom-right arc sweeps from 0 (right) to -90, which is the bottom.
    if (!r.bottomRight.isZero())
        path.arcTo(QRectF(rt - 2 * r.bottomRight.x, b - 2 * r.bottomRight.y, 2 * r.bottomRight.x,
                          2 * r.bottomRight.y),
                   0, -90);
    path.lineTo(l + r.bottomLeft.x, b);
    // The bottom-left arc sweeps from 270 (bottom) to 180 (left).
    if (!r.bottomLeft.isZero())
        path.arcTo(QRectF(l, b - 2 * r.bottomLeft.y, 2 * r.bottomLeft.x, 2 * r.bottomLeft.y), 270, -90);
    path.lineTo(l, t + r.topLeft.y);
    // The top-left arc sweeps from 180 (left) to 90 (top), which returns to the starting point
    // before closeSubpath.
    if (!r.topLeft.isZero()) path.arcTo(QRectF(l, t, 2 * r.topLeft.x, 2 * r.topLeft.y), 180, -90);
    path.closeSubpath();
    return path;
}

// The radius is captured by value, so the clipper does not refer to the widget. The path is
// rebuilt for whatever size the clipper is given.
ClipPath::Clipper ClipRRect::effectiveClipper(BuildContext&) const {
    const BorderRadius r = borderRadius;
    return [r](const QSizeF& s) { return roundedRectPath(QRectF(QPointF(0, 0), s), r); };
}

ClipPath::Clipper ClipOval::effectiveClipper(BuildContext&) const {
    // The ellipse fills the whole box from the origin, so a square box gives a circle.
    return [](const QSizeF& s) {
        QPainterPath p;
        p.addEllipse(QRectF(QPointF(0, 0), s));
        return p;
    };
}

}  // namespace ui
