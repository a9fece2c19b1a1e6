/*
 * Creates and configures the RenderTransform for a Transform widget. Alignment is resolved against
 * the ambient text direction each time, and a matrix, when present, is passed instead of rotation
 * and scale.
 */
#include "ui/widgets/transform.h"

#include "ui/rendering/proxy_box.h"
#include "ui/widgets/directionality.h"

namespace ui {

RenderBox* Transform::createRenderObject(BuildContext& context) const {
    auto* box = new RenderTransform();
    // A new box is configured through updateRenderObject, so creating and updating share one code
    // path.
    updateRenderObject(context, *box);
    return box;
}

void Transform::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& box = static_cast<RenderTransform&>(r);
    // A directional alignment is resolved with the enclosing Directionality, so start and end
    // follow the text direction.
    const Alignment resolved = alignment.resolve(Directionality::of(context));
    // With a matrix, rotation, scaleX and scaleY are not passed to the box at all.
    if (matrix)
        box.setMatrix(*matrix, resolved, origin);
    else
        box.setTransform(rotation, scaleX, scaleY, resolved, origin);
}

WidgetPtr Transform::rotate(double radians, WidgetPtr child, AlignmentGeometry alignment, Key key) {
    return make<Transform>(
        {.key = std::move(key), .rotation = radians, .alignment = alignment, .child = std::move(child)});
}

WidgetPtr Transform::scaled(double scale, WidgetPtr child, AlignmentGeometry alignment, Key key) {
    // The single `scale` becomes both scaleX and scaleY in the constructor, because neither
    // per-axis value is set.
    return make<Transform>(
        {.key = std::move(key), .scale = scale, .alignment = alignment, .child = std::move(child)});
}

}  // namespace ui
