#pragma once

#include "ui/foundation/widget.h"
#include "ui/rendering/path_box.h"

// PathPaint: a leaf widget that paints paths a function draws for its size.
namespace ui {

// Takes `size` within its constraints and paints `painter`'s paths. The painter is asked again
// whenever the widget is rebuilt (a rebuild with equal paths does not repaint).
class PathPaint : public LeafRenderObjectWidget {
  public:
    struct Args {
        Key key;
        QSizeF size;
        PathPainter painter;
    };
    explicit PathPaint(Args a) : LeafRenderObjectWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
