/*
 * Implements boxes that draw their child through a GPU effect. RenderLayeredBox takes an
 * effect-source reference on the child while it has a window, its effect is active and the scene
 * graph is not the software renderer. Its setters and tree changes all funnel into
 * refreshLayering(), which then calls the subclass hook and schedules a repaint. RenderEffectLayer
 * renders the child into a dynamic layer texture sized to the box in device pixels. It draws that
 * texture on a quad through the effect material, masked by a rasterised gradient texture or passed
 * through a colour filter.
 */
#include "ui/effects/effect_layer.h"

#include "ui/effects/effect_material.h"
#include "ui/effects/layer_rendering.h"
#include "ui/foundation/debug.h"
#include "ui/painting/decoration_kernels.h"
#include "ui/painting/scene_graph.h"
#include "ui/qt_private/qt_private.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <cmath>

namespace ui {

// ---------------------------------------------------------------- layered box

RenderLayeredBox::RenderLayeredBox() {
    setFlag(ItemHasContents, true);
}

RenderLayeredBox::~RenderLayeredBox() {
    // Releases the effect-source reference taken in refreshLayering, if one is held.
    if (hidden_) qt_private::unrefEffectSource(hidden_, true);
}

bool RenderLayeredBox::softwareFallback() {
    if (!usesSoftwareRenderer(window())) return false;
    // The static flag prints the notice once per process, not once per box or frame; the fallback
    // is still reported on every call.
    static bool said = false;
    if (!said) {
        said = true;
        debugPrint(QStringLiteral("Effects need a GPU scene graph: the %1 and every other effect draw their "
                                  "content unfiltered under the software renderer")
                       .arg(QLatin1String(effectName())));
    }
    return true;
}

void RenderLayeredBox::refreshLayering() {
    QQuickItem* wanted = nullptr;
    if (window() && effectActive() && !softwareFallback()) wanted = child();
    // Reference counts change only when the wanted item changes. This keeps one reference per held
    // child, released before a new one is taken.
    if (wanted != hidden_) {
        if (hidden_) qt_private::unrefEffectSource(hidden_, true);
        hidden_ = wanted;
        if (hidden_) qt_private::refEffectSource(hidden_, true);
    }
    // The subclass hook runs on every refresh, even with the same child, since setters call this
    // after changing effect settings.
    layeringRefreshed();
    update();
}

void RenderLayeredBox::performLayout() {
    const QSizeF before = size();
    RenderProxyBox::performLayout();
    // Only a changed size repaints, since the layer's pixel size and the quad rectangle derive
    // from it.
    if (size() != before) update();
}

void RenderLayeredBox::childrenChanged() {
    RenderProxyBox::childrenChanged();
    refreshLayering();
}

void RenderLayeredBox::itemChange(ItemChange change, const ItemChangeData& value) {
    RenderProxyBox::itemChange(change, value);
    // Joining or leaving a window changes whether there is a window and whether the software
    // fallback applies.
    if (change == ItemSceneChange) refreshLayering();
}

// ---------------------------------------------------------------- effect layer

namespace {

// The child's layer drawn through effect.frag over the box; owns the layer and the gradient
// texture. The layer renders (when out of date) just before the frame that draws it.
class ContentEffectNode : public QSGGeometryNode {
  public:
    explicit ContentEffectNode(QSGDynamicTexture* layer)
        : layer_(layer),
          geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4),
          material_(EffectMaterial::Program::effect) {
        setGeometry(&geometry_);
        setMaterial(&material_);
        material_.setContent(layer_);
        setFlag(UsePreprocess, true);
    }
    ~ContentEffectNode() override {
        delete layer_;
        delete gradientTexture_;
    }
    void preprocess() override {
        // renderLayer reports a changed texture; dirtying the material makes the renderer pick up
        // the new contents.
        if (renderLayer(layer_)) markDirty(DirtyMaterial);
    }

    QSGDynamicTexture* layer_;
    QSGTexture* gradientTexture_ = nullptr;
    std::optional<Gradient> gradientKey_;
    QSize gradientPixels_;
    QRectF rect_;
    QSGGeometry geometry_;
    EffectMaterial material_;
};

}  // namespace

void RenderEffectLayer::setShaderMask(std::optional<Gradient> gradient, BlendMode mode) {
    if (gradient == gradient_ && mode == mode_) return;
    gradient_ = std::move(gradient);
    mode_ = mode;
    refreshLayering();
}

void RenderEffectLayer::setColorFilter(std::optional<ColorFilter> filter) {
    if (filter == filter_) return;
    filter_ = std::move(filter);
    refreshLayering();
}

QSGNode* RenderEffectLayer::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    RenderBox* source = child();
    // With no child or an empty size there is nothing to draw, and returning null drops the node,
    // so the old one is deleted here.
    if (!drawsThroughLayer() || !source || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<ContentEffectNode*>(old);
    if (!node) {
        QSGDynamicTexture* layer = qt_private::createLayer(this);
        // If no layer can be created, no node is returned and the box draws nothing this time.
        if (!layer) return nullptr;
        node = new ContentEffectNode(layer);
    }
    const double dpr = window()->effectiveDevicePixelRatio();
    // Layer size in device pixels, at least 1×1, e.g. 100.4×50 at dpr 2 is 200.8×100, which toSize
    // rounds to 201×100.
    const QSize pixels = (size() * dpr).toSize().expandedTo(QSize(1, 1));
    qt_private::setLayerSource(node->layer_, qt_private::itemNode(source),
                               QRectF(QPointF(0, 0), source->size()), pixels, dpr);
    const QRectF rect(QPointF(0, 0), size());
    if (rect != node->rect_) {
        node->rect_ = rect;
        QSGGeometry::updateTexturedRectGeometry(&node->geometry_, rect, QRectF(0, 0, 1, 1));
        node->markDirty(QSGNode::DirtyGeometry);
    }

    EffectMaterial::Params params;
    if (gradient_) {
        params.kind = EffectMaterial::Kind::gradientSource;
        params.mode = mode_;
        // The gradient image is rebuilt only when missing, when the gradient changed, or when the
        // pixel size changed, e.g. on resize or a dpr change.
        if (!node->gradientTexture_ || node->gradientKey_ != gradient_ || node->gradientPixels_ != pixels) {
            ContourShape shape;
            shape.rect = rect;
            const QImage image = gradientImage(*gradient_, rect, shape, pixels);
            delete node->gradientTexture_;
            node->gradientTexture_ = window()->createTextureFromImage(image);
            node->gradientTexture_->setFiltering(QSGTexture::Linear);
            node->gradientKey_ = gradient_;
            node->gradientPixels_ = pixels;
            node->material_.setSource(node->gradientTexture_);
            node->markDirty(QSGNode::DirtyMaterial);
        }
    } else {
        // Without a gradient the colour filter drives the material, and a leftover gradient
        // texture is freed so a later mask rebuilds it.
        params = EffectMaterial::colorFilterParams(*filter_);
        if (node->gradientTexture_) {
            delete node->gradientTexture_;
            node->gradientTexture_ = nullptr;
            node->gradientKey_.reset();
            node->material_.setSource(nullptr);
        }
    }
    // Comparing first avoids marking the material dirty on every update when the settings are
    // unchanged.
    if (params != node->material_.params) {
        node->material_.params = params;
        node->markDirty(QSGNode::DirtyMaterial);
    }
    return node;
}

}  // namespace ui
