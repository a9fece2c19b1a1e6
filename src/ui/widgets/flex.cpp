/*
 * Turns Flex settings into a RenderFlex, filling an unset text direction from the ambient
 * Directionality on both create and update, so existing rows pick up a changed direction. Flexible
 * writes its flex factor and fit into the child's parent data.
 */
#include "ui/widgets/flex.h"

#include "ui/widgets/directionality.h"
#include "ui/widgets/sized_box.h"

namespace ui {

namespace {
// The settings with the text direction resolved against the ambient Directionality.
FlexSettings resolved(const FlexSettings& settings, BuildContext& context) {
    FlexSettings r = settings;
    r.textDirection = settings.textDirection.value_or(Directionality::of(context));
    return r;
}
}  // namespace

RenderBox* Flex::createRenderObject(BuildContext& context) const {
    return new RenderFlex(resolved(settings, context));
}

void Flex::updateRenderObject(BuildContext& context, RenderBox& r) const {
    static_cast<RenderFlex&>(r).setSettings(resolved(settings, context));
}

void Flexible::applyParentData(RenderBox& child) const {
    auto& d = child.ensureParentData<FlexParentData>();
    // Returns early when nothing changed, so a rebuild with the same factor and fit does not
    // relayout the parent.
    if (d.flex == flex && d.fit == fit) return;
    d.flex = flex;
    d.fit = fit;
    if (RenderBox* p = child.parentBox()) p->markNeedsLayout();
}

WidgetPtr Spacer::build(BuildContext&) const {
    return make<Expanded>({.flex = flex, .child = SizedBox::shrink()});
}

}  // namespace ui
