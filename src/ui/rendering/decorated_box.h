#pragma once

#include "ui/painting/box_decoration.h"
#include "ui/painting/image_cache.h"
#include "ui/rendering/render_box.h"

#include <memory>
#include <optional>

namespace ui {

// The render box of DecoratedBox: takes its child's size and paints a decoration behind (or in
// front of) the child. Decoration images are loaded through the image cache. It asks for a
// repaint only when something the painter reads changed (decoration, size, loaded image, text
// direction, device pixel ratio), never for a layout that left them alone.
class RenderDecoratedBox : public RenderProxyBox {
  public:
    RenderDecoratedBox();
    ~RenderDecoratedBox() override;

    void setDecoration(const BoxDecoration& decoration, const std::optional<ShapeDecoration>& shape,
                       DecorationPosition position, TextDirection direction);
    const BoxDecoration& decoration() const { return decoration_; }
    DecorationPosition position() const { return position_; }
    // True once the decoration image (if any) has loaded.
    bool imageReady() const;

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    bool hitTestSelf(const QPointF& position) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

  private:
    friend class DecorationOverlay;
    QSGNode* paintNode(QSGNode* old, QQuickItem* item);
    void watchImage();
    void repaint();

    BoxDecoration decoration_;
    std::optional<ShapeDecoration> shape_;
    DecorationPosition position_ = DecorationPosition::background;
    TextDirection direction_ = TextDirection::ltr;
    std::shared_ptr<ImageEntry> image_;
    QMetaObject::Connection imageConnection_;
    QQuickItem* overlay_ = nullptr;  // paints a foreground decoration above the child
};

}  // namespace ui
