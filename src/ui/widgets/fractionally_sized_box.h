// FractionallySizedBox: a widget that sizes its child to a fraction of the available space.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"

#include <optional>

namespace ui {

// Sizes its child to a fraction of the available width and/or height and aligns it.
class FractionallySizedBox : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        AlignmentGeometry alignment = Alignment::center;
        std::optional<double> widthFactor;
        std::optional<double> heightFactor;
        WidgetPtr child;
    };
    explicit FractionallySizedBox(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          alignment(a.alignment),
          widthFactor(a.widthFactor),
          heightFactor(a.heightFactor) {}
    const AlignmentGeometry alignment;
    const std::optional<double> widthFactor, heightFactor;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
