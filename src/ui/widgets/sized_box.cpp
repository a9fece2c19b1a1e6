/*
 * Backs SizedBox with a RenderConstrainedBox whose extra constraints are tight to the widget's
 * width and height, and refreshes them on each update. expand, shrink and square are shorthands
 * for infinite, zero and equal sizes.
 */
#include "ui/widgets/sized_box.h"

#include "ui/rendering/proxy_box.h"

namespace ui {

RenderBox* SizedBox::createRenderObject(BuildContext&) const {
    return new RenderConstrainedBox(additionalConstraints());
}

void SizedBox::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderConstrainedBox&>(r).setAdditionalConstraints(additionalConstraints());
}

WidgetPtr SizedBox::expand(WidgetPtr child, Key key) {
    // With both sides at kInfinity, the box takes as much as the parent's constraints allow.
    return make<SizedBox>(
        {.key = std::move(key), .width = kInfinity, .height = kInfinity, .child = std::move(child)});
}

WidgetPtr SizedBox::shrink(WidgetPtr child, Key key) {
    return make<SizedBox>({.key = std::move(key), .width = 0.0, .height = 0.0, .child = std::move(child)});
}

WidgetPtr SizedBox::square(double d, WidgetPtr child, Key key) {
    return make<SizedBox>({.key = std::move(key), .width = d, .height = d, .child = std::move(child)});
}

}  // namespace ui
