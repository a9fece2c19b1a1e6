// UnconstrainedBox: a widget that lets its child take its natural size.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"

#include <optional>

namespace ui {

// Lets its child take its natural size (constrained only along `constrainedAxis`, if given), then
// sizes itself to the child within its own constraints and aligns the child.
class UnconstrainedBox : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        std::optional<Axis> constrainedAxis;
        AlignmentGeometry alignment = Alignment::center;
        Clip clipBehavior = Clip::none;
        WidgetPtr child;
    };
    explicit UnconstrainedBox(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          constrainedAxis(a.constrainedAxis),
          alignment(a.alignment),
          clipBehavior(a.clipBehavior) {}
    const std::optional<Axis> constrainedAxis;
    const AlignmentGeometry alignment;
    const Clip clipBehavior;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
