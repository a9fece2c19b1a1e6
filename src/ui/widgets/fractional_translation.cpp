/*
 * Creates a RenderFractionalTranslation with the widget's fractional offset and passes a new
 * offset to the existing render object on rebuild.
 */
#include "ui/widgets/fractional_translation.h"

#include "ui/rendering/proxy_box.h"

namespace ui {

RenderBox* FractionalTranslation::createRenderObject(BuildContext&) const {
    return new RenderFractionalTranslation(translation);
}

void FractionalTranslation::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderFractionalTranslation&>(r).setTranslation(translation);
}

}  // namespace ui
