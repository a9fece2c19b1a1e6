/*
 * Supplies list tile, expansion tile and data table defaults. List and expansion tiles use a base
 * builder for shared fields, then an M3 builder taking text and icon colours from the colour
 * scheme or an M2 builder taking them from the text theme, with a fixed fallback where the text
 * theme leaves a colour unset; the public functions choose by t.useMaterial3. Data table defaults
 * are the same in both designs.
 */
#include "ui/material/component_defaults/support.h"

namespace ui::material {

using namespace defaults;

namespace {

ListTileThemeData listTileBase(const ThemeData& t) {
    ListTileThemeData d;
    d.dense = false;
    d.shape = rectangle();
    d.selectedColor = t.colorScheme.resolvedPrimary();
    d.tileColor = kTransparent;
    d.selectedTileColor = kTransparent;
    d.horizontalTitleGap = 16;
    // Tiles are at least 56 high in both designs.
    d.minTileHeight = 56;
    d.enableFeedback = true;
    d.mouseCursor = clickCursor();
    d.visualDensity = t.visualDensity;
    d.isThreeLine = false;
    return d;
}

ListTileThemeData listTileM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ListTileThemeData d = listTileBase(t);
    d.iconColor = cs.resolvedOnSurfaceVariant();
    d.textColor = cs.resolvedOnSurface();
    d.titleTextStyle = withColor(t.textTheme.bodyLarge, cs.resolvedOnSurface());
    d.subtitleTextStyle = withColor(t.textTheme.bodyMedium, cs.resolvedOnSurfaceVariant());
    d.leadingAndTrailingTextStyle = withColor(t.textTheme.labelSmall, cs.resolvedOnSurfaceVariant());
    // Material 3 content padding is uneven: 16 at the start, 24 at the end; Material 2 uses 16 on
    // both sides.
    d.contentPadding = EdgeInsetsDirectional::only(16, 0, 24, 0);
    d.minVerticalPadding = 8;
    d.minLeadingWidth = 24;
    return d;
}

ListTileThemeData listTileM2(const ThemeData& t) {
    ListTileThemeData d = listTileBase(t);
    // Dark Material 2 themes use white icons, light ones blackAt(45).
    d.iconColor = dark(t) ? colors::white : colors::blackAt(45);
    // The title colour when the text theme sets one, blackAt(87) otherwise.
    d.textColor = t.textTheme.titleMedium.color.value_or(colors::blackAt(87));
    d.titleTextStyle = t.textTheme.titleMedium;
    // The subtitle keeps bodyMedium's style but takes bodySmall's colour, falling back to
    // blackAt(54).
    d.subtitleTextStyle =
        withColor(t.textTheme.bodyMedium, t.textTheme.bodySmall.color.value_or(colors::blackAt(54)));
    d.leadingAndTrailingTextStyle = t.textTheme.bodyMedium;
    d.contentPadding = EdgeInsets::symmetric(16, 0);
    d.minVerticalPadding = 4;
    d.minLeadingWidth = 40;
    return d;
}

ExpansionTileThemeData expansionTileBase(const ThemeData& t) {
    ExpansionTileThemeData d;
    d.backgroundColor = kTransparent;
    d.collapsedBackgroundColor = kTransparent;
    d.tilePadding = EdgeInsets::symmetric(16, 0);
    d.expandedAlignment = Alignment::center;
    d.childrenPadding = EdgeInsets::zero();
    d.clipBehavior = Clip::none;
    // Both shapes are rectangles with a transparent zero-width side, so no border shows whether
    // the tile is expanded or collapsed.
    d.shape = ShapeBorder::rectangle(BorderSide{kTransparent, 0.0});
    d.collapsedShape = ShapeBorder::rectangle(BorderSide{kTransparent, 0.0});
    d.iconColor = t.colorScheme.resolvedPrimary();
    return d;
}

ExpansionTileThemeData expansionTileM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ExpansionTileThemeData d = expansionTileBase(t);
    d.collapsedIconColor = cs.resolvedOnSurfaceVariant();
    d.textColor = cs.resolvedOnSurface();
    d.collapsedTextColor = cs.resolvedOnSurface();
    return d;
}

ExpansionTileThemeData expansionTileM2(const ThemeData& t) {
    ExpansionTileThemeData d = expansionTileBase(t);
    // The Material 2 collapsed icon uses unselectedWidgetColor while the expanded icon keeps
    // primary from the base.
    d.collapsedIconColor = t.unselectedWidgetColor;
    d.textColor = t.colorScheme.resolvedPrimary();
    // Expanded text is primary; collapsed text falls back to blackAt(87) when titleMedium has no
    // colour.
    d.collapsedTextColor = t.textTheme.titleMedium.color.value_or(colors::blackAt(87));
    return d;
}

}  // namespace

ListTileThemeData listTileDefaults(const ThemeData& t) {
    return t.useMaterial3 ? listTileM3(t) : listTileM2(t);
}

ExpansionTileThemeData expansionTileDefaults(const ThemeData& t) {
    return t.useMaterial3 ? expansionTileM3(t) : expansionTileM2(t);
}

// The same in both designs.
DataTableThemeData dataTableDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    DataTableThemeData d;
    d.decoration = BoxDecoration{};
    // Selected rows are tinted with primary at 8%; all other rows are transparent.
    d.dataRowColor =
        ColorProperty::of({{{S::selected}, withOpacity(cs.resolvedPrimary(), 0.08)}}, kTransparent);
    // Equal minimum and maximum fix every data row at 48 high.
    d.dataRowMinHeight = 48;
    d.dataRowMaxHeight = 48;
    d.dataTextStyle = t.textTheme.bodyMedium;
    // With no state entries the heading row is transparent in every state.
    d.headingRowColor = ColorProperty::of({}, kTransparent);
    d.headingRowHeight = 56;
    d.headingTextStyle = t.textTheme.titleSmall;
    d.horizontalMargin = 24;
    d.columnSpacing = 56;
    d.dividerThickness = 1;
    d.checkboxHorizontalMargin = 12;
    d.headingCellCursor = CursorProperty::all(SystemMouseCursor::basic);
    d.dataRowCursor = CursorProperty::all(SystemMouseCursor::basic);
    d.headingRowAlignment = MainAxisAlignment::start;
    return d;
}

}  // namespace ui::material
