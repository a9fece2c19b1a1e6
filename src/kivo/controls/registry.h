#pragma once

#include "kivo/controls/control_context.h"
#include "ui/foundation/widget.h"

#include <QStringView>

#include <span>

// The table of control types: every wire type string with its traits and, once the control is
// written, its build function and display name. The control factory dispatches through it: a
// build prints the debug line "<name> build: <id>" and runs the row's function; types without a
// build function are drawn as an "Unknown control" error in place.
namespace kivo::controls {

using BuildControl = ui::WidgetPtr (*)(const ControlContext& context);

struct ControlType {
    QStringView type;              // the wire type, lower case
    QStringView name;              // the kind's display name, as in its debug line ("Container")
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
// The control of `context` drawn by the row `entry` (which has a build function), after that
// row's debug line: how one control kind hands its control to another (an adaptive button that
// becomes the iOS-style button).
ui::WidgetPtr buildAs(const ControlType& entry, const ControlContext& context);

}  // namespace kivo::controls
