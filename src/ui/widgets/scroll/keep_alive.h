// KeepAlive: marks an item of a lazy list or grid whose element (and state) stays alive while the
// item is scrolled out of the range the viewport keeps.
#pragma once

#include "ui/foundation/widget.h"

namespace ui {

// Wrap an item in KeepAlive{.keepAlive = true} to keep its state when it scrolls far away; its
// render box stays hidden until the item comes back. Outside lazy lists it does nothing.
class KeepAlive : public StatelessWidget {
  public:
    struct Args {
        Key key;
        bool keepAlive = true;
        WidgetPtr child;
    };
    explicit KeepAlive(Args a) : StatelessWidget(a.key), keepAlive(a.keepAlive), child(std::move(a.child)) {}
    const bool keepAlive;
    const WidgetPtr child;
    WidgetPtr build(BuildContext&) const override { return child; }
};

}  // namespace ui
