// Offstage: a widget that keeps its child laid out but hidden.
#pragma once

#include "ui/foundation/widget.h"

namespace ui {

// Keeps its child mounted and laid out, but unpainted and unhittable while offstage.
class Offstage : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        bool offstage = true;
        WidgetPtr child;
    };
    explicit Offstage(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), offstage(a.offstage) {}
    const bool offstage;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
