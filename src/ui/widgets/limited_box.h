// LimitedBox: a widget that caps its child's size where the incoming constraints are unbounded.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/rendering/box_constraints.h"

namespace ui {

// Limits its child's size, but only in dimensions where the incoming constraints are unbounded.
class LimitedBox : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        double maxWidth = kInfinity;
        double maxHeight = kInfinity;
        WidgetPtr child;
    };
    explicit LimitedBox(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          maxWidth(a.maxWidth),
          maxHeight(a.maxHeight) {}
    const double maxWidth, maxHeight;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
