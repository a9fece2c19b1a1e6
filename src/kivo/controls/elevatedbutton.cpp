// Elevated button and its filled and filled-tonal looks: wire types "elevatedbutton",
// "filledbutton" and "filledtonalbutton", one control with the attributes of the labelled
// buttons. On an Apple page an adaptive one becomes the iOS-style button (or dialog action).
#include "kivo/controls/button_support.h"
#include "kivo/controls/labelled_button.h"

namespace kivo::controls {

namespace {

ui::WidgetPtr elevated(const ControlContext& c) {
    return buildMaterialLabelledButton(c, ui::material::ButtonVariant::elevated);
}
ui::WidgetPtr filled(const ControlContext& c) {
    return buildMaterialLabelledButton(c, ui::material::ButtonVariant::filled);
}
ui::WidgetPtr filledTonal(const ControlContext& c) {
    return buildMaterialLabelledButton(c, ui::material::ButtonVariant::filledTonal);
}

}  // namespace

ui::WidgetPtr buildElevatedButton(const ControlContext& c) {
    return adaptiveButton(c, &elevated, true);
}

ui::WidgetPtr buildFilledButton(const ControlContext& c) {
    return adaptiveButton(c, &filled, true);
}

ui::WidgetPtr buildFilledTonalButton(const ControlContext& c) {
    return adaptiveButton(c, &filledTonal, true);
}

}  // namespace kivo::controls
