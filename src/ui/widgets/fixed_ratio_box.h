// AspectRatio: a widget that gives its child a width/height ratio.
#pragma once

#include "ui/foundation/widget.h"

namespace ui {

// Sizes its child to a width/height ratio, as large as the constraints allow.
class AspectRatio : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        double aspectRatio = 1.0;
        WidgetPtr child;
    };
    explicit AspectRatio(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), aspectRatio(a.aspectRatio) {}
    const double aspectRatio;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
