// Stack: the visible children on top of each other, later ones above; children place themselves
// with "left", "top", "right" and "bottom". Wire type "stack".
#include "ui/widgets/stack.h"
#include "kivo/controls/control_context.h"
#include "kivo/utils/keyword_tables.h"

namespace kivo::controls {

namespace {

struct StackAttrs {
    ui::Clip clipBehavior = ui::Clip::hardEdge;
    ui::StackFit fit = ui::StackFit::loose;
    std::optional<ui::Alignment> alignment;
};

StackAttrs read(const AttrReader& a) {
    return {.clipBehavior = a.keyword(u"clipbehavior", ui::Clip::hardEdge),
            .fit = a.keyword(u"fit", ui::StackFit::loose),
            .alignment = a.alignment(u"alignment")};
}

}  // namespace

ui::WidgetPtr buildStack(const ControlContext& c) {
    const StackAttrs at = read(c.attrs());
    return c.constrained(ui::make<ui::Stack>(
        {.alignment = at.alignment ? ui::AlignmentGeometry(*at.alignment)
                                   : ui::AlignmentGeometry(ui::AlignmentDirectional::topStart),
         .fit = at.fit,
         .clipBehavior = at.clipBehavior,
         .children = c.buildVisibleChildren()}));
}

}  // namespace kivo::controls
