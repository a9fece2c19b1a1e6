/*
 * Three single-child boxes that derive their child's constraints from their own and then size
 * themselves from the child. The fractionally sized box makes each axis that has a factor tight at
 * that fraction of the incoming max. It then clamps the child's size back into its own constraints
 * and aligns the child. The intrinsic width and height boxes make the child tight at its max
 * intrinsic extent, which for width may be rounded up to a step, and take the child's size with
 * the child at the origin. Each box runs the same childConstraints in performLayout and
 * computeDryLayout, so both report the same size.
 */
#include "ui/rendering/sizing_box.h"

#include <cmath>

namespace ui {

// ---------------------------------------------------------------- fractionally sized

RenderFractionallySizedBox::RenderFractionallySizedBox(std::optional<double> widthFactor,
                                                       std::optional<double> heightFactor,
                                                       AlignmentGeometry alignment, TextDirection direction)
    : widthFactor_(widthFactor), heightFactor_(heightFactor), alignment_(alignment), direction_(direction) {}

// All four values are compared together, and relayout is requested only when at least one of them
// differs.
void RenderFractionallySizedBox::configure(std::optional<double> widthFactor,
                                           std::optional<double> heightFactor, AlignmentGeometry alignment,
                                           TextDirection direction) {
    if (widthFactor == widthFactor_ && heightFactor == heightFactor_ && alignment == alignment_ &&
        direction == direction_)
        return;
    widthFactor_ = widthFactor;
    heightFactor_ = heightFactor;
    alignment_ = alignment;
    direction_ = direction;
    markNeedsLayout();
}

// Only axes with a factor are changed. For example, maxWidth 400 with widthFactor 0.5 gives a
// tight width of 200. A factor on an unbounded axis throws instead of producing an infinite size.
BoxConstraints RenderFractionallySizedBox::childConstraints(const BoxConstraints& c) const {
    BoxConstraints r = c;
    if (widthFactor_) {
        if (!c.hasBoundedWidth())
            throw std::runtime_error("A fractionally sized box with a width factor needs a bounded width");
        // A factor above 1 can make the child larger than this box may be: with max 400 and factor
        // 1.5 the child is 600 wide, performLayout clamps the box to 400, and the alignment places
        // the child across the 200 difference.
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
        setSize(c.constrain(cs));
        ch->setOffset(alignment_.resolve(direction_).alongOffset(size(), cs));
    } else {
        // Without a child the factor still sets the size: max 400 with factor 0.5 gives a tight
        // 200, so the box is 200 wide.
        setSize(c.constrain(childConstraints(c).smallest()));
    }
}

QSizeF RenderFractionallySizedBox::computeDryLayout(const BoxConstraints& c) const {
    const BoxConstraints cc = childConstraints(c);
    // Mirrors performLayout, including the throw on an unbounded axis that has a factor.
    return c.constrain(child() ? child()->getDryLayout(cc) : cc.smallest());
}

// ---------------------------------------------------------------- intrinsic width / height

namespace {
// Rounds up to the next multiple of the step, so 37 with step 10 gives 40. A missing, zero or
// negative step leaves the value unchanged.
double stepped(double value, std::optional<double> step) {
    if (!step || *step <= 0) return value;
    return std::ceil(value / *step) * *step;
}
}  // namespace

RenderIntrinsicWidth::RenderIntrinsicWidth(std::optional<double> stepWidth, std::optional<double> stepHeight)
    : stepWidth_(stepWidth), stepHeight_(stepHeight) {}

void RenderIntrinsicWidth::setSteps(std::optional<double> stepWidth, std::optional<double> stepHeight) {
    if (stepWidth == stepWidth_ && stepHeight == stepHeight_) return;
    stepWidth_ = stepWidth;
    stepHeight_ = stepHeight;
    markNeedsLayout();
}

// Stepped the same way as in childConstraints, so the reported intrinsic width matches the width
// the child is actually given.
double RenderIntrinsicWidth::computeMaxIntrinsicWidth(double height) const {
    return child() ? stepped(child()->getMaxIntrinsicWidth(height), stepWidth_) : 0.0;
}

BoxConstraints RenderIntrinsicWidth::childConstraints(const BoxConstraints& c) const {
    BoxConstraints r = c;
    RenderBox* ch = child();
    if (!ch) return r;
    // A width that is already tight is kept; otherwise the child is fixed at its stepped max
    // intrinsic width for the incoming max height.
    if (!c.hasTightWidth()) {
        const double w = stepped(ch->getMaxIntrinsicWidth(c.maxHeight), stepWidth_);
        r = r.tighten(w, std::nullopt);
    }
    if (stepHeight_) {
        // The height is measured at the width just chosen, r.maxWidth, so it follows the tightened
        // width. For example, an intrinsic height of 23 with step 8 becomes 24.
        const double h = stepped(ch->getMaxIntrinsicHeight(r.maxWidth), stepHeight_);
        r = r.tighten(std::nullopt, h);
    }
    return r;
}

void RenderIntrinsicWidth::performLayout() {
    if (RenderBox* ch = child()) {
        // The box takes the child's size as is, with no further clamp, and keeps the child at the
        // origin.
        setSize(ch->layout(childConstraints(constraints())));
        ch->setOffset(QPointF(0, 0));
    } else {
        setSize(constraints().smallest());
    }
}

QSizeF RenderIntrinsicWidth::computeDryLayout(const BoxConstraints& c) const {
    return child() ? child()->getDryLayout(childConstraints(c)) : c.smallest();
}

BoxConstraints RenderIntrinsicHeight::childConstraints(const BoxConstraints& c) const {
    RenderBox* ch = child();
    // No stepping here: the height is tightened to the child's max intrinsic height at the
    // incoming max width, unless the height is already tight.
    if (!ch || c.hasTightHeight()) return c;
    return c.tighten(std::nullopt, ch->getMaxIntrinsicHeight(c.maxWidth));
}

void RenderIntrinsicHeight::performLayout() {
    if (RenderBox* ch = child()) {
        setSize(ch->layout(childConstraints(constraints())));
        ch->setOffset(QPointF(0, 0));
    } else {
        setSize(constraints().smallest());
    }
}

QSizeF RenderIntrinsicHeight::computeDryLayout(const BoxConstraints& c) const {
    return child() ? child()->getDryLayout(childConstraints(c)) : c.smallest();
}

}  // namespace ui
