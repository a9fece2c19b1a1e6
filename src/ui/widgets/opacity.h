// Opacity: a widget that paints its child partly transparent.
#pragma once

#include "ui/foundation/widget.h"

namespace ui {

// Paints its child with an opacity from 0 (not painted) to 1.
class Opacity : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        double opacity = 1.0;
        WidgetPtr child;
    };
    explicit Opacity(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), opacity(a.opacity) {}
    const double opacity;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
