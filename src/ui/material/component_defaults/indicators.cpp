/*
 * Provides slider, progress indicator, scrollbar and badge defaults. Slider and progress indicator
 * follow the buttons' layering: a base builder sets what both designs share, an M3 or M2 builder
 * adds the track, tick and text colours, and the public function chooses by t.useMaterial3. The
 * scrollbar and badge defaults ignore the design flag; the scrollbar varies instead with whether
 * t.platform is a desktop platform.
 */
#include "ui/material/component_defaults/support.h"

namespace ui::material {

using namespace defaults;

namespace {

SliderThemeData sliderBase(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SliderThemeData d;
    d.trackHeight = 4;
    d.activeTrackColor = cs.resolvedPrimary();
    d.secondaryActiveTrackColor = withOpacity(cs.resolvedPrimary(), 0.54);
    // Disabled parts take the shared disabled content and container colours, so a disabled slider
    // matches disabled buttons.
    d.disabledActiveTrackColor = disabledContent(cs);
    d.disabledInactiveTrackColor = disabledContainer(cs);
    d.disabledSecondaryActiveTrackColor = disabledContainer(cs);
    d.disabledActiveTickMarkColor = disabledContent(cs);
    d.disabledInactiveTickMarkColor = disabledContent(cs);
    d.thumbColor = cs.resolvedPrimary();
    // Stroke around overlapping shapes uses the surface colour so they stay visually separate.
    d.overlappingShapeStrokeColor = cs.resolvedSurface();
    d.disabledThumbColor = disabledContent(cs);
    d.overlayColor = withOpacity(cs.resolvedPrimary(), 0.12);
    d.valueIndicatorColor = cs.resolvedPrimary();
    d.valueIndicatorStrokeColor = kTransparent;
    d.minThumbSeparation = 8;
    d.mouseCursor = clickCursor();
    d.allowedInteraction = SliderInteraction::tapAndSlide;
    return d;
}

SliderThemeData sliderM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SliderThemeData d = sliderBase(t);
    // Material 3 draws the inactive track as a solid surface container; Material 2 instead tints
    // primary at 24%.
    d.inactiveTrackColor = cs.resolvedSurfaceContainerHighest();
    // Tick marks on the active track are onPrimary and on the inactive track onSurfaceVariant,
    // both at 38%.
    d.activeTickMarkColor = withOpacity(cs.resolvedOnPrimary(), 0.38);
    d.inactiveTickMarkColor = withOpacity(cs.resolvedOnSurfaceVariant(), 0.38);
    d.valueIndicatorTextStyle = withColor(t.textTheme.labelMedium, cs.resolvedOnPrimary());
    return d;
}

SliderThemeData sliderM2(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SliderThemeData d = sliderBase(t);
    // Material 2 ticks are 54% opacity: onPrimary over the active track, primary over the inactive
    // one.
    d.inactiveTrackColor = withOpacity(cs.resolvedPrimary(), 0.24);
    d.activeTickMarkColor = withOpacity(cs.resolvedOnPrimary(), 0.54);
    d.inactiveTickMarkColor = withOpacity(cs.resolvedPrimary(), 0.54);
    d.valueIndicatorTextStyle = withColor(t.textTheme.bodyLarge, cs.resolvedOnPrimary());
    return d;
}

ProgressIndicatorThemeData progressIndicatorBase(const ThemeData& t) {
    ProgressIndicatorThemeData d;
    d.color = t.colorScheme.resolvedPrimary();
    d.linearMinHeight = 4;
    // The circular indicator has no track in either design; only the linear track colour differs.
    d.circularTrackColor = kTransparent;
    return d;
}

ProgressIndicatorThemeData progressIndicatorM3(const ThemeData& t) {
    ProgressIndicatorThemeData d = progressIndicatorBase(t);
    d.linearTrackColor = t.colorScheme.resolvedSurfaceContainerHighest();
    // The refresh background is the low surface container under Material 3 and the canvas colour
    // under Material 2.
    d.refreshBackgroundColor = t.colorScheme.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
    return d;
}

ProgressIndicatorThemeData progressIndicatorM2(const ThemeData& t) {
    ProgressIndicatorThemeData d = progressIndicatorBase(t);
    d.linearTrackColor = withOpacity(t.colorScheme.resolvedPrimary(), 0.24);
    d.refreshBackgroundColor = t.canvasColor;
    return d;
}

}  // namespace

SliderThemeData sliderDefaults(const ThemeData& t) {
    return t.useMaterial3 ? sliderM3(t) : sliderM2(t);
}

ProgressIndicatorThemeData progressIndicatorDefaults(const ThemeData& t) {
    return t.useMaterial3 ? progressIndicatorM3(t) : progressIndicatorM2(t);
}

// The same in both designs; thicker and darker on desktops.
ScrollbarThemeData scrollbarDefaults(const ThemeData& t) {
    const QColor onSurface = t.colorScheme.resolvedOnSurface();
    const bool desktop = isDesktopPlatform(t.platform);
    ScrollbarThemeData d;
    d.thumbVisibility = BoolProperty::all(false);
    d.trackVisibility = BoolProperty::all(false);
    // Example: on a desktop the thumb is 8 thick and onSurface at 30%, elsewhere 4 thick at 10%;
    // hovering widens either to 12.
    d.thickness = DoubleProperty::of({{{S::hovered}, 12}}, desktop ? 8 : 4);
    d.radius = 8;
    // Dragging darkens the thumb to 60% and hovering to 50%, over the platform's resting opacity.
    d.thumbColor = ColorProperty::of(
        {{{S::dragged}, withOpacity(onSurface, 0.6)}, {{S::hovered}, withOpacity(onSurface, 0.5)}},
        withOpacity(onSurface, desktop ? 0.3 : 0.1));
    // The track and its border show only under hover, at 5% and 10% of onSurface; at rest both are
    // transparent.
    d.trackColor = ColorProperty::of({{{S::hovered}, withOpacity(onSurface, 0.05)}}, kTransparent);
    d.trackBorderColor = ColorProperty::of({{{S::hovered}, withOpacity(onSurface, 0.1)}}, kTransparent);
    d.crossAxisMargin = 0;
    d.mainAxisMargin = 0;
    // The thumb never gets shorter than 48, however long the content.
    d.minThumbLength = 48;
    d.interactive = true;
    return d;
}

// The same in both designs.
BadgeThemeData badgeDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    BadgeThemeData d;
    d.backgroundColor = cs.resolvedError();
    d.textColor = cs.resolvedOnError();
    // Small badges are 6 across; large ones with a label are 16 high with 4 padding on each side.
    d.smallSize = 6;
    d.largeSize = 16;
    d.textStyle = withColor(t.textTheme.labelSmall, cs.resolvedOnError());
    d.padding = EdgeInsets::symmetric(4, 0);
    d.alignment = AlignmentDirectional::topEnd;
    // Placed at the top end corner, then shifted 4 right and 4 up in Qt's downward-growing y axis.
    d.offset = QPointF(4, -4);
    return d;
}

}  // namespace ui::material
