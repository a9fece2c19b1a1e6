/*
 * Implements the five transitions, each in two halves. build() wraps the child in the matching
 * plain widget (Opacity, Transform, FractionalTranslation, or ClipRect around Align) at the
 * animation's current value. apply() casts the render box that widget made and sets only that
 * value on it. The halves must stay in step: changing what build() returns means changing the cast
 * in apply().
 */
#include "ui/widgets/animated/transitions.h"

#include "ui/rendering/proxy_box.h"
#include "ui/rendering/shifted_box.h"
#include "ui/widgets/align.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/fractional_translation.h"
#include "ui/widgets/opacity.h"
#include "ui/widgets/transform.h"

#include <algorithm>
#include <numbers>

namespace ui {

WidgetPtr FadeTransition::build(BuildContext&) const {
    return make<Opacity>({.opacity = opacity->value(), .child = child});
}

void FadeTransition::apply(BuildContext&, RenderBox& box) const {
    static_cast<RenderOpacity&>(box).setOpacityValue(opacity->value());
}

WidgetPtr ScaleTransition::build(BuildContext&) const {
    return make<Transform>({.scale = scale->value(), .alignment = alignment, .child = child});
}

void ScaleTransition::apply(BuildContext& context, RenderBox& box) const {
    const double s = scale->value();
    // Rotation 0 with the same factor on both axes is a pure scale; the alignment is resolved
    // against the current text direction, since a directional one needs it.
    static_cast<RenderTransform&>(box).setTransform(0.0, s, s,
                                                    alignment.resolve(Directionality::peek(context)), {});
}

WidgetPtr RotationTransition::build(BuildContext&) const {
    return make<Transform>(
        {.rotation = turns->value() * 2.0 * std::numbers::pi, .alignment = alignment, .child = child});
}

void RotationTransition::apply(BuildContext& context, RenderBox& box) const {
    // Turns become radians: 0.25 turns × 2π ≈ 1.571, a quarter turn, with scale kept at 1.
    static_cast<RenderTransform&>(box).setTransform(turns->value() * 2.0 * std::numbers::pi, 1.0, 1.0,
                                                    alignment.resolve(Directionality::peek(context)), {});
}

WidgetPtr SlideTransition::build(BuildContext&) const {
    return make<FractionalTranslation>({.translation = position->value(), .child = child});
}

void SlideTransition::apply(BuildContext&, RenderBox& box) const {
    static_cast<RenderFractionalTranslation&>(box).setTranslation(position->value());
}

WidgetPtr SizeTransition::build(BuildContext&) const {
    // Negative values, as an overshooting curve can give, are clamped to 0 so the Align never gets
    // a negative size factor.
    const double factor = std::max(0.0, sizeFactor->value());
    const bool vertical = axis == Axis::vertical;
    return make<ClipRect>(
        {.child = make<Align>(
             {.alignment = vertical ? AlignmentGeometry(AlignmentDirectional(-1.0, axisAlignment))
                                    : AlignmentGeometry(AlignmentDirectional(axisAlignment, -1.0)),
              .widthFactor = vertical ? std::nullopt : std::optional<double>(factor),
              .heightFactor = vertical ? std::optional<double>(factor) : std::nullopt,
              .child = child})});
}

void SizeTransition::apply(BuildContext&, RenderBox& box) const {
    // The top box is the ClipRect's, and the Align's render box is its child, which may be absent.
    auto* align = static_cast<RenderPositionedBox*>(box.child());
    if (!align) return;
    const double factor = std::max(0.0, sizeFactor->value());
    if (axis == Axis::vertical)
        align->setHeightFactor(factor);
    else
        align->setWidthFactor(factor);
}

}  // namespace ui
