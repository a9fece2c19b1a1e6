/*
 * Single-child boxes that lay the child out and set its offset: the shifted box forwards intrinsic
 * sizes and the baseline, padding insets the child, the positioned box aligns it within loosened
 * constraints and can size itself as a multiple of the child, and the unconstrained box lays the
 * child out with only some or none of its own constraints and aligns it, clipping when asked.
 * Setters return early on an unchanged value and otherwise mark layout, except setClipBehavior,
 * which only updates clipping. A direction change relayouts padding or alignment only when they
 * are directional, except in the unconstrained box, which always relayouts.
 */
#include "ui/rendering/shifted_box.h"

namespace ui {

// ---------------------------------------------------------------- shifted

std::optional<double> RenderShiftedBox::computeDistanceToActualBaseline(TextBaseline baseline) const {
    // The child's baseline plus its y offset from the last layout, so it holds only once the child
    // is placed.
    if (RenderBox* c = child())
        if (auto d = c->getDistanceToBaseline(baseline)) return *d + c->y();
    return std::nullopt;
}
double RenderShiftedBox::computeMinIntrinsicWidth(double h) const {
    return child() ? child()->getMinIntrinsicWidth(h) : 0;
}
double RenderShiftedBox::computeMaxIntrinsicWidth(double h) const {
    return child() ? child()->getMaxIntrinsicWidth(h) : 0;
}
double RenderShiftedBox::computeMinIntrinsicHeight(double w) const {
    return child() ? child()->getMinIntrinsicHeight(w) : 0;
}
double RenderShiftedBox::computeMaxIntrinsicHeight(double w) const {
    return child() ? child()->getMaxIntrinsicHeight(w) : 0;
}

// ---------------------------------------------------------------- padding

RenderPadding::RenderPadding(EdgeInsetsGeometry padding, TextDirection direction)
    : padding_(padding), direction_(direction) {}

void RenderPadding::setPadding(const EdgeInsetsGeometry& p) {
    if (p == padding_) return;
    padding_ = p;
    markNeedsLayout();
}

void RenderPadding::setTextDirection(TextDirection d) {
    if (d == direction_) return;
    direction_ = d;
    // Only directional padding resolves differently for another direction.
    if (padding_.isDirectional()) markNeedsLayout();
}

void RenderPadding::performLayout() {
    const EdgeInsets p = resolvedPadding();
    const BoxConstraints& c = constraints();
    if (RenderBox* ch = child()) {
        // deflate shrinks the constraints by the padding: tight 100x50 with 10 on each side gives
        // the child tight 80x30, and the box 100x50 again.
        const QSizeF cs = ch->layout(c.deflate(p));
        ch->setOffset(QPointF(p.left, p.top));
        setSize(c.constrain(QSizeF(cs.width() + p.horizontal(), cs.height() + p.vertical())));
    } else {
        // Without a child the box is just the padding, constrained.
        setSize(c.constrain(QSizeF(p.horizontal(), p.vertical())));
    }
}

QSizeF RenderPadding::computeDryLayout(const BoxConstraints& c) const {
    const EdgeInsets p = resolvedPadding();
    if (RenderBox* ch = child()) {
        const QSizeF cs = ch->getDryLayout(c.deflate(p));
        return c.constrain(QSizeF(cs.width() + p.horizontal(), cs.height() + p.vertical()));
    }
    return c.constrain(QSizeF(p.horizontal(), p.vertical()));
}

double RenderPadding::computeMinIntrinsicWidth(double h) const {
    const EdgeInsets p = resolvedPadding();
    // The padding is taken off the given height, not below 0: height 40 with vertical padding 50
    // asks the child at 0.
    return p.horizontal() + (child() ? child()->getMinIntrinsicWidth(std::max(0.0, h - p.vertical())) : 0);
}
double RenderPadding::computeMaxIntrinsicWidth(double h) const {
    const EdgeInsets p = resolvedPadding();
    return p.horizontal() + (child() ? child()->getMaxIntrinsicWidth(std::max(0.0, h - p.vertical())) : 0);
}
double RenderPadding::computeMinIntrinsicHeight(double w) const {
    const EdgeInsets p = resolvedPadding();
    return p.vertical() + (child() ? child()->getMinIntrinsicHeight(std::max(0.0, w - p.horizontal())) : 0);
}
double RenderPadding::computeMaxIntrinsicHeight(double w) const {
    const EdgeInsets p = resolvedPadding();
    return p.vertical() + (child() ? child()->getMaxIntrinsicHeight(std::max(0.0, w - p.horizontal())) : 0);
}

// ---------------------------------------------------------------- positioned (Align)

RenderPositionedBox::RenderPositionedBox(AlignmentGeometry alignment, TextDirection direction,
                                         std::optional<double> widthFactor,
                                         std::optional<double> heightFactor)
    : alignment_(alignment), direction_(direction), widthFactor_(widthFactor), heightFactor_(heightFactor) {}

void RenderPositionedBox::setAlignment(const AlignmentGeometry& a) {
    if (a == alignment_) return;
    alignment_ = a;
    markNeedsLayout();
}
void RenderPositionedBox::setTextDirection(TextDirection d) {
    if (d == direction_) return;
    direction_ = d;
    if (alignment_.isDirectional()) markNeedsLayout();
}
void RenderPositionedBox::setWidthFactor(std::optional<double> f) {
    if (f == widthFactor_) return;
    widthFactor_ = f;
    markNeedsLayout();
}
void RenderPositionedBox::setHeightFactor(std::optional<double> f) {
    if (f == heightFactor_) return;
    heightFactor_ = f;
    markNeedsLayout();
}

QSizeF RenderPositionedBox::sizeFor(const BoxConstraints& c, const QSizeF& cs, bool hasChild) const {
    // A dimension shrinks to the child when a factor is set or the constraint is unbounded;
    // otherwise it asks for infinity, which constrain turns into the maximum.
    const bool shrinkW = widthFactor_.has_value() || !c.hasBoundedWidth();
    const bool shrinkH = heightFactor_.has_value() || !c.hasBoundedHeight();
    if (!hasChild) return c.constrain(QSizeF(shrinkW ? 0 : kInfinity, shrinkH ? 0 : kInfinity));
    // Example: widthFactor 2 and a 30 wide child under width 0..100 give 60; without a factor and
    // bounded, 100.
    return c.constrain(QSizeF(shrinkW ? cs.width() * widthFactor_.value_or(1.0) : kInfinity,
                              shrinkH ? cs.height() * heightFactor_.value_or(1.0) : kInfinity));
}

void RenderPositionedBox::performLayout() {
    const BoxConstraints& c = constraints();
    RenderBox* ch = child();
    // Loosened so the child may be smaller than the box, leaving room for alignment.
    const QSizeF cs = ch ? ch->layout(c.loosen()) : QSizeF();
    setSize(sizeFor(c, cs, ch != nullptr));
    // The offset needs the box's final size, so it follows setSize.
    if (ch) ch->setOffset(alignment_.resolve(direction_).alongOffset(size(), cs));
}

QSizeF RenderPositionedBox::computeDryLayout(const BoxConstraints& c) const {
    RenderBox* ch = child();
    return sizeFor(c, ch ? ch->getDryLayout(c.loosen()) : QSizeF(), ch != nullptr);
}

// ---------------------------------------------------------------- unconstrained

RenderUnconstrainedBox::RenderUnconstrainedBox(AlignmentGeometry alignment, TextDirection direction,
                                               std::optional<Axis> constrainedAxis, Clip clip)
    : alignment_(alignment), direction_(direction), constrainedAxis_(constrainedAxis), clip_(clip) {
    setClip(clip != Clip::none);
}

void RenderUnconstrainedBox::setAlignment(const AlignmentGeometry& a) {
    if (a == alignment_) return;
    alignment_ = a;
    markNeedsLayout();
}
void RenderUnconstrainedBox::setTextDirection(TextDirection d) {
    if (d == direction_) return;
    direction_ = d;
    // Relayouts on any direction change, directional alignment or not.
    markNeedsLayout();
}
void RenderUnconstrainedBox::setConstrainedAxis(std::optional<Axis> axis) {
    if (axis == constrainedAxis_) return;
    constrainedAxis_ = axis;
    markNeedsLayout();
}
void RenderUnconstrainedBox::setClipBehavior(Clip clip) {
    // Clipping alone changes; no layout is requested.
    clip_ = clip;
    setClip(clip != Clip::none);
}

BoxConstraints RenderUnconstrainedBox::childConstraints() const {
    const BoxConstraints& c = constraints();
    // Without a constrained axis the child gets default constraints, none of the box's own; a
    // horizontal axis keeps only the width bounds, a vertical one only the height bounds.
    if (!constrainedAxis_) return BoxConstraints{};
    if (*constrainedAxis_ == Axis::horizontal) return c.widthConstraints();
    return c.heightConstraints();
}

void RenderUnconstrainedBox::performLayout() {
    const BoxConstraints& c = constraints();
    if (RenderBox* ch = child()) {
        const QSizeF cs = ch->layout(childConstraints());
        // The child may be larger than the box; the box keeps within its own constraints, and the
        // overflow is clipped when clipping is on.
        setSize(c.constrain(cs));
        ch->setOffset(alignment_.resolve(direction_).alongOffset(size(), cs));
    } else {
        // No child: the smallest size the constraints allow.
        setSize(c.smallest());
    }
}

}  // namespace ui
