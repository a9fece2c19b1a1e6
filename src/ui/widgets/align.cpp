/*
 * Builds and updates the RenderPositionedBox behind Align, passing the ambient Directionality so
 * directional alignments resolve.
 */
#include "ui/widgets/align.h"

#include "ui/rendering/shifted_box.h"
#include "ui/widgets/directionality.h"

namespace ui {

RenderBox* Align::createRenderObject(BuildContext& context) const {
    return new RenderPositionedBox(alignment, Directionality::of(context), widthFactor, heightFactor);
}

void Align::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& box = static_cast<RenderPositionedBox&>(r);
    box.setAlignment(alignment);
    // Re-read on every update so a change of ambient direction reaches the existing box.
    box.setTextDirection(Directionality::of(context));
    box.setWidthFactor(widthFactor);
    box.setHeightFactor(heightFactor);
}

}  // namespace ui
