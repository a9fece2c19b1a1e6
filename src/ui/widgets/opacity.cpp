/*
 * Maps the opacity value onto a RenderOpacity, created once and updated in place on rebuild.
 */
#include "ui/widgets/opacity.h"

#include "ui/rendering/proxy_box.h"

namespace ui {

RenderBox* Opacity::createRenderObject(BuildContext&) const {
    return new RenderOpacity(opacity);
}

void Opacity::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderOpacity&>(r).setOpacityValue(opacity);
}

}  // namespace ui
