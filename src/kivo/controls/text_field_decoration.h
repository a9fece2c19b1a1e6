#pragma once

#include "ui/foundation/widget.h"
#include "ui/material/color_scheme.h"
#include "ui/material/input_decoration.h"

#include <optional>

// The decoration a text field control hands the toolkit: the values of its attributes
// (parseInputDecoration) completed with its child controls and its current state.
namespace kivo {

class Control;

// The field's child controls, already built, one per slot (null for an empty slot). A slot's
// control wins over the attribute of the same purpose.
struct InputDecorationSlots {
    ui::WidgetPtr label;
    ui::WidgetPtr icon;
    ui::WidgetPtr prefix;
    ui::WidgetPtr prefixIcon;
    ui::WidgetPtr suffix;
    ui::WidgetPtr suffixIcon;
    ui::WidgetPtr counter;
    ui::WidgetPtr error;
    ui::WidgetPtr helper;
};

// What the field knows beyond its attributes.
struct InputDecorationState {
    // Shown as the suffix icon when the field has none (a password reveal button, say).
    ui::WidgetPtr defaultSuffix;
    bool focused = false;
    bool disabled = false;
    int valueLength = 0;
    std::optional<int> maxLength;
};

// The decoration of the text field `control`: the label is the label control or a text of
// "label" (always present); icons are their controls or the named icons; "prefixText" and
// "suffixText" give way to prefix and suffix controls; the counter text has its placeholders
// filled from the state; the fill is "fillColor", else "focusedBgcolor" while focused, else
// "bgcolor"; a disabled field's decoration is disabled. Throws what parseInputDecoration throws.
ui::material::InputDecoration buildInputDecoration(const ui::material::ColorScheme* scheme,
                                                   const Control& control, InputDecorationSlots slots,
                                                   const InputDecorationState& state);

}  // namespace kivo
