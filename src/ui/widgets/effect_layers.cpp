/*
 * Builds and updates the render objects behind three effect widgets: ShaderMask and ColorFiltered
 * both use RenderEffectLayer, each setting only its own effect, and BackdropFilter uses
 * RenderBackdropFilter. Update casts the existing render object to the type that create made, so
 * the two must stay paired.
 */
#include "ui/widgets/effect_layers.h"

#include "ui/effects/effect_layer.h"

namespace ui {

RenderBox* ShaderMask::createRenderObject(BuildContext&) const {
    auto* box = new RenderEffectLayer;
    box->setShaderMask(gradient, blendMode);
    return box;
}

void ShaderMask::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderEffectLayer&>(r).setShaderMask(gradient, blendMode);
}

RenderBox* ColorFiltered::createRenderObject(BuildContext&) const {
    auto* box = new RenderEffectLayer;
    box->setColorFilter(colorFilter);
    return box;
}

void ColorFiltered::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderEffectLayer&>(r).setColorFilter(colorFilter);
}

RenderBox* BackdropFilter::createRenderObject(BuildContext&) const {
    return new RenderBackdropFilter(filter);
}

void BackdropFilter::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderBackdropFilter&>(r).setFilter(filter);
}

}  // namespace ui
