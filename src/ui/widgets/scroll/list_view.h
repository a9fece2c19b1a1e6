// ListView: a scrollable run of items along one axis, built lazily from an index.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"
#include "ui/painting/edge_insets.h"
#include "ui/widgets/scroll/lazy_viewport.h"
#include "ui/widgets/scroll/scroll_controller.h"

#include <memory>
#include <optional>

namespace ui {

class FocusNode;

// Builds only the items within the viewport and `cacheExtent` beyond it, and drops those that
// scroll out of that range (unless they are wrapped in KeepAlive). Item extents are, in order of
// preference: `itemExtent`, the extent of `prototypeItem`, or each item's own, measured as it is
// built. With `separatorBuilder`, a separator is built between each two items and everything is
// measured (itemExtent and prototypeItem are not used). Under an
// unbounded main axis the list needs `shrinkWrap` (it then builds every item and takes their
// size).
class ListView : public StatelessWidget {
  public:
    struct Args {
        Key key;
        Axis axis = Axis::vertical;
        bool reverse = false;
        std::shared_ptr<ScrollController> controller;
        std::shared_ptr<FocusNode> focusNode;
        bool autofocus = false;
        EdgeInsets padding;
        int itemCount = 0;
        IndexedWidgetBuilder itemBuilder;
        IndexedWidgetBuilder separatorBuilder;
        std::optional<double> itemExtent;
        WidgetPtr prototypeItem;
        double cacheExtent = 250.0;
        bool shrinkWrap = false;
    };
    explicit ListView(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
