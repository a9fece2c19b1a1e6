/*
 * Creates the RenderLimitedBox with both limits, and pushes both limits back into it on every
 * widget update.
 */
#include "ui/widgets/limited_box.h"

#include "ui/rendering/proxy_box.h"

namespace ui {

RenderBox* LimitedBox::createRenderObject(BuildContext&) const {
    return new RenderLimitedBox(maxWidth, maxHeight);
}

void LimitedBox::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderLimitedBox&>(r).setLimits(maxWidth, maxHeight);
}

}  // namespace ui
