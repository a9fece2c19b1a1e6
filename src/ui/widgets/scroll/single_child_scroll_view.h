// SingleChildScrollView: one child, laid out whole, shown through a scrolling window; and
// ScrollViewport, the widget of the render box that shows that window.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"
#include "ui/painting/edge_insets.h"
#include "ui/widgets/scroll/scroll_controller.h"

#include <memory>

namespace ui {

class FocusNode;
class ScrollPosition;

// A scrollable box for content that is built once: the child is laid out with no limit along
// `axis` and moved as the position changes, without being built or laid out again.
class SingleChildScrollView : public StatelessWidget {
  public:
    struct Args {
        Key key;
        Axis axis = Axis::vertical;
        bool reverse = false;
        EdgeInsets padding;
        std::shared_ptr<ScrollController> controller;
        std::shared_ptr<FocusNode> focusNode;
        bool autofocus = false;
        WidgetPtr child;
    };
    explicit SingleChildScrollView(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

// Shows `child` through a window at `position` (RenderScrollViewport) and reports its extents
// to the position.
class ScrollViewport : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        Axis axis = Axis::vertical;
        bool reverse = false;
        ScrollPosition* position = nullptr;
        WidgetPtr child;
    };
    explicit ScrollViewport(Args a)
        : SingleChildRenderObjectWidget(a.key, a.child),
          axis(a.axis),
          reverse(a.reverse),
          position(a.position) {}
    const Axis axis;
    const bool reverse;
    ScrollPosition* const position;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
