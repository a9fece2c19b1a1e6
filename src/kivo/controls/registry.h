#pragma once

#include "kivo/controls/control_context.h"
#include "ui/foundation/widget.h"

#include <QStringView>

#include <span>

// The table of control types: every wire type string with its traits and, once the control is
// written, its build function. The control factory dispatches through it; types without a build
// function are drawn as an "Unknown control" error in place.
namespace kivo::controls {

using BuildControl = ui::WidgetPtr (*)(const ControlContext& context);

struct ControlType {
    QStringView type;              // the wire type, lower case
    BuildControl build = nullptr;  // null until the control is written
    bool nonVisual = false;        // chained around the page's navigator instead of drawn
    bool takesParentAdaptive = true;
    bool takesNextChild = false;  // shows the widget it is given in its own place
};

// Every known type, in the order of the table.
std::span<const ControlType> controlTypes();
// The entry of `type` (compared in lower case), or null for a type nobody knows.
const ControlType* findControlType(QStringView type);

// The widget of the control in `args`: its type's build function, or the error box for a type
// without one ("Unknown control: " and the type).
ui::WidgetPtr buildControl(ui::BuildContext& context, const ControlArgs& args);

}  // namespace kivo::controls
