#pragma once

#include "ui/material/theme_types.h"
#include "ui/painting/box_decoration.h"
#include "ui/rendering/box_constraints.h"

#include <QLocale>
#include <optional>

// One record per component theme. Every field is optional: an unset field means "the widget's
// default", which the matching `…Defaults(theme)` function of component_defaults.h provides.
namespace ui::material {

#define KIVO_THEME_EQ(T) friend bool operator==(const T&, const T&) = default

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
    std::optional<SystemUiOverlayStyle> systemOverlayStyle;
    KIVO_THEME_EQ(AppBarThemeData);
};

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
    std::optional<ColorProperty> overlayColor;
    std::optional<CursorProperty> mouseCursor;
    KIVO_THEME_EQ(TabBarThemeData);
};

struct ScrollbarThemeData {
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
    KIVO_THEME_EQ(ScrollbarThemeData);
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
    KIVO_THEME_EQ(DialogThemeData);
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
    std::optional<QSizeF> dragHandleSize;
    std::optional<Clip> clipBehavior;
    std::optional<BoxConstraints> constraints;
    KIVO_THEME_EQ(BottomSheetThemeData);
};

struct CardThemeData {
    std::optional<Clip> clipBehavior;
    std::optional<QColor> color;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<double> elevation;
    std::optional<EdgeInsetsGeometry> margin;
    std::optional<ShapeBorder> shape;
    KIVO_THEME_EQ(CardThemeData);
};

struct ChipThemeData {
    std::optional<ColorProperty> color;
    std::optional<QColor> backgroundColor;
    std::optional<QColor> deleteIconColor;
    std::optional<QColor> disabledColor;
    std::optional<QColor> selectedColor;
    std::optional<QColor> secondarySelectedColor;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<QColor> selectedShadowColor;
    std::optional<bool> showCheckmark;
    std::optional<QColor> checkmarkColor;
    std::optional<EdgeInsetsGeometry> labelPadding;
    std::optional<EdgeInsetsGeometry> padding;
    std::optional<BorderSide> side;
    std::optional<ShapeBorder> shape;
    std::optional<TextStyle> labelStyle;
    std::optional<TextStyle> secondaryLabelStyle;
    std::optional<Brightness> brightness;
    std::optional<double> elevation;
    std::optional<double> pressElevation;
    std::optional<IconThemeData> iconTheme;
    std::optional<BoxConstraints> avatarBoxConstraints;
    std::optional<BoxConstraints> deleteIconBoxConstraints;
    KIVO_THEME_EQ(ChipThemeData);
};

struct FloatingActionButtonThemeData {
    std::optional<QColor> foregroundColor;
    std::optional<QColor> backgroundColor;
    std::optional<QColor> focusColor;
    std::optional<QColor> hoverColor;
    std::optional<QColor> splashColor;
    std::optional<double> elevation;
    std::optional<double> focusElevation;
    std::optional<double> hoverElevation;
    std::optional<double> disabledElevation;
    std::optional<double> highlightElevation;
    std::optional<ShapeBorder> shape;
    std::optional<bool> enableFeedback;
    std::optional<double> iconSize;
    std::optional<BoxConstraints> sizeConstraints;
    std::optional<BoxConstraints> smallSizeConstraints;
    std::optional<BoxConstraints> largeSizeConstraints;
    std::optional<BoxConstraints> extendedSizeConstraints;
    std::optional<double> extendedIconLabelSpacing;
    std::optional<EdgeInsetsGeometry> extendedPadding;
    std::optional<TextStyle> extendedTextStyle;
    std::optional<CursorProperty> mouseCursor;
    KIVO_THEME_EQ(FloatingActionButtonThemeData);
};

struct BottomAppBarThemeData {
    std::optional<QColor> color;
    std::optional<double> elevation;
    std::optional<NotchedShape> shape;
    std::optional<double> height;
    std::optional<QColor> surfaceTintColor;
    std::optional<QColor> shadowColor;
    std::optional<EdgeInsetsGeometry> padding;
    KIVO_THEME_EQ(BottomAppBarThemeData);
};

struct CheckboxThemeData {
    std::optional<CursorProperty> mouseCursor;
    std::optional<ColorProperty> fillColor;
    std::optional<ColorProperty> checkColor;
    std::optional<ColorProperty> overlayColor;
    std::optional<double> splashRadius;
    std::optional<VisualDensity> visualDensity;
    std::optional<ShapeBorder> shape;
    std::optional<BorderSideProperty> side;
    KIVO_THEME_EQ(CheckboxThemeData);
};

struct RadioThemeData {
    std::optional<CursorProperty> mouseCursor;
    std::optional<ColorProperty> fillColor;
    std::optional<ColorProperty> overlayColor;
    std::optional<double> splashRadius;
    std::optional<VisualDensity> visualDensity;
    KIVO_THEME_EQ(RadioThemeData);
};

struct BadgeThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<QColor> textColor;
    std::optional<double> smallSize;
    std::optional<double> largeSize;
    std::optional<TextStyle> textStyle;
    std::optional<EdgeInsetsGeometry> padding;
    std::optional<AlignmentGeometry> alignment;
    std::optional<QPointF> offset;
    KIVO_THEME_EQ(BadgeThemeData);
};

struct SwitchThemeData {
    std::optional<ColorProperty> thumbColor;
    std::optional<ColorProperty> trackColor;
    std::optional<ColorProperty> trackOutlineColor;
    std::optional<DoubleProperty> trackOutlineWidth;
    std::optional<CursorProperty> mouseCursor;
    std::optional<ColorProperty> overlayColor;
    std::optional<double> splashRadius;
    std::optional<IconProperty> thumbIcon;
    KIVO_THEME_EQ(SwitchThemeData);
};

struct DividerThemeData {
    std::optional<QColor> color;
    std::optional<double> space;
    std::optional<double> thickness;
    std::optional<double> indent;
    std::optional<double> endIndent;
    KIVO_THEME_EQ(DividerThemeData);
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
    KIVO_THEME_EQ(SnackBarThemeData);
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
    KIVO_THEME_EQ(MaterialBannerThemeData);
};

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
    std::optional<BorderSide> todayBorder;
    std::optional<TextStyle> yearStyle;
    std::optional<ColorProperty> yearForegroundColor;
    std::optional<ColorProperty> yearBackgroundColor;
    std::optional<ColorProperty> yearOverlayColor;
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
    std::optional<ColorProperty> rangeSelectionOverlayColor;
    std::optional<QColor> dividerColor;
    std::optional<ButtonStyle> cancelButtonStyle;
    std::optional<ButtonStyle> confirmButtonStyle;
    std::optional<ThemeLocale> locale;
    KIVO_THEME_EQ(DatePickerThemeData);
};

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
    KIVO_THEME_EQ(TimePickerThemeData);
};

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
    KIVO_THEME_EQ(NavigationRailThemeData);
};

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
    KIVO_THEME_EQ(NavigationBarThemeData);
};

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
    KIVO_THEME_EQ(NavigationDrawerThemeData);
};

struct DropdownMenuThemeData {
    std::optional<TextStyle> textStyle;
    std::optional<MenuStyle> menuStyle;
    KIVO_THEME_EQ(DropdownMenuThemeData);
};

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
    KIVO_THEME_EQ(ListTileThemeData);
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
    std::optional<TooltipTriggerMode> triggerMode;
    std::optional<bool> enableFeedback;
    KIVO_THEME_EQ(TooltipThemeData);
};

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
    KIVO_THEME_EQ(ExpansionTileThemeData);
};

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
    KIVO_THEME_EQ(SliderThemeData);
};

struct ProgressIndicatorThemeData {
    std::optional<QColor> color;
    std::optional<QColor> linearTrackColor;
    std::optional<double> linearMinHeight;
    std::optional<QColor> circularTrackColor;
    std::optional<QColor> refreshBackgroundColor;
    KIVO_THEME_EQ(ProgressIndicatorThemeData);
};

struct PopupMenuThemeData {
    std::optional<QColor> color;
    std::optional<ShapeBorder> shape;
    std::optional<EdgeInsetsGeometry> menuPadding;
    std::optional<double> elevation;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<TextStyle> textStyle;
    std::optional<TextStyleProperty> labelTextStyle;
    std::optional<bool> enableFeedback;
    std::optional<CursorProperty> mouseCursor;
    std::optional<PopupMenuPosition> position;
    std::optional<QColor> iconColor;
    std::optional<double> iconSize;
    KIVO_THEME_EQ(PopupMenuThemeData);
};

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
    KIVO_THEME_EQ(SearchBarThemeData);
};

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
    KIVO_THEME_EQ(SearchViewThemeData);
};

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
    std::optional<CursorProperty> headingCellCursor;
    std::optional<CursorProperty> dataRowCursor;
    std::optional<MainAxisAlignment> headingRowAlignment;
    KIVO_THEME_EQ(DataTableThemeData);
};

// The legacy (Material 2) button theme.
struct ButtonThemeData {
    std::optional<double> minWidth;
    std::optional<double> height;
    std::optional<EdgeInsetsGeometry> padding;
    std::optional<ShapeBorder> shape;
    std::optional<bool> alignedDropdown;
    std::optional<QColor> buttonColor;
    std::optional<QColor> disabledColor;
    std::optional<QColor> focusColor;
    std::optional<QColor> hoverColor;
    std::optional<QColor> highlightColor;
    std::optional<QColor> splashColor;
    std::optional<ColorScheme> colorScheme;
    KIVO_THEME_EQ(ButtonThemeData);
};

struct SegmentedButtonThemeData {
    std::optional<ButtonStyle> style;
    std::optional<IconData> selectedIcon;
    KIVO_THEME_EQ(SegmentedButtonThemeData);
};

// Themes of the button kinds: each holds a button style laid over the kind's defaults.
struct ElevatedButtonThemeData {
    std::optional<ButtonStyle> style;
    KIVO_THEME_EQ(ElevatedButtonThemeData);
};
struct FilledButtonThemeData {
    std::optional<ButtonStyle> style;
    KIVO_THEME_EQ(FilledButtonThemeData);
};
struct OutlinedButtonThemeData {
    std::optional<ButtonStyle> style;
    KIVO_THEME_EQ(OutlinedButtonThemeData);
};
struct TextButtonThemeData {
    std::optional<ButtonStyle> style;
    KIVO_THEME_EQ(TextButtonThemeData);
};
struct IconButtonThemeData {
    std::optional<ButtonStyle> style;
    KIVO_THEME_EQ(IconButtonThemeData);
};

#undef KIVO_THEME_EQ

}  // namespace ui::material
