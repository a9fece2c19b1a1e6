/*
 * Declares the theme records of sliders, progress indicators, scroll bars and badges. Every field
 * is a std::optional, and each defaulted operator== compares the fields in declaration order. Two
 * empty optionals are equal, and an empty one never equals a set one, so setting a field to its
 * default still makes two themes differ. Some fields are single values, while the `…Property`
 * types can carry values chosen by widget state.
 */
#pragma once

#include "ui/material/theme_types.h"

#include <QPointF>
#include <optional>

// Component themes of sliders, progress indicators, scroll bars and badges.
namespace ui::material {

// Track, tick-mark and thumb colours each pair an enabled field with a disabled one; the secondary
// active track has its own pair.
struct SliderThemeData {
    std::optional<double> trackHeight;
    std::optional<QColor> activeTrackColor;
    std::optional<QColor> inactiveTrackColor;
    std::optional<QColor> secondaryActiveTrackColor;
    std::optional<QColor> disabledActiveTrackColor;
    std::optional<QColor> disabledInactiveTrackColor;
    std::optional<QColor> disabledSecondaryActiveTrackColor;
    std::optional<QColor> activeTickMarkColor;
    std::optional<QColor> inactiveTickMarkColor;
    std::optional<QColor> disabledActiveTickMarkColor;
    std::optional<QColor> disabledInactiveTickMarkColor;
    std::optional<QColor> thumbColor;
    std::optional<QColor> overlappingShapeStrokeColor;
    std::optional<QColor> disabledThumbColor;
    std::optional<QColor> overlayColor;
    std::optional<QColor> valueIndicatorColor;
    std::optional<QColor> valueIndicatorStrokeColor;
    std::optional<TextStyle> valueIndicatorTextStyle;
    std::optional<double> minThumbSeparation;
    std::optional<CursorProperty> mouseCursor;
    std::optional<SliderInteraction> allowedInteraction;
    friend bool operator==(const SliderThemeData&, const SliderThemeData&) = default;
};

// Linear and circular indicators share `color` but each has its own track colour; only the linear
// one has a minimum height.
struct ProgressIndicatorThemeData {
    std::optional<QColor> color;
    std::optional<QColor> linearTrackColor;
    std::optional<double> linearMinHeight;
    std::optional<QColor> circularTrackColor;
    std::optional<QColor> refreshBackgroundColor;
    friend bool operator==(const ProgressIndicatorThemeData&, const ProgressIndicatorThemeData&) = default;
};

struct ScrollbarThemeData {
    // Visibility, thickness and the colours are property types, while radius, margins and minimum
    // thumb length are plain numbers.
    std::optional<BoolProperty> thumbVisibility;
    std::optional<DoubleProperty> thickness;
    std::optional<BoolProperty> trackVisibility;
    std::optional<double> radius;
    std::optional<ColorProperty> thumbColor;
    std::optional<ColorProperty> trackColor;
    std::optional<ColorProperty> trackBorderColor;
    std::optional<double> crossAxisMargin;
    std::optional<double> mainAxisMargin;
    std::optional<double> minThumbLength;
    std::optional<bool> interactive;
    friend bool operator==(const ScrollbarThemeData&, const ScrollbarThemeData&) = default;
};

// Two size fields, smallSize and largeSize, sit beside a text style and padding; the offset is a
// plain QPointF.
struct BadgeThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<QColor> textColor;
    std::optional<double> smallSize;
    std::optional<double> largeSize;
    std::optional<TextStyle> textStyle;
    std::optional<EdgeInsetsGeometry> padding;
    std::optional<AlignmentGeometry> alignment;
    std::optional<QPointF> offset;
    friend bool operator==(const BadgeThemeData&, const BadgeThemeData&) = default;
};

}  // namespace ui::material
