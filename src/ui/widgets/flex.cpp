#include "ui/widgets/flex.h"

#include "ui/rendering/flex.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/sized_box.h"

namespace ui {

Flex::Flex(Args a)
    : MultiChildRenderObjectWidget(std::move(a.key), std::move(a.children)),
      direction(a.direction),
      mainAxisAlignment(a.mainAxisAlignment),
      mainAxisSize(a.mainAxisSize),
      crossAxisAlignment(a.crossAxisAlignment),
      textDirection(a.textDirection),
      verticalDirection(a.verticalDirection),
      textBaseline(a.textBaseline),
      spacing(a.spacing),
      clipBehavior(a.clipBehavior) {}

static RenderFlex::Config configOf(const Flex& f, BuildContext& context) {
    return RenderFlex::Config{f.direction,
                              f.mainAxisAlignment,
                              f.mainAxisSize,
                              f.crossAxisAlignment,
                              f.textDirection.value_or(Directionality::of(context)),
                              f.verticalDirection,
                              f.textBaseline,
                              f.spacing,
                              f.clipBehavior};
}

RenderBox* Flex::createRenderObject(BuildContext& context) const {
    return new RenderFlex(configOf(*this, context));
}

void Flex::updateRenderObject(BuildContext& context, RenderBox& r) const {
    static_cast<RenderFlex&>(r).setConfig(configOf(*this, context));
}

void Flexible::applyParentData(RenderBox& child) const {
    auto& d = child.ensureParentData<FlexParentData>();
    if (d.flex == flex && d.fit == fit) return;
    d.flex = flex;
    d.fit = fit;
    if (RenderBox* p = child.parentBox()) p->markNeedsLayout();
}

WidgetPtr Spacer::build(BuildContext&) const {
    return make<Expanded>({.flex = flex, .child = SizedBox::shrink()});
}

}  // namespace ui
