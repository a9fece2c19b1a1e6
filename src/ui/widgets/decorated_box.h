#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/box_decoration.h"
#include "ui/rendering/decorated_box.h"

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

}  // namespace ui
