/*
 * Creates a default-constructed decoration render box and configures it through
 * updateRenderObject. Creation and rebuild therefore push the decoration, shape decoration,
 * position and direction through the same setDecoration call.
 */
#include "ui/widgets/decorated_box.h"

#include "ui/widgets/directionality.h"

namespace ui {

RenderBox* DecoratedBox::createRenderObject(BuildContext& context) const {
    auto* box = new RenderDecoratedBox;
    updateRenderObject(context, *box);
    return box;
}

void DecoratedBox::updateRenderObject(BuildContext& context, RenderBox& r) const {
    static_cast<RenderDecoratedBox&>(r).setDecoration(decoration, shapeDecoration, position,
                                                      Directionality::of(context));
}

}  // namespace ui
