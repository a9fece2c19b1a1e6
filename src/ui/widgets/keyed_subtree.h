// KeyedSubtree: a key attached to a widget that has none of its own.
#pragma once

#include "ui/foundation/widget.h"

namespace ui {

// Shows `child` under `key`, so that the child's element keeps its place among siblings that
// move (lists built by code that does not own the child's own key).
class KeyedSubtree : public StatelessWidget {
  public:
    struct Args {
        Key key;
        WidgetPtr child;
    };
    explicit KeyedSubtree(Args a) : StatelessWidget(std::move(a.key)), child(std::move(a.child)) {}
    const WidgetPtr child;
    WidgetPtr build(BuildContext&) const override { return child; }
};

}  // namespace ui
