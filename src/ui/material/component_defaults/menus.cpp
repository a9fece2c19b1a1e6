/*
 * Builds the default theme values for popup menus, menus, menu bars, menu items, dropdown menus,
 * the search bar and the search view from a ThemeData. Only popup menus switch on useMaterial3. A
 * shared base sets the fields both designs agree on, and one of two variant builders then fills in
 * colours, elevation and text styles. The other builders read only the colour scheme, text theme
 * and visual density, so they return the same values under either design. Each call builds a fresh
 * value and keeps no state.
 */
#include "ui/material/component_defaults/support.h"

namespace ui::material {

using namespace defaults;

namespace {

// Fields that are identical in both popup menu designs. The variant builders start from this value
// and add only colours, elevation, shadow, text and icon styles, so none of these fields is
// overwritten.
PopupMenuThemeData popupMenuBase() {
    PopupMenuThemeData d;
    d.enableFeedback = true;
    d.mouseCursor = clickCursor();
    d.position = PopupMenuPosition::over;
    d.iconSize = 24;
    d.menuPadding = EdgeInsets::symmetric(0, 8);
    d.shape = rounded(4);
    d.surfaceTintColor = kTransparent;
    return d;
}

PopupMenuThemeData popupMenuM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    // The on-surface colour is applied once here, so the plain textStyle and the enabled case of
    // labelTextStyle share it, and the disabled case swaps in only disabledContent.
    const TextStyle label = withColor(t.textTheme.labelLarge, cs.resolvedOnSurface());
    PopupMenuThemeData d = popupMenuBase();
    d.color = cs.resolvedSurfaceContainer(ColorRole::surfaceContainer);
    d.elevation = elevation::level2;
    d.shadowColor = cs.resolvedShadow();
    d.textStyle = label;
    // One entry keyed on the disabled state, with label as the fallback for every other state.
    d.labelTextStyle = TextStyleProperty::of({{{S::disabled}, withColor(label, disabledContent(cs))}}, label);
    d.iconColor = cs.resolvedOnSurfaceVariant();
    return d;
}

PopupMenuThemeData popupMenuM2(const ThemeData& t) {
    const TextStyle label = t.textTheme.titleMedium;
    PopupMenuThemeData d = popupMenuBase();
    d.color = t.cardColor;
    d.elevation = 8;
    d.shadowColor = t.shadowColor;
    d.textStyle = label;
    d.labelTextStyle = TextStyleProperty::of({{{S::disabled}, withColor(label, t.disabledColor)}}, label);
    // Falls back to colors::blackAt(87) when the theme's icon theme leaves its colour unset.
    d.iconColor = t.iconTheme.color.value_or(colors::blackAt(87));
    return d;
}

}  // namespace

PopupMenuThemeData popupMenuDefaults(const ThemeData& t) {
    // The design flag is read on each call, so a theme switched between designs gets the matching
    // defaults the next time this runs.
    return t.useMaterial3 ? popupMenuM3(t) : popupMenuM2(t);
}

// The same in both designs.
MenuStyle menuDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    MenuStyle m;
    m.backgroundColor = ColorProperty::all(cs.resolvedSurfaceContainer(ColorRole::surfaceContainer));
    m.shadowColor = ColorProperty::all(cs.resolvedShadow());
    m.surfaceTintColor = ColorProperty::all(kTransparent);
    m.elevation = DoubleProperty::all(elevation::level2);
    m.padding = EdgeInsetsProperty::all(EdgeInsets::symmetric(0, 8));
    // A minimum width of 112 and no minimum height; the maximum is unbounded in both directions.
    m.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(112, 0));
    m.maximumSize = WidgetStateProperty<QSizeF>::all(QSizeF(kInfinity, kInfinity));
    m.side = BorderSideProperty::all(std::nullopt);
    m.shape = ShapeProperty::all(rounded(4));
    m.mouseCursor = clickCursor();
    m.visualDensity = t.visualDensity;
    m.alignment = AlignmentDirectional::bottomStart;
    return m;
}

// The same in both designs.
MenuStyle menuBarDefaults(const ThemeData& t) {
    // Starts from menuDefaults and changes only padding and minimum size, so colours, elevation
    // and shape follow the menu defaults. The alignment line sets the same value menuDefaults
    // already gives.
    MenuStyle m = menuDefaults(t);
    m.padding = EdgeInsetsProperty::all(EdgeInsets::symmetric(4, 0));
    m.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(0, 0));
    m.alignment = AlignmentDirectional::bottomStart;
    return m;
}

// The same in both designs: label in the on-surface colour, icons in on-surface-variant, a
// state layer of on-surface, 48 high with 12 on either side.
ButtonStyle menuItemButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    // Computed once and shared by the disabled entries of both foregroundColor and iconColor.
    const QColor disabled = disabledContent(cs);
    ButtonStyle s;
    s.textStyle = TextStyleProperty::all(t.textTheme.labelLarge);
    s.backgroundColor = ColorProperty::all(kTransparent);
    s.foregroundColor = ColorProperty::of({{{S::disabled}, disabled}}, cs.resolvedOnSurface());
    s.iconColor = ColorProperty::of({{{S::disabled}, disabled}}, cs.resolvedOnSurfaceVariant());
    s.overlayColor = stateLayer(cs.resolvedOnSurface());
    s.shadowColor = ColorProperty::all(cs.resolvedShadow());
    s.surfaceTintColor = ColorProperty::all(kTransparent);
    s.elevation = DoubleProperty::all(0);
    s.padding = EdgeInsetsProperty::all(EdgeInsets::symmetric(12, 0));
    // The 48 in the comment above is the minimum height; the width may not drop below 64.
    s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(64, 48));
    s.maximumSize = WidgetStateProperty<QSizeF>::all(QSizeF(kInfinity, kInfinity));
    s.iconSize = DoubleProperty::all(24);
    s.side = BorderSideProperty::all(std::nullopt);
    s.shape = ShapeProperty::all(rectangle());
    s.mouseCursor = clickCursor();
    s.visualDensity = t.visualDensity;
    s.alignment = AlignmentDirectional::centerStart;
    s.animationDuration = milliseconds(200);
    s.enableFeedback = true;
    return s;
}

// Reuses menuDefaults for the dropdown's menu, so any change to the menu defaults also reaches
// dropdown menus.
DropdownMenuThemeData dropdownMenuDefaults(const ThemeData& t) {
    DropdownMenuThemeData d;
    d.textStyle = t.textTheme.bodyLarge;
    d.menuStyle = menuDefaults(t);
    return d;
}

// The same in both designs.
SearchBarThemeData searchBarDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SearchBarThemeData d;
    d.elevation = DoubleProperty::all(elevation::level3);
    d.backgroundColor = ColorProperty::all(cs.resolvedSurfaceContainer(ColorRole::surfaceContainerHigh));
    d.shadowColor = ColorProperty::all(cs.resolvedShadow());
    d.surfaceTintColor = ColorProperty::all(kTransparent);
    // Pressed and hovered each get on-surface at their state-layer opacity. Every other state,
    // focus included, falls back to transparent.
    d.overlayColor =
        ColorProperty::of({{{S::pressed}, withOpacity(cs.resolvedOnSurface(), state_layer::pressed)},
                           {{S::hovered}, withOpacity(cs.resolvedOnSurface(), state_layer::hover)}},
                          kTransparent);
    d.side = BorderSideProperty::all(std::nullopt);
    d.shape = ShapeProperty::all(stadium());
    d.padding = EdgeInsetsProperty::all(EdgeInsets::symmetric(8, 0));
    d.textStyle = TextStyleProperty::all(withColor(t.textTheme.bodyLarge, cs.resolvedOnSurface()));
    d.hintStyle = TextStyleProperty::all(withColor(t.textTheme.bodyLarge, cs.resolvedOnSurfaceVariant()));
    d.constraints = BoxConstraints{360, 800, 56, kInfinity};
    d.textCapitalization = TextCapitalization::none;
    return d;
}

// The same in both designs.
SearchViewThemeData searchViewDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SearchViewThemeData d;
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerHigh);
    d.elevation = elevation::level3;
    d.surfaceTintColor = kTransparent;
    d.constraints = BoxConstraints{360, kInfinity, 240, kInfinity};
    d.side = BorderSide::none();
    d.shape = rounded(28);
    d.headerHeight = 72;
    d.headerTextStyle = withColor(t.textTheme.bodyLarge, cs.resolvedOnSurface());
    d.headerHintStyle = withColor(t.textTheme.bodyLarge, cs.resolvedOnSurfaceVariant());
    d.dividerColor = cs.resolvedOutline();
    return d;
}

}  // namespace ui::material
