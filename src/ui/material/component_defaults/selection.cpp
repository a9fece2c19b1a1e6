/*
 * Builds default theme values for check boxes, radios, switches and chips. Each control has a base
 * builder with the fields both designs share, a Material 3 builder and a Material 2 builder that
 * copy it and add colours, borders and overlays, and a public function that picks one on
 * useMaterial3. The Material 2 check box, radio and switch share one overlay from
 * material2ToggleOverlay. Most colours are state properties: a list of state sets, each with a
 * value, plus a fallback. Each combined set, such as disabled with selected, is listed ahead of
 * the single states it contains.
 */
#include "ui/material/component_defaults/support.h"

namespace ui::material {

using namespace defaults;

namespace {

// Material 2 check boxes, radios and switches: the secondary colour marks the selected state,
// the unselected-control colour draws the rest.
ColorProperty material2ToggleOverlay(const ThemeData& t) {
    // A selected control that is pressed uses secondary at 0.12, listed before the plain pressed
    // entry, which uses on-surface at 0.12. Hover and focus take the theme's hoverColor and
    // focusColor whatever the selection.
    const QColor secondary = t.colorScheme.resolvedSecondary();
    return ColorProperty::of({{{S::pressed, S::selected}, withOpacity(secondary, 0.12)},
                              {{S::pressed}, withOpacity(t.colorScheme.resolvedOnSurface(), 0.12)},
                              {{S::hovered}, t.hoverColor},
                              {{S::focused}, t.focusColor}},
                             kTransparent);
}

// Shared check box fields: click cursor, splash radius 20, the theme's visual density and corners
// rounded by 2.
CheckboxThemeData checkboxBase(const ThemeData& t) {
    CheckboxThemeData d;
    d.mouseCursor = clickCursor();
    d.splashRadius = 20;
    d.visualDensity = t.visualDensity;
    d.shape = rounded(2);
    return d;
}

CheckboxThemeData checkboxM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    CheckboxThemeData d = checkboxBase(t);
    // A disabled box is filled with disabledContent only when selected and is transparent
    // otherwise. An enabled selected box is error-coloured in the error state and primary
    // otherwise, and unselected boxes have no fill.
    d.fillColor = ColorProperty::of({{{S::disabled, S::selected}, disabledContent(cs)},
                                     {{S::disabled}, kTransparent},
                                     {{S::selected, S::error}, cs.resolvedError()},
                                     {{S::selected}, cs.resolvedPrimary()}},
                                    kTransparent);
    // The check mark mirrors the fill: surface on the disabled fill, on-error on error, on-primary
    // on primary, and transparent wherever the fill is transparent.
    d.checkColor = ColorProperty::of({{{S::disabled, S::selected}, cs.resolvedSurface()},
                                      {{S::disabled}, kTransparent},
                                      {{S::selected, S::error}, cs.resolvedOnError()},
                                      {{S::selected}, cs.resolvedOnPrimary()}},
                                     kTransparent);
    // Error entries come first and tint pressed, hover and focus with the error colour. A selected
    // box that is pressed uses on-surface and an unselected pressed one uses primary, the reverse
    // of the hover and focus pairing.
    d.overlayColor = ColorProperty::of(
        {{{S::error, S::pressed}, withOpacity(cs.resolvedError(), state_layer::pressed)},
         {{S::error, S::hovered}, withOpacity(cs.resolvedError(), state_layer::hover)},
         {{S::error, S::focused}, withOpacity(cs.resolvedError(), state_layer::focus)},
         {{S::selected, S::pressed}, withOpacity(cs.resolvedOnSurface(), state_layer::pressed)},
         {{S::selected, S::hovered}, withOpacity(cs.resolvedPrimary(), state_layer::hover)},
         {{S::selected, S::focused}, withOpacity(cs.resolvedPrimary(), state_layer::focus)},
         {{S::pressed}, withOpacity(cs.resolvedPrimary(), state_layer::pressed)},
         {{S::hovered}, withOpacity(cs.resolvedOnSurface(), state_layer::hover)},
         {{S::focused}, withOpacity(cs.resolvedOnSurface(), state_layer::focus)}},
        kTransparent);
    // An empty optional means no border, so selected boxes, disabled or not, have no outline.
    // Unselected boxes get a 2-wide border: disabledContent when disabled, error in the error
    // state, on-surface-variant otherwise.
    d.side = BorderSideProperty::of({{{S::disabled, S::selected}, std::optional<BorderSide>{}},
                                     {{S::disabled}, BorderSide{disabledContent(cs), 2.0}},
                                     {{S::selected}, std::optional<BorderSide>{}},
                                     {{S::error}, BorderSide{cs.resolvedError(), 2.0}}},
                                    BorderSide{cs.resolvedOnSurfaceVariant(), 2.0});
    return d;
}

CheckboxThemeData checkboxM2(const ThemeData& t) {
    CheckboxThemeData d = checkboxBase(t);
    d.fillColor = ColorProperty::of({{{S::disabled, S::selected}, t.disabledColor},
                                     {{S::disabled}, kTransparent},
                                     {{S::selected}, t.colorScheme.resolvedSecondary()}},
                                    kTransparent);
    // The check is white in every state.
    d.checkColor = ColorProperty::all(colors::white);
    d.overlayColor = material2ToggleOverlay(t);
    // Same border pattern as Material 3, but using the theme's disabledColor and
    // unselectedWidgetColor and with no error entry.
    d.side = BorderSideProperty::of({{{S::disabled, S::selected}, std::optional<BorderSide>{}},
                                     {{S::disabled}, BorderSide{t.disabledColor, 2.0}},
                                     {{S::selected}, std::optional<BorderSide>{}}},
                                    BorderSide{t.unselectedWidgetColor, 2.0});
    return d;
}

// The same fields as checkboxBase, apart from the shape.
RadioThemeData radioBase(const ThemeData& t) {
    RadioThemeData d;
    d.mouseCursor = clickCursor();
    d.splashRadius = 20;
    d.visualDensity = t.visualDensity;
    return d;
}

RadioThemeData radioM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    RadioThemeData d = radioBase(t);
    // Disabled radios use disabledContent and selected ones primary; the rest fall back to
    // on-surface-variant.
    d.fillColor =
        ColorProperty::of({{{S::disabled}, disabledContent(cs)}, {{S::selected}, cs.resolvedPrimary()}},
                          cs.resolvedOnSurfaceVariant());
    // The Material 3 check box overlay without its error entries.
    d.overlayColor = ColorProperty::of(
        {{{S::selected, S::pressed}, withOpacity(cs.resolvedOnSurface(), state_layer::pressed)},
         {{S::selected, S::hovered}, withOpacity(cs.resolvedPrimary(), state_layer::hover)},
         {{S::selected, S::focused}, withOpacity(cs.resolvedPrimary(), state_layer::focus)},
         {{S::pressed}, withOpacity(cs.resolvedPrimary(), state_layer::pressed)},
         {{S::hovered}, withOpacity(cs.resolvedOnSurface(), state_layer::hover)},
         {{S::focused}, withOpacity(cs.resolvedOnSurface(), state_layer::focus)}},
        kTransparent);
    return d;
}

RadioThemeData radioM2(const ThemeData& t) {
    RadioThemeData d = radioBase(t);
    d.fillColor = ColorProperty::of(
        {{{S::disabled}, t.disabledColor}, {{S::selected}, t.colorScheme.resolvedSecondary()}},
        t.unselectedWidgetColor);
    d.overlayColor = material2ToggleOverlay(t);
    return d;
}

SwitchThemeData switchBase() {
    SwitchThemeData d;
    d.mouseCursor = clickCursor();
    d.splashRadius = 20;
    // No thumb icon in either design.
    d.thumbIcon = IconProperty::all(std::nullopt);
    return d;
}

SwitchThemeData switchM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SwitchThemeData d = switchBase();
    // Disabled thumbs are surface when on and disabledContent when off. Enabled on thumbs are
    // primary-container while pressed, hovered or focused and on-primary otherwise. Off thumbs are
    // on-surface-variant during those interactions and outline at rest.
    d.thumbColor = ColorProperty::of({{{S::disabled, S::selected}, cs.resolvedSurface()},
                                      {{S::disabled}, disabledContent(cs)},
                                      {{S::selected, S::pressed}, cs.resolvedPrimaryContainer()},
                                      {{S::selected, S::hovered}, cs.resolvedPrimaryContainer()},
                                      {{S::selected, S::focused}, cs.resolvedPrimaryContainer()},
                                      {{S::selected}, cs.resolvedOnPrimary()},
                                      {{S::pressed}, cs.resolvedOnSurfaceVariant()},
                                      {{S::hovered}, cs.resolvedOnSurfaceVariant()},
                                      {{S::focused}, cs.resolvedOnSurfaceVariant()}},
                                     cs.resolvedOutline());
    // Disabled tracks use disabledContainer when on and surface-container-highest at the
    // disabled-container opacity when off. Enabled tracks are primary when on and
    // surface-container-highest otherwise.
    d.trackColor = ColorProperty::of(
        {{{S::disabled, S::selected}, disabledContainer(cs)},
         {{S::disabled}, withOpacity(cs.resolvedSurfaceContainerHighest(), state_layer::disabledContainer)},
         {{S::selected}, cs.resolvedPrimary()}},
        cs.resolvedSurfaceContainerHighest());
    // A 2-wide outline in the outline colour. It is transparent whenever the switch is on, and
    // disabledContainer when off and disabled.
    d.trackOutlineColor = ColorProperty::of(
        {{{S::selected}, kTransparent}, {{S::disabled}, disabledContainer(cs)}}, cs.resolvedOutline());
    d.trackOutlineWidth = DoubleProperty::all(2);
    d.overlayColor = ColorProperty::of(
        {{{S::selected, S::pressed}, withOpacity(cs.resolvedPrimary(), state_layer::pressed)},
         {{S::selected, S::hovered}, withOpacity(cs.resolvedPrimary(), state_layer::hover)},
         {{S::selected, S::focused}, withOpacity(cs.resolvedPrimary(), state_layer::focus)},
         {{S::pressed}, withOpacity(cs.resolvedOnSurface(), state_layer::pressed)},
         {{S::hovered}, withOpacity(cs.resolvedOnSurface(), state_layer::hover)},
         {{S::focused}, withOpacity(cs.resolvedOnSurface(), state_layer::focus)}},
        kTransparent);
    return d;
}

// Grey thumbs and tracks, the secondary colour when on.
SwitchThemeData switchM2(const ThemeData& t) {
    const MaterialSwatch& grey = *materialSwatch(QStringLiteral("grey"));
    const QColor secondary = t.colorScheme.resolvedSecondary();
    SwitchThemeData d = switchBase();
    // Disabled thumbs take grey 800 in dark themes and 400 in light ones. At rest they take 400 or
    // 50, and secondary when on.
    d.thumbColor = ColorProperty::of(
        {{{S::disabled}, dark(t) ? *grey.shade(800) : *grey.shade(400)}, {{S::selected}, secondary}},
        dark(t) ? *grey.shade(400) : *grey.shade(50));
    // On tracks use secondary at alpha 0x80. Off tracks use white at 30 in dark themes and black
    // at alpha 0x52 in light ones.
    d.trackColor = ColorProperty::of({{{S::disabled}, dark(t) ? colors::whiteAt(10) : colors::blackAt(12)},
                                      {{S::selected}, withAlpha(secondary, 0x80)}},
                                     dark(t) ? colors::whiteAt(30) : QColor(0, 0, 0, 0x52));
    // No track outline in this design: it is transparent and has zero width.
    d.trackOutlineColor = ColorProperty::all(kTransparent);
    d.trackOutlineWidth = DoubleProperty::all(0);
    d.overlayColor = material2ToggleOverlay(t);
    return d;
}

// Chip fields common to both designs. The avatar and delete-icon boxes are fixed at 18 by 18.
ChipThemeData chipBase(const ThemeData& t) {
    ChipThemeData d;
    d.brightness = t.brightness;
    d.showCheckmark = true;
    d.padding = EdgeInsets::all(8);
    d.labelPadding = EdgeInsets::symmetric(8, 0);
    d.elevation = 0;
    d.avatarBoxConstraints = BoxConstraints::tightFor(18, 18);
    d.deleteIconBoxConstraints = BoxConstraints::tightFor(18, 18);
    d.surfaceTintColor = kTransparent;
    return d;
}

ChipThemeData chipM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ChipThemeData d = chipBase(t);
    d.pressElevation = elevation::level1;
    // Selected chips take secondary container, and disabled selected ones disabledContainer. Every
    // unselected chip, disabled or not, is transparent.
    d.color = ColorProperty::of({{{S::disabled, S::selected}, disabledContainer(cs)},
                                 {{S::disabled}, kTransparent},
                                 {{S::selected}, cs.resolvedSecondaryContainer()}},
                                kTransparent);
    d.backgroundColor = kTransparent;
    d.deleteIconColor = cs.resolvedOnSurfaceVariant();
    d.disabledColor = disabledContainer(cs);
    d.selectedColor = cs.resolvedSecondaryContainer();
    d.secondarySelectedColor = cs.resolvedSecondaryContainer();
    d.shadowColor = cs.resolvedShadow();
    d.selectedShadowColor = cs.resolvedShadow();
    d.checkmarkColor = cs.resolvedOnSecondaryContainer();
    d.side = BorderSide{cs.resolvedOutlineVariant(), 1.0};
    d.shape = rounded(8);
    d.labelStyle = withColor(t.textTheme.labelLarge, cs.resolvedOnSurfaceVariant());
    d.secondaryLabelStyle = withColor(t.textTheme.labelLarge, cs.resolvedOnSecondaryContainer());
    d.iconTheme = IconThemeData::of(cs.resolvedPrimary(), 18);
    return d;
}

// Black (light) or white (dark) at fixed alphas; the primary colour for secondary selection.
ChipThemeData chipM2(const ThemeData& t) {
    // Every colour except the two secondary ones and the shadows derives from base: alpha 0x1F for
    // the fill, 0x3D when selected, 0x0C when disabled, and 0xDE for icons, check mark and label.
    const QColor base = dark(t) ? colors::white : colors::black;
    const QColor primary = t.colorScheme.resolvedPrimary();
    ChipThemeData d = chipBase(t);
    d.pressElevation = 8;
    // With no state entries, only the fallback is given, the same colour as backgroundColor.
    d.color = ColorProperty::of({}, withAlpha(base, 0x1F));
    d.backgroundColor = withAlpha(base, 0x1F);
    d.deleteIconColor = withAlpha(base, 0xDE);
    d.disabledColor = withAlpha(base, 0x0C);
    d.selectedColor = withAlpha(base, 0x3D);
    d.secondarySelectedColor = withAlpha(primary, 0x3D);
    d.shadowColor = t.shadowColor;
    d.selectedShadowColor = t.shadowColor;
    d.checkmarkColor = withAlpha(base, 0xDE);
    d.side = BorderSide::none();
    d.shape = stadium();
    d.labelStyle = withColor(t.textTheme.bodyLarge, withAlpha(base, 0xDE));
    d.secondaryLabelStyle = withColor(t.textTheme.bodyLarge, withAlpha(primary, 0xDE));
    d.iconTheme = IconThemeData::of(withAlpha(base, 0xDE), 18);
    return d;
}

}  // namespace

CheckboxThemeData checkboxDefaults(const ThemeData& t) {
    return t.useMaterial3 ? checkboxM3(t) : checkboxM2(t);
}

RadioThemeData radioDefaults(const ThemeData& t) {
    return t.useMaterial3 ? radioM3(t) : radioM2(t);
}

SwitchThemeData switchDefaults(const ThemeData& t) {
    return t.useMaterial3 ? switchM3(t) : switchM2(t);
}

ChipThemeData chipDefaults(const ThemeData& t) {
    return t.useMaterial3 ? chipM3(t) : chipM2(t);
}

}  // namespace ui::material
