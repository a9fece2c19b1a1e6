// Component themes of lists, tables and pickers: list tile, expansion tile, data table, date
// picker and time picker.
#include "kivo/utils/attr_json.h"
#include "kivo/utils/page_values.h"
#include "kivo/utils/theme_components.h"
#include "kivo/utils/theme_reader.h"

namespace kivo {

using namespace ui::material;

// Returns nothing for an absent value. Otherwise it copies the theme's list tile data and overlays
// the keys below. Some keys differ from their field names: "bgcolor" feeds tileColor, and
// "horizontal_spacing" feeds horizontalTitleGap.
std::optional<ListTileThemeData> parseListTileTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"list_tile_theme\"");
    ListTileThemeData t = theme.listTileTheme;
    r.read(t.iconColor, u"icon_color");
    r.read(t.textColor, u"text_color");
    r.read(t.tileColor, u"bgcolor");
    r.read(t.selectedColor, u"selected_color");
    r.read(t.selectedTileColor, u"selected_tile_color");
    r.read(t.shape, u"shape");
    r.read(t.contentPadding, u"content_padding");
    // The three flags below are read the same way as the other keys.
    r.read(t.isThreeLine, u"is_three_line");
    r.read(t.enableFeedback, u"enable_feedback");
    r.read(t.dense, u"dense");
    r.read(t.visualDensity, u"visual_density");
    r.read(t.titleTextStyle, u"title_text_style");
    r.read(t.subtitleTextStyle, u"subtitle_text_style");
    r.read(t.leadingAndTrailingTextStyle, u"leading_and_trailing_text_style");
    // The spacing and size minimums that follow come from keys named like their fields.
    r.read(t.minVerticalPadding, u"min_vertical_padding");
    r.read(t.horizontalTitleGap, u"horizontal_spacing");
    r.read(t.minLeadingWidth, u"min_leading_width");
    r.read(t.minTileHeight, u"min_tile_height");
    r.read(t.mouseCursor, u"mouse_cursor");
    return t;
}

// Copies the theme's expansion tile data. The expanded state uses the plain keys and the collapsed
// state uses the "collapsed_" keys. childrenPadding is read from "controls_padding".
std::optional<ExpansionTileThemeData> parseExpansionTileTheme(const ThemeData& theme,
                                                              const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"expansion_tile_theme\"");
    ExpansionTileThemeData t = theme.expansionTileTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.iconColor, u"icon_color");
    r.read(t.textColor, u"text_color");
    r.read(t.collapsedBackgroundColor, u"collapsed_bgcolor");
    r.read(t.collapsedIconColor, u"collapsed_icon_color");
    r.read(t.collapsedTextColor, u"collapsed_text_color");
    // The clip behavior and the two paddings shape the tile's layout; expanded_alignment places
    // the expanded children.
    r.read(t.clipBehavior, u"clip_behavior");
    r.read(t.tilePadding, u"tile_padding");
    r.read(t.childrenPadding, u"controls_padding");
    r.read(t.expandedAlignment, u"expanded_alignment");
    return t;
}

// Copies the theme's data table data and overlays row and column sizes, colors, text styles,
// cursors, decoration and heading alignment, with one key for each field.
std::optional<DataTableThemeData> parseDataTableTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"data_table_theme\"");
    DataTableThemeData t = theme.dataTableTheme;
    r.read(t.checkboxHorizontalMargin, u"checkbox_horizontal_margin");
    r.read(t.columnSpacing, u"column_spacing");
    // The minimum and maximum row heights are read separately, and nothing here compares them.
    r.read(t.dataRowMinHeight, u"data_row_min_height");
    r.read(t.dataRowMaxHeight, u"data_row_max_height");
    r.read(t.dividerThickness, u"divider_thickness");
    r.read(t.horizontalMargin, u"horizontal_margin");
    r.read(t.headingRowHeight, u"heading_row_height");
    r.read(t.dataRowColor, u"data_row_color");
    r.read(t.headingRowColor, u"heading_row_color");
    r.read(t.dataTextStyle, u"data_text_style");
    r.read(t.headingTextStyle, u"heading_text_style");
    r.read(t.dataRowCursor, u"data_row_cursor");
    r.read(t.headingCellCursor, u"heading_cell_cursor");
    r.read(t.decoration, u"decoration");
    r.read(t.headingRowAlignment, u"heading_row_alignment");
    return t;
}

// Copies the theme's date picker data and overlays a long list of keys. Background keys use
// "bgcolor", and text style keys use "text_style". The range picker has its own copies of most
// header, shadow, tint, elevation and shape settings.
std::optional<DatePickerThemeData> parseDatePickerTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"date_picker_theme\"");
    DatePickerThemeData t = theme.datePickerTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.dividerColor, u"divider_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.headerBackgroundColor, u"header_bgcolor");
    r.read(t.headerForegroundColor, u"header_foreground_color");
    r.read(t.rangePickerBackgroundColor, u"range_picker_bgcolor");
    r.read(t.rangePickerHeaderBackgroundColor, u"range_picker_header_bgcolor");
    r.read(t.rangePickerHeaderForegroundColor, u"range_picker_header_foreground_color");
    r.read(t.rangePickerShadowColor, u"range_picker_shadow_color");
    r.read(t.rangePickerSurfaceTintColor, u"range_picker_surface_tint_color");
    r.read(t.rangeSelectionBackgroundColor, u"range_selection_bgcolor");
    r.read(t.elevation, u"elevation");
    r.read(t.rangePickerElevation, u"range_picker_elevation");
    // Both button styles are read here with their own keys.
    r.read(t.cancelButtonStyle, u"cancel_button_style");
    r.read(t.confirmButtonStyle, u"confirm_button_style");
    r.read(t.dayBackgroundColor, u"day_bgcolor");
    r.read(t.dayForegroundColor, u"day_foreground_color");
    r.read(t.dayOverlayColor, u"day_overlay_color");
    r.read(t.todayBackgroundColor, u"today_bgcolor");
    r.read(t.todayForegroundColor, u"today_foreground_color");
    r.read(t.yearBackgroundColor, u"year_bgcolor");
    r.read(t.yearForegroundColor, u"year_foreground_color");
    r.read(t.yearOverlayColor, u"year_overlay_color");
    r.read(t.rangeSelectionOverlayColor, u"range_selection_overlay_color");
    r.read(t.yearStyle, u"year_text_style");
    r.read(t.dayStyle, u"day_text_style");
    r.read(t.weekdayStyle, u"weekday_text_style");
    r.read(t.headerHeadlineStyle, u"header_headline_text_style");
    r.read(t.headerHelpStyle, u"header_help_text_style");
    r.read(t.rangePickerHeaderHeadlineStyle, u"range_picker_header_headline_text_style");
    r.read(t.rangePickerHeaderHelpStyle, u"range_picker_header_help_text_style");
    r.read(t.shape, u"shape");
    r.read(t.rangePickerShape, u"range_picker_shape");
    r.read(t.dayShape, u"day_shape");
    // todayBorder is read from "today_border_side".
    r.read(t.todayBorder, u"today_border_side");
    // The locale comes from localeFromJSON and is replaced only when that function returns one.
    if (auto locale = localeFromJSON(r.value(u"locale"))) t.locale = locale;
    return t;
}

// Copies the theme's time picker data and overlays colors, elevation, padding and shapes for the
// dial, the day period and the hour and minute fields, plus text and button styles and the
// separator settings.
std::optional<TimePickerThemeData> parseTimePickerTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"time_picker_theme\"");
    TimePickerThemeData t = theme.timePickerTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.dayPeriodColor, u"day_period_color");
    r.read(t.dayPeriodTextColor, u"day_period_text_color");
    r.read(t.dialBackgroundColor, u"dial_bgcolor");
    r.read(t.dialHandColor, u"dial_hand_color");
    r.read(t.dialTextColor, u"dial_text_color");
    r.read(t.entryModeIconColor, u"entry_mode_icon_color");
    r.read(t.hourMinuteColor, u"hour_minute_color");
    r.read(t.hourMinuteTextColor, u"hour_minute_text_color");
    r.read(t.elevation, u"elevation");
    r.read(t.padding, u"padding");
    r.read(t.shape, u"shape");
    r.read(t.dayPeriodShape, u"day_period_shape");
    r.read(t.hourMinuteShape, u"hour_minute_shape");
    r.read(t.dayPeriodBorderSide, u"day_period_border_side");
    r.read(t.dayPeriodTextStyle, u"day_period_text_style");
    r.read(t.dialTextStyle, u"dial_text_style");
    r.read(t.helpTextStyle, u"help_text_style");
    r.read(t.hourMinuteTextStyle, u"hour_minute_text_style");
    // The cancel and confirm button styles are read with the same keys as the date picker uses.
    r.read(t.cancelButtonStyle, u"cancel_button_style");
    r.read(t.confirmButtonStyle, u"confirm_button_style");
    r.read(t.timeSelectorSeparatorColor, u"time_selector_separator_color");
    r.read(t.timeSelectorSeparatorTextStyle, u"time_selector_separator_text_style");
    return t;
}

}  // namespace kivo
