// Shader mask: its content under a gradient mask, clipped to "borderRadius" when given. The
// gradient ("shader") is painted over the content's own pixels with "blendMode" (default
// modulate; every blend mode is supported). The mask needs a GPU scene graph: under the software
// renderer the content is drawn unmasked. Wire type "shadermask".
#include "kivo/controls/control_context.h"
#include "kivo/controls/error_control.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/effect_layers.h"

namespace kivo::controls {

namespace {

struct ShaderMaskAttrs {
    std::optional<ui::Gradient> shader;
    ui::BlendMode blendMode = ui::BlendMode::modulate;
    std::optional<ui::BorderRadius> borderRadius;
};

ShaderMaskAttrs read(const AttrReader& a) {
    return {.shader = a.gradient(u"shader"),
            .blendMode = a.keyword(u"blendmode", ui::BlendMode::modulate),
            .borderRadius = a.radius(u"borderradius")};
}

}  // namespace

ui::WidgetPtr buildShaderMask(const ControlContext& c) {
    const ShaderMaskAttrs at = read(c.attrs());
    if (!at.shader) return ui::make<ErrorControl>(QStringLiteral("ShaderMask.shader must be provided"));
    ui::WidgetPtr content = ui::make<ui::ShaderMask>(
        {.gradient = *at.shader, .blendMode = at.blendMode, .child = c.buildChildNamed(u"content")});
    if (at.borderRadius)
        content = ui::make<ui::ClipRRect>({.borderRadius = *at.borderRadius, .child = std::move(content)});
    return c.constrained(std::move(content));
}

}  // namespace kivo::controls
