/*
 * Declares the theme records of app bars, bottom app bars, tab bars, navigation bars, navigation
 * rails, navigation drawers and side drawers. Every field is a std::optional, so a record can set
 * any subset. Each defaulted operator== compares all fields and treats an empty field as unequal
 * to a set one. The navigation bar and navigation drawer take label styles and icon themes as
 * per-state properties. The navigation rail instead splits them into selected and unselected
 * fields.
 */
#pragma once

#include "ui/material/theme_types.h"

#include <QSizeF>
#include <optional>

// Component themes of bars and navigation: app bar, bottom app bar, tab bar, navigation bar,
// navigation rail, navigation drawer and the page's side drawers.
namespace ui::material {

// Two elevations, elevation and scrolledUnderElevation, are kept apart. Two icon themes, iconTheme
// and actionsIconTheme, are also separate fields.
struct AppBarThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<QColor> foregroundColor;
    std::optional<double> elevation;
    std::optional<double> scrolledUnderElevation;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<ShapeBorder> shape;
    std::optional<IconThemeData> iconTheme;
    std::optional<IconThemeData> actionsIconTheme;
    std::optional<bool> centerTitle;
    std::optional<double> titleSpacing;
    std::optional<double> toolbarHeight;
    std::optional<TextStyle> toolbarTextStyle;
    std::optional<TextStyle> titleTextStyle;
    // The system overlay style is held beside the bar's own colours.
    std::optional<SystemUiOverlayStyle> systemOverlayStyle;
    friend bool operator==(const AppBarThemeData&, const AppBarThemeData&) = default;
};

// The shape here is a NotchedShape rather than the ShapeBorder the other bars use.
struct BottomAppBarThemeData {
    std::optional<QColor> color;
    std::optional<double> elevation;
    std::optional<NotchedShape> shape;
    std::optional<double> height;
    std::optional<QColor> surfaceTintColor;
    std::optional<QColor> shadowColor;
    std::optional<EdgeInsetsGeometry> padding;
    friend bool operator==(const BottomAppBarThemeData&, const BottomAppBarThemeData&) = default;
};

// The indicator is an UnderlineTabIndicator with a separate indicatorColor and size mode. Selected
// and unselected labels each have a colour and a style.
struct TabBarThemeData {
    std::optional<UnderlineTabIndicator> indicator;
    std::optional<QColor> indicatorColor;
    std::optional<TabBarIndicatorSize> indicatorSize;
    std::optional<QColor> dividerColor;
    std::optional<double> dividerHeight;
    std::optional<QColor> labelColor;
    std::optional<EdgeInsetsGeometry> labelPadding;
    std::optional<TextStyle> labelStyle;
    std::optional<QColor> unselectedLabelColor;
    std::optional<TextStyle> unselectedLabelStyle;
    // Overlay colour and mouse cursor are the only property types here.
    std::optional<ColorProperty> overlayColor;
    std::optional<CursorProperty> mouseCursor;
    friend bool operator==(const TabBarThemeData&, const TabBarThemeData&) = default;
};

// The label text style and icon theme are property types, so one field can hold different values
// for different widget states.
struct NavigationBarThemeData {
    std::optional<double> height;
    std::optional<QColor> backgroundColor;
    std::optional<double> elevation;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<QColor> indicatorColor;
    std::optional<ShapeBorder> indicatorShape;
    std::optional<TextStyleProperty> labelTextStyle;
    std::optional<WidgetStateProperty<IconThemeData>> iconTheme;
    std::optional<NavigationDestinationLabelBehavior> labelBehavior;
    std::optional<ColorProperty> overlayColor;
    friend bool operator==(const NavigationBarThemeData&, const NavigationBarThemeData&) = default;
};

// Looks are split into separate selected and unselected fields, not property types. The indicator
// fields are gathered with useIndicator, and two minimum widths cover the plain and extended
// rails.
struct NavigationRailThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<double> elevation;
    std::optional<TextStyle> unselectedLabelTextStyle;
    std::optional<TextStyle> selectedLabelTextStyle;
    std::optional<IconThemeData> unselectedIconTheme;
    std::optional<IconThemeData> selectedIconTheme;
    std::optional<double> groupAlignment;
    std::optional<NavigationRailLabelType> labelType;
    std::optional<bool> useIndicator;
    std::optional<QColor> indicatorColor;
    std::optional<ShapeBorder> indicatorShape;
    std::optional<double> minWidth;
    std::optional<double> minExtendedWidth;
    friend bool operator==(const NavigationRailThemeData&, const NavigationRailThemeData&) = default;
};

// Follows the navigation bar's pattern of property-typed label style and icon theme. It also adds
// a tile height and an explicit indicator size as QSizeF.
struct NavigationDrawerThemeData {
    std::optional<double> tileHeight;
    std::optional<QColor> backgroundColor;
    std::optional<double> elevation;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<QColor> indicatorColor;
    std::optional<ShapeBorder> indicatorShape;
    std::optional<QSizeF> indicatorSize;
    std::optional<TextStyleProperty> labelTextStyle;
    std::optional<WidgetStateProperty<IconThemeData>> iconTheme;
    friend bool operator==(const NavigationDrawerThemeData&, const NavigationDrawerThemeData&) = default;
};

// The side drawers of a page: their surface, the scrim over the page while one is open, their
// width, and their outline (`shape` for a drawer at the start, `endShape` at the end).
struct DrawerThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<QColor> scrimColor;
    std::optional<double> elevation;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<ShapeBorder> shape;
    std::optional<ShapeBorder> endShape;
    std::optional<double> width;
    friend bool operator==(const DrawerThemeData&, const DrawerThemeData&) = default;
};

}  // namespace ui::material
