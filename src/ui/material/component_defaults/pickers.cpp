/*
 * Builds the default theme values for the date picker and the time picker from the colour scheme
 * and text theme; neither function reads useMaterial3. Each call returns a fresh value, and the
 * date picker also reads the default QLocale at call time, so its locale follows whatever default
 * is in effect then.
 */
#include "ui/material/component_defaults/support.h"

#include <QLocale>

// The date and time pickers have one design, the Material 3 one, under both kinds of theme.
namespace ui::material {

using namespace defaults;

DatePickerThemeData datePickerDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    DatePickerThemeData d;
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerHigh);
    d.elevation = elevation::level3;
    d.shadowColor = kTransparent;
    d.surfaceTintColor = kTransparent;
    d.shape = rounded(28);
    d.headerBackgroundColor = kTransparent;
    d.headerForegroundColor = cs.resolvedOnSurfaceVariant();
    d.headerHeadlineStyle = t.textTheme.headlineLarge;
    d.headerHelpStyle = t.textTheme.labelLarge;
    d.weekdayStyle = withColor(t.textTheme.bodyLarge, cs.resolvedOnSurface());
    d.dayStyle = t.textTheme.bodyLarge;
    // Selected days use on-primary over the primary background set next, and disabled days use
    // disabledContent. All other days use on-surface.
    d.dayForegroundColor =
        ColorProperty::of({{{S::selected}, cs.resolvedOnPrimary()}, {{S::disabled}, disabledContent(cs)}},
                          cs.resolvedOnSurface());
    d.dayBackgroundColor = ColorProperty::of({{{S::selected}, cs.resolvedPrimary()}}, kTransparent);
    // Selected days tint with on-primary to show against the primary fill. Unselected days use
    // on-surface-variant at the same pressed, hover and focus opacities.
    d.dayOverlayColor = ColorProperty::of(
        {{{S::selected, S::pressed}, withOpacity(cs.resolvedOnPrimary(), state_layer::pressed)},
         {{S::selected, S::hovered}, withOpacity(cs.resolvedOnPrimary(), state_layer::hover)},
         {{S::selected, S::focused}, withOpacity(cs.resolvedOnPrimary(), state_layer::focus)},
         {{S::pressed}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::pressed)},
         {{S::hovered}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::hover)},
         {{S::focused}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::focus)}},
        kTransparent);
    d.dayShape = ShapeProperty::all(circle());
    // Today differs from other days only in its unselected colour, primary instead of on-surface,
    // and in the 1-wide primary border below.
    d.todayForegroundColor =
        ColorProperty::of({{{S::selected}, cs.resolvedOnPrimary()}, {{S::disabled}, disabledContent(cs)}},
                          cs.resolvedPrimary());
    d.todayBackgroundColor = ColorProperty::of({{{S::selected}, cs.resolvedPrimary()}}, kTransparent);
    d.todayBorder = BorderSide{cs.resolvedPrimary(), 1.0};
    d.yearStyle = t.textTheme.bodyLarge;
    d.yearForegroundColor =
        ColorProperty::of({{{S::selected}, cs.resolvedOnPrimary()}, {{S::disabled}, disabledContent(cs)}},
                          cs.resolvedOnSurfaceVariant());
    d.yearBackgroundColor = ColorProperty::of({{{S::selected}, cs.resolvedPrimary()}}, kTransparent);
    // Years share the day overlay. This copy must stay after dayOverlayColor is assigned, or years
    // would get whatever that field held before.
    d.yearOverlayColor = d.dayOverlayColor;
    // The range picker is a flat, square surface with no shadow or tint, unlike the raised,
    // rounded dialog above.
    d.rangePickerBackgroundColor = cs.resolvedSurface();
    d.rangePickerElevation = elevation::level0;
    d.rangePickerShadowColor = kTransparent;
    d.rangePickerSurfaceTintColor = kTransparent;
    d.rangePickerShape = rectangle();
    d.rangePickerHeaderBackgroundColor = kTransparent;
    d.rangePickerHeaderForegroundColor = cs.resolvedOnSurfaceVariant();
    d.rangePickerHeaderHeadlineStyle = t.textTheme.titleLarge;
    d.rangePickerHeaderHelpStyle = t.textTheme.titleSmall;
    d.rangeSelectionBackgroundColor = cs.resolvedSecondaryContainer();
    d.rangeSelectionOverlayColor = stateLayer(cs.resolvedOnPrimaryContainer());
    d.dividerColor = cs.resolvedOutlineVariant();
    // Default-constructed button styles, so no cancel or confirm property is set here.
    d.cancelButtonStyle = ButtonStyle{};
    d.confirmButtonStyle = ButtonStyle{};
    // Keeps only the text before the first hyphen of the default QLocale's BCP 47 name: "en-GB"
    // gives "en", and a name with no hyphen is kept whole. The other two locale parts are left
    // empty.
    d.locale = ThemeLocale{QLocale().bcp47Name().section(QLatin1Char('-'), 0, 0), std::nullopt, std::nullopt};
    return d;
}

TimePickerThemeData timePickerDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    TimePickerThemeData d;
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerHigh);
    d.cancelButtonStyle = ButtonStyle{};
    d.confirmButtonStyle = ButtonStyle{};
    d.dayPeriodBorderSide = BorderSide{cs.resolvedOutline(), 1.0};
    d.dayPeriodColor = cs.resolvedTertiaryContainer();
    d.dayPeriodShape = rounded(8);
    d.dayPeriodTextColor = cs.resolvedOnTertiaryContainer();
    d.dayPeriodTextStyle = t.textTheme.titleMedium;
    // The dial and the hour and minute fields share surface-container-highest. The hour and minute
    // digits and the separator between them all use displayLarge.
    d.dialBackgroundColor = cs.resolvedSurfaceContainerHighest();
    d.dialHandColor = cs.resolvedPrimary();
    d.dialTextColor = cs.resolvedOnSurface();
    d.dialTextStyle = t.textTheme.bodyLarge;
    d.elevation = elevation::level3;
    d.entryModeIconColor = cs.resolvedOnSurface();
    d.helpTextStyle = withColor(t.textTheme.labelMedium, cs.resolvedOnSurfaceVariant());
    d.hourMinuteColor = cs.resolvedSurfaceContainerHighest();
    d.hourMinuteShape = rounded(8);
    d.hourMinuteTextColor = cs.resolvedOnSurface();
    d.hourMinuteTextStyle = t.textTheme.displayLarge;
    d.padding = EdgeInsets::all(24);
    d.shape = rounded(28);
    d.timeSelectorSeparatorColor = ColorProperty::all(cs.resolvedOnSurface());
    d.timeSelectorSeparatorTextStyle = TextStyleProperty::all(t.textTheme.displayLarge);
    return d;
}

}  // namespace ui::material
