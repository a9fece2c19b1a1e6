/*
 * Creates and updates the RenderPadding behind Padding, giving it the ambient text direction on
 * both paths so directional insets resolve for the current context.
 */
#include "ui/widgets/padding.h"

#include "ui/rendering/shifted_box.h"
#include "ui/widgets/directionality.h"

namespace ui {

RenderBox* Padding::createRenderObject(BuildContext& context) const {
    return new RenderPadding(padding, Directionality::of(context));
}

void Padding::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& box = static_cast<RenderPadding&>(r);
    box.setPadding(padding);
    box.setTextDirection(Directionality::of(context));
}

}  // namespace ui
