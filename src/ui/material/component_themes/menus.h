/*
 * Declares the theme records of the dropdown menu, popup menu, search bar and search view. Every
 * field is optional, and each struct's defaulted operator== compares all fields, including whether
 * each is set. The search bar takes nearly all its looks as property types, while the search view
 * and popup menu mostly use plain values.
 */
#pragma once

#include "ui/material/theme_types.h"
#include "ui/rendering/box_constraints.h"
#include "ui/text/text_editing.h"

#include <optional>

// Component themes of menus and search: dropdown menu, popup menu, search bar and search view.
namespace ui::material {

// Holds only a text style and a MenuStyle.
struct DropdownMenuThemeData {
    std::optional<TextStyle> textStyle;
    std::optional<MenuStyle> menuStyle;
    friend bool operator==(const DropdownMenuThemeData&, const DropdownMenuThemeData&) = default;
};

struct PopupMenuThemeData {
    std::optional<QColor> color;
    std::optional<ShapeBorder> shape;
    std::optional<EdgeInsetsGeometry> menuPadding;
    std::optional<double> elevation;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    // The plain textStyle sits beside labelTextStyle, a property type.
    std::optional<TextStyle> textStyle;
    std::optional<TextStyleProperty> labelTextStyle;
    std::optional<bool> enableFeedback;
    std::optional<CursorProperty> mouseCursor;
    std::optional<PopupMenuPosition> position;
    std::optional<QColor> iconColor;
    std::optional<double> iconSize;
    friend bool operator==(const PopupMenuThemeData&, const PopupMenuThemeData&) = default;
};

// Every field except constraints and textCapitalization is a property type.
struct SearchBarThemeData {
    std::optional<DoubleProperty> elevation;
    std::optional<ColorProperty> backgroundColor;
    std::optional<ColorProperty> shadowColor;
    std::optional<ColorProperty> surfaceTintColor;
    std::optional<ColorProperty> overlayColor;
    std::optional<BorderSideProperty> side;
    std::optional<ShapeProperty> shape;
    std::optional<EdgeInsetsProperty> padding;
    std::optional<TextStyleProperty> textStyle;
    std::optional<TextStyleProperty> hintStyle;
    std::optional<BoxConstraints> constraints;
    std::optional<TextCapitalization> textCapitalization;
    friend bool operator==(const SearchBarThemeData&, const SearchBarThemeData&) = default;
};

// Plain values only, plus header text and hint styles and a divider colour.
struct SearchViewThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<double> elevation;
    std::optional<QColor> surfaceTintColor;
    std::optional<BoxConstraints> constraints;
    std::optional<BorderSide> side;
    std::optional<ShapeBorder> shape;
    std::optional<double> headerHeight;
    std::optional<TextStyle> headerTextStyle;
    std::optional<TextStyle> headerHintStyle;
    std::optional<QColor> dividerColor;
    friend bool operator==(const SearchViewThemeData&, const SearchViewThemeData&) = default;
};

}  // namespace ui::material
