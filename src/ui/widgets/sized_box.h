// SizedBox: a widget of a fixed width and/or height.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/rendering/box_constraints.h"

#include <optional>

namespace ui {

// A box of a given width and/or height (each absent dimension follows the child, or is as small
// as allowed without one). Use kInfinity for "as large as the parent allows".
class SizedBox : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        std::optional<double> width;
        std::optional<double> height;
        WidgetPtr child;
    };
    explicit SizedBox(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          width(a.width),
          height(a.height) {}

    const std::optional<double> width, height;

    // As large as the parent allows.
    static WidgetPtr expand(WidgetPtr child = nullptr, Key key = {});
    // Zero-sized.
    static WidgetPtr shrink(WidgetPtr child = nullptr, Key key = {});
    static WidgetPtr square(double dimension, WidgetPtr child = nullptr, Key key = {});

    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
    BoxConstraints additionalConstraints() const { return BoxConstraints::tightFor(width, height); }
};

}  // namespace ui
