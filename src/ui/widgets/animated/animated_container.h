// AnimatedContainer: a Container whose properties animate.
#pragma once

#include "ui/painting/alignment.h"
#include "ui/painting/basic_types.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/edge_insets.h"
#include "ui/rendering/box_constraints.h"
#include "ui/widgets/animated/animated_properties.h"

#include <QMatrix4x4>

namespace ui {

// A Container (same fields, same layers: see container.h) that animates to new values of its
// decoration, foreground decoration, padding, margin, alignment, size (width and height fold into
// the constraints), constraints, transform and transform alignment. Each change starts from the
// values on screen. Frames update the render boxes of the layers in place; the layers themselves
// change only when a property becomes set or unset (which takes effect at once), or with the clip
// behaviour.
class AnimatedContainer : public ImplicitlyAnimatedWidget {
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
        Clip clipBehavior = Clip::none;
        Duration duration = kDefaultImplicitDuration;
        Curve curve;
        std::function<void()> onEnd;
        WidgetPtr child;
    };
    explicit AnimatedContainer(Args a);

    const std::optional<AlignmentGeometry> alignment;
    const std::optional<EdgeInsetsGeometry> padding;
    const std::optional<BoxDecoration> decoration;  // `color` folded in
    const std::optional<BoxDecoration> foregroundDecoration;
    const std::optional<BoxConstraints> constraints;  // width and height folded in
    const std::optional<EdgeInsetsGeometry> margin;
    const std::optional<QMatrix4x4> transform;
    const std::optional<AlignmentGeometry> transformAlignment;
    const Clip clipBehavior;
    const WidgetPtr child;

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
