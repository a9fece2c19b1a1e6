#pragma once

#include "kivo/controls/control_context.h"
#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"

// What a column and a row share: children in a line with spacer boxes between them (or in
// wrapping runs), inside the scroll wrappers. `axis` is the line's direction.
namespace kivo::controls {

struct FlexControlAttrs {
    double spacing = 10.0;
    ui::MainAxisAlignment alignment = ui::MainAxisAlignment::start;
    ui::CrossAxisAlignment crossAlignment = ui::CrossAxisAlignment::start;
    bool tight = false;
    bool wrap = false;
    double runSpacing = 10.0;
    ui::WrapAlignment wrapAlignment = ui::WrapAlignment::start;
    ui::WrapCrossAlignment wrapCrossAlignment = ui::WrapCrossAlignment::start;
};

// The line (or wrapping runs) of the visible children, in its scroll wrappers.
ui::WidgetPtr buildFlexControl(const ControlContext& c, ui::Axis axis, const FlexControlAttrs& at);

// Whether `a` spreads the free space between children itself (no spacer boxes then).
bool spreadsFreeSpace(ui::MainAxisAlignment a);

}  // namespace kivo::controls
