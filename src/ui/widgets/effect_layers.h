// Widgets that draw their child through an offscreen layer: under a gradient mask, through a
// colour filter, or over a blurred backdrop. Under Qt's software renderer they draw the child
// unfiltered (see ui/effects/effect_layer.h).
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/color_filter.h"
#include "ui/painting/gradient.h"

namespace ui {

// Paints `gradient` over the child's own pixels with `blendMode` (the gradient is the source, the
// child the destination): modulate multiplies, srcIn keeps the gradient where the child is opaque,
// dstIn keeps the child faded by the gradient's alpha. Every blend mode is supported.
class ShaderMask : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        Gradient gradient;
        BlendMode blendMode = BlendMode::modulate;
        WidgetPtr child;
    };
    explicit ShaderMask(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          gradient(std::move(a.gradient)),
          blendMode(a.blendMode) {}
    const Gradient gradient;
    const BlendMode blendMode;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// Paints the child through a colour filter (each pixel of the child filtered).
class ColorFiltered : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        ColorFilter colorFilter;
        WidgetPtr child;
    };
    explicit ColorFiltered(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), colorFilter(a.colorFilter) {}
    const ColorFilter colorFilter;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// Blurs what is painted behind its area, then paints the child on top. Wrap it in a clip to give
// the blurred area a shape.
class BackdropFilter : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        ImageFilter filter;
        WidgetPtr child;
    };
    explicit BackdropFilter(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), filter(a.filter) {}
    const ImageFilter filter;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
