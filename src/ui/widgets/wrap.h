// Wrap: a widget that lays children out in runs that wrap.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"

#include <optional>

namespace ui {

// Children in runs that wrap when the main axis is full.
class Wrap : public MultiChildRenderObjectWidget {
  public:
    // By default runs are horizontal and start-aligned, with no spacing, no clipping and a down
    // vertical direction.
    struct Args {
        Key key;
        Axis direction = Axis::horizontal;
        WrapAlignment alignment = WrapAlignment::start;
        double spacing = 0.0;
        WrapAlignment runAlignment = WrapAlignment::start;
        double runSpacing = 0.0;
        WrapCrossAlignment crossAxisAlignment = WrapCrossAlignment::start;
        // When unset, configOf uses the enclosing Directionality instead.
        std::optional<TextDirection> textDirection;
        VerticalDirection verticalDirection = VerticalDirection::down;
        Clip clipBehavior = Clip::none;
        WidgetList children;
    };
    // The key and children go to the base class; every other argument is copied into a const
    // field.
    explicit Wrap(Args a)
        : MultiChildRenderObjectWidget(std::move(a.key), std::move(a.children)),
          direction(a.direction),
          alignment(a.alignment),
          spacing(a.spacing),
          runAlignment(a.runAlignment),
          runSpacing(a.runSpacing),
          crossAxisAlignment(a.crossAxisAlignment),
          textDirection(a.textDirection),
          verticalDirection(a.verticalDirection),
          clipBehavior(a.clipBehavior) {}
    // All fields are const, so a different layout needs a new Wrap; updateRenderObject then passes
    // every field to the render object through configOf.
    const Axis direction;
    const WrapAlignment alignment;
    const double spacing;
    const WrapAlignment runAlignment;
    const double runSpacing;
    const WrapCrossAlignment crossAxisAlignment;
    const std::optional<TextDirection> textDirection;
    const VerticalDirection verticalDirection;
    const Clip clipBehavior;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
