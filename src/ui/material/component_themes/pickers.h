/*
 * Declares the theme records of the date and time pickers as structs of optional fields. An unset
 * field leaves the value to the picker's defaults. The defaulted operator== in each struct
 * compares every field, including whether it is set. Day, year and today colours are property
 * types, so they can carry values per widget state. Other fields, like the dialog surfaces, are
 * single values.
 */
#pragma once

#include "ui/material/theme_types.h"

#include <optional>

// Component themes of the date and time pickers.
namespace ui::material {

// Dialog surface, header and text styles come first. Per-state day, today and year colours follow,
// then a parallel set for the range picker. The cancel and confirm buttons take whole
// ButtonStyles.
struct DatePickerThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<double> elevation;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<ShapeBorder> shape;
    std::optional<QColor> headerBackgroundColor;
    std::optional<QColor> headerForegroundColor;
    std::optional<TextStyle> headerHeadlineStyle;
    std::optional<TextStyle> headerHelpStyle;
    std::optional<TextStyle> weekdayStyle;
    std::optional<TextStyle> dayStyle;
    std::optional<ColorProperty> dayForegroundColor;
    std::optional<ColorProperty> dayBackgroundColor;
    std::optional<ColorProperty> dayOverlayColor;
    std::optional<ShapeProperty> dayShape;
    std::optional<ColorProperty> todayForegroundColor;
    std::optional<ColorProperty> todayBackgroundColor;
    // The today marker's border is a plain BorderSide beside its per-state colours.
    std::optional<BorderSide> todayBorder;
    std::optional<TextStyle> yearStyle;
    std::optional<ColorProperty> yearForegroundColor;
    std::optional<ColorProperty> yearBackgroundColor;
    std::optional<ColorProperty> yearOverlayColor;
    // Fields from here to rangePickerHeaderHelpStyle mirror the single-date dialog's surface and
    // header fields, so each can differ between the two pickers.
    std::optional<QColor> rangePickerBackgroundColor;
    std::optional<double> rangePickerElevation;
    std::optional<QColor> rangePickerShadowColor;
    std::optional<QColor> rangePickerSurfaceTintColor;
    std::optional<ShapeBorder> rangePickerShape;
    std::optional<QColor> rangePickerHeaderBackgroundColor;
    std::optional<QColor> rangePickerHeaderForegroundColor;
    std::optional<TextStyle> rangePickerHeaderHeadlineStyle;
    std::optional<TextStyle> rangePickerHeaderHelpStyle;
    std::optional<QColor> rangeSelectionBackgroundColor;
    // The range selection has a plain background colour but a property-typed overlay.
    std::optional<ColorProperty> rangeSelectionOverlayColor;
    std::optional<QColor> dividerColor;
    std::optional<ButtonStyle> cancelButtonStyle;
    std::optional<ButtonStyle> confirmButtonStyle;
    std::optional<ThemeLocale> locale;
    friend bool operator==(const DatePickerThemeData&, const DatePickerThemeData&) = default;
};

// Day period, dial and hour/minute looks each come as groups of colour, text colour and text
// style. Day period and hour/minute also carry a shape. Only the time selector separator uses
// property types.
struct TimePickerThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<ButtonStyle> cancelButtonStyle;
    std::optional<ButtonStyle> confirmButtonStyle;
    std::optional<BorderSide> dayPeriodBorderSide;
    std::optional<QColor> dayPeriodColor;
    std::optional<ShapeBorder> dayPeriodShape;
    std::optional<QColor> dayPeriodTextColor;
    std::optional<TextStyle> dayPeriodTextStyle;
    std::optional<QColor> dialBackgroundColor;
    std::optional<QColor> dialHandColor;
    std::optional<QColor> dialTextColor;
    std::optional<TextStyle> dialTextStyle;
    std::optional<double> elevation;
    std::optional<QColor> entryModeIconColor;
    std::optional<TextStyle> helpTextStyle;
    std::optional<QColor> hourMinuteColor;
    std::optional<ShapeBorder> hourMinuteShape;
    std::optional<QColor> hourMinuteTextColor;
    std::optional<TextStyle> hourMinuteTextStyle;
    std::optional<EdgeInsetsGeometry> padding;
    std::optional<ShapeBorder> shape;
    std::optional<ColorProperty> timeSelectorSeparatorColor;
    std::optional<TextStyleProperty> timeSelectorSeparatorTextStyle;
    friend bool operator==(const TimePickerThemeData&, const TimePickerThemeData&) = default;
};

}  // namespace ui::material
