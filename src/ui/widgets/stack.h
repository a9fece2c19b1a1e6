// Stack and Positioned: widgets that paint children on top of each other.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"

#include <optional>

namespace ui {

// Children on top of each other, later ones on top. Non-positioned children are sized by `fit`
// and placed by `alignment` (top-start by default, following the text direction); Positioned
// children by their edges.
class Stack : public MultiChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        AlignmentGeometry alignment = AlignmentDirectional::topStart;
        std::optional<TextDirection> textDirection;
        StackFit fit = StackFit::loose;
        Clip clipBehavior = Clip::hardEdge;
        WidgetList children;
    };
    explicit Stack(Args a)
        : MultiChildRenderObjectWidget(std::move(a.key), std::move(a.children)),
          alignment(a.alignment),
          textDirection(a.textDirection),
          fit(a.fit),
          clipBehavior(a.clipBehavior) {}
    const AlignmentGeometry alignment;
    const std::optional<TextDirection> textDirection;
    const StackFit fit;
    const Clip clipBehavior;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// Places a stack child by any of its edges and sizes. Left and right (or width) fix the
// horizontal placement, top and bottom (or height) the vertical one.
class Positioned : public ParentDataWidget {
  public:
    struct Args {
        Key key;
        std::optional<double> left, top, right, bottom, width, height;
        WidgetPtr child;
    };
    explicit Positioned(Args a)
        : ParentDataWidget(std::move(a.key), std::move(a.child)),
          left(a.left),
          top(a.top),
          right(a.right),
          bottom(a.bottom),
          width(a.width),
          height(a.height) {}
    // Fills the stack (all edges 0).
    static WidgetPtr fill(WidgetPtr child, Key key = {});
    const std::optional<double> left, top, right, bottom, width, height;
    void applyParentData(RenderBox& child) const override;
};

}  // namespace ui
