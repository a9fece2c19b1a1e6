/*
 * Implements the decoration and alignment transitions. build() makes the plain widget from the
 * animation's current value. apply() writes each later value into the render box that widget made,
 * without a rebuild.
 */
#include "ui/widgets/animated/box_transitions.h"

#include "ui/rendering/decorated_box.h"
#include "ui/rendering/shifted_box.h"
#include "ui/widgets/align.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/directionality.h"

namespace ui {

WidgetPtr DecoratedBoxTransition::build(BuildContext&) const {
    return make<DecoratedBox>({.decoration = decoration->value(), .position = position, .child = child});
}

void DecoratedBoxTransition::apply(BuildContext& context, RenderBox& box) const {
    // The cast holds only because build() put a DecoratedBox at the top, and this is its render
    // box.
    static_cast<RenderDecoratedBox&>(box).setDecoration(decoration->value(), std::nullopt, position,
                                                        Directionality::peek(context));
}

WidgetPtr AlignTransition::build(BuildContext&) const {
    return make<Align>({.alignment = alignment->value(),
                        .widthFactor = widthFactor,
                        .heightFactor = heightFactor,
                        .child = child});
}

void AlignTransition::apply(BuildContext&, RenderBox& box) const {
    static_cast<RenderPositionedBox&>(box).setAlignment(alignment->value());
}

}  // namespace ui
