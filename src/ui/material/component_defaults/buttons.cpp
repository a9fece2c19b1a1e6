/*
 * Builds the base styles for elevated, outlined, text, filled, filled-tonal, icon and segmented
 * buttons, the floating action button and the Material 2 button theme. Styles are layered:
 * buttonBase sets what every kind shares, buttonM3 or buttonM2 add the design's shadow, minimum
 * size and shape, and each kind then overrides colours, elevation and padding; flat supplies the
 * transparent, zero-elevation layer shared by outlined and text buttons. The public entry points
 * choose the M3 or M2 builder from t.useMaterial3, while filled, filled-tonal and icon buttons
 * always take Material 3 colours on whichever common button button() returns. The segmented style
 * is assembled from an empty ButtonStyle instead. Every value is recomputed from the ThemeData on
 * each call.
 */
#include "ui/material/component_defaults/support.h"

namespace ui::material {

using namespace defaults;

namespace {

// A button's padding: `h` on the left and on the right, none above or below.
EdgeInsetsGeometry horizontalPadding(double h) {
    return EdgeInsets::symmetric(h, 0);
}

// Colour for labels and icons: the shared disabled content colour under the disabled state,
// `enabled` in every other state.
ColorProperty contentColor(const ColorScheme& cs, const QColor& enabled) {
    return ColorProperty::of({{{S::disabled}, disabledContent(cs)}}, enabled);
}

// Fill colour: the shared disabled container colour under the disabled state, `enabled` otherwise.
ColorProperty containerColor(const ColorScheme& cs, const QColor& enabled) {
    return ColorProperty::of({{{S::disabled}, disabledContainer(cs)}}, enabled);
}

// The pressed, hovered and focused overlays of the Material 2 text and outlined buttons.
ColorProperty material2Overlay(const QColor& color, double pressedAndFocused, double hovered) {
    // Material 2 gives pressed and focused the same opacity, unlike the three-level stateLayer;
    // the M2 elevated button passes 0.24 and 0.08, the outlined and text buttons 0.12 and 0.04.
    return ColorProperty::of({{{S::pressed}, withOpacity(color, pressedAndFocused)},
                              {{S::hovered}, withOpacity(color, hovered)},
                              {{S::focused}, withOpacity(color, pressedAndFocused)}},
                             kTransparent);
}

// What every button kind shares, in both designs.
ButtonStyle buttonBase(const ThemeData& t) {
    ButtonStyle s;
    // Every kind starts with labelLarge; iconButtonDefaults removes it again.
    s.textStyle = TextStyleProperty::all(t.textTheme.labelLarge);
    s.mouseCursor = clickCursor();
    s.visualDensity = t.visualDensity;
    s.animationDuration = milliseconds(200);
    s.enableFeedback = true;
    s.alignment = Alignment::center;
    // Unbounded maximum size, so only the minimum size and the content limit the button.
    s.maximumSize = WidgetStateProperty<QSizeF>::all(QSizeF(kInfinity, kInfinity));
    s.iconSize = DoubleProperty::all(18);
    s.surfaceTintColor = ColorProperty::all(kTransparent);
    // No border by default; the outlined builders and the segmented style supply their own side.
    s.side = BorderSideProperty::all(std::nullopt);
    return s;
}

ButtonStyle buttonM3(const ThemeData& t) {
    ButtonStyle s = buttonBase(t);
    s.shadowColor = ColorProperty::all(t.colorScheme.resolvedShadow());
    // Material 3 common button: at least 64 wide and 40 high, fully rounded stadium shape, shadow
    // from the colour scheme.
    s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(64, 40));
    s.shape = ShapeProperty::all(stadium());
    return s;
}

ButtonStyle buttonM2(const ThemeData& t) {
    ButtonStyle s = buttonBase(t);
    s.shadowColor = ColorProperty::all(t.shadowColor);
    // Material 2 is 4 lower than Material 3 (36 instead of 40), with 4-radius corners and
    // ThemeData's shadow colour.
    s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(64, 36));
    s.shape = ShapeProperty::all(rounded(4));
    return s;
}

ButtonStyle button(const ThemeData& t) {
    // Common button of the theme's design, used by the kinds without separate M2 and M3 builders.
    return t.useMaterial3 ? buttonM3(t) : buttonM2(t);
}

ButtonStyle elevatedM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = buttonM3(t);
    s.backgroundColor = containerColor(cs, cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow));
    s.foregroundColor = contentColor(cs, cs.resolvedPrimary());
    s.iconColor = contentColor(cs, cs.resolvedPrimary());
    s.overlayColor = stateLayer(cs.resolvedPrimary());
    // Elevation by state: 0 when disabled, 3 when hovered, and 1 when pressed, focused or at rest.
    s.elevation =
        DoubleProperty::of({{{S::disabled}, 0}, {{S::pressed}, 1}, {{S::hovered}, 3}, {{S::focused}, 1}}, 1);
    s.padding = EdgeInsetsProperty::all(horizontalPadding(24));
    return s;
}

ButtonStyle elevatedM2(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = buttonM2(t);
    s.backgroundColor = containerColor(cs, cs.resolvedPrimary());
    s.foregroundColor = contentColor(cs, cs.resolvedOnPrimary());
    s.iconColor = contentColor(cs, cs.resolvedOnPrimary());
    s.overlayColor = material2Overlay(cs.resolvedOnPrimary(), 0.24, 0.08);
    // Material 2 elevation: 8 pressed, 4 hovered or focused, 2 at rest, 0 disabled.
    s.elevation =
        DoubleProperty::of({{{S::disabled}, 0}, {{S::pressed}, 8}, {{S::hovered}, 4}, {{S::focused}, 4}}, 2);
    s.padding = EdgeInsetsProperty::all(horizontalPadding(16));
    return s;
}

// Transparent and flat, drawn in the primary colour: what outlined and text buttons share.
ButtonStyle flat(ButtonStyle s, const ColorScheme& cs) {
    // flat takes the style by value and returns the modified copy, so the base passed in by the
    // caller is not changed.
    s.backgroundColor = ColorProperty::all(kTransparent);
    s.elevation = DoubleProperty::all(0);
    s.foregroundColor = contentColor(cs, cs.resolvedPrimary());
    s.iconColor = contentColor(cs, cs.resolvedPrimary());
    return s;
}

ButtonStyle outlinedM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = flat(buttonM3(t), cs);
    s.overlayColor = stateLayer(cs.resolvedPrimary());
    // Focus switches the outline to primary and disabled to the disabled container colour;
    // otherwise it uses the outline role, 1 wide in all three cases.
    s.side = BorderSideProperty::of({{{S::disabled}, BorderSide{disabledContainer(cs), 1.0}},
                                     {{S::focused}, BorderSide{cs.resolvedPrimary(), 1.0}}},
                                    BorderSide{cs.resolvedOutline(), 1.0});
    s.padding = EdgeInsetsProperty::all(horizontalPadding(24));
    return s;
}

ButtonStyle outlinedM2(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = flat(buttonM2(t), cs);
    s.overlayColor = material2Overlay(cs.resolvedPrimary(), 0.12, 0.04);
    // Material 2 has one side for every state, including disabled: onSurface at 12% opacity.
    s.side = BorderSideProperty::all(BorderSide{withOpacity(cs.resolvedOnSurface(), 0.12), 1.0});
    s.padding = EdgeInsetsProperty::all(horizontalPadding(16));
    return s;
}

ButtonStyle textM3(const ThemeData& t) {
    ButtonStyle s = flat(buttonM3(t), t.colorScheme);
    s.overlayColor = stateLayer(t.colorScheme.resolvedPrimary());
    // Text buttons are the narrowest: 12 each side under Material 3 against 24 for elevated and
    // outlined, and 8 under Material 2 against 16.
    s.padding = EdgeInsetsProperty::all(horizontalPadding(12));
    return s;
}

ButtonStyle textM2(const ThemeData& t) {
    ButtonStyle s = flat(buttonM2(t), t.colorScheme);
    s.overlayColor = material2Overlay(t.colorScheme.resolvedPrimary(), 0.12, 0.04);
    s.padding = EdgeInsetsProperty::all(horizontalPadding(8));
    return s;
}

// Sizes shared by both designs; the small and large constraints are stored here so the size
// overload can swap them into sizeConstraints later.
FloatingActionButtonThemeData fabBase() {
    FloatingActionButtonThemeData d;
    d.enableFeedback = true;
    d.iconSize = 24;
    d.sizeConstraints = BoxConstraints::tightFor(56, 56);
    d.smallSizeConstraints = BoxConstraints::tightFor(40, 40);
    d.largeSizeConstraints = BoxConstraints::tightFor(96, 96);
    d.extendedIconLabelSpacing = 8;
    d.mouseCursor = clickCursor();
    return d;
}

FloatingActionButtonThemeData fabM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    const QColor fg = cs.resolvedOnPrimaryContainer();
    FloatingActionButtonThemeData d = fabBase();
    d.foregroundColor = fg;
    d.backgroundColor = cs.resolvedPrimaryContainer();
    // The three interaction colours are the foreground at the standard state-layer opacities.
    d.focusColor = withOpacity(fg, state_layer::focus);
    d.hoverColor = withOpacity(fg, state_layer::hover);
    d.splashColor = withOpacity(fg, state_layer::pressed);
    // Every elevation is level3 except hover, which lifts to level4.
    d.elevation = elevation::level3;
    d.focusElevation = elevation::level3;
    d.hoverElevation = elevation::level4;
    d.highlightElevation = elevation::level3;
    d.disabledElevation = elevation::level3;
    d.shape = rounded(16);
    // Extended button: any width from 0 up to unbounded at a fixed height of 56, with 16 before
    // the icon and 20 after the label.
    d.extendedSizeConstraints = BoxConstraints{0, kInfinity, 56, 56};
    d.extendedPadding = EdgeInsetsDirectional::only(16, 0, 20, 0);
    d.extendedTextStyle = t.textTheme.labelLarge;
    return d;
}

FloatingActionButtonThemeData fabM2(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    FloatingActionButtonThemeData d = fabBase();
    d.foregroundColor = cs.resolvedOnSecondary();
    d.backgroundColor = cs.resolvedSecondary();
    d.focusColor = t.focusColor;
    d.hoverColor = t.hoverColor;
    d.splashColor = t.splashColor;
    d.elevation = 6;
    d.focusElevation = 6;
    d.hoverElevation = 8;
    d.highlightElevation = 12;
    d.disabledElevation = 6;
    // Material 2 FABs are circles; the size overload replaces this with a stadium for the extended
    // size.
    d.shape = circle();
    // Material 2 extended height is 48 instead of 56 and the leading padding 12 instead of 16.
    d.extendedSizeConstraints = BoxConstraints{0, kInfinity, 48, 48};
    d.extendedPadding = EdgeInsetsDirectional::only(12, 0, 20, 0);
    TextStyle text = t.textTheme.labelLarge;
    // The extended label adds 1.2 letter spacing to a local copy of labelLarge, leaving the
    // theme's own style as it was.
    text.letterSpacing = 1.2;
    d.extendedTextStyle = text;
    return d;
}

}  // namespace

ButtonStyle elevatedButtonDefaults(const ThemeData& t) {
    return t.useMaterial3 ? elevatedM3(t) : elevatedM2(t);
}

ButtonStyle outlinedButtonDefaults(const ThemeData& t) {
    return t.useMaterial3 ? outlinedM3(t) : outlinedM2(t);
}

ButtonStyle textButtonDefaults(const ThemeData& t) {
    return t.useMaterial3 ? textM3(t) : textM2(t);
}

FloatingActionButtonThemeData floatingActionButtonDefaults(const ThemeData& t) {
    return t.useMaterial3 ? fabM3(t) : fabM2(t);
}

// The Material 3 colours, on either design's common button.
ButtonStyle filledButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = button(t);
    s.backgroundColor = containerColor(cs, cs.resolvedPrimary());
    s.foregroundColor = contentColor(cs, cs.resolvedOnPrimary());
    s.iconColor = contentColor(cs, cs.resolvedOnPrimary());
    s.overlayColor = stateLayer(cs.resolvedOnPrimary());
    // Flat in every state except hovered, where it lifts to 1.
    s.elevation =
        DoubleProperty::of({{{S::disabled}, 0}, {{S::pressed}, 0}, {{S::hovered}, 1}, {{S::focused}, 0}}, 0);
    s.padding = EdgeInsetsProperty::all(horizontalPadding(24));
    return s;
}

ButtonStyle filledTonalButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    // Tonal reuses the filled style's size, shape, padding and elevation and only replaces the
    // four colour properties.
    ButtonStyle s = filledButtonDefaults(t);
    s.backgroundColor = containerColor(cs, cs.resolvedSecondaryContainer());
    s.foregroundColor = contentColor(cs, cs.resolvedOnSecondaryContainer());
    s.iconColor = contentColor(cs, cs.resolvedOnSecondaryContainer());
    s.overlayColor = stateLayer(cs.resolvedOnSecondaryContainer());
    return s;
}

// The Material 3 icon button, on either design's common button.
ButtonStyle iconButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = button(t);
    // Icon buttons carry no text style, so the labelLarge set by buttonBase is cleared.
    s.textStyle.reset();
    s.backgroundColor = ColorProperty::all(kTransparent);
    s.elevation = DoubleProperty::all(0);
    // Selected icons turn primary; unselected ones use onSurfaceVariant, and disabled ones the
    // shared disabled content colour.
    s.foregroundColor =
        ColorProperty::of({{{S::disabled}, disabledContent(cs)}, {{S::selected}, cs.resolvedPrimary()}},
                          cs.resolvedOnSurfaceVariant());
    s.iconColor = s.foregroundColor;
    // Same shape as the selectable state layer of the icon button variants: primary-tinted while
    // selected, onSurfaceVariant otherwise, transparent without an interaction.
    s.overlayColor = ColorProperty::of(
        {{{S::selected, S::pressed}, withOpacity(cs.resolvedPrimary(), state_layer::pressed)},
         {{S::selected, S::hovered}, withOpacity(cs.resolvedPrimary(), state_layer::hover)},
         {{S::selected, S::focused}, withOpacity(cs.resolvedPrimary(), state_layer::focus)},
         {{S::pressed}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::pressed)},
         {{S::hovered}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::hover)},
         {{S::focused}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::focus)}},
        kTransparent);
    // 8 on each side around the 24 icon set below gives 8 + 24 + 8 = 40, so the default icon fills
    // the 40×40 minimum exactly.
    s.padding = EdgeInsetsProperty::all(EdgeInsets::all(8));
    s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(40, 40));
    s.iconSize = DoubleProperty::all(24);
    s.shape = ShapeProperty::all(stadium());
    return s;
}

// The same in both designs.
SegmentedButtonThemeData segmentedButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    // Built from an empty style rather than buttonBase, so fields such as animationDuration,
    // alignment, maximumSize and enableFeedback are not assigned here.
    ButtonStyle s;
    s.textStyle = TextStyleProperty::all(t.textTheme.labelLarge);
    // Disabled segments stay transparent even when selected; only an enabled selected segment
    // fills with the secondary container.
    s.backgroundColor = ColorProperty::of(
        {{{S::disabled}, kTransparent}, {{S::selected}, cs.resolvedSecondaryContainer()}}, kTransparent);
    s.foregroundColor = ColorProperty::of(
        {{{S::disabled}, disabledContent(cs)}, {{S::selected}, cs.resolvedOnSecondaryContainer()}},
        cs.resolvedOnSurface());
    s.overlayColor = ColorProperty::of(
        {{{S::selected, S::pressed}, withOpacity(cs.resolvedOnSecondaryContainer(), state_layer::pressed)},
         {{S::selected, S::hovered}, withOpacity(cs.resolvedOnSecondaryContainer(), state_layer::hover)},
         {{S::selected, S::focused}, withOpacity(cs.resolvedOnSecondaryContainer(), state_layer::focus)},
         {{S::pressed}, withOpacity(cs.resolvedOnSurface(), state_layer::pressed)},
         {{S::hovered}, withOpacity(cs.resolvedOnSurface(), state_layer::hover)},
         {{S::focused}, withOpacity(cs.resolvedOnSurface(), state_layer::focus)}},
        kTransparent);
    s.surfaceTintColor = ColorProperty::all(kTransparent);
    s.elevation = DoubleProperty::all(0);
    s.iconSize = DoubleProperty::all(18);
    s.side = BorderSideProperty::of({{{S::disabled}, BorderSide{disabledContainer(cs), 1.0}}},
                                    BorderSide{cs.resolvedOutline(), 1.0});
    s.shape = ShapeProperty::all(stadium());
    // A zero minimum width lets a segment shrink to its content while the height stays at 40.
    s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(0, 40));
    s.padding = EdgeInsetsProperty::all(horizontalPadding(12));
    s.mouseCursor = clickCursor();
    s.visualDensity = t.visualDensity;
    SegmentedButtonThemeData d;
    d.style = s;
    d.selectedIcon = IconData{0xE876, QStringLiteral("Material Icons"), false};  // "check"
    return d;
}

// The Material 2 button theme.
ButtonThemeData buttonThemeDefaults(const ThemeData& t) {
    ButtonThemeData d;
    d.minWidth = 88;
    d.height = 36;
    d.padding = EdgeInsets::symmetric(16, 0);
    d.shape = rounded(2);
    d.alignedDropdown = false;
    // Dark themes use the primary colour, light ones shade 300 of the grey swatch.
    d.buttonColor = dark(t) ? t.primaryColor : *materialSwatch(QStringLiteral("grey"))->shade(300);
    d.disabledColor = t.disabledColor;
    d.focusColor = t.focusColor;
    d.hoverColor = t.hoverColor;
    d.highlightColor = t.highlightColor;
    d.splashColor = t.splashColor;
    d.colorScheme = t.colorScheme;
    return d;
}

}  // namespace ui::material
