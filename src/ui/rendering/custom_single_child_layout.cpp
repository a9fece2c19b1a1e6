/*
 * Sizes a box to the biggest size its constraints allow, then lays out and places its one child
 * through the delegate's two optional callbacks. performLayout sets the box's own size first
 * because both callbacks are given that size.
 */
#include "ui/rendering/custom_single_child_layout.h"

#include <cmath>

namespace ui {

void RenderCustomSingleChildLayout::setDelegate(SingleChildLayoutDelegate delegate) {
    delegate_ = std::move(delegate);
    // A new delegate can change the child's constraints or position, so layout always runs again.
    markNeedsLayout();
}

QSizeF RenderCustomSingleChildLayout::computeDryLayout(const BoxConstraints& c) const {
    const QSizeF biggest = c.biggest();
    // An unbounded side falls back to 0, and constrain then raises it to the minimum: with an
    // infinite maxWidth and a minWidth of 50, the width is 50.
    return c.constrain(QSizeF(std::isfinite(biggest.width()) ? biggest.width() : 0.0,
                              std::isfinite(biggest.height()) ? biggest.height() : 0.0));
}

void RenderCustomSingleChildLayout::performLayout() {
    setSize(computeDryLayout(constraints()));
    RenderBox* c = child();
    if (!c) return;
    // Without constraintsForChild the child may take any size up to the box's size; without
    // positionForChild it sits at the origin.
    const BoxConstraints childConstraints = delegate_.constraintsForChild
                                                ? delegate_.constraintsForChild(BoxConstraints::tight(size()))
                                                : BoxConstraints::tight(size()).loosen();
    const QSizeF childSize = c->layout(childConstraints);
    c->setOffset(delegate_.positionForChild ? delegate_.positionForChild(size(), childSize) : QPointF());
}

}  // namespace ui
