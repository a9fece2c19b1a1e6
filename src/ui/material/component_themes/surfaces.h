/*
 * Holds the theme overrides of surface widgets: card, dialog, bottom sheet, banner, snack bar,
 * tooltip and divider. Each struct is a set of std::optional fields with a defaulted operator==. A
 * default-constructed value overrides nothing, and two themes compare equal only when the same
 * fields are set, to equal values. The divider widgets read DividerThemeData, taking each value
 * from the widget's own arguments first, then from this theme, then from dividerDefaults.
 */
#pragma once

#include "ui/material/theme_types.h"
#include "ui/painting/box_decoration.h"
#include "ui/rendering/box_constraints.h"
#include "ui/widgets/tooltip.h"

#include <QSizeF>
#include <optional>

// Component themes of surfaces: card, dialog, bottom sheet, banner, snack bar, tooltip and
// divider.
namespace ui::material {

struct CardThemeData {
    // Clip comes first here, unlike in the other structs. Field order matters only to the
    // defaulted comparison, which checks fields in that order.
    std::optional<Clip> clipBehavior;
    std::optional<QColor> color;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<double> elevation;
    std::optional<EdgeInsetsGeometry> margin;
    std::optional<ShapeBorder> shape;
    friend bool operator==(const CardThemeData&, const CardThemeData&) = default;
};

struct DialogThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<double> elevation;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<ShapeBorder> shape;
    std::optional<AlignmentGeometry> alignment;
    std::optional<QColor> iconColor;
    std::optional<TextStyle> titleTextStyle;
    std::optional<TextStyle> contentTextStyle;
    std::optional<EdgeInsetsGeometry> actionsPadding;
    std::optional<QColor> barrierColor;
    std::optional<EdgeInsetsGeometry> insetPadding;
    std::optional<Clip> clipBehavior;
    friend bool operator==(const DialogThemeData&, const DialogThemeData&) = default;
};

struct BottomSheetThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<double> elevation;
    std::optional<QColor> modalBackgroundColor;
    std::optional<QColor> modalBarrierColor;
    std::optional<QColor> shadowColor;
    std::optional<double> modalElevation;
    std::optional<ShapeBorder> shape;
    std::optional<bool> showDragHandle;
    std::optional<QColor> dragHandleColor;
    // A QSizeF, so the drag handle's width and height are set together or not at all.
    std::optional<QSizeF> dragHandleSize;
    std::optional<Clip> clipBehavior;
    std::optional<BoxConstraints> constraints;
    friend bool operator==(const BottomSheetThemeData&, const BottomSheetThemeData&) = default;
};

struct MaterialBannerThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<QColor> shadowColor;
    std::optional<QColor> dividerColor;
    std::optional<TextStyle> contentTextStyle;
    std::optional<double> elevation;
    std::optional<EdgeInsetsGeometry> padding;
    std::optional<EdgeInsetsGeometry> leadingPadding;
    // Comparison is field by field, so two banner themes that differ only in leadingPadding are
    // unequal.
    friend bool operator==(const MaterialBannerThemeData&, const MaterialBannerThemeData&) = default;
};

struct SnackBarThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<QColor> actionTextColor;
    std::optional<QColor> disabledActionTextColor;
    std::optional<TextStyle> contentTextStyle;
    std::optional<double> elevation;
    std::optional<ShapeBorder> shape;
    std::optional<SnackBarBehavior> behavior;
    std::optional<double> width;
    std::optional<EdgeInsetsGeometry> insetPadding;
    std::optional<bool> showCloseIcon;
    std::optional<QColor> closeIconColor;
    std::optional<double> actionOverflowThreshold;
    std::optional<QColor> actionBackgroundColor;
    std::optional<QColor> disabledActionBackgroundColor;
    std::optional<DismissDirection> dismissDirection;
    friend bool operator==(const SnackBarThemeData&, const SnackBarThemeData&) = default;
};

struct TooltipThemeData {
    std::optional<double> height;
    std::optional<EdgeInsetsGeometry> padding;
    std::optional<EdgeInsetsGeometry> margin;
    std::optional<double> verticalOffset;
    std::optional<bool> preferBelow;
    std::optional<bool> excludeFromSemantics;
    std::optional<BoxDecoration> decoration;
    std::optional<TextStyle> textStyle;
    std::optional<Duration> waitDuration;
    std::optional<Duration> showDuration;
    std::optional<Duration> exitDuration;
    std::optional<TooltipTrigger> triggerMode;
    std::optional<bool> enableFeedback;
    friend bool operator==(const TooltipThemeData&, const TooltipThemeData&) = default;
};

// The divider widgets read space as the thickness of the band the line sits in, thickness as the
// line's own width, and indent and endIndent as insets at its start and end. A thickness of zero
// or less is drawn one device pixel thick.
struct DividerThemeData {
    std::optional<QColor> color;
    std::optional<double> space;
    std::optional<double> thickness;
    std::optional<double> indent;
    std::optional<double> endIndent;
    friend bool operator==(const DividerThemeData&, const DividerThemeData&) = default;
};

}  // namespace ui::material
