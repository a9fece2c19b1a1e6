/*
 * Creates the RenderMouseRegion from the callbacks, cursor and opaque flag, and pushes all three
 * into the same box on each widget update.
 */
#include "ui/widgets/mouse_region.h"

namespace ui {

RenderBox* MouseRegion::createRenderObject(BuildContext&) const {
    return new RenderMouseRegion(callbacks, cursor, opaque);
}

void MouseRegion::updateRenderObject(BuildContext&, RenderBox& r) const {
    auto& box = static_cast<RenderMouseRegion&>(r);
    box.setCallbacks(callbacks);
    box.setCursor(cursor);
    box.setOpaque(opaque);
}

}  // namespace ui
