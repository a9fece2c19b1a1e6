#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/image_cache.h"
#include "ui/rendering/render_box.h"

#include <memory>
#include <optional>

namespace ui {

// Paints a decoration behind (or in front of) its child and takes the child's size. One of
// `decoration` (a box) or `shapeDecoration` (any outline) is painted.
class DecoratedBox : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        BoxDecoration decoration;
        std::optional<ShapeDecoration> shapeDecoration;
        DecorationPosition position = DecorationPosition::background;
        WidgetPtr child;
    };
    explicit DecoratedBox(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          decoration(std::move(a.decoration)),
          shapeDecoration(std::move(a.shapeDecoration)),
          position(a.position) {}

    const BoxDecoration decoration;
    const std::optional<ShapeDecoration> shapeDecoration;
    const DecorationPosition position;

    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// The render box of DecoratedBox. Decoration images are loaded through the image cache and
// repaint when they arrive.
class RenderDecoratedBox : public RenderProxyBox {
  public:
    RenderDecoratedBox();
    ~RenderDecoratedBox() override;

    void setDecoration(const BoxDecoration& decoration, const std::optional<ShapeDecoration>& shape,
                       DecorationPosition position, TextDirection direction);
    const BoxDecoration& decoration() const { return m_decoration; }
    DecorationPosition position() const { return m_position; }
    // True once the decoration image (if any) has loaded.
    bool imageReady() const;

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    bool hitTestSelf(const QPointF& position) override;
    void performLayout() override;

  private:
    friend class DecorationOverlay;
    QSGNode* paintNode(QSGNode* old, QQuickItem* item);
    void watchImage();

    BoxDecoration m_decoration;
    std::optional<ShapeDecoration> m_shape;
    DecorationPosition m_position = DecorationPosition::background;
    TextDirection m_direction = TextDirection::ltr;
    std::shared_ptr<ImageEntry> m_image;
    QMetaObject::Connection m_imageConnection;
    QQuickItem* m_overlay = nullptr;  // paints a foreground decoration above the child
};

}  // namespace ui
