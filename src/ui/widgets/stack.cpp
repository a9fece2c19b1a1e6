/*
 * Wires Stack to RenderStack and Positioned to the StackParentData of its child. The stack uses
 * its own text direction when one is given, and otherwise the ambient Directionality at each
 * create and update.
 */
#include "ui/widgets/stack.h"

#include "ui/rendering/stack.h"
#include "ui/widgets/directionality.h"

namespace ui {

RenderBox* Stack::createRenderObject(BuildContext& context) const {
    return new RenderStack(alignment, textDirection.value_or(Directionality::of(context)), fit, clipBehavior);
}

void Stack::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& s = static_cast<RenderStack&>(r);
    s.setAlignment(alignment);
    s.setTextDirection(textDirection.value_or(Directionality::of(context)));
    s.setFit(fit);
    s.setClipBehavior(clipBehavior);
}

void Positioned::applyParentData(RenderBox& child) const {
    auto& d = child.ensureParentData<StackParentData>();
    // Returns early when every field is unchanged, so rebuilding an identical Positioned causes no
    // relayout.
    if (d.left == left && d.top == top && d.right == right && d.bottom == bottom && d.width == width &&
        d.height == height)
        return;
    d.left = left;
    d.top = top;
    d.right = right;
    d.bottom = bottom;
    d.width = width;
    d.height = height;
    // The new offsets change where the parent places this child, so the parent stack must lay out
    // again; a child with no parent box skips this step.
    if (RenderBox* p = child.parentBox()) p->markNeedsLayout();
}

// All four edges are set to 0, so the child is pinned to every side of the stack.
WidgetPtr Positioned::fill(WidgetPtr child, Key key) {
    return make<Positioned>({.key = std::move(key),
                             .left = 0.0,
                             .top = 0.0,
                             .right = 0.0,
                             .bottom = 0.0,
                             .child = std::move(child)});
}

}  // namespace ui
