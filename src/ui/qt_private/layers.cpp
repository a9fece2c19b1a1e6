// Offscreen layers: Qt Quick's layer textures and the effect-source references of items.
#include "ui/qt_private/qt_private.h"

#include <private/qquickitem_p.h>
#include <private/qsgadaptationlayer_p.h>
#include <private/qsgcontext_p.h>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace ui::qt_private {

// These forward to the effect-reference counters that Qt keeps in the item's private data.
void refEffectSource(QQuickItem* item, bool hide) {
    QQuickItemPrivate::get(item)->refFromEffectItem(hide);
}

void unrefEffectSource(QQuickItem* item, bool hide) {
    QQuickItemPrivate::get(item)->derefFromEffectItem(hide);
}

QSGNode* itemNode(QQuickItem* item) {
    return QQuickItemPrivate::get(item)->itemNode();
}

QSGDynamicTexture* createLayer(QQuickItem* owner) {
    QQuickWindow* window = owner->window();
    // With no window or under the software backend no layer is made, and the caller gets null.
    if (!window || window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return nullptr;
    QSGRenderContext* rc = QQuickItemPrivate::get(owner)->sceneGraphRenderContext();
    if (!rc) return nullptr;
    QSGLayer* layer = rc->sceneGraphContext()->createLayer(rc);
    if (!layer) return nullptr;
    // Live, so it renders again when its subtree changes; not recursive, so the subtree must not
    // draw this layer's own texture.
    layer->setLive(true);
    layer->setRecursive(false);
    // One mip level, 8-bit RGBA, linear filtering, and clamping at the edges, so sampling past the
    // rect repeats the border pixels.
    layer->setHasMipmaps(false);
    layer->setFormat(QSGLayer::RGBA8);
    layer->setFiltering(QSGTexture::Linear);
    layer->setHorizontalWrapMode(QSGTexture::ClampToEdge);
    layer->setVerticalWrapMode(QSGTexture::ClampToEdge);
    return layer;
}

void setLayerSource(QSGDynamicTexture* texture, QSGNode* node, const QRectF& rect, QSize pixelSize,
                    double devicePixelRatio) {
    // Assumes `texture` came from createLayer, which returns a QSGLayer.
    auto* layer = static_cast<QSGLayer*>(texture);
    layer->setItem(node);
    layer->setRect(rect);
    layer->setSize(pixelSize);
    layer->setDevicePixelRatio(devicePixelRatio);
}

bool updateLayer(QSGDynamicTexture* layer) {
    // updateTexture renders only when the layer is out of date, and returns whether it rendered.
    return layer->updateTexture();
}

}  // namespace ui::qt_private
