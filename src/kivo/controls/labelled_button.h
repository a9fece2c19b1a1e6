#pragma once

#include "kivo/controls/control_context.h"
#include "ui/material/component_themes.h"

// The Material face of the elevated, filled, filled-tonal, outlined and text buttons (their
// attributes are one table).
namespace kivo::controls {

ui::WidgetPtr buildMaterialLabelledButton(const ControlContext& c, ui::material::ButtonVariant variant);

}  // namespace kivo::controls
