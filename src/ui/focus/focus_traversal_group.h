// FocusTraversalGroup: keeps the focusable widgets below it together in Tab order.
#pragma once

#include "ui/foundation/widget.h"

namespace ui {

// Tab visits every focusable widget below this one before moving on: the group sits in its
// parent's reading order as one box (a sidebar is read through before the page beside it). The
// group itself never takes focus.
class FocusTraversalGroup : public StatefulWidget {
  public:
    struct Args {
        Key key;
        QString debugLabel;
        WidgetPtr child;
    };
    explicit FocusTraversalGroup(Args a)
        : StatefulWidget(std::move(a.key)), debugLabel(std::move(a.debugLabel)), child(std::move(a.child)) {}
    const QString debugLabel;
    const WidgetPtr child;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
