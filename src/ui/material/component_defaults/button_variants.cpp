/*
 * Derives variant-specific button styles from the base defaults built alongside. buttonDefaults
 * picks one of the five ButtonVariant styles and, when the button carries an icon, replaces its
 * horizontal padding with an uneven start/end pair. iconButtonDefaults starts from the common icon
 * button style and recolours it per IconButtonVariant. floatingActionButtonDefaults starts from
 * the theme's FAB data and swaps in the constraints, and for some sizes the shape and icon size,
 * of the requested size. Each function builds a fresh value from the ThemeData; the helpers above
 * them write into the ButtonStyle they are handed.
 */
#include "ui/material/component_defaults/support.h"

namespace ui::material {

using namespace defaults;

namespace {

// The state layer of the pressed, hovered and focused states drawn in `selected` while selected
// and in `unselected` otherwise.
ColorProperty selectableStateLayer(const QColor& selected, const QColor& unselected) {
    // A selected and hovered button matches both {selected, hovered} and {hovered}; the paired
    // entries carry `selected` and the single-state ones `unselected`, and with none of pressed,
    // hovered or focused present the overlay is transparent.
    return ColorProperty::of({{{S::selected, S::pressed}, withOpacity(selected, state_layer::pressed)},
                              {{S::selected, S::hovered}, withOpacity(selected, state_layer::hover)},
                              {{S::selected, S::focused}, withOpacity(selected, state_layer::focus)},
                              {{S::pressed}, withOpacity(unselected, state_layer::pressed)},
                              {{S::hovered}, withOpacity(unselected, state_layer::hover)},
                              {{S::focused}, withOpacity(unselected, state_layer::focus)}},
                             kTransparent);
}

// Container and content of a filled icon button: `container` and `content` when selected or not
// toggleable, the quieter surface container with `unselectedContent` when toggled off.
void filledIconColors(ButtonStyle& s, const ColorScheme& cs, bool toggleable, const QColor& container,
                      const QColor& content, const QColor& unselectedContent) {
    // Only a toggleable button has an unselected look of its own; a plain one keeps `container`
    // and `content` outside the disabled state, so its selected entry and its default give the
    // same colours.
    const QColor offContainer = toggleable ? cs.resolvedSurfaceContainerHighest() : container;
    const QColor offContent = toggleable ? unselectedContent : content;
    s.backgroundColor =
        ColorProperty::of({{{S::disabled}, disabledContainer(cs)}, {{S::selected}, container}}, offContainer);
    s.foregroundColor =
        ColorProperty::of({{{S::disabled}, disabledContent(cs)}, {{S::selected}, content}}, offContent);
    // The icon shares the content colour property, so icon and label always change together.
    s.iconColor = s.foregroundColor;
    // The state layer follows the current content colour: for the filled variant that is onPrimary
    // while selected and, when toggleable, primary while toggled off.
    s.overlayColor = selectableStateLayer(content, offContent);
}

}  // namespace

// Starts from the variant's full default style and, only when an icon is shown, overrides the
// padding; every other field is left as the variant built it.
ButtonStyle buttonDefaults(const ThemeData& t, ButtonVariant variant, bool withIcon) {
    ButtonStyle s;
    switch (variant) {
        case ButtonVariant::elevated:
            s = elevatedButtonDefaults(t);
            break;
        case ButtonVariant::filled:
            s = filledButtonDefaults(t);
            break;
        case ButtonVariant::filledTonal:
            s = filledTonalButtonDefaults(t);
            break;
        case ButtonVariant::outlined:
            s = outlinedButtonDefaults(t);
            break;
        case ButtonVariant::text:
            s = textButtonDefaults(t);
            break;
    }
    // Without an icon the variant's own symmetric horizontal padding stays in place.
    if (!withIcon) return s;
    // The icon's side is narrower: 16 before and 24 after it (12 and 16 for the text button).
    const bool text = variant == ButtonVariant::text;
    // Example: a Material 2 outlined button with an icon ends with 12 before and 16 after it, and
    // a Material 2 text button with 8 on both sides, because the block below replaces the Material
    // 3 values.
    double start = text ? 12 : 16, end = text ? 16 : 24;
    if (!t.useMaterial3) {
        start = text ? 8 : 12;
        end = text ? 8 : 16;
    }
    // Directional insets keep `start` on the leading side of the reading direction, so the
    // narrower gap moves with right-to-left text; vertical padding is zero in every state.
    s.padding = EdgeInsetsProperty::all(EdgeInsetsDirectional::only(start, 0, end, 0));
    return s;
}

// The standard variant returns the theme-only iconButtonDefaults style unchanged; the other
// variants replace its colours and, for outlined, add a border.
ButtonStyle iconButtonDefaults(const ThemeData& t, IconButtonVariant variant, bool toggleable) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = iconButtonDefaults(t);
    switch (variant) {
        case IconButtonVariant::standard:
            break;
        case IconButtonVariant::filled:
            // Filled: primary container with onPrimary content; a toggleable button toggled off
            // shows primary content on the highest surface container.
            filledIconColors(s, cs, toggleable, cs.resolvedPrimary(), cs.resolvedOnPrimary(),
                             cs.resolvedPrimary());
            break;
        case IconButtonVariant::filledTonal:
            // Filled tonal: secondary container with its on colour; toggled off the content drops
            // to onSurfaceVariant.
            filledIconColors(s, cs, toggleable, cs.resolvedSecondaryContainer(),
                             cs.resolvedOnSecondaryContainer(), cs.resolvedOnSurfaceVariant());
            break;
        case IconButtonVariant::outlined:
            // Selected, it fills with the inverse surface and drops its outline.
            s.backgroundColor = ColorProperty::of({{{S::selected, S::disabled}, disabledContainer(cs)},
                                                   {{S::selected}, cs.resolvedInverseSurface()}},
                                                  kTransparent);
            // Unselected content is onSurfaceVariant on the transparent background set above;
            // selected content is onInverseSurface.
            s.foregroundColor = ColorProperty::of(
                {{{S::disabled}, disabledContent(cs)}, {{S::selected}, cs.resolvedOnInverseSurface()}},
                cs.resolvedOnSurfaceVariant());
            s.iconColor = s.foregroundColor;
            s.overlayColor =
                selectableStateLayer(cs.resolvedOnInverseSurface(), cs.resolvedOnSurfaceVariant());
            // A selected button has no side at all (nullopt) so the inverse-surface fill stands
            // alone; a disabled one gets a 1-wide line in the disabled container colour, otherwise
            // a 1-wide outline-coloured line.
            s.side = BorderSideProperty::of(
                {{{S::selected}, std::nullopt}, {{S::disabled}, BorderSide{disabledContainer(cs), 1.0}}},
                BorderSide{cs.resolvedOutline(), 1.0});
            break;
    }
    return s;
}

// Size overload: reuses the constraints fabBase already stores, so the size only chooses among
// them and adjusts the shape where the design calls for it.
FloatingActionButtonThemeData floatingActionButtonDefaults(const ThemeData& t,
                                                           FloatingActionButtonSize size) {
    FloatingActionButtonThemeData d = floatingActionButtonDefaults(t);
    const bool m3 = t.useMaterial3;
    switch (size) {
        case FloatingActionButtonSize::small:
            // Small takes the stored 40×40 constraints; under Material 3 its corners shrink to a
            // 12 radius from the regular 16.
            d.sizeConstraints = d.smallSizeConstraints;
            if (m3) d.shape = rounded(12);
            break;
        case FloatingActionButtonSize::regular:
            // Regular keeps the base 56×56 constraints and the design's own shape untouched.
            break;
        case FloatingActionButtonSize::large:
            // Large takes 96×96; Material 3 also rounds it at 28 and enlarges the icon from 24 to
            // 36, while Material 2 keeps its circle and 24 icon.
            d.sizeConstraints = d.largeSizeConstraints;
            if (m3) {
                d.shape = rounded(28);
                d.iconSize = 36;
            }
            break;
        case FloatingActionButtonSize::extended:
            d.sizeConstraints = d.extendedSizeConstraints;
            // The Material 2 extended button becomes a stadium instead of the circle from fabM2;
            // Material 3 keeps its 16-radius rounded shape.
            if (!m3) d.shape = stadium();
            break;
    }
    return d;
}

}  // namespace ui::material
