// AnimatedSwitcher: a widget that animates between successive children.
#pragma once

#include "ui/animation/animation.h"
#include "ui/animation/curves.h"
#include "ui/foundation/widget.h"

#include <chrono>
#include <functional>
#include <optional>

namespace ui {

// Shows `child`; when it is replaced by a child of another runtime type or key (a child that could
// not update the old one in place), the new child comes in through `transitionBuilder` driven
// forwards along `switchInCurve` over `duration`, while the old one goes out through its own
// transition driven backwards along `switchOutCurve` over `reverseDuration` (`duration` when
// empty). Outgoing children stay mounted until their animation ends; several may be on their way
// out at once. A child that can update the current one simply updates it, without animation. The
// first child appears at once. A new `transitionBuilder` applies to children that come in after
// it; new durations and curves apply to the running animations too.
//
// `layoutBuilder` puts the current child (may be null) and the outgoing ones together; the default
// stacks them centred, the current one on top.
class AnimatedSwitcher : public StatefulWidget {
  public:
    using Duration = std::chrono::milliseconds;
    using TransitionBuilder = std::function<WidgetPtr(WidgetPtr child, AnimationPtr<double> animation)>;
    using LayoutBuilder =
        std::function<WidgetPtr(WidgetPtr currentChild, const WidgetList& previousChildren)>;
    struct Args {
        Key key;
        WidgetPtr child;
        Duration duration{200};
        std::optional<Duration> reverseDuration;
        Curve switchInCurve;
        Curve switchOutCurve;
        TransitionBuilder transitionBuilder;  // fadeTransition when empty
        LayoutBuilder layoutBuilder;          // defaultLayoutBuilder when empty
    };
    explicit AnimatedSwitcher(Args a) : StatefulWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;

    // Ready-made transitions: fade in, scale up from 0, turn in from a full turn back.
    static WidgetPtr fadeTransition(WidgetPtr child, AnimationPtr<double> animation);
    static WidgetPtr scaleTransition(WidgetPtr child, AnimationPtr<double> animation);
    static WidgetPtr rotationTransition(WidgetPtr child, AnimationPtr<double> animation);
    // A Stack, centred, of the outgoing children with the current one on top.
    static WidgetPtr defaultLayoutBuilder(WidgetPtr currentChild, const WidgetList& previousChildren);

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
