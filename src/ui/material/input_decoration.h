#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/borders.h"
#include "ui/painting/edge_insets.h"
#include "ui/painting/text_style.h"
#include "ui/rendering/box_constraints.h"

#include <QColor>
#include <QString>
#include <chrono>
#include <optional>

// What a text field draws around its input: the border kinds and the decoration record (label,
// hint, helper, error, counter, icons, prefix and suffix, fill and borders) that the Material
// input decorator lays out. Values left unset take the decorator's theme and defaults.
namespace ui::material {

// No border, a line under the input, or a rounded rectangle whose top edge opens `gapPadding`
// either side of a floating label.
struct InputBorder {
    enum class Kind { none, underline, outline };

    Kind kind = Kind::underline;
    BorderSide borderSide;
    BorderRadius borderRadius;
    double gapPadding = 4.0;

    static InputBorder none() { return {Kind::none, BorderSide::none(), {}, 0.0}; }
    // Top corners rounded by 4 unless given.
    static InputBorder underline(BorderSide side = {},
                                 BorderRadius radius = BorderRadius::only(Radius::circular(4.0),
                                                                          Radius::circular(4.0))) {
        return {Kind::underline, side, radius, 0.0};
    }
    static InputBorder outline(BorderSide side = {}, BorderRadius radius = BorderRadius::circular(4.0),
                               double gapPadding = 4.0) {
        return {Kind::outline, side, radius, gapPadding};
    }
    bool isOutline() const { return kind == Kind::outline; }
    InputBorder withSide(BorderSide side) const {
        InputBorder copy = *this;
        copy.borderSide = side;
        return copy;
    }

    friend bool operator==(const InputBorder&, const InputBorder&) = default;
};

struct InputDecoration {
    WidgetPtr icon;
    WidgetPtr label;
    std::optional<TextStyle> labelStyle;
    std::optional<bool> alignLabelWithHint;

    std::optional<QString> hintText;
    std::optional<TextStyle> hintStyle;
    std::optional<int> hintMaxLines;
    std::optional<std::chrono::milliseconds> hintFadeDuration;

    WidgetPtr helper;
    std::optional<QString> helperText;
    std::optional<TextStyle> helperStyle;
    std::optional<int> helperMaxLines;

    WidgetPtr error;
    std::optional<QString> errorText;
    std::optional<TextStyle> errorStyle;
    std::optional<int> errorMaxLines;

    WidgetPtr prefixIcon;
    std::optional<BoxConstraints> prefixIconConstraints;
    WidgetPtr prefix;
    std::optional<QString> prefixText;
    std::optional<TextStyle> prefixStyle;

    WidgetPtr suffixIcon;
    std::optional<BoxConstraints> suffixIconConstraints;
    WidgetPtr suffix;
    std::optional<QString> suffixText;
    std::optional<TextStyle> suffixStyle;

    WidgetPtr counter;
    std::optional<QString> counterText;
    std::optional<TextStyle> counterStyle;

    std::optional<bool> isDense;
    std::optional<bool> isCollapsed;
    std::optional<EdgeInsets> contentPadding;
    std::optional<BoxConstraints> constraints;

    bool filled = false;
    std::optional<QColor> fillColor;
    std::optional<QColor> focusColor;
    std::optional<QColor> hoverColor;

    // The border when nothing more specific applies, the border of an enabled field at rest, and
    // the border while the field has focus.
    std::optional<InputBorder> border;
    std::optional<InputBorder> enabledBorder;
    std::optional<InputBorder> focusedBorder;

    bool enabled = true;
};

}  // namespace ui::material
