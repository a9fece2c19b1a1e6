/*
 * Lays out a stack in two passes over its children. First, non-positioned children are laid out
 * with constraints picked by the fit. The stack takes their largest width and height, but never
 * less than its min constraints, or its biggest allowed size when every child is positioned.
 * Second, non-positioned children are placed by the alignment. Positioned children are laid out
 * from their edge pairs or explicit sizes and placed by their edges, falling back to the alignment
 * on an axis with no edge. Intrinsic sizes come only from non-positioned children.
 */
#include "ui/rendering/stack.h"

#include <algorithm>

namespace ui {

RenderStack::RenderStack(AlignmentGeometry alignment, TextDirection direction, StackFit fit, Clip clip)
    : alignment_(alignment), direction_(direction), fit_(fit), clip_(clip) {
    setClip(clip != Clip::none);
}

void RenderStack::setAlignment(const AlignmentGeometry& a) {
    if (a == alignment_) return;
    alignment_ = a;
    markNeedsLayout();
}
void RenderStack::setTextDirection(TextDirection d) {
    if (d == direction_) return;
    direction_ = d;
    markNeedsLayout();
}
void RenderStack::setFit(StackFit fit) {
    if (fit == fit_) return;
    fit_ = fit;
    markNeedsLayout();
}
// Only the stored mode and the clip flag change; clipping does not affect layout, so no relayout
// is requested.
void RenderStack::setClipBehavior(Clip clip) {
    clip_ = clip;
    setClip(clip != Clip::none);
}

// Returns null both for a child without StackParentData and for one whose data sets no edge or
// size.
static const StackParentData* positionOf(const RenderBox* c) {
    auto* d = c->parentDataAs<StackParentData>();
    return d && d->isPositioned() ? d : nullptr;
}

void RenderStack::performLayout() {
    const BoxConstraints& c = constraints();
    BoxConstraints nonPositioned;
    // Loose drops the mins, expand forces every non-positioned child to the largest allowed size,
    // and passthrough hands the incoming constraints on unchanged.
    switch (fit_) {
        case StackFit::loose:
            nonPositioned = c.loosen();
            break;
        case StackFit::expand:
            nonPositioned = BoxConstraints::tight(c.biggest());
            break;
        case StackFit::passthrough:
            nonPositioned = c;
            break;
    }
    bool any = false;
    // Starting from the mins keeps the stack at least that big. For example, with mins of 0 and
    // children of 100x50 and 80x120, the stack is 100x120.
    double width = c.minWidth, height = c.minHeight;
    for (RenderBox* child : children()) {
        if (positionOf(child)) continue;
        any = true;
        const QSizeF s = child->layout(nonPositioned);
        width = std::max(width, s.width());
        height = std::max(height, s.height());
    }
    if (any) {
        setSize(QSizeF(width, height));
    } else {
        // With no non-positioned child there is nothing to size from, so the stack takes its
        // biggest size, which must be finite on both axes.
        const QSizeF b = c.biggest();
        if (!std::isfinite(b.width()) || !std::isfinite(b.height()))
            throw std::runtime_error(
                "A stack whose children are all positioned takes the largest size allowed, but its "
                "constraints "
                "are unbounded; give it a size or a non-positioned child.");
        setSize(b);
    }
    const QSizeF s = size();
    const Alignment a = alignment_.resolve(direction_);
    for (RenderBox* child : children()) {
        const StackParentData* p = positionOf(child);
        if (!p) {
            child->setOffset(a.alongOffset(s, child->size()));
            continue;
        }
        BoxConstraints cc;
        // A left and right pair fixes the width to what lies between them, floored at 0: a stack
        // 300 wide with left 20 and right 30 gives 250. Otherwise an explicit width is used, and
        // if there is neither, that axis is left at the default constraints.
        if (p->left && p->right)
            cc.minWidth = cc.maxWidth = std::max(0.0, s.width() - *p->right - *p->left);
        else if (p->width)
            cc.minWidth = cc.maxWidth = *p->width;
        if (p->top && p->bottom)
            cc.minHeight = cc.maxHeight = std::max(0.0, s.height() - *p->bottom - *p->top);
        else if (p->height)
            cc.minHeight = cc.maxHeight = *p->height;
        const QSizeF cs = child->layout(cc);
        const QPointF aligned = a.alongOffset(s, cs);
        // Left wins over right. With only right set, x is the width minus right minus the child's
        // width: 300 - 30 - 100 = 170. With neither, the alignment's x is used.
        const double x = p->left ? *p->left : p->right ? s.width() - *p->right - cs.width() : aligned.x();
        const double y = p->top ? *p->top : p->bottom ? s.height() - *p->bottom - cs.height() : aligned.y();
        child->setOffset(QPointF(x, y));
    }
}

namespace {
// Gives the largest value of f over the non-positioned children, or 0 when there are none.
template <class F>
double maxOverNonPositioned(const std::vector<RenderBox*>& kids, F f) {
    double r = 0;
    for (RenderBox* c : kids)
        if (!positionOf(c)) r = std::max(r, f(c));
    return r;
}
}  // namespace

double RenderStack::computeMinIntrinsicWidth(double h) const {
    return maxOverNonPositioned(children(), [h](RenderBox* c) { return c->getMinIntrinsicWidth(h); });
}
double RenderStack::computeMaxIntrinsicWidth(double h) const {
    return maxOverNonPositioned(children(), [h](RenderBox* c) { return c->getMaxIntrinsicWidth(h); });
}
double RenderStack::computeMinIntrinsicHeight(double w) const {
    return maxOverNonPositioned(children(), [w](RenderBox* c) { return c->getMinIntrinsicHeight(w); });
}
double RenderStack::computeMaxIntrinsicHeight(double w) const {
    return maxOverNonPositioned(children(), [w](RenderBox* c) { return c->getMaxIntrinsicHeight(w); });
}

}  // namespace ui
