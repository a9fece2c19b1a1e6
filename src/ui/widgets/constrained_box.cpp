/*
 * Creates the constraint render box, and gives it the widget's constraints again through
 * setAdditionalConstraints on every rebuild.
 */
#include "ui/widgets/constrained_box.h"

#include "ui/rendering/proxy_box.h"

namespace ui {

RenderBox* ConstrainedBox::createRenderObject(BuildContext&) const {
    return new RenderConstrainedBox(constraints);
}

void ConstrainedBox::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderConstrainedBox&>(r).setAdditionalConstraints(constraints);
}

}  // namespace ui
