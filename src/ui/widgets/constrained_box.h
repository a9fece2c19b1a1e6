// ConstrainedBox: a widget that imposes extra constraints on its child.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/rendering/box_constraints.h"

namespace ui {

// Imposes extra constraints on its child (enforced within the incoming ones).
class ConstrainedBox : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        BoxConstraints constraints;
        WidgetPtr child;
    };
    explicit ConstrainedBox(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), constraints(a.constraints) {}
    const BoxConstraints constraints;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
