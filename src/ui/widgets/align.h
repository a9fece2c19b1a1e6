// Align and Center: widgets that place their child at an alignment within themselves.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"

#include <optional>

namespace ui {

// Places its child at an alignment within itself. Without factors it is as large as allowed;
// a width or height factor makes it that multiple of the child's size in that dimension.
class Align : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        AlignmentGeometry alignment = Alignment::center;
        std::optional<double> widthFactor;
        std::optional<double> heightFactor;
        WidgetPtr child;
    };
    explicit Align(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          alignment(a.alignment),
          widthFactor(a.widthFactor),
          heightFactor(a.heightFactor) {}
    const AlignmentGeometry alignment;
    const std::optional<double> widthFactor, heightFactor;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

class Center : public Align {
  public:
    struct Args {
        Key key;
        std::optional<double> widthFactor;
        std::optional<double> heightFactor;
        WidgetPtr child;
    };
    explicit Center(Args a)
        : Align(Align::Args{std::move(a.key), Alignment::center, a.widthFactor, a.heightFactor,
                            std::move(a.child)}) {}
};

}  // namespace ui
