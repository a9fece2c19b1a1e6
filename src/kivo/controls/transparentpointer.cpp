// Transparent pointer: its content hears pointers and they still reach the widgets behind it.
// Wire type "transparentpointer".
#include "kivo/controls/control_context.h"
#include "ui/widgets/listener.h"

namespace kivo::controls {

ui::WidgetPtr buildTransparentPointer(const ControlContext& c) {
    return c.constrained(ui::make<ui::TransparentPointer>({.child = c.buildChildNamed(u"content")}));
}

}  // namespace kivo::controls
