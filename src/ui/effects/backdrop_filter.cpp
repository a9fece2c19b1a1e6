// The backdrop blur: the window's content behind the box rendered into a layer (with the box's
// own nodes blocked for that render), blurred across in a second layer, blurred down while drawn
// over the box, then the box's child drawn on top from a layer of its own.
#include "ui/effects/effect_layer.h"
#include "ui/effects/effect_material.h"
#include "ui/effects/layer_rendering.h"
#include "ui/qt_private/qt_private.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <QSGTransformNode>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The largest sigma (in texels) a blur pass runs at; beyond it the backdrop is rendered at a
// lower resolution instead.
constexpr double maxTexelSigma = 8.0;

class QuadNode : public QSGGeometryNode {
  public:
    explicit QuadNode(EffectMaterial::Program program)
        : geometry_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4), material_(program) {
        setGeometry(&geometry_);
        setMaterial(&material_);
    }
    void setRect(const QRectF& rect) {
        if (rect == rect_) return;
        rect_ = rect;
        QSGGeometry::updateTexturedRectGeometry(&geometry_, rect, QRectF(0, 0, 1, 1));
        markDirty(DirtyGeometry);
    }
    void setParams(const EffectMaterial::Params& p) {
        if (p == material_.params) return;
        material_.params = p;
        markDirty(DirtyMaterial);
    }
    EffectMaterial& material() { return material_; }

  private:
    QRectF rect_;
    QSGGeometry geometry_;
    EffectMaterial material_;
};

// The box's paint node. Blocked (not drawn, not rendered by any layer) while it renders the
// backdrop layer, so neither the box's output nor its child feed back into its backdrop.
class BackdropNode : public QSGNode {
  public:
    BackdropNode(QSGDynamicTexture* backdrop, QSGDynamicTexture* across, QSGDynamicTexture* content)
        : backdrop_(backdrop),
          across_(across),
          content_(content),
          acrossPass_(EffectMaterial::Program::blur),
          downPass_(EffectMaterial::Program::blur),
          contentQuad_(EffectMaterial::Program::effect) {
        acrossRoot_.appendChildNode(&acrossPass_);
        acrossPass_.setFlag(OwnedByParent, false);
        acrossPass_.material().setContent(backdrop_);
        downPass_.material().setContent(across_);
        contentQuad_.material().setContent(content_);
        EffectMaterial::Params plain;
        plain.kind = EffectMaterial::Kind::colorSource;
        plain.mode = BlendMode::dst;
        contentQuad_.setParams(plain);
        appendChildNode(&downPass_);
        appendChildNode(&contentQuad_);
        downPass_.setFlag(OwnedByParent, false);
        contentQuad_.setFlag(OwnedByParent, false);
        setFlag(UsePreprocess, true);
    }
    ~BackdropNode() override {
        removeAllChildNodes();
        acrossRoot_.removeAllChildNodes();
        delete backdrop_;
        delete across_;
        delete content_;
    }
    bool isSubtreeBlocked() const override { return blocked_; }

    // Inputs from the GUI side (set during synchronisation).
    QSGNode* sourceRoot = nullptr;  // the node of the item whose subtree is the backdrop
    QRectF sourceBounds;            // that item's bounds
    QSizeF size;
    ImageFilter filter;
    double dpr = 1.0;

    QSGDynamicTexture* content() const { return content_; }
    void setSize(const QSizeF& s) {
        size = s;
        contentQuad_.setRect(QRectF(QPointF(0, 0), s));
    }

    void preprocess() override {
        if (renderLayer(content_)) contentQuad_.markDirty(DirtyMaterial);
        // Drawn into another effect's layer, the box has no backdrop of its own: the window
        // behind it would hold that very layer.
        if (insideLayerRender()) {
            downPass_.setRect(QRectF());
            return;
        }
        downPass_.setRect(QRectF(QPointF(0, 0), size));
        // The box's area in the coordinates of the backdrop's root, taken from the transform nodes
        // now (an ancestor may have scrolled or moved without the box painting again).
        QMatrix4x4 toRoot;
        for (QSGNode* n = parent(); n; n = n->parent())
            if (n->type() == TransformNodeType) toRoot = static_cast<QSGTransformNode*>(n)->matrix() * toRoot;
        const QRectF area = toRoot.mapRect(QRectF(QPointF(0, 0), size));
        const double scaleX = size.width() > 0 ? area.width() / size.width() : 1.0;
        const double scaleY = size.height() > 0 ? area.height() / size.height() : 1.0;
        const double sigmaX = std::max(0.0, filter.sigmaX) * scaleX * dpr;
        const double sigmaY = std::max(0.0, filter.sigmaY) * scaleY * dpr;
        // Read a margin of three sigmas around the area, within the backdrop's bounds.
        const QRectF grown =
            area.adjusted(-3 * sigmaX / dpr, -3 * sigmaY / dpr, 3 * sigmaX / dpr, 3 * sigmaY / dpr)
                .intersected(sourceBounds);
        if (grown.isEmpty() || area.isEmpty()) {
            downPass_.setRect(QRectF());
            return;
        }
        const double reduceX = sigmaX > maxTexelSigma ? maxTexelSigma / sigmaX : 1.0;
        const double reduceY = sigmaY > maxTexelSigma ? maxTexelSigma / sigmaY : 1.0;
        const QSize pixels(std::max(1, int(std::ceil(grown.width() * dpr * reduceX))),
                           std::max(1, int(std::ceil(grown.height() * dpr * reduceY))));
        qt_private::setLayerSource(backdrop_, sourceRoot, grown, pixels, dpr);
        qt_private::setLayerSource(across_, &acrossRoot_, QRectF(QPointF(0, 0), grown.size()), pixels, dpr);
        acrossPass_.setRect(QRectF(QPointF(0, 0), grown.size()));

        EffectMaterial::Params across;
        across.tileMode = filter.tileMode;
        const double texSigmaX = sigmaX * reduceX;
        across.blurStep = QVector4D(float(1.0 / pixels.width()), 0, float(texSigmaX),
                                    float(std::min(64.0, std::ceil(3 * texSigmaX))));
        acrossPass_.setParams(across);
        EffectMaterial::Params down;
        down.tileMode = filter.tileMode;
        const double texSigmaY = sigmaY * reduceY;
        down.blurStep = QVector4D(0, float(1.0 / pixels.height()), float(texSigmaY),
                                  float(std::min(64.0, std::ceil(3 * texSigmaY))));
        down.contentRect =
            QVector4D(float((area.left() - grown.left()) / grown.width()),
                      float((area.top() - grown.top()) / grown.height()), float(area.width() / grown.width()),
                      float(area.height() / grown.height()));
        downPass_.setParams(down);

        blocked_ = true;
        markDirty(DirtySubtreeBlocked);
        const bool backdropChanged = renderLayer(backdrop_);
        blocked_ = false;
        markDirty(DirtySubtreeBlocked);
        if (backdropChanged) acrossPass_.markDirty(DirtyMaterial);
        if (renderLayer(across_)) downPass_.markDirty(DirtyMaterial);
    }

  private:
    QSGDynamicTexture* backdrop_;
    QSGDynamicTexture* across_;
    QSGDynamicTexture* content_;
    QSGRootNode acrossRoot_;
    QuadNode acrossPass_;
    QuadNode downPass_;
    QuadNode contentQuad_;
    bool blocked_ = false;
};

}  // namespace

RenderBackdropFilter::RenderBackdropFilter(ImageFilter filter) : filter_(filter) {}

RenderBackdropFilter::~RenderBackdropFilter() {
    if (backdropSource_) qt_private::unrefEffectSource(backdropSource_, false);
}

void RenderBackdropFilter::setFilter(const ImageFilter& filter) {
    if (filter == filter_) return;
    filter_ = filter;
    refreshLayering();
}

// The backdrop is the window's content item, made an effect source (not hidden) while the box
// blurs it.
void RenderBackdropFilter::layeringRefreshed() {
    QQuickItem* wanted = drawsThroughLayer() && window() ? window()->contentItem() : nullptr;
    if (wanted == backdropSource_) return;
    if (backdropSource_) {
        qt_private::unrefEffectSource(backdropSource_, false);
        disconnect(backdropSource_, nullptr, this, nullptr);
    }
    backdropSource_ = wanted;
    if (backdropSource_) {
        qt_private::refEffectSource(backdropSource_, false);
        // The backdrop's bounds limit the margin read around the box.
        connect(backdropSource_, &QQuickItem::widthChanged, this, &QQuickItem::update);
        connect(backdropSource_, &QQuickItem::heightChanged, this, &QQuickItem::update);
    }
}

QSGNode* RenderBackdropFilter::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    RenderBox* source = child();
    if (!drawsThroughLayer() || !source || !backdropSource_ || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<BackdropNode*>(old);
    if (!node) {
        QSGDynamicTexture* backdrop = qt_private::createLayer(this);
        QSGDynamicTexture* across = qt_private::createLayer(this);
        QSGDynamicTexture* content = qt_private::createLayer(this);
        if (!backdrop || !across || !content) {
            delete backdrop;
            delete across;
            delete content;
            return nullptr;
        }
        node = new BackdropNode(backdrop, across, content);
    }
    node->dpr = window()->effectiveDevicePixelRatio();
    node->filter = filter_;
    node->sourceRoot = qt_private::itemNode(backdropSource_);
    node->sourceBounds = QRectF(QPointF(0, 0), backdropSource_->size());
    node->setSize(size());
    const QSize pixels = (size() * node->dpr).toSize().expandedTo(QSize(1, 1));
    qt_private::setLayerSource(node->content(), qt_private::itemNode(source),
                               QRectF(QPointF(0, 0), source->size()), pixels, node->dpr);
    return node;
}

}  // namespace ui
