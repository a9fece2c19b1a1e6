/*
 * Lays the one child out with no limit along the scroll axis, sizes the viewport to the child
 * within the parent's constraints, and shows part of the child by shifting the child's offset.
 * performLayout records the child's length along the axis, reports the viewport's and content's
 * extents through onDimensions, then places the child. setPixels and setReverse only re-place the
 * child, so they use the content extent from the last layout.
 */
#include "ui/rendering/scroll_viewport.h"

namespace ui {

RenderScrollViewport::RenderScrollViewport(Axis axis, bool reverse) : axis_(axis), reverse_(reverse) {
    // Clips so the parts of the child scrolled outside the viewport are not painted.
    setClip(true);
}

RenderScrollViewport::~RenderScrollViewport() {
    if (onDestroy) onDestroy();
}

void RenderScrollViewport::setAxis(Axis axis) {
    if (axis == axis_) return;
    axis_ = axis;
    // A new axis changes the child's constraints, so a full layout is needed, not just a move.
    markNeedsLayout();
}

void RenderScrollViewport::setReverse(bool reverse) {
    if (reverse == reverse_) return;
    reverse_ = reverse;
    // Reversal only changes where the child sits, so the child is moved with the content extent
    // from the last layout and no new layout.
    placeChild();
}

void RenderScrollViewport::setPixels(double pixels) {
    if (pixels == pixels_) return;
    pixels_ = pixels;
    placeChild();
}

double RenderScrollViewport::viewportExtent() const {
    return axis_ == Axis::vertical ? height() : width();
}

// The cross axis keeps the parent's bounds while the scroll axis runs from 0 to unbounded, so the
// child takes its natural length there; a vertical viewport given width 300..300 passes width
// 300..300 and height 0..infinity.
BoxConstraints RenderScrollViewport::childConstraints(const BoxConstraints& c) const {
    if (axis_ == Axis::vertical) return BoxConstraints{c.minWidth, c.maxWidth, 0.0, kInfinity};
    return BoxConstraints{0.0, kInfinity, c.minHeight, c.maxHeight};
}

void RenderScrollViewport::performLayout() {
    const BoxConstraints& c = constraints();
    RenderBox* ch = child();
    const QSizeF childSize = ch ? ch->layout(childConstraints(c)) : QSizeF(0, 0);
    setSize(c.constrain(childSize));
    // The child's own length, before constrain, so it can exceed the viewport's extent.
    contentExtent_ = axis_ == Axis::vertical ? childSize.height() : childSize.width();
    if (onDimensions) onDimensions(viewportExtent(), contentExtent_);
    placeChild();
}

void RenderScrollViewport::placeChild() {
    RenderBox* ch = child();
    if (!ch) return;
    // Reverse example: viewport 200, content 500, pixels 0 gives -300, lining the child's end up
    // with the viewport's end; pixels 300 gives 0, the start. Without reverse, pixels 100 gives
    // -100.
    const double main = reverse_ ? viewportExtent() - contentExtent_ + pixels_ : -pixels_;
    ch->setOffset(axis_ == Axis::vertical ? QPointF(0, main) : QPointF(main, 0));
}

QSizeF RenderScrollViewport::computeDryLayout(const BoxConstraints& c) const {
    return c.constrain(child() ? child()->getDryLayout(childConstraints(c)) : QSizeF(0, 0));
}

// Width queries pass the height on only for a vertical axis; height queries pass the width on only
// for a horizontal one; otherwise the child is asked with infinity.
double RenderScrollViewport::computeMinIntrinsicWidth(double h) const {
    return child() ? child()->getMinIntrinsicWidth(axis_ == Axis::vertical ? h : kInfinity) : 0.0;
}
double RenderScrollViewport::computeMaxIntrinsicWidth(double h) const {
    return child() ? child()->getMaxIntrinsicWidth(axis_ == Axis::vertical ? h : kInfinity) : 0.0;
}
double RenderScrollViewport::computeMinIntrinsicHeight(double w) const {
    return child() ? child()->getMinIntrinsicHeight(axis_ == Axis::horizontal ? w : kInfinity) : 0.0;
}
double RenderScrollViewport::computeMaxIntrinsicHeight(double w) const {
    return child() ? child()->getMaxIntrinsicHeight(axis_ == Axis::horizontal ? w : kInfinity) : 0.0;
}

}  // namespace ui
