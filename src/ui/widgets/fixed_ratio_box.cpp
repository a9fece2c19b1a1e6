/*
 * Creates a RenderAspectRatio for AspectRatio and passes a changed ratio to the existing one on
 * rebuild.
 */
#include "ui/widgets/fixed_ratio_box.h"

#include "ui/rendering/proxy_box.h"

namespace ui {

RenderBox* AspectRatio::createRenderObject(BuildContext&) const {
    return new RenderAspectRatio(aspectRatio);
}

void AspectRatio::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderAspectRatio&>(r).setAspectRatio(aspectRatio);
}

}  // namespace ui
