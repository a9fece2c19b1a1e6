/*
 * Implements two proxy boxes that narrow the constraints passed to their single child to the
 * child's maximum intrinsic width or height, lay the child out at offset zero and take its size.
 * Dry layout applies the same narrowed constraints through getDryLayout. The width box can also
 * round both dimensions up to step multiples through stepped().
 */
#include "ui/rendering/intrinsic.h"

#include <cmath>

namespace ui {

namespace {
// Rounds up to the next multiple of the step. For example, a value of 37 with a step of 10 gives
// ceil(3.7)*10 = 40, and 40 stays 40. An absent, zero or negative step returns the value
// unchanged.
double stepped(double value, std::optional<double> step) {
    if (!step || *step <= 0) return value;
    return std::ceil(value / *step) * *step;
}
}  // namespace

RenderIntrinsicWidth::RenderIntrinsicWidth(std::optional<double> stepWidth, std::optional<double> stepHeight)
    : stepWidth_(stepWidth), stepHeight_(stepHeight) {}

void RenderIntrinsicWidth::setSteps(std::optional<double> stepWidth, std::optional<double> stepHeight) {
    // Equal steps return early, so repeating the same call causes no relayout.
    if (stepWidth == stepWidth_ && stepHeight == stepHeight_) return;
    stepWidth_ = stepWidth;
    stepHeight_ = stepHeight;
    markNeedsLayout();
}

double RenderIntrinsicWidth::computeMaxIntrinsicWidth(double height) const {
    return child() ? stepped(child()->getMaxIntrinsicWidth(height), stepWidth_) : 0.0;
}

BoxConstraints RenderIntrinsicWidth::childConstraints(const BoxConstraints& c) const {
    BoxConstraints r = c;
    RenderBox* ch = child();
    if (!ch) return r;
    // A tight width is passed on as given. Otherwise the width becomes the child's max intrinsic
    // width at the incoming max height, stepped.
    if (!c.hasTightWidth()) {
        const double w = stepped(ch->getMaxIntrinsicWidth(c.maxHeight), stepWidth_);
        r = r.tighten(w, std::nullopt);
    }
    if (stepHeight_) {
        // The height is asked for at r.maxWidth, which is the width just chosen if it was
        // tightened. The height is fixed only when a height step is set.
        const double h = stepped(ch->getMaxIntrinsicHeight(r.maxWidth), stepHeight_);
        r = r.tighten(std::nullopt, h);
    }
    return r;
}

void RenderIntrinsicWidth::performLayout() {
    if (RenderBox* ch = child()) {
        setSize(ch->layout(childConstraints(constraints())));
        ch->setOffset(QPointF(0, 0));
    } else {
        // Without a child, the box takes the smallest size its constraints allow.
        setSize(constraints().smallest());
    }
}

QSizeF RenderIntrinsicWidth::computeDryLayout(const BoxConstraints& c) const {
    return child() ? child()->getDryLayout(childConstraints(c)) : c.smallest();
}

BoxConstraints RenderIntrinsicHeight::childConstraints(const BoxConstraints& c) const {
    RenderBox* ch = child();
    // Tight heights and childless boxes pass the constraints through unchanged. Otherwise the
    // height is the child's max intrinsic height at the available max width, with no stepping.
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
