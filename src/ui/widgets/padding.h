// Padding: a widget that insets its child.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/edge_insets.h"

namespace ui {

// Insets its child (directional insets follow the ambient text direction).
class Padding : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        EdgeInsetsGeometry padding;
        WidgetPtr child;
    };
    explicit Padding(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), padding(a.padding) {}
    const EdgeInsetsGeometry padding;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
