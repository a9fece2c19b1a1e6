/*
 * Creates the intrinsic-size render boxes. The width variant passes its optional step sizes on
 * creation and again on each update; the height variant has nothing to update.
 */
#include "ui/widgets/intrinsic.h"

#include "ui/rendering/intrinsic.h"

namespace ui {

RenderBox* IntrinsicWidth::createRenderObject(BuildContext&) const {
    return new RenderIntrinsicWidth(stepWidth, stepHeight);
}

void IntrinsicWidth::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderIntrinsicWidth&>(r).setSteps(stepWidth, stepHeight);
}

RenderBox* IntrinsicHeight::createRenderObject(BuildContext&) const {
    return new RenderIntrinsicHeight();
}

}  // namespace ui
