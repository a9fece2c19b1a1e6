// LazyViewport: the widget of the lazy list and grid viewport. Its element builds the items the
// render box asks for during layout and drops those it releases.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"
#include "ui/painting/edge_insets.h"
#include "ui/rendering/lazy_viewport.h"

#include <functional>

namespace ui {

class ScrollPosition;

using IndexedWidgetBuilder = std::function<WidgetPtr(BuildContext&, int index)>;

// Shows `itemCount` items built by `itemBuilder` through a window at `position`; only the items
// within the viewport and `cacheExtent` beyond it are built (see RenderLazyViewport). Items
// wrapped in KeepAlive keep their element when they leave that range. When the widget is
// replaced, the items that are built are built again with the new builder.
class LazyViewport : public RenderObjectWidget {
  public:
    struct Args {
        Key key;
        Axis axis = Axis::vertical;
        bool reverse = false;
        ScrollPosition* position = nullptr;
        EdgeInsets padding;
        double cacheExtent = 250.0;
        bool shrinkWrap = false;
        LazyLayout layout;
        int itemCount = 0;
        IndexedWidgetBuilder itemBuilder;
        // Every item takes the extent this widget has (laid out, never shown).
        WidgetPtr prototypeItem;
    };
    explicit LazyViewport(Args a) : RenderObjectWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<Element> createElement() const override;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
