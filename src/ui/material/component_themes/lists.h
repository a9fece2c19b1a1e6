/*
 * Declares the theme records of list tiles, expansion tiles and data tables as structs of optional
 * fields. An empty field leaves the choice to the widget's defaults. Each defaulted operator==
 * compares the fields in declaration order, counting an empty field as different from a set one.
 * Colours, shapes and styles here are mostly single values; the data table's row colours and
 * cursors are the exceptions that use property types.
 */
#pragma once

#include "ui/material/theme_types.h"
#include "ui/painting/box_decoration.h"

#include <optional>

// Component themes of lists and tables: list tile, expansion tile and data table.
namespace ui::material {

// Colour and tile colour each have a selected counterpart: selectedColor and selectedTileColor are
// separate fields. Size limits are split into height, vertical padding and leading width minimums.
struct ListTileThemeData {
    std::optional<bool> dense;
    std::optional<ShapeBorder> shape;
    std::optional<QColor> selectedColor;
    std::optional<QColor> iconColor;
    std::optional<QColor> textColor;
    std::optional<TextStyle> titleTextStyle;
    std::optional<TextStyle> subtitleTextStyle;
    std::optional<TextStyle> leadingAndTrailingTextStyle;
    std::optional<EdgeInsetsGeometry> contentPadding;
    std::optional<QColor> tileColor;
    std::optional<QColor> selectedTileColor;
    std::optional<double> horizontalTitleGap;
    std::optional<double> minVerticalPadding;
    std::optional<double> minLeadingWidth;
    std::optional<double> minTileHeight;
    std::optional<bool> enableFeedback;
    std::optional<CursorProperty> mouseCursor;
    std::optional<VisualDensity> visualDensity;
    std::optional<bool> isThreeLine;
    friend bool operator==(const ListTileThemeData&, const ListTileThemeData&) = default;
};

// Most expanded-state looks have a collapsed counterpart: background, icon colour, text colour and
// shape. Padding, alignment and clipping have none.
struct ExpansionTileThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<QColor> collapsedBackgroundColor;
    std::optional<EdgeInsetsGeometry> tilePadding;
    std::optional<AlignmentGeometry> expandedAlignment;
    std::optional<EdgeInsetsGeometry> childrenPadding;
    std::optional<QColor> iconColor;
    std::optional<QColor> collapsedIconColor;
    std::optional<QColor> textColor;
    std::optional<QColor> collapsedTextColor;
    std::optional<ShapeBorder> shape;
    std::optional<ShapeBorder> collapsedShape;
    std::optional<Clip> clipBehavior;
    friend bool operator==(const ExpansionTileThemeData&, const ExpansionTileThemeData&) = default;
};

// Row colours are property types, while the table's decoration is a single BoxDecoration. Row
// height has both a minimum and a maximum field.
struct DataTableThemeData {
    std::optional<BoxDecoration> decoration;
    std::optional<ColorProperty> dataRowColor;
    std::optional<double> dataRowMinHeight;
    std::optional<double> dataRowMaxHeight;
    std::optional<TextStyle> dataTextStyle;
    std::optional<ColorProperty> headingRowColor;
    std::optional<double> headingRowHeight;
    std::optional<TextStyle> headingTextStyle;
    std::optional<double> horizontalMargin;
    std::optional<double> columnSpacing;
    std::optional<double> dividerThickness;
    std::optional<double> checkboxHorizontalMargin;
    // Heading cells and data rows take separate cursor properties.
    std::optional<CursorProperty> headingCellCursor;
    std::optional<CursorProperty> dataRowCursor;
    std::optional<MainAxisAlignment> headingRowAlignment;
    friend bool operator==(const DataTableThemeData&, const DataTableThemeData&) = default;
};

}  // namespace ui::material
