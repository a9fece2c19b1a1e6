// Outlined button: the labelled button drawn transparent inside an outline. Wire type
// "outlinedbutton". On an Apple page an adaptive one becomes the iOS-style button (or dialog
// action).
#include "kivo/controls/button_support.h"
#include "kivo/controls/labelled_button.h"

namespace kivo::controls {

namespace {

ui::WidgetPtr outlined(const ControlContext& c) {
    return buildMaterialLabelledButton(c, ui::material::ButtonVariant::outlined);
}

}  // namespace

ui::WidgetPtr buildOutlinedButton(const ControlContext& c) {
    return adaptiveButton(c, &outlined, true);
}

}  // namespace kivo::controls
