#pragma once

#include "ui/material/color_scheme.h"
#include "ui/material/input_decoration.h"

#include <optional>

// The decoration a text field draws around its input, read from the field's attributes: label,
// hint, helper, error and counter texts with their styles, icons, prefix and suffix, fill colour,
// padding, constraints and the normal and focused borders.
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

// "counterText" with "{value_length}", "{max_length}" and "{symbols_left}" replaced (the last
// two by "None" without a maximum length).
QString inputCounterText(const QString& text, int valueLength, std::optional<int> maxLength);

// The decoration of the text field `control`. `scheme` gives the default border colours (the
// fallback theme's when null). A style attribute that is not valid JSON, or not an object, throws
// ParseError naming it.
ui::material::InputDecoration buildInputDecoration(const ui::material::ColorScheme* scheme,
                                                   const Control& control, InputDecorationSlots slots,
                                                   const InputDecorationState& state);

}  // namespace kivo
