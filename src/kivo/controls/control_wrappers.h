#pragma once

#include "kivo/models/control.h"
#include "ui/foundation/widget.h"

#include <optional>

// The attributes every control shares, applied around a control's finished widget: opacity,
// tooltip, direction, size, rotation, scale, offset, aspect ratio, absolute position, badge and
// flex expansion, each with its optional implicit animation. A wrapper whose attributes are absent
// (or unreadable) adds nothing, so an ordinary control gains no extra layers.
namespace kivo::controls {

// The whole chain, innermost first: opacity, tooltip, direction, size, rotation, scale, offset,
// aspect ratio, position, badge, expansion.
ui::WidgetPtr constrainedControl(ui::BuildContext& context, ui::WidgetPtr widget,
                                 const std::optional<Control>& parent, const Control& control);
// Opacity, tooltip, direction and expansion only.
ui::WidgetPtr baseControl(ui::BuildContext& context, ui::WidgetPtr widget,
                          const std::optional<Control>& parent, const Control& control);

}  // namespace kivo::controls
