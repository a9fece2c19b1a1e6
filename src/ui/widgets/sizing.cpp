/*
 * Creates and updates the render boxes for FractionallySizedBox, IntrinsicWidth and
 * IntrinsicHeight. FractionallySizedBox reads the ambient text direction from the context again on
 * every create and update, so the box follows the current Directionality; IntrinsicHeight has no
 * settings to pass.
 */
#include "ui/rendering/sizing_box.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/fractionally_sized_box.h"
#include "ui/widgets/intrinsic.h"

namespace ui {

RenderBox* FractionallySizedBox::createRenderObject(BuildContext& context) const {
    return new RenderFractionallySizedBox(widthFactor, heightFactor, alignment, Directionality::of(context));
}

void FractionallySizedBox::updateRenderObject(BuildContext& context, RenderBox& r) const {
    static_cast<RenderFractionallySizedBox&>(r).configure(widthFactor, heightFactor, alignment,
                                                          Directionality::of(context));
}

RenderBox* IntrinsicWidth::createRenderObject(BuildContext&) const {
    return new RenderIntrinsicWidth(stepWidth, stepHeight);
}

// Only the step sizes are passed on update; the box is otherwise left as it is.
void IntrinsicWidth::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderIntrinsicWidth&>(r).setSteps(stepWidth, stepHeight);
}

RenderBox* IntrinsicHeight::createRenderObject(BuildContext&) const {
    return new RenderIntrinsicHeight();
}

}  // namespace ui
