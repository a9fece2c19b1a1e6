#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"
#include "ui/painting/basic_types.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/edge_insets.h"
#include "ui/rendering/box_constraints.h"

#include <QMatrix4x4>
#include <optional>

namespace ui {

// A convenience box that combines the common single-child layout and painting widgets: from the
// outside in, margin, size constraints (width and height tighten them), foreground and background
// decoration, a clip to the decoration's outline, padding (the border's width added) and
// alignment of the child; a `transform` (about `transformAlignment`, the top left corner by
// default) paints the whole of it transformed. Without a child and without tight constraints it takes as much
// room as it may, or none under unbounded constraints.
class Container : public StatelessWidget {
  public:
    struct Args {
        Key key;
        std::optional<AlignmentGeometry> alignment;
        std::optional<EdgeInsetsGeometry> padding;
        std::optional<QColor> color;  // shorthand for a decoration with only a colour
        std::optional<BoxDecoration> decoration;
        std::optional<BoxDecoration> foregroundDecoration;
        std::optional<double> width;
        std::optional<double> height;
        std::optional<BoxConstraints> constraints;
        std::optional<EdgeInsetsGeometry> margin;
        std::optional<QMatrix4x4> transform;
        std::optional<AlignmentGeometry> transformAlignment;
        Clip clipBehavior = Clip::none;  // clips to the decoration's outline when not none
        WidgetPtr child;
    };
    explicit Container(Args a) : StatelessWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;

    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
