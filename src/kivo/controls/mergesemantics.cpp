// Merge semantics: assistive technology reads its content child as one node. Wire type
// "mergesemantics".
#include "kivo/controls/control_context.h"
#include "ui/widgets/semantics.h"

namespace kivo::controls {

ui::WidgetPtr buildMergeSemantics(const ControlContext& c) {
    return c.constrained(ui::make<ui::MergeSemantics>({.child = c.buildChildNamed(u"content")}));
}

}  // namespace kivo::controls
