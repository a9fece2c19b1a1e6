#include "ui/widgets/decorated_box.h"

#include "ui/painting/decoration_painter.h"
#include "ui/widgets/directionality.h"

#include <QQuickWindow>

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

// A foreground decoration has to paint above the child's items: a child item stacked on top.
class DecorationOverlay : public QQuickItem {
  public:
    explicit DecorationOverlay(RenderDecoratedBox* owner) : m_owner(owner) {
        setFlag(ItemHasContents, true);
        setParentItem(owner);
        setZ(1e6);
    }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        return m_owner->paintNode(old, this);
    }

  private:
    RenderDecoratedBox* m_owner;
};

RenderDecoratedBox::RenderDecoratedBox() {
    setFlag(ItemHasContents, true);
}

RenderDecoratedBox::~RenderDecoratedBox() {
    QObject::disconnect(m_imageConnection);
}

void RenderDecoratedBox::setDecoration(const BoxDecoration& d, const std::optional<ShapeDecoration>& shape,
                                       DecorationPosition position, TextDirection direction) {
    if (d == m_decoration && shape == m_shape && position == m_position && direction == m_direction) return;
    m_decoration = d;
    m_shape = shape;
    m_direction = direction;
    if (position != m_position) {
        m_position = position;
        if (position == DecorationPosition::foreground && !m_overlay) m_overlay = new DecorationOverlay(this);
        if (position == DecorationPosition::background && m_overlay) {
            delete m_overlay;
            m_overlay = nullptr;
        }
    }
    watchImage();
    markNeedsPaint();
    if (m_overlay) m_overlay->update();
}

void RenderDecoratedBox::watchImage() {
    const DecorationImage* di = m_shape ? (m_shape->image ? &*m_shape->image : nullptr)
                                        : (m_decoration.image ? &*m_decoration.image : nullptr);
    if (!di || di->image.isNone()) {
        QObject::disconnect(m_imageConnection);
        m_image.reset();
        return;
    }
    if (m_image && m_image->source() == di->image) return;
    QObject::disconnect(m_imageConnection);
    m_image = ImageCache::obtain(di->image);
    m_imageConnection = QObject::connect(m_image.get(), &ImageEntry::changed, this, [this] {
        markNeedsPaint();
        if (m_overlay) m_overlay->update();
    });
}

bool RenderDecoratedBox::imageReady() const {
    return m_image && m_image->isReady();
}

void RenderDecoratedBox::performLayout() {
    RenderProxyBox::performLayout();
    if (m_overlay) {
        m_overlay->setSize(size());
        m_overlay->update();
    }
    markNeedsPaint();
}

QSGNode* RenderDecoratedBox::paintNode(QSGNode* old, QQuickItem* item) {
    DecorationPaint p;
    p.rect = QRectF(QPointF(0, 0), size());
    p.decoration = &m_decoration;
    p.shapeDecoration = m_shape ? &*m_shape : nullptr;
    p.direction = m_direction;
    p.devicePixelRatio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
    if (m_image && m_image->isReady())
        p.image = m_image->imageForSize((size() * p.devicePixelRatio).toSize());
    return updateDecorationNode(old, item, p);
}

QSGNode* RenderDecoratedBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (m_position == DecorationPosition::foreground || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    return paintNode(old, this);
}

bool RenderDecoratedBox::hitTestSelf(const QPointF& position) {
    if (m_shape) return m_shape->shape.outerPath(QRectF(QPointF(0, 0), size())).contains(position);
    return m_decoration.hitTest(size(), position);
}

}  // namespace ui
