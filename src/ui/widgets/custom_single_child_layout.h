// CustomSingleChildLayout: fills the space it is given and places its child where a delegate says.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/rendering/custom_single_child_layout.h"

namespace ui {

class CustomSingleChildLayout : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        SingleChildLayoutDelegate delegate;
        WidgetPtr child;
    };
    explicit CustomSingleChildLayout(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          delegate(std::move(a.delegate)) {}
    const SingleChildLayoutDelegate delegate;
    RenderBox* createRenderObject(BuildContext&) const override {
        return new RenderCustomSingleChildLayout(delegate);
    }
    void updateRenderObject(BuildContext&, RenderBox& r) const override {
        static_cast<RenderCustomSingleChildLayout&>(r).setDelegate(delegate);
    }
};

}  // namespace ui
