/*
 * Shows an error message as a red box that fills all the space its constraints allow, or a default
 * size when a dimension is unbounded. The message is drawn with QPainter into an image, and that
 * image becomes the texture of a single image node. setMessage sets a dirty flag and asks for a
 * repaint. A new node does the same. updatePaintNode rasterises again only when that flag is set
 * or the size differs from the last painted size.
 */
#include "ui/rendering/error_box.h"

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <cmath>

namespace ui {

RenderErrorBox::RenderErrorBox(QString message) : message_(std::move(message)) {
    setFlag(ItemHasContents, true);
}

QColor RenderErrorBox::backgroundColor() {
    return QColor(0xd3, 0x2f, 0x2f);
}

void RenderErrorBox::setMessage(const QString& message) {
    // An equal message returns early, so it neither rasterises again nor schedules a repaint.
    if (message == message_) return;
    message_ = message;
    imageDirty_ = true;
    update();
}

// A bounded dimension takes its maximum: with maxWidth 300 the width is 300. An unbounded one
// clamps the default into the constraints: minWidth 0 gives 200, and minWidth 250 gives 250.
QSizeF RenderErrorBox::computeDryLayout(const BoxConstraints& c) const {
    return QSizeF(c.hasBoundedWidth() ? c.maxWidth : c.constrainWidth(kDefaultWidth),
                  c.hasBoundedHeight() ? c.maxHeight : c.constrainHeight(kDefaultHeight));
}

void RenderErrorBox::performLayout() {
    setSize(computeDryLayout(constraints()));
    update();
}

// The error box is rare, so painting its text through a small image is fine here.
QSGNode* RenderErrorBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The old node, if any, is always one this method created, so the cast holds.
    auto* node = static_cast<QSGImageNode*>(old);
    const QSizeF s = size();
    // With no size or no window there is nothing to draw, so the node is deleted and null
    // returned. The next paint then starts from a fresh node.
    if (s.isEmpty() || !window()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node owns its texture, so the texture passed to setTexture later is freed along with
        // the node.
        node->setOwnsTexture(true);
        // A new node has no texture yet, so painting is forced even when message and size are
        // unchanged.
        imageDirty_ = true;
    }
    if (imageDirty_ || s != paintedSize_) {
        const qreal dpr = window()->effectiveDevicePixelRatio();
        // The size is in device pixels, rounded up and at least 1. For example, 100.3 logical at
        // ratio 2 gives ceil(200.6) = 201.
        const QSize pixels(std::max(1, int(std::ceil(s.width() * dpr))),
                           std::max(1, int(std::ceil(s.height() * dpr))));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        // With the ratio set on the image, the painter below works in logical units that match the
        // box size.
        image.setDevicePixelRatio(dpr);
        image.fill(backgroundColor());
        {
            QPainter p(&image);
            p.setPen(QColor(0xff, 0xff, 0x66));
            QFont font = p.font();
            font.setPixelSize(12);
            p.setFont(font);
            // The text is inset 4 units left and right and 2 top and bottom, and wraps at word
            // boundaries inside that rectangle.
            p.drawText(QRectF(QPointF(4, 2), s - QSizeF(8, 4)),
                       Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, message_);
        }
        node->setTexture(window()->createTextureFromImage(image));
        paintedSize_ = s;
        imageDirty_ = false;
    }
    // The rect is set on every call, so the node always covers the current box in logical units.
    node->setRect(QRectF(QPointF(0, 0), s));
    return node;
}

}  // namespace ui
