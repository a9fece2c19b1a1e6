// GridView: a scrollable grid of equal tiles in rows, built lazily from an index.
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

// Tiles fill rows across the axis: `crossAxisCount` per row, or (when it is 0) as many as fit
// with tiles no wider than `maxCrossAxisExtent`. Tiles share the cross extent left after
// `crossAxisSpacing`; their main extent is the cross extent divided by `childAspectRatio` (or
// `mainAxisExtent`). Only the rows within the viewport and `cacheExtent` beyond it are built.
class GridView : public StatelessWidget {
  public:
    struct Args {
        Key key;
        Axis axis = Axis::vertical;
        bool reverse = false;
        std::shared_ptr<ScrollController> controller;
        std::shared_ptr<FocusNode> focusNode;
        bool autofocus = false;
        EdgeInsets padding;
        int crossAxisCount = 0;
        double maxCrossAxisExtent = 0.0;
        double mainAxisSpacing = 0.0;
        double crossAxisSpacing = 0.0;
        double childAspectRatio = 1.0;
        std::optional<double> mainAxisExtent;
        int itemCount = 0;
        IndexedWidgetBuilder itemBuilder;
        double cacheExtent = 250.0;
        bool shrinkWrap = false;
    };
    explicit GridView(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
