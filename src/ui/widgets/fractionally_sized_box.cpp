/*
 * Creates and reconfigures a RenderFractionallySizedBox with both optional factors, the alignment
 * and the ambient text direction. The direction is read again on each create and update, so the
 * render object follows it.
 */
#include "ui/widgets/fractionally_sized_box.h"

#include "ui/rendering/fractionally_sized_box.h"
#include "ui/widgets/directionality.h"

namespace ui {

RenderBox* FractionallySizedBox::createRenderObject(BuildContext& context) const {
    return new RenderFractionallySizedBox(widthFactor, heightFactor, alignment, Directionality::of(context));
}

void FractionallySizedBox::updateRenderObject(BuildContext& context, RenderBox& r) const {
    static_cast<RenderFractionallySizedBox&>(r).configure(widthFactor, heightFactor, alignment,
                                                          Directionality::of(context));
}

}  // namespace ui
