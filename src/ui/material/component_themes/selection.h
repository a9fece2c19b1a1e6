/*
 * Holds the theme overrides of four selection controls: check box, radio, switch and chip. Every
 * field is a std::optional, so a default-constructed struct sets nothing, and each field can be
 * set on its own. Each struct gets a defaulted operator==, so two themes can be compared without
 * naming their fields.
 */
#pragma once

#include "ui/material/theme_types.h"
#include "ui/rendering/box_constraints.h"

#include <optional>

// Component themes of selection controls and chips: check box, radio, switch and chip.
namespace ui::material {

struct CheckboxThemeData {
    std::optional<CursorProperty> mouseCursor;
    std::optional<ColorProperty> fillColor;
    std::optional<ColorProperty> checkColor;
    std::optional<ColorProperty> overlayColor;
    std::optional<double> splashRadius;
    std::optional<VisualDensity> visualDensity;
    std::optional<ShapeBorder> shape;
    std::optional<BorderSideProperty> side;
    // The defaulted equality compares fields in declaration order. Under std::optional an unset
    // field equals only another unset field, and two set fields compare by value.
    friend bool operator==(const CheckboxThemeData&, const CheckboxThemeData&) = default;
};

struct RadioThemeData {
    std::optional<CursorProperty> mouseCursor;
    std::optional<ColorProperty> fillColor;
    std::optional<ColorProperty> overlayColor;
    std::optional<double> splashRadius;
    std::optional<VisualDensity> visualDensity;
    friend bool operator==(const RadioThemeData&, const RadioThemeData&) = default;
};

// Unlike the check box and radio themes, this one has no visualDensity. Its track outline width is
// a DoubleProperty rather than a plain double.
struct SwitchThemeData {
    std::optional<ColorProperty> thumbColor;
    std::optional<ColorProperty> trackColor;
    std::optional<ColorProperty> trackOutlineColor;
    std::optional<DoubleProperty> trackOutlineWidth;
    std::optional<CursorProperty> mouseCursor;
    std::optional<ColorProperty> overlayColor;
    std::optional<double> splashRadius;
    std::optional<IconProperty> thumbIcon;
    friend bool operator==(const SwitchThemeData&, const SwitchThemeData&) = default;
};

struct ChipThemeData {
    // Only this colour is a ColorProperty; the other chip colours below are single QColor values.
    std::optional<ColorProperty> color;
    std::optional<QColor> backgroundColor;
    std::optional<QColor> deleteIconColor;
    std::optional<QColor> disabledColor;
    std::optional<QColor> selectedColor;
    std::optional<QColor> secondarySelectedColor;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<QColor> selectedShadowColor;
    std::optional<bool> showCheckmark;
    std::optional<QColor> checkmarkColor;
    std::optional<EdgeInsetsGeometry> labelPadding;
    std::optional<EdgeInsetsGeometry> padding;
    std::optional<BorderSide> side;
    std::optional<ShapeBorder> shape;
    std::optional<TextStyle> labelStyle;
    std::optional<TextStyle> secondaryLabelStyle;
    std::optional<Brightness> brightness;
    std::optional<double> elevation;
    std::optional<double> pressElevation;
    std::optional<IconThemeData> iconTheme;
    std::optional<BoxConstraints> avatarBoxConstraints;
    std::optional<BoxConstraints> deleteIconBoxConstraints;
    // A defaulted operator== is defined as deleted if any member type lacks a usable ==, so every
    // field type here must be equality-comparable.
    friend bool operator==(const ChipThemeData&, const ChipThemeData&) = default;
};

}  // namespace ui::material
