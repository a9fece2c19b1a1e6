/*
 * Creates a RenderUnconstrainedBox and copies the widget's settings onto it. The text direction is
 * re-read from the enclosing Directionality on every update.
 */
#include "ui/widgets/unconstrained_box.h"

#include "ui/rendering/shifted_box.h"
#include "ui/widgets/directionality.h"

namespace ui {

RenderBox* UnconstrainedBox::createRenderObject(BuildContext& context) const {
    return new RenderUnconstrainedBox(alignment, Directionality::of(context), constrainedAxis, clipBehavior);
}

void UnconstrainedBox::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& box = static_cast<RenderUnconstrainedBox&>(r);
    box.setAlignment(alignment);
    // The direction is passed along with the alignment, so the box can resolve a directional
    // alignment itself.
    box.setTextDirection(Directionality::of(context));
    box.setConstrainedAxis(constrainedAxis);
    box.setClipBehavior(clipBehavior);
}

}  // namespace ui
