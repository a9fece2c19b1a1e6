// IntrinsicWidth and IntrinsicHeight: widgets that size their child to its intrinsic size.
#pragma once

#include "ui/foundation/widget.h"

#include <optional>

namespace ui {

// Sizes its child to the child's maximum intrinsic width (stepped up to a multiple of
// `stepWidth` when given; `stepHeight` does the same for the height).
class IntrinsicWidth : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        std::optional<double> stepWidth;
        std::optional<double> stepHeight;
        WidgetPtr child;
    };
    explicit IntrinsicWidth(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          stepWidth(a.stepWidth),
          stepHeight(a.stepHeight) {}
    const std::optional<double> stepWidth, stepHeight;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// Sizes its child to the child's maximum intrinsic height.
class IntrinsicHeight : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        WidgetPtr child;
    };
    explicit IntrinsicHeight(Args a) : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)) {}
    RenderBox* createRenderObject(BuildContext& context) const override;
};

}  // namespace ui
