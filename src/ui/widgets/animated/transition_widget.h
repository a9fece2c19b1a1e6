// TransitionWidget: the base of widgets that show an animation's current value on a render box and
// keep it current without rebuilding.
#pragma once

#include "ui/animation/animation.h"
#include "ui/foundation/widget.h"

namespace ui {

// A widget driven by a listenable (usually an animation). build() describes the subtree with the
// current values; on each change of the listenable, apply() writes the new values straight into
// the render box that build() made (no rebuild, no new widgets). A new widget with another
// listenable moves the subscription over.
class TransitionWidget : public StatefulWidget {
  public:
    TransitionWidget(Key key, std::shared_ptr<Listenable> listenable)
        : StatefulWidget(std::move(key)), listenable(std::move(listenable)) {}

    const std::shared_ptr<Listenable> listenable;

    virtual WidgetPtr build(BuildContext& context) const = 0;
    // Writes the current values into `box`, the render box at the top of what build() returned.
    virtual void apply(BuildContext& context, RenderBox& box) const = 0;

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
