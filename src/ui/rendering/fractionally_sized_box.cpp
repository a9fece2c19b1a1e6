/*
 * Sizes its single child to fractions of the incoming maximum width and height and aligns it
 * inside itself. childConstraints is the single place the factors are applied, and it throws when
 * a factor meets an unbounded dimension. performLayout and computeDryLayout both use it, so real
 * and dry layout agree. The box takes the child's size clamped into its own constraints, or the
 * smallest size the child constraints allow when there is no child. configure triggers a relayout
 * only when a setting actually changed.
 */
#include "ui/rendering/fractionally_sized_box.h"

#include <stdexcept>

namespace ui {

RenderFractionallySizedBox::RenderFractionallySizedBox(std::optional<double> widthFactor,
                                                       std::optional<double> heightFactor,
                                                       AlignmentGeometry alignment, TextDirection direction)
    : widthFactor_(widthFactor), heightFactor_(heightFactor), alignment_(alignment), direction_(direction) {}

void RenderFractionallySizedBox::configure(std::optional<double> widthFactor,
                                           std::optional<double> heightFactor, AlignmentGeometry alignment,
                                           TextDirection direction) {
    // If nothing changed, the box keeps its layout and no relayout is requested.
    if (widthFactor == widthFactor_ && heightFactor == heightFactor_ && alignment == alignment_ &&
        direction == direction_)
        return;
    widthFactor_ = widthFactor;
    heightFactor_ = heightFactor;
    alignment_ = alignment;
    direction_ = direction;
    markNeedsLayout();
}

BoxConstraints RenderFractionallySizedBox::childConstraints(const BoxConstraints& c) const {
    BoxConstraints r = c;
    if (widthFactor_) {
        if (!c.hasBoundedWidth())
            throw std::runtime_error("A fractionally sized box with a width factor needs a bounded width");
        // The child gets a tight dimension: maxWidth 400 with factor 0.5 gives exactly 200. A
        // dimension without a factor passes through unchanged.
        r.minWidth = r.maxWidth = c.maxWidth * *widthFactor_;
    }
    if (heightFactor_) {
        if (!c.hasBoundedHeight())
            throw std::runtime_error("A fractionally sized box with a height factor needs a bounded height");
        r.minHeight = r.maxHeight = c.maxHeight * *heightFactor_;
    }
    return r;
}

void RenderFractionallySizedBox::performLayout() {
    const BoxConstraints& c = constraints();
    if (RenderBox* ch = child()) {
        const QSizeF cs = ch->layout(childConstraints(c));
        // The box takes the child's size, clamped into its own constraints. With factors above 1
        // the box is therefore smaller than the child.
        setSize(c.constrain(cs));
        // The alignment is resolved against the stored text direction, so start and end swap for
        // right-to-left.
        ch->setOffset(alignment_.resolve(direction_).alongOffset(size(), cs));
    } else {
        // With no child the box still reserves the fractional size. For example, factor 0.5 with
        // maxWidth 400 gives width 200 when the minimum allows it.
        setSize(c.constrain(childConstraints(c).smallest()));
    }
}

QSizeF RenderFractionallySizedBox::computeDryLayout(const BoxConstraints& c) const {
    const BoxConstraints cc = childConstraints(c);
    // Same computation as performLayout, without laying the child out.
    return c.constrain(child() ? child()->getDryLayout(cc) : cc.smallest());
}

}  // namespace ui
