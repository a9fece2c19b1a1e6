// Render boxes that draw their child through an offscreen layer: the child's subtree is rendered
// into a texture and drawn through a shader, under a gradient mask or a colour filter
// (RenderEffectLayer), or over a blurred copy of what lies behind the box (RenderBackdropFilter).
//
// The effects need a GPU scene graph (OpenGL, Vulkan, Metal, Direct3D). Under Qt's software
// renderer custom materials cannot draw: the boxes then draw their child unfiltered, print one
// debug line per process, and never fail.
#pragma once

#include "ui/painting/color_filter.h"
#include "ui/painting/gradient.h"
#include "ui/rendering/render_box.h"

#include <QPointer>
#include <optional>

namespace ui {

// A proxy box whose child, while an effect is active on a GPU scene graph, is hidden from the
// window and drawn only by the box's own nodes (through layers).
class RenderLayeredBox : public RenderProxyBox {
  public:
    RenderLayeredBox();
    ~RenderLayeredBox() override;
    // Whether the child is currently hidden and drawn through a layer.
    bool drawsThroughLayer() const { return hidden_ != nullptr; }

  protected:
    // Whether the box has an effect to apply (subclasses say).
    virtual bool effectActive() const = 0;
    // Name of the effect for the software renderer's debug line.
    virtual const char* effectName() const = 0;
    // Re-evaluates whether the child is hidden; call when effectActive() may have changed.
    void refreshLayering();
    // True (and prints the one debug line) when the window renders with the software renderer.
    bool softwareFallback();
    // Called after every refreshLayering (the child may have been hidden or shown).
    virtual void layeringRefreshed() {}

    void performLayout() override;
    void childrenChanged() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

  private:
    QPointer<QQuickItem> hidden_;
};

// Draws its child under a gradient mask (the gradient is the source, the child the destination,
// combined with a blend mode) or through a colour filter. With neither it draws the child as is.
class RenderEffectLayer : public RenderLayeredBox {
  public:
    void setShaderMask(std::optional<Gradient> gradient, BlendMode mode);
    void setColorFilter(std::optional<ColorFilter> filter);
    const std::optional<Gradient>& maskGradient() const { return gradient_; }
    BlendMode maskBlendMode() const { return mode_; }
    const std::optional<ColorFilter>& colorFilter() const { return filter_; }

  protected:
    bool effectActive() const override { return gradient_ || filter_; }
    const char* effectName() const override { return gradient_ ? "shader mask" : "colour filter"; }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    std::optional<Gradient> gradient_;
    BlendMode mode_ = BlendMode::modulate;
    std::optional<ColorFilter> filter_;
};

// Blurs what is already painted behind the box (within its bounds) with a Gaussian of the
// filter's sigmas (logical pixels), then draws its child on top. The backdrop is everything the
// window draws under the box's area except the box's own subtree. Content painted later than the
// box (above it) is part of the backdrop too; it is drawn over the result anyway. Inside another
// effect's layer (a backdrop blur under a shader mask, say) the box draws no backdrop, only its
// child. Beyond the window's edges the blur reads by the filter's tile mode.
class RenderBackdropFilter : public RenderLayeredBox {
  public:
    explicit RenderBackdropFilter(ImageFilter filter);
    ~RenderBackdropFilter() override;
    void setFilter(const ImageFilter& filter);
    const ImageFilter& filter() const { return filter_; }

  protected:
    bool effectActive() const override { return !filter_.isIdentity(); }
    const char* effectName() const override { return "backdrop blur"; }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void layeringRefreshed() override;

  private:
    ImageFilter filter_;
    QPointer<QQuickItem> backdropSource_;
};

}  // namespace ui
