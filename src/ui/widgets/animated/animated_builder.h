// AnimatedBuilder: a widget that rebuilds when a listenable changes.
#pragma once

#include "ui/animation/animation.h"
#include "ui/foundation/widget.h"

namespace ui {

// Calls `builder` again on every change of `animation`. `child` is passed through untouched, so a
// subtree that does not depend on the animation is built once and kept.
class AnimatedBuilder : public StatefulWidget {
  public:
    using BuildFn = std::function<WidgetPtr(BuildContext&, const WidgetPtr& child)>;
    struct Args {
        Key key;
        std::shared_ptr<Listenable> animation;
        BuildFn builder;
        WidgetPtr child;
    };
    explicit AnimatedBuilder(Args a)
        : StatefulWidget(std::move(a.key)),
          animation(std::move(a.animation)),
          builder(std::move(a.builder)),
          child(std::move(a.child)) {}

    const std::shared_ptr<Listenable> animation;
    const BuildFn builder;
    const WidgetPtr child;

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
