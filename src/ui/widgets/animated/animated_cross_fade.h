// AnimatedCrossFade: a widget that fades between two children and animates its size between
// theirs.
#pragma once

#include "ui/animation/curves.h"
#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"

#include <chrono>
#include <functional>
#include <optional>

namespace ui {

enum class CrossFadeState { showFirst, showSecond };

// Shows `firstChild` or `secondChild` as `crossFadeState` says. A change cross-fades them (the
// outgoing child fades along `firstCurve`/`secondCurve` reversed, the incoming one along its own
// curve) while the size follows from one child's size to the other's along `sizeCurve`, aligned
// by `alignment` and clipped. Both children stay mounted; the shown one is on top.
//
// `layoutBuilder` places the two (already faded) children: the default stacks them, the top child
// giving the size and the bottom one pinned to the top, left and right edges.
class AnimatedCrossFade : public StatefulWidget {
  public:
    using Duration = std::chrono::milliseconds;
    using LayoutBuilder =
        std::function<WidgetPtr(WidgetPtr topChild, Key topKey, WidgetPtr bottomChild, Key bottomKey)>;
    struct Args {
        Key key;
        WidgetPtr firstChild;
        WidgetPtr secondChild;
        CrossFadeState crossFadeState = CrossFadeState::showFirst;
        Duration duration{200};
        std::optional<Duration> reverseDuration;
        Curve firstCurve;
        Curve secondCurve;
        Curve sizeCurve;
        AlignmentGeometry alignment = Alignment::topCenter;
        LayoutBuilder layoutBuilder;  // defaultLayoutBuilder when empty
    };
    explicit AnimatedCrossFade(Args a) : StatefulWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;

    static WidgetPtr defaultLayoutBuilder(WidgetPtr topChild, Key topKey, WidgetPtr bottomChild,
                                          Key bottomKey);

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
