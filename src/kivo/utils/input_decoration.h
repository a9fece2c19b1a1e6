#pragma once

#include "ui/material/color_scheme.h"
#include "ui/material/input_decoration.h"
#include "ui/widgets/icon.h"

#include <QColor>
#include <QString>

#include <optional>

// The decoration a text field draws around its input, as its attributes give it: label, hint,
// helper, error and counter texts with their styles, icon names, prefix and suffix, fill colours,
// padding, constraints and the normal and focused borders.
namespace kivo {

class Control;

// What the attributes say, before the field's child controls and its state are known.
struct InputDecorationAttrs {
    QString label;  // "label", empty when missing
    std::optional<ui::IconData> icon;
    std::optional<ui::IconData> prefixIcon;
    std::optional<ui::IconData> suffixIcon;
    QString counterText;  // "counterText" with its placeholders (inputCounterText), empty when missing
    std::optional<QColor> bgcolor;
    std::optional<QColor> focusedBgcolor;
    // Every other value in the toolkit's record: texts, styles, line counts, the hint's fade,
    // density, padding, constraints, "filled", "fillColor", hover and focus colours and the three
    // borders. Its widget slots, counter text and enabled flag are left to the field.
    ui::material::InputDecoration decoration;
};

// "counterText" with "{value_length}", "{max_length}" and "{symbols_left}" replaced (the last
// two by "None" without a maximum length).
QString inputCounterText(const QString& text, int valueLength, std::optional<int> maxLength);

// The decoration attributes of the text field `control`. Borders: "border" picks the kind
// (outline by default); "borderRadius" replaces an outline's corners; "borderColor" or
// "borderWidth" replace the side (none for width 0, else that colour or on-surface at 38 %, that
// width or 1). The focused border is set only when one of the four border colours and widths is
// given: none for kind none or width 0, else "focusedBorderColor", "borderColor" or primary, and
// "focusedBorderWidth", "borderWidth" or 2, on the normal border's shape. `scheme` gives the
// default border colours (the fallback theme's when null). A style attribute that is not valid
// JSON, or not an object, throws ParseError naming it.
InputDecorationAttrs parseInputDecoration(const ui::material::ColorScheme* scheme, const Control& control);

}  // namespace kivo
