#pragma once

#include "ui/material/theme_types.h"
#include "ui/rendering/box_constraints.h"

#include <optional>

// Component themes of buttons: the floating action button, the segmented button, the legacy
// button theme and the themes of the button kinds.
namespace ui::material {

// The looks of the labelled Material buttons.
enum class ButtonVariant { elevated, filled, filledTonal, outlined, text };

// The looks of the icon button: no container, a filled or tonal container, or an outline.
enum class IconButtonVariant { standard, filled, filledTonal, outlined };

// The sizes of the floating action button; the extended one carries a label.
enum class FloatingActionButtonSize { small, regular, large, extended };

struct FloatingActionButtonThemeData {
    std::optional<QColor> foregroundColor;
    std::optional<QColor> backgroundColor;
    std::optional<QColor> focusColor;
    std::optional<QColor> hoverColor;
    std::optional<QColor> splashColor;
    std::optional<double> elevation;
    std::optional<double> focusElevation;
    std::optional<double> hoverElevation;
    std::optional<double> disabledElevation;
    std::optional<double> highlightElevation;
    std::optional<ShapeBorder> shape;
    std::optional<bool> enableFeedback;
    std::optional<double> iconSize;
    std::optional<BoxConstraints> sizeConstraints;
    std::optional<BoxConstraints> smallSizeConstraints;
    std::optional<BoxConstraints> largeSizeConstraints;
    std::optional<BoxConstraints> extendedSizeConstraints;
    std::optional<double> extendedIconLabelSpacing;
    std::optional<EdgeInsetsGeometry> extendedPadding;
    std::optional<TextStyle> extendedTextStyle;
    std::optional<CursorProperty> mouseCursor;
    friend bool operator==(const FloatingActionButtonThemeData&,
                           const FloatingActionButtonThemeData&) = default;
};

struct SegmentedButtonThemeData {
    std::optional<ButtonStyle> style;
    std::optional<IconData> selectedIcon;
    friend bool operator==(const SegmentedButtonThemeData&, const SegmentedButtonThemeData&) = default;
};

// The legacy (Material 2) button theme.
struct ButtonThemeData {
    std::optional<double> minWidth;
    std::optional<double> height;
    std::optional<EdgeInsetsGeometry> padding;
    std::optional<ShapeBorder> shape;
    std::optional<bool> alignedDropdown;
    std::optional<QColor> buttonColor;
    std::optional<QColor> disabledColor;
    std::optional<QColor> focusColor;
    std::optional<QColor> hoverColor;
    std::optional<QColor> highlightColor;
    std::optional<QColor> splashColor;
    std::optional<ColorScheme> colorScheme;
    friend bool operator==(const ButtonThemeData&, const ButtonThemeData&) = default;
};

// Themes of the button kinds: each holds a button style laid over the kind's defaults.
struct ElevatedButtonThemeData {
    std::optional<ButtonStyle> style;
    friend bool operator==(const ElevatedButtonThemeData&, const ElevatedButtonThemeData&) = default;
};

struct FilledButtonThemeData {
    std::optional<ButtonStyle> style;
    friend bool operator==(const FilledButtonThemeData&, const FilledButtonThemeData&) = default;
};

struct OutlinedButtonThemeData {
    std::optional<ButtonStyle> style;
    friend bool operator==(const OutlinedButtonThemeData&, const OutlinedButtonThemeData&) = default;
};

struct TextButtonThemeData {
    std::optional<ButtonStyle> style;
    friend bool operator==(const TextButtonThemeData&, const TextButtonThemeData&) = default;
};

struct IconButtonThemeData {
    std::optional<ButtonStyle> style;
    friend bool operator==(const IconButtonThemeData&, const IconButtonThemeData&) = default;
};

}  // namespace ui::material
