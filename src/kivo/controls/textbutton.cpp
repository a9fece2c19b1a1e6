// Text button: the labelled button without a container. Wire type "textbutton". On an Apple page
// an adaptive one becomes the iOS-style button (or dialog action).
#include "kivo/controls/button_support.h"
#include "kivo/controls/labelled_button.h"

namespace kivo::controls {

namespace {

ui::WidgetPtr text(const ControlContext& c) {
    return buildMaterialLabelledButton(c, ui::material::ButtonVariant::text);
}

}  // namespace

ui::WidgetPtr buildTextButton(const ControlContext& c) {
    return adaptiveButton(c, &text, true);
}

}  // namespace kivo::controls
