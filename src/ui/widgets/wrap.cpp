/*
 * Builds the RenderWrap for a Wrap widget from one shared configuration, so creation and update
 * always send the same fields.
 */
#include "ui/widgets/wrap.h"

#include "ui/rendering/wrap.h"
#include "ui/widgets/directionality.h"

namespace ui {

// Packs every layout field into a single Config, so updateRenderObject replaces the render
// object's whole configuration in one call.
static RenderWrap::Config configOf(const Wrap& w, BuildContext& context) {
    return RenderWrap::Config{w.direction,
                              w.alignment,
                              w.spacing,
                              w.runAlignment,
                              w.runSpacing,
                              w.crossAxisAlignment,
                              w.textDirection.value_or(Directionality::of(context)),
                              w.verticalDirection,
                              w.clipBehavior};
}

RenderBox* Wrap::createRenderObject(BuildContext& context) const {
    return new RenderWrap(configOf(*this, context));
}

void Wrap::updateRenderObject(BuildContext& context, RenderBox& r) const {
    static_cast<RenderWrap&>(r).setConfig(configOf(*this, context));
}

}  // namespace ui
