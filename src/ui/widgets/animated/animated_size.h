// AnimatedSize: a widget that follows its child's size over time.
#pragma once

#include "ui/animation/curves.h"
#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"
#include "ui/painting/basic_types.h"

#include <chrono>
#include <functional>
#include <optional>

namespace ui {

// Grows or shrinks towards its child's size over `duration` along `curve` whenever the child's
// size changes (shrinking takes `reverseDuration` when given), placing the child at `alignment`
// and clipping it while it overflows. A change in mid-flight continues from the size shown.
class AnimatedSize : public SingleChildRenderObjectWidget {
  public:
    using Duration = std::chrono::milliseconds;
    struct Args {
        Key key;
        Duration duration{200};
        std::optional<Duration> reverseDuration;
        Curve curve;
        AlignmentGeometry alignment = Alignment::center;
        Clip clipBehavior = Clip::hardEdge;
        std::function<void()> onEnd;
        WidgetPtr child;
    };
    explicit AnimatedSize(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          duration(a.duration),
          reverseDuration(a.reverseDuration),
          curve(std::move(a.curve)),
          alignment(a.alignment),
          clipBehavior(a.clipBehavior),
          onEnd(std::move(a.onEnd)) {}
    const Duration duration;
    const std::optional<Duration> reverseDuration;
    const Curve curve;
    const AlignmentGeometry alignment;
    const Clip clipBehavior;
    const std::function<void()> onEnd;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
