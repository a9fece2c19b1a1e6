/*
 * RenderDecoratedBox paints its BoxDecoration, or its ShapeDecoration when one is set, through
 * updateDecorationNode, with paintNode gathering the rect, direction, pixel ratio and loaded
 * image. A background decoration goes in the box's own node. A foreground decoration empties that
 * node, and a DecorationOverlay child item stacked above the children paints the same decoration
 * through the same paintNode. watchImage keeps one ImageCache entry for the decoration image, and
 * the entry's changed signal calls repaint. repaint refreshes the box and the overlay together.
 */
#include "ui/rendering/decorated_box.h"

#include "ui/painting/decoration_painter.h"

#include <QQuickWindow>

namespace ui {

// A foreground decoration has to paint above the child's items: a child item stacked on top.
class DecorationOverlay : public QQuickItem {
  public:
    // Parented to the owner with a very high z so it stacks above the child's items;
    // geometryChange keeps its size equal to the owner's.
    explicit DecorationOverlay(RenderDecoratedBox* owner) : owner_(owner) {
        setFlag(ItemHasContents, true);
        setParentItem(owner);
        setZ(1e6);
        setSize(owner->size());
    }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        // Draws through the owner's paintNode with itself as the item, so it shows the very
        // decoration the owner would.
        return owner_->paintNode(old, this);
    }

  private:
    RenderDecoratedBox* owner_;
};

RenderDecoratedBox::RenderDecoratedBox() {
    setFlag(ItemHasContents, true);
}

RenderDecoratedBox::~RenderDecoratedBox() {
    // Cuts the image entry's signal so it cannot call repaint while the box is being destroyed.
    QObject::disconnect(imageConnection_);
}

void RenderDecoratedBox::setDecoration(const BoxDecoration& d, const std::optional<ShapeDecoration>& shape,
                                       DecorationPosition position, TextDirection direction) {
    // An unchanged decoration returns here and so triggers no repaint.
    if (d == decoration_ && shape == shape_ && position == position_ && direction == direction_) return;
    decoration_ = d;
    shape_ = shape;
    direction_ = direction;
    // The overlay is created only on a switch to foreground and deleted on a switch back to
    // background.
    if (position != position_) {
        position_ = position;
        if (position == DecorationPosition::foreground && !overlay_) overlay_ = new DecorationOverlay(this);
        if (position == DecorationPosition::background && overlay_) {
            delete overlay_;
            overlay_ = nullptr;
        }
    }
    // Runs after the fields are stored because it reads shape_ and decoration_.
    watchImage();
    repaint();
}

void RenderDecoratedBox::repaint() {
    markNeedsPaint();
    if (overlay_) overlay_->update();
}

void RenderDecoratedBox::watchImage() {
    // When a shape is set, only the shape's image counts, even if the shape has none and the box
    // decoration has one.
    const DecorationImage* di = shape_ ? (shape_->image ? &*shape_->image : nullptr)
                                       : (decoration_.image ? &*decoration_.image : nullptr);
    // With no image, both the entry and its connection are dropped.
    if (!di || di->image.isNone()) {
        QObject::disconnect(imageConnection_);
        image_.reset();
        return;
    }
    // The same source keeps the current entry and connection, so nothing is loaded again.
    if (image_ && image_->source() == di->image) return;
    QObject::disconnect(imageConnection_);
    image_ = ImageCache::obtain(di->image);
    // Every change on the entry, such as finishing its load, repaints.
    imageConnection_ = QObject::connect(image_.get(), &ImageEntry::changed, this, [this] { repaint(); });
}

bool RenderDecoratedBox::imageReady() const {
    return image_ && image_->isReady();
}

void RenderDecoratedBox::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    RenderProxyBox::geometryChange(newGeometry, oldGeometry);
    // A move without a resize neither repaints nor resizes the overlay.
    if (newGeometry.size() == oldGeometry.size()) return;
    if (overlay_) overlay_->setSize(newGeometry.size());
    repaint();
}

void RenderDecoratedBox::itemChange(ItemChange change, const ItemChangeData& value) {
    RenderProxyBox::itemChange(change, value);
    // The decoration image is requested in device pixels, so a change of pixel ratio must repaint.
    if (change == ItemDevicePixelRatioHasChanged) repaint();
}

QSGNode* RenderDecoratedBox::paintNode(QSGNode* old, QQuickItem* item) {
    DecorationPaint p;
    p.rect = QRectF(QPointF(0, 0), size());
    p.decoration = &decoration_;
    p.shapeDecoration = shape_ ? &*shape_ : nullptr;
    p.direction = direction_;
    // With no window the ratio defaults to 1.
    p.devicePixelRatio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
    // A 100×50 box at ratio 2 asks for a 200×100 image. Until the image is ready, the decoration
    // is painted without it.
    if (image_ && image_->isReady()) p.image = image_->imageForSize((size() * p.devicePixelRatio).toSize());
    return updateDecorationNode(old, item, p);
}

QSGNode* RenderDecoratedBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // For a foreground decoration the overlay does the painting; it, like an empty size, leaves
    // this item with no node.
    if (position_ == DecorationPosition::foreground || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    return paintNode(old, this);
}

bool RenderDecoratedBox::hitTestSelf(const QPointF& position) {
    // With a shape, only points inside the shape's outer path over the box rect hit; otherwise the
    // box decoration decides.
    if (shape_) return shape_->shape.outerPath(QRectF(QPointF(0, 0), size())).contains(position);
    return decoration_.hitTest(size(), position);
}

}  // namespace ui
