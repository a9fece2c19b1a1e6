#include "ui/widgets/transform.h"

#include "ui/rendering/proxy_box.h"
#include "ui/widgets/directionality.h"

namespace ui {

RenderBox* Transform::createRenderObject(BuildContext& context) const {
    auto* box = new RenderTransform();
    updateRenderObject(context, *box);
    return box;
}

void Transform::updateRenderObject(BuildContext& context, RenderBox& r) const {
    static_cast<RenderTransform&>(r).setTransform(rotation, scaleX, scaleY,
                                                  alignment.resolve(Directionality::of(context)), origin);
}

WidgetPtr Transform::rotate(double radians, WidgetPtr child, AlignmentGeometry alignment, Key key) {
    return make<Transform>(
        {.key = std::move(key), .rotation = radians, .alignment = alignment, .child = std::move(child)});
}

WidgetPtr Transform::scaled(double scale, WidgetPtr child, AlignmentGeometry alignment, Key key) {
    return make<Transform>(
        {.key = std::move(key), .scale = scale, .alignment = alignment, .child = std::move(child)});
}

}  // namespace ui
