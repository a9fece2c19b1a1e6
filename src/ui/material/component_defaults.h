#pragma once

#include "ui/material/component_themes.h"
#include "ui/material/theme_data.h"

// The values a component uses where neither its own arguments nor its component theme set one.
// One function per component, each the single place of that component's defaults: the Material 3
// component specifications (colours from the theme's colour-scheme roles, the type scale, sizes,
// shapes, elevations) when `theme.useMaterial3`, the Material 2 values otherwise. Every field of
// the returned record is set. The definitions live in component_defaults/, one file per family.
namespace ui::material {

// Bars and navigation (navigation.cpp).
AppBarThemeData appBarDefaults(const ThemeData& theme);
BottomAppBarThemeData bottomAppBarDefaults(const ThemeData& theme);
TabBarThemeData tabBarDefaults(const ThemeData& theme);
NavigationBarThemeData navigationBarDefaults(const ThemeData& theme);
NavigationRailThemeData navigationRailDefaults(const ThemeData& theme);
NavigationDrawerThemeData navigationDrawerDefaults(const ThemeData& theme);
DrawerThemeData drawerDefaults(const ThemeData& theme);

// Surfaces (surfaces.cpp).
// The elevated card (raised above the page); the filled card (flat, on the highest surface
// container) and the outlined card (flat, on the surface, in an outline of the outline-variant
// colour).
CardThemeData cardDefaults(const ThemeData& theme);
CardThemeData filledCardDefaults(const ThemeData& theme);
CardThemeData outlinedCardDefaults(const ThemeData& theme);
DialogThemeData dialogDefaults(const ThemeData& theme);
BottomSheetThemeData bottomSheetDefaults(const ThemeData& theme);
MaterialBannerThemeData bannerDefaults(const ThemeData& theme);
SnackBarThemeData snackBarDefaults(const ThemeData& theme);
TooltipThemeData tooltipDefaults(const ThemeData& theme);
DividerThemeData dividerDefaults(const ThemeData& theme);

// Buttons (buttons.cpp).
ButtonStyle elevatedButtonDefaults(const ThemeData& theme);
ButtonStyle filledButtonDefaults(const ThemeData& theme);
ButtonStyle filledTonalButtonDefaults(const ThemeData& theme);
ButtonStyle outlinedButtonDefaults(const ThemeData& theme);
ButtonStyle textButtonDefaults(const ThemeData& theme);
ButtonStyle iconButtonDefaults(const ThemeData& theme);
// The defaults of `variant`; `withIcon` gives the padding of a button that shows an icon before its
// label (narrower on the icon's side).
ButtonStyle buttonDefaults(const ThemeData& theme, ButtonVariant variant, bool withIcon = false);
// The icon button of `variant`; a `toggleable` one (that has a selected state) shows its
// unselected state in a quieter container.
ButtonStyle iconButtonDefaults(const ThemeData& theme, IconButtonVariant variant, bool toggleable);
FloatingActionButtonThemeData floatingActionButtonDefaults(const ThemeData& theme);
// The defaults of a floating action button of `size`: its `sizeConstraints`, `shape` and `iconSize`
// are those of that size.
FloatingActionButtonThemeData floatingActionButtonDefaults(const ThemeData& theme,
                                                           FloatingActionButtonSize size);
SegmentedButtonThemeData segmentedButtonDefaults(const ThemeData& theme);
ButtonThemeData buttonThemeDefaults(const ThemeData& theme);

// Selection controls and chips (selection.cpp).
CheckboxThemeData checkboxDefaults(const ThemeData& theme);
RadioThemeData radioDefaults(const ThemeData& theme);
SwitchThemeData switchDefaults(const ThemeData& theme);
ChipThemeData chipDefaults(const ThemeData& theme);

// Sliders, progress indicators, scroll bars and badges (indicators.cpp).
SliderThemeData sliderDefaults(const ThemeData& theme);
ProgressIndicatorThemeData progressIndicatorDefaults(const ThemeData& theme);
ScrollbarThemeData scrollbarDefaults(const ThemeData& theme);
BadgeThemeData badgeDefaults(const ThemeData& theme);

// Date and time pickers (pickers.cpp).
DatePickerThemeData datePickerDefaults(const ThemeData& theme);
TimePickerThemeData timePickerDefaults(const ThemeData& theme);

// Menus and search (menus.cpp).
MenuStyle menuDefaults(const ThemeData& theme);
DropdownMenuThemeData dropdownMenuDefaults(const ThemeData& theme);
PopupMenuThemeData popupMenuDefaults(const ThemeData& theme);
// The surface of a menu bar and the items of menus and menu bars.
MenuStyle menuBarDefaults(const ThemeData& theme);
ButtonStyle menuItemButtonDefaults(const ThemeData& theme);
SearchBarThemeData searchBarDefaults(const ThemeData& theme);
SearchViewThemeData searchViewDefaults(const ThemeData& theme);

// Lists and tables (lists.cpp).
ListTileThemeData listTileDefaults(const ThemeData& theme);
ExpansionTileThemeData expansionTileDefaults(const ThemeData& theme);
DataTableThemeData dataTableDefaults(const ThemeData& theme);

// Circle avatars (avatars.cpp).
CircleAvatarThemeData circleAvatarDefaults(const ThemeData& theme);

// Icons (common.cpp).
IconThemeData iconThemeDefaults(const ThemeData& theme);

// The Material 3 elevation levels (0, 1, 3, 6, 8, 12 logical pixels).
namespace elevation {
inline constexpr double level0 = 0, level1 = 1, level2 = 3, level3 = 6, level4 = 8, level5 = 12;
}

// The Material 3 state-layer opacities.
namespace state_layer {
inline constexpr double hover = 0.08, focus = 0.10, pressed = 0.10, dragged = 0.16;
inline constexpr double disabledContent = 0.38, disabledContainer = 0.12;
}  // namespace state_layer

// The overlay of a component whose content colour is `color`: pressed 10 %, hovered 8 %,
// focused 10 %.
ColorProperty stateLayer(const QColor& color);

}  // namespace ui::material
