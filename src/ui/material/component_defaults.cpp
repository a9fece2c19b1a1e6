/*
 * Builds the default theme data for each Material component from one ThemeData. Each public
 * function reads the colour scheme, text theme, platform and the useMaterial3 flag, and returns a
 * freshly filled value struct without keeping any state. Most functions branch once on
 * useMaterial3: the Material 3 side uses resolved colour-scheme roles, and the Material 2 side
 * draws largely on legacy ThemeData fields. Per-state values are WidgetStateProperty maps from
 * state sets to values, with a fallback, built through helpers such as stateLayer, contentColor
 * and containerColor. Button defaults share a base from commonButton, and a few builders reuse
 * another builder's result, such as filled tonal buttons and dropdown menus.
 */
#include "ui/material/component_defaults.h"

namespace ui::material {

namespace {

using S = WidgetState;
using std::chrono::milliseconds;

// Wraps a radius into a rounded-rectangle shape with the same circular radius on every corner;
// rounded(4) is the Material 2 card, dialog and menu shape, and rounded(28) the Material 3 dialog
// and picker shape.
ShapeBorder rounded(double r) {
    return ShapeBorder::roundedRectangle(BorderRadius::circular(r));
}
// Passes the same circular radius r twice to BorderRadius::only, whereas rounded applies r through
// BorderRadius::circular; bottomSheetDefaults uses it with 28 for the Material 3 sheet.
ShapeBorder roundedTop(double r) {
    return ShapeBorder::roundedRectangle(BorderRadius::only(Radius::circular(r), Radius::circular(r)));
}
// These thin wrappers let the builders below name every shape the same way as rounded and
// roundedTop.
ShapeBorder stadium() {
    return ShapeBorder::stadium();
}
ShapeBorder circle() {
    return ShapeBorder::circle();
}
ShapeBorder rectangle() {
    return ShapeBorder::rectangle();
}

// Takes the style by value, so the caller's TextStyle (usually a field of the theme's text theme)
// is left untouched and only the returned copy carries the new colour; every other attribute of
// the style is kept.
TextStyle withColor(TextStyle s, const QColor& c) {
    s.color = c;
    return s;
}

// All four components are zero, so alpha is zero and the colour is fully transparent; it is the
// fallback of most state maps below, meaning no overlay, fill or tint when no listed state
// applies.
const QColor kTransparent(0, 0, 0, 0);

// Reads brightness from the colour scheme, not from ThemeData::brightness; the Material 2 branches
// mainly use it to swap between light and dark palettes.
bool dark(const ThemeData& t) {
    return t.colorScheme.brightness == Brightness::dark;
}

// A disabled widget gets the arrow cursor and every other state the pointing hand, so hovering an
// inactive control does not suggest it can be clicked.
CursorProperty clickCursor() {
    return CursorProperty::of({{{S::disabled}, Qt::ArrowCursor}}, Qt::PointingHandCursor);
}

// Both helpers fade the on-surface colour by a shared state_layer opacity, so disabled text and
// icons, and disabled fills, stay consistent across every component that calls them.
QColor disabledContent(const ColorScheme& cs) {
    return withOpacity(cs.resolvedOnSurface(), state_layer::disabledContent);
}
QColor disabledContainer(const ColorScheme& cs) {
    return withOpacity(cs.resolvedOnSurface(), state_layer::disabledContainer);
}

// The padding of a button, which shrinks with the text scale and the density (the density is
// applied by the button itself).
EdgeInsetsGeometry horizontalPadding(double h) {
    // Passes h as the first and 0 as the second argument of EdgeInsets::symmetric; the button
    // builders pass 24, 16, 12 or 8 depending on the button kind and design version.
    return EdgeInsets::symmetric(h, 0);
}

}  // namespace

// Builds the standard interaction overlay: the given colour at the pressed, hover or focus opacity
// from state_layer, and transparent in any other state. Builders pass their content colour here;
// for example, the filled button passes on-primary, so its overlay matches its label colour.
ColorProperty stateLayer(const QColor& color) {
    return ColorProperty::of({{{S::pressed}, withOpacity(color, state_layer::pressed)},
                              {{S::hovered}, withOpacity(color, state_layer::hover)},
                              {{S::focused}, withOpacity(color, state_layer::focus)}},
                             kTransparent);
}

// ---------------------------------------------------------------------------------------------
// Bars

AppBarThemeData appBarDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    AppBarThemeData d;
    d.titleSpacing = 16;
    // Title spacing and centring are shared by both design versions; the title is centred only
    // when the target platform is iOS or macOS, and centerTitle is false on every other platform.
    d.centerTitle = t.platform == TargetPlatform::iOS || t.platform == TargetPlatform::macOS;
    if (t.useMaterial3) {
        // The Material 3 bar uses surface with on-surface content, elevation level0 at rest and
        // level2 when scrolled under, a transparent shadow, and the scheme's surface tint; it is
        // 64 high against 56 in Material 2.
        d.backgroundColor = cs.resolvedSurface();
        d.foregroundColor = cs.resolvedOnSurface();
        d.elevation = elevation::level0;
        d.scrolledUnderElevation = elevation::level2;
        d.shadowColor = kTransparent;
        d.surfaceTintColor = cs.resolvedSurfaceTint();
        d.shape = rectangle();
        d.toolbarHeight = 64;
        d.iconTheme = IconThemeData::of(cs.resolvedOnSurface(), 24);
        d.actionsIconTheme = IconThemeData::of(cs.resolvedOnSurfaceVariant(), 24);
        d.titleTextStyle = withColor(t.textTheme.titleLarge, cs.resolvedOnSurface());
        d.toolbarTextStyle = withColor(t.textTheme.bodyMedium, cs.resolvedOnSurface());
    } else {
        // Material 2 picks the bar colours by scheme brightness: a light scheme gets primary with
        // on-primary content, and a dark one gets surface with on-surface. The same fg then
        // colours icons, actions and both text styles, so they always follow the background
        // choice.
        const QColor bg = dark(t) ? cs.resolvedSurface() : cs.resolvedPrimary();
        const QColor fg = dark(t) ? cs.resolvedOnSurface() : cs.resolvedOnPrimary();
        d.backgroundColor = bg;
        d.foregroundColor = fg;
        d.elevation = 4;
        d.scrolledUnderElevation = 4;
        d.shadowColor = t.shadowColor;
        d.surfaceTintColor = kTransparent;
        d.shape = rectangle();
        d.toolbarHeight = 56;
        d.iconTheme = IconThemeData::of(fg, 24);
        d.actionsIconTheme = IconThemeData::of(fg, 24);
        d.titleTextStyle = withColor(t.textTheme.titleLarge, fg);
        d.toolbarTextStyle = withColor(t.textTheme.bodyMedium, fg);
    }
    // Set after the branch, so both design versions share it. The status bar is transparent, and
    // its icons are light on a dark scheme and dark on a light one; statusBarBrightness copies
    // ThemeData::brightness rather than the scheme's.
    d.systemOverlayStyle = SystemUiOverlayStyle{
        .statusBarColor = kTransparent,
        .statusBarBrightness = t.brightness,
        .statusBarIconBrightness = dark(t) ? Brightness::light : Brightness::dark,
    };
    return d;
}

BottomAppBarThemeData bottomAppBarDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    BottomAppBarThemeData d;
    // The circular notch shape is shared by both branches; only colour, elevation, height, tint,
    // shadow and padding differ.
    d.shape = NotchedShape::circular;
    if (t.useMaterial3) {
        d.color = cs.resolvedSurfaceContainer(ColorRole::surfaceContainer);
        d.elevation = elevation::level2;
        d.height = 80;
        d.surfaceTintColor = kTransparent;
        d.shadowColor = kTransparent;
        d.padding = EdgeInsets::symmetric(16, 12);
    } else {
        // Material 2 uses grey shade 800 on a dark scheme and white on a light one. Height drops
        // from 80 to 56 and padding to zero.
        d.color = dark(t) ? *materialSwatch(QStringLiteral("grey"))->shade(800) : colors::white;
        d.elevation = 8;
        d.height = 56;
        d.surfaceTintColor = kTransparent;
        d.shadowColor = t.shadowColor;
        d.padding = EdgeInsets::zero();
    }
    return d;
}

TabBarThemeData tabBarDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    TabBarThemeData d;
    // Label padding and the click cursor are common to both versions; the indicator, divider,
    // label colours and overlay differ per version.
    d.labelPadding = EdgeInsets::symmetric(16, 0);
    d.mouseCursor = clickCursor();
    if (t.useMaterial3) {
        d.indicatorColor = cs.resolvedPrimary();
        // Material 3 sizes the indicator to the label and draws a 3-wide primary underline with
        // circular radius 3 passed to BorderRadius::only, together with a 1-high outline-variant
        // divider.
        d.indicatorSize = TabBarIndicatorSize::label;
        d.indicator = UnderlineTabIndicator{
            .borderRadius = BorderRadius::only(Radius::circular(3), Radius::circular(3)),
            .borderSide = BorderSide{cs.resolvedPrimary(), 3.0},
            .insets = EdgeInsets::zero(),
        };
        d.dividerColor = cs.resolvedOutlineVariant();
        d.dividerHeight = 1;
        d.labelColor = cs.resolvedPrimary();
        d.unselectedLabelColor = cs.resolvedOnSurfaceVariant();
        d.labelStyle = t.textTheme.titleSmall;
        d.unselectedLabelStyle = t.textTheme.titleSmall;
        // Selected tabs always overlay with primary. Unselected tabs use primary only when
        // pressed, and on-surface for hover and focus. Each two-state entry is listed before the
        // single-state entry for the same interaction; for example, an unselected hovered tab gets
        // on-surface at the hover opacity.
        d.overlayColor = ColorProperty::of(
            {{{S::selected, S::pressed}, withOpacity(cs.resolvedPrimary(), state_layer::pressed)},
             {{S::selected, S::hovered}, withOpacity(cs.resolvedPrimary(), state_layer::hover)},
             {{S::selected, S::focused}, withOpacity(cs.resolvedPrimary(), state_layer::focus)},
             {{S::pressed}, withOpacity(cs.resolvedPrimary(), state_layer::pressed)},
             {{S::hovered}, withOpacity(cs.resolvedOnSurface(), state_layer::hover)},
             {{S::focused}, withOpacity(cs.resolvedOnSurface(), state_layer::focus)}},
            kTransparent);
    } else {
        // Material 2 derives every label colour from the primary text theme's bodyLarge colour,
        // falling back to white when it is unset. Unselected labels are that colour at 0.70
        // opacity, so white becomes white at 70 %.
        const QColor label = t.primaryTextTheme.bodyLarge.color.value_or(colors::white);
        d.indicatorColor = t.indicatorColor;
        d.indicatorSize = TabBarIndicatorSize::tab;
        d.indicator = UnderlineTabIndicator{.borderRadius = BorderRadius::zero(),
                                            .borderSide = BorderSide{t.indicatorColor, 2.0},
                                            .insets = EdgeInsets::zero()};
        // Material 2 has no divider (transparent and 0 high), and its overlay map has no state
        // entries, only the transparent fallback.
        d.dividerColor = kTransparent;
        d.dividerHeight = 0;
        d.labelColor = label;
        d.unselectedLabelColor = withOpacity(label, 0.70);
        d.labelStyle = t.primaryTextTheme.bodyLarge;
        d.unselectedLabelStyle = t.primaryTextTheme.bodyLarge;
        d.overlayColor = ColorProperty::of({}, kTransparent);
    }
    return d;
}

// Has no useMaterial3 branch, so the same values are returned whatever the flag; the indicator is
// a stadium in the secondary container colour.
NavigationBarThemeData navigationBarDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    NavigationBarThemeData d;
    d.height = 80;
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainer);
    d.elevation = elevation::level2;
    d.shadowColor = kTransparent;
    d.surfaceTintColor = kTransparent;
    d.indicatorColor = cs.resolvedSecondaryContainer();
    d.indicatorShape = stadium();
    d.labelBehavior = NavigationDestinationLabelBehavior::alwaysShow;
    // Label and icon follow one pattern: disabled fades on-surface-variant to 0.38, selected
    // switches to on-surface for the label and on-secondary-container for the icon, and the
    // fallback is on-surface-variant.
    const TextStyle label = t.textTheme.labelMedium;
    d.labelTextStyle = TextStyleProperty::of(
        {{{S::disabled}, withColor(label, withOpacity(cs.resolvedOnSurfaceVariant(), 0.38))},
         {{S::selected}, withColor(label, cs.resolvedOnSurface())}},
        withColor(label, cs.resolvedOnSurfaceVariant()));
    d.iconTheme = WidgetStateProperty<IconThemeData>::of(
        {{{S::disabled}, IconThemeData::of(withOpacity(cs.resolvedOnSurfaceVariant(), 0.38), 24)},
         {{S::selected}, IconThemeData::of(cs.resolvedOnSecondaryContainer(), 24)}},
        IconThemeData::of(cs.resolvedOnSurfaceVariant(), 24));
    // Reuses the generic pressed/hover/focus layer with on-surface as the base colour.
    d.overlayColor = stateLayer(cs.resolvedOnSurface());
    return d;
}

NavigationRailThemeData navigationRailDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    NavigationRailThemeData d;
    // Elevation 0, group alignment -1, no labels and an extended width of 256 are shared; only the
    // collapsed minimum width differs, 80 for Material 3 and 72 for Material 2.
    d.elevation = 0;
    d.groupAlignment = -1;
    d.labelType = NavigationRailLabelType::none;
    d.minWidth = t.useMaterial3 ? 80 : 72;
    d.minExtendedWidth = 256;
    if (t.useMaterial3) {
        d.backgroundColor = cs.resolvedSurface();
        d.useIndicator = true;
        d.indicatorColor = cs.resolvedSecondaryContainer();
        d.indicatorShape = stadium();
        d.selectedLabelTextStyle = withColor(t.textTheme.labelMedium, cs.resolvedOnSurface());
        d.unselectedLabelTextStyle = withColor(t.textTheme.labelMedium, cs.resolvedOnSurfaceVariant());
        d.selectedIconTheme = IconThemeData::of(cs.resolvedOnSecondaryContainer(), 24);
        d.unselectedIconTheme = IconThemeData::of(cs.resolvedOnSurfaceVariant(), 24);
    } else {
        // Material 2 keeps the surface background but turns the indicator off, though its colour
        // and circle shape are still filled in. The unselected label fades on-surface to 0.64, and
        // the unselected icon passes 0.64 as the third IconThemeData::of argument while the
        // selected icon passes 1.0.
        d.backgroundColor = cs.resolvedSurface();
        d.useIndicator = false;
        d.indicatorColor = cs.resolvedSecondary();
        d.indicatorShape = circle();
        d.selectedLabelTextStyle = withColor(t.textTheme.bodyLarge, cs.resolvedPrimary());
        d.unselectedLabelTextStyle =
            withColor(t.textTheme.bodyLarge, withOpacity(cs.resolvedOnSurface(), 0.64));
        d.selectedIconTheme = IconThemeData::of(cs.resolvedPrimary(), 24, 1.0);
        d.unselectedIconTheme = IconThemeData::of(cs.resolvedOnSurface(), 24, 0.64);
    }
    return d;
}

NavigationDrawerThemeData navigationDrawerDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    NavigationDrawerThemeData d;
    // No version branch; tiles are 56 high and the indicator is a 336 by 56 stadium, whose height
    // equals the tile height.
    d.tileHeight = 56;
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
    d.elevation = elevation::level1;
    d.shadowColor = kTransparent;
    d.surfaceTintColor = kTransparent;
    d.indicatorColor = cs.resolvedSecondaryContainer();
    d.indicatorShape = stadium();
    d.indicatorSize = QSizeF(336, 56);
    // Unlike the navigation bar, disabled items here use disabledContent (the shared state_layer
    // opacity) rather than a literal 0.38, and the selected label and icon both use
    // on-secondary-container.
    const TextStyle label = t.textTheme.labelLarge;
    d.labelTextStyle =
        TextStyleProperty::of({{{S::disabled}, withColor(label, disabledContent(cs))},
                               {{S::selected}, withColor(label, cs.resolvedOnSecondaryContainer())}},
                              withColor(label, cs.resolvedOnSurfaceVariant()));
    d.iconTheme = WidgetStateProperty<IconThemeData>::of(
        {{{S::disabled}, IconThemeData::of(disabledContent(cs), 24)},
         {{S::selected}, IconThemeData::of(cs.resolvedOnSecondaryContainer(), 24)}},
        IconThemeData::of(cs.resolvedOnSurfaceVariant(), 24));
    return d;
}

// ---------------------------------------------------------------------------------------------
// Surfaces

CardThemeData cardDefaults(const ThemeData& t) {
    // Clip, a margin of 4 on all sides and elevation 1 are shared; Material 3 uses the low surface
    // container with radius 12, and Material 2 uses the theme's card colour with radius 4.
    const ColorScheme& cs = t.colorScheme;
    CardThemeData d;
    d.clipBehavior = Clip::none;
    d.margin = EdgeInsets::all(4);
    d.elevation = 1;
    if (t.useMaterial3) {
        d.color = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
        d.shadowColor = cs.resolvedShadow();
        d.surfaceTintColor = kTransparent;
        d.shape = rounded(12);
    } else {
        d.color = t.cardColor;
        d.shadowColor = t.shadowColor;
        d.surfaceTintColor = kTransparent;
        d.shape = rounded(4);
    }
    return d;
}

DialogThemeData dialogDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    DialogThemeData d;
    d.alignment = Alignment::center;
    d.barrierColor = colors::blackAt(54);
    d.insetPadding = EdgeInsets::symmetric(40, 24);
    d.clipBehavior = Clip::none;
    if (t.useMaterial3) {
        // Material 3 uses the high surface container at level3 with radius 28, a
        // secondary-coloured icon and non-zero action padding. Material 2 relies on the legacy
        // dialog background, elevation 24, the theme's shadow and unpadded actions.
        d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerHigh);
        d.elevation = elevation::level3;
        d.shadowColor = kTransparent;
        d.surfaceTintColor = kTransparent;
        d.shape = rounded(28);
        d.iconColor = cs.resolvedSecondary();
        d.titleTextStyle = withColor(t.textTheme.headlineSmall, cs.resolvedOnSurface());
        d.contentTextStyle = withColor(t.textTheme.bodyMedium, cs.resolvedOnSurfaceVariant());
        d.actionsPadding = EdgeInsets::only(24, 0, 24, 24);
    } else {
        d.backgroundColor = t.dialogBackgroundColor;
        d.elevation = 24;
        d.shadowColor = t.shadowColor;
        d.surfaceTintColor = kTransparent;
        d.shape = rounded(4);
        // Falls back to blackAt(87) only when the theme's icon colour is unset; the text styles
        // are taken from the text theme without recolouring.
        d.iconColor = t.iconTheme.color.value_or(colors::blackAt(87));
        d.titleTextStyle = t.textTheme.titleLarge;
        d.contentTextStyle = t.textTheme.titleMedium;
        d.actionsPadding = EdgeInsets::zero();
    }
    return d;
}

BottomSheetThemeData bottomSheetDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    BottomSheetThemeData d;
    d.clipBehavior = Clip::none;
    d.showDragHandle = false;
    d.modalBarrierColor = colors::blackAt(54);
    if (t.useMaterial3) {
        d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
        // Copies the value assigned just above, so this line must stay after the backgroundColor
        // assignment; modal and non-modal Material 3 sheets then share one colour.
        d.modalBackgroundColor = d.backgroundColor;
        d.surfaceTintColor = kTransparent;
        d.shadowColor = kTransparent;
        d.elevation = elevation::level1;
        d.modalElevation = elevation::level1;
        d.shape = roundedTop(28);
        d.dragHandleColor = cs.resolvedOnSurfaceVariant();
        d.dragHandleSize = QSizeF(32, 4);
        d.constraints = BoxConstraints{0, 640, 0, kInfinity};
    } else {
        d.backgroundColor = t.canvasColor;
        d.modalBackgroundColor = t.canvasColor;
        d.surfaceTintColor = kTransparent;
        d.shadowColor = t.shadowColor;
        d.elevation = 0;
        d.modalElevation = 0;
        d.shape = rectangle();
        // Drag-handle colour and size are filled for Material 2 too, even though showDragHandle is
        // set to false for both versions before the branch.
        d.dragHandleColor = withOpacity(cs.resolvedOnSurface(), 0.4);
        d.dragHandleSize = QSizeF(32, 4);
        d.constraints = BoxConstraints{};
    }
    return d;
}

MaterialBannerThemeData bannerDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    MaterialBannerThemeData d;
    d.padding = EdgeInsetsDirectional::only(16, 24, 16, 4);
    d.leadingPadding = EdgeInsetsDirectional::only(0, 0, 16, 0);
    // Material 3 draws the banner on the low surface container at level1 with an outline-variant
    // divider; Material 2 stays flat on the surface colour with the theme's divider colour.
    if (t.useMaterial3) {
        d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
        d.surfaceTintColor = kTransparent;
        d.shadowColor = cs.resolvedShadow();
        d.dividerColor = cs.resolvedOutlineVariant();
        d.contentTextStyle = withColor(t.textTheme.bodyMedium, cs.resolvedOnSurface());
        d.elevation = elevation::level1;
    } else {
        d.backgroundColor = cs.resolvedSurface();
        d.surfaceTintColor = kTransparent;
        d.shadowColor = t.shadowColor;
        d.dividerColor = t.dividerColor;
        d.contentTextStyle = t.textTheme.bodyMedium;
        d.elevation = 0;
    }
    return d;
}

SnackBarThemeData snackBarDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SnackBarThemeData d;
    // Behaviour, insets, the 0.25 overflow threshold, downward dismissal and level3 elevation are
    // set before the branch, so Material 2 snack bars also use level3.
    d.behavior = SnackBarBehavior::fixed;
    d.insetPadding = EdgeInsets::fromLTRB(15, 5, 15, 10);
    d.showCloseIcon = false;
    d.actionOverflowThreshold = 0.25;
    d.dismissDirection = DismissDirection::down;
    d.elevation = elevation::level3;
    if (t.useMaterial3) {
        // Material 3 inverts the scheme: inverse surface background, on-inverse-surface text and
        // close icon, and inverse primary for the action text.
        d.backgroundColor = cs.resolvedInverseSurface();
        d.actionTextColor = cs.resolvedInversePrimary();
        d.disabledActionTextColor = cs.resolvedOnInverseSurface();
        d.contentTextStyle = withColor(t.textTheme.bodyMedium, cs.resolvedOnInverseSurface());
        d.shape = rounded(4);
        d.closeIconColor = cs.resolvedOnInverseSurface();
        d.actionBackgroundColor = kTransparent;
        d.disabledActionBackgroundColor = kTransparent;
    } else {
        const QColor onSurface = cs.resolvedOnSurface();
        const QColor surface = cs.resolvedSurface();
        // Material 2: an 80 % on-surface layer over the surface colour (light), plain on-surface (dark).
        const QColor bg =
            dark(t) ? onSurface
                    : lerpColor(surface, QColor(onSurface.red(), onSurface.green(), onSurface.blue()), 0.80);
        // The on-surface colour is rebuilt from its red, green and blue only, dropping any alpha,
        // so the blend uses an opaque colour. With 0.80 weighted toward on-surface as the comment
        // above says, a white surface and black on-surface come to about 51, 51, 51.
        d.backgroundColor = bg;
        // Action text is primary on a dark scheme and secondary on a light one; the content text,
        // close icon and disabled action colour all derive from the surface colour instead of
        // on-surface.
        d.actionTextColor = dark(t) ? cs.resolvedPrimary() : cs.resolvedSecondary();
        d.disabledActionTextColor = withOpacity(surface, 0.38);
        d.contentTextStyle = withColor(t.textTheme.titleMedium, surface);
        d.shape = rectangle();
        d.closeIconColor = surface;
        d.actionBackgroundColor = kTransparent;
        d.disabledActionBackgroundColor = kTransparent;
    }
    return d;
}

TooltipThemeData tooltipDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    // Desktop platforms get a compact tooltip: height 24 instead of 32, horizontal padding 8
    // instead of 16, and, further down, font size 12 instead of 14.
    const bool desktop = isDesktopPlatform(t.platform);
    TooltipThemeData d;
    d.height = desktop ? 24 : 32;
    d.padding = desktop ? EdgeInsets::symmetric(8, 4) : EdgeInsets::symmetric(16, 4);
    d.margin = EdgeInsets::zero();
    d.verticalOffset = 24;
    d.preferBelow = true;
    d.excludeFromSemantics = false;
    // Shown with no wait, kept for 1500 ms, with a 100 ms exit duration; the trigger is a long
    // press.
    d.waitDuration = milliseconds(0);
    d.showDuration = milliseconds(1500);
    d.exitDuration = milliseconds(100);
    d.triggerMode = TooltipTriggerMode::longPress;
    d.enableFeedback = true;
    // The decoration and text style are built locally, coloured by the branch below, and only then
    // stored in d, so both versions share the radius 4 and the platform-dependent font size.
    BoxDecoration deco;
    deco.borderRadius = BorderRadius::circular(4);
    TextStyle text = t.textTheme.bodySmall;
    text.fontSize = desktop ? 12 : 14;
    if (t.useMaterial3) {
        deco.color = cs.resolvedInverseSurface();
        text.color = cs.resolvedOnInverseSurface();
    } else {
        // Material 2 uses white at 0.9 opacity with black text on a dark scheme, and grey shade
        // 700 at 0.9 with white text on a light one.
        deco.color = dark(t) ? withOpacity(colors::white, 0.9)
                             : withOpacity(*materialSwatch(QStringLiteral("grey"))->shade(700), 0.9);
        text.color = dark(t) ? colors::black : colors::white;
    }
    d.decoration = deco;
    d.textStyle = text;
    return d;
}

DividerThemeData dividerDefaults(const ThemeData& t) {
    DividerThemeData d;
    // Material 3 uses the outline-variant role with thickness 1, and Material 2 keeps the theme's
    // divider colour; space 16 and zero indents are shared.
    d.color = t.useMaterial3 ? t.colorScheme.resolvedOutlineVariant() : t.dividerColor;
    d.space = 16;
    d.thickness = t.useMaterial3 ? 1.0 : 0.0;  // 0: one device pixel
    d.indent = 0;
    d.endIndent = 0;
    return d;
}

// ---------------------------------------------------------------------------------------------
// Buttons

namespace {

// Base for the elevated, filled, outlined, text and icon buttons. It fills text style, cursor,
// density, timing, alignment, size limits, icon size, shadow and tint, and leaves colours,
// elevation and padding to the caller. The side starts as nullopt for every state, and among these
// buttons only outlinedButtonDefaults replaces it.
ButtonStyle commonButton(const ThemeData& t) {
    ButtonStyle s;
    s.textStyle = TextStyleProperty::all(t.textTheme.labelLarge);
    s.mouseCursor = clickCursor();
    s.visualDensity = t.visualDensity;
    s.animationDuration = milliseconds(200);
    s.enableFeedback = true;
    s.alignment = Alignment::center;
    s.maximumSize = WidgetStateProperty<QSizeF>::all(QSizeF(kInfinity, kInfinity));
    s.iconSize = DoubleProperty::all(18);
    s.shadowColor = ColorProperty::all(t.useMaterial3 ? t.colorScheme.resolvedShadow() : t.shadowColor);
    s.surfaceTintColor = ColorProperty::all(kTransparent);
    s.side = BorderSideProperty::all(std::nullopt);
    if (t.useMaterial3) {
        // Material 3 buttons are at least 64 by 40 with a stadium shape; Material 2 buttons are at
        // least 64 by 36 with radius 4.
        s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(64, 40));
        s.shape = ShapeProperty::all(stadium());
    } else {
        s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(64, 36));
        s.shape = ShapeProperty::all(rounded(4));
    }
    return s;
}

// Content colour for text and icons: disabledContent when disabled, otherwise the given enabled
// colour; containerColor below does the same for fills with disabledContainer.
ColorProperty contentColor(const ColorScheme& cs, const QColor& enabled) {
    return ColorProperty::of({{{S::disabled}, disabledContent(cs)}}, enabled);
}

ColorProperty containerColor(const ColorScheme& cs, const QColor& enabled) {
    return ColorProperty::of({{{S::disabled}, disabledContainer(cs)}}, enabled);
}

}  // namespace

ButtonStyle elevatedButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = commonButton(t);
    if (t.useMaterial3) {
        // Material 3 elevated buttons sit on the low surface container with primary content and a
        // primary overlay; elevation is 1 at rest and when pressed or focused, 3 on hover, and 0
        // when disabled.
        s.backgroundColor = containerColor(cs, cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow));
        s.foregroundColor = contentColor(cs, cs.resolvedPrimary());
        s.iconColor = contentColor(cs, cs.resolvedPrimary());
        s.overlayColor = stateLayer(cs.resolvedPrimary());
        s.elevation = DoubleProperty::of(
            {{{S::disabled}, 0}, {{S::pressed}, 1}, {{S::hovered}, 3}, {{S::focused}, 1}}, 1);
        s.padding = EdgeInsetsProperty::all(horizontalPadding(24));
    } else {
        s.backgroundColor = containerColor(cs, cs.resolvedPrimary());
        s.foregroundColor = contentColor(cs, cs.resolvedOnPrimary());
        s.iconColor = contentColor(cs, cs.resolvedOnPrimary());
        // Material 2 uses literal opacities on on-primary instead of the state_layer constants:
        // 0.24 for pressed and focused, and 0.08 for hover. Elevation goes from 2 at rest to 4 on
        // hover or focus and 8 when pressed.
        s.overlayColor = ColorProperty::of({{{S::pressed}, withOpacity(cs.resolvedOnPrimary(), 0.24)},
                                            {{S::hovered}, withOpacity(cs.resolvedOnPrimary(), 0.08)},
                                            {{S::focused}, withOpacity(cs.resolvedOnPrimary(), 0.24)}},
                                           kTransparent);
        s.elevation = DoubleProperty::of(
            {{{S::disabled}, 0}, {{S::pressed}, 8}, {{S::hovered}, 4}, {{S::focused}, 4}}, 2);
        s.padding = EdgeInsetsProperty::all(horizontalPadding(16));
    }
    return s;
}

ButtonStyle filledButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = commonButton(t);
    // No version branch: a primary fill with on-primary content in both design versions; elevation
    // stays 0 except for 1 on hover.
    s.backgroundColor = containerColor(cs, cs.resolvedPrimary());
    s.foregroundColor = contentColor(cs, cs.resolvedOnPrimary());
    s.iconColor = contentColor(cs, cs.resolvedOnPrimary());
    s.overlayColor = stateLayer(cs.resolvedOnPrimary());
    s.elevation =
        DoubleProperty::of({{{S::disabled}, 0}, {{S::pressed}, 0}, {{S::hovered}, 1}, {{S::focused}, 0}}, 0);
    s.padding = EdgeInsetsProperty::all(horizontalPadding(24));
    return s;
}

ButtonStyle filledTonalButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    // Starts from the filled button, so it inherits elevation, padding and the commonButton base,
    // then swaps the four colour properties to the secondary-container pair; any change to
    // filledButtonDefaults therefore also reaches tonal buttons.
    ButtonStyle s = filledButtonDefaults(t);
    s.backgroundColor = containerColor(cs, cs.resolvedSecondaryContainer());
    s.foregroundColor = contentColor(cs, cs.resolvedOnSecondaryContainer());
    s.iconColor = contentColor(cs, cs.resolvedOnSecondaryContainer());
    s.overlayColor = stateLayer(cs.resolvedOnSecondaryContainer());
    return s;
}

ButtonStyle outlinedButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = commonButton(t);
    // A transparent fill and zero elevation in every state for both versions; only the border,
    // overlay and padding differ.
    s.backgroundColor = ColorProperty::all(kTransparent);
    s.elevation = DoubleProperty::all(0);
    if (t.useMaterial3) {
        s.foregroundColor = contentColor(cs, cs.resolvedPrimary());
        s.iconColor = contentColor(cs, cs.resolvedPrimary());
        s.overlayColor = stateLayer(cs.resolvedPrimary());
        // The Material 3 border is disabledContainer when disabled, primary when focused, and
        // outline otherwise, always 1 wide; Material 2 uses a single 1-wide on-surface side at
        // 0.12 for every state.
        s.side = BorderSideProperty::of({{{S::disabled}, BorderSide{disabledContainer(cs), 1.0}},
                                         {{S::focused}, BorderSide{cs.resolvedPrimary(), 1.0}}},
                                        BorderSide{cs.resolvedOutline(), 1.0});
        s.padding = EdgeInsetsProperty::all(horizontalPadding(24));
    } else {
        s.foregroundColor = contentColor(cs, cs.resolvedPrimary());
        s.iconColor = contentColor(cs, cs.resolvedPrimary());
        // Material 2 overlay on primary: 0.12 for pressed and focused, and 0.04 for hover.
        s.overlayColor = ColorProperty::of({{{S::pressed}, withOpacity(cs.resolvedPrimary(), 0.12)},
                                            {{S::hovered}, withOpacity(cs.resolvedPrimary(), 0.04)},
                                            {{S::focused}, withOpacity(cs.resolvedPrimary(), 0.12)}},
                                           kTransparent);
        s.side = BorderSideProperty::all(BorderSide{withOpacity(cs.resolvedOnSurface(), 0.12), 1.0});
        s.padding = EdgeInsetsProperty::all(horizontalPadding(16));
    }
    return s;
}

ButtonStyle textButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = commonButton(t);
    // Foreground and icon colours are set once before the branch because both versions use
    // primary; only overlay and padding differ (12 in Material 3, 8 in Material 2).
    s.backgroundColor = ColorProperty::all(kTransparent);
    s.elevation = DoubleProperty::all(0);
    s.foregroundColor = contentColor(cs, cs.resolvedPrimary());
    s.iconColor = contentColor(cs, cs.resolvedPrimary());
    if (t.useMaterial3) {
        s.overlayColor = stateLayer(cs.resolvedPrimary());
        s.padding = EdgeInsetsProperty::all(horizontalPadding(12));
    } else {
        // The same Material 2 primary overlay as the outlined button.
        s.overlayColor = ColorProperty::of({{{S::pressed}, withOpacity(cs.resolvedPrimary(), 0.12)},
                                            {{S::hovered}, withOpacity(cs.resolvedPrimary(), 0.04)},
                                            {{S::focused}, withOpacity(cs.resolvedPrimary(), 0.12)}},
                                           kTransparent);
        s.padding = EdgeInsetsProperty::all(horizontalPadding(8));
    }
    return s;
}

ButtonStyle iconButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ButtonStyle s = commonButton(t);
    // Clears the label text style inherited from commonButton. Padding, minimum size, icon size
    // and shape are then overridden, giving a 40 by 40 stadium with padding 8 and 24-size icons in
    // both versions.
    s.textStyle.reset();
    s.backgroundColor = ColorProperty::all(kTransparent);
    s.elevation = DoubleProperty::all(0);
    s.foregroundColor = contentColor(cs, cs.resolvedOnSurfaceVariant());
    s.iconColor = contentColor(cs, cs.resolvedOnSurfaceVariant());
    // Selected buttons overlay with primary and unselected ones with on-surface-variant, each at
    // the state_layer opacity for the interaction, following the same layout as the tab bar map.
    s.overlayColor = ColorProperty::of(
        {{{S::selected, S::pressed}, withOpacity(cs.resolvedPrimary(), state_layer::pressed)},
         {{S::selected, S::hovered}, withOpacity(cs.resolvedPrimary(), state_layer::hover)},
         {{S::selected, S::focused}, withOpacity(cs.resolvedPrimary(), state_layer::focus)},
         {{S::pressed}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::pressed)},
         {{S::hovered}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::hover)},
         {{S::focused}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::focus)}},
        kTransparent);
    s.padding = EdgeInsetsProperty::all(EdgeInsets::all(8));
    s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(40, 40));
    s.iconSize = DoubleProperty::all(24);
    s.shape = ShapeProperty::all(stadium());
    return s;
}

FloatingActionButtonThemeData floatingActionButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    FloatingActionButtonThemeData d;
    d.enableFeedback = true;
    d.iconSize = 24;
    // Regular, small and large sizes are tight squares of 56, 40 and 96 in both versions; only the
    // extended variant's constraints and padding depend on the version.
    d.sizeConstraints = BoxConstraints::tightFor(56, 56);
    d.smallSizeConstraints = BoxConstraints::tightFor(40, 40);
    d.largeSizeConstraints = BoxConstraints::tightFor(96, 96);
    d.extendedIconLabelSpacing = 8;
    d.mouseCursor = clickCursor();
    if (t.useMaterial3) {
        // Material 3 derives the focus, hover and splash colours from the on-primary-container
        // foreground at the state_layer opacities; elevation is level3 in every state except
        // hover, which is level4.
        const QColor fg = cs.resolvedOnPrimaryContainer();
        d.foregroundColor = fg;
        d.backgroundColor = cs.resolvedPrimaryContainer();
        d.focusColor = withOpacity(fg, state_layer::focus);
        d.hoverColor = withOpacity(fg, state_layer::hover);
        d.splashColor = withOpacity(fg, state_layer::pressed);
        d.elevation = elevation::level3;
        d.focusElevation = elevation::level3;
        d.hoverElevation = elevation::level4;
        d.highlightElevation = elevation::level3;
        d.disabledElevation = elevation::level3;
        d.shape = rounded(16);
        d.extendedSizeConstraints = BoxConstraints{0, kInfinity, 56, 56};
        d.extendedPadding = EdgeInsetsDirectional::only(16, 0, 20, 0);
        d.extendedTextStyle = t.textTheme.labelLarge;
    } else {
        // Material 2 takes the focus, hover and splash colours straight from the legacy ThemeData
        // fields and raises elevation from 6 to 8 on hover and to 12 when highlighted; the shape
        // is a circle.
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
        d.shape = circle();
        d.extendedSizeConstraints = BoxConstraints{0, kInfinity, 48, 48};
        d.extendedPadding = EdgeInsetsDirectional::only(12, 0, 20, 0);
        // Copies labelLarge and adds letter spacing 1.2 for the extended label; the theme's own
        // style is unchanged.
        TextStyle text = t.textTheme.labelLarge;
        text.letterSpacing = 1.2;
        d.extendedTextStyle = text;
    }
    return d;
}

SegmentedButtonThemeData segmentedButtonDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SegmentedButtonThemeData d;
    // Builds the ButtonStyle from scratch rather than through commonButton, so fields such as
    // animation duration, maximum size, alignment, feedback and shadow colour are not set here;
    // there is no version branch.
    ButtonStyle s;
    s.textStyle = TextStyleProperty::all(t.textTheme.labelLarge);
    // The fill is secondary container only when selected; disabled and unselected segments stay
    // transparent. The foreground follows the same split: disabledContent, on-secondary-container,
    // or on-surface.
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
    // The border is disabledContainer when disabled and outline otherwise, 1 wide; the minimum
    // size gives width 0 and height 40.
    s.side = BorderSideProperty::of({{{S::disabled}, BorderSide{disabledContainer(cs), 1.0}}},
                                    BorderSide{cs.resolvedOutline(), 1.0});
    s.shape = ShapeProperty::all(stadium());
    s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(0, 40));
    s.padding = EdgeInsetsProperty::all(horizontalPadding(12));
    s.mouseCursor = clickCursor();
    s.visualDensity = t.visualDensity;
    d.style = s;
    d.selectedIcon = IconData{0xE876, QStringLiteral("Material Icons"), false};  // "check"
    return d;
}

// Legacy button theme with no version branch: 88 by 36 minimum with radius 2. The button colour is
// the primary colour on a dark scheme and grey shade 300 on a light one; the interaction colours
// and the colour scheme are copied from the theme unchanged.
ButtonThemeData buttonThemeDefaults(const ThemeData& t) {
    ButtonThemeData d;
    d.minWidth = 88;
    d.height = 36;
    d.padding = EdgeInsets::symmetric(16, 0);
    d.shape = rounded(2);
    d.alignedDropdown = false;
    d.buttonColor = dark(t) ? t.primaryColor : *materialSwatch(QStringLiteral("grey"))->shade(300);
    d.disabledColor = t.disabledColor;
    d.focusColor = t.focusColor;
    d.hoverColor = t.hoverColor;
    d.highlightColor = t.highlightColor;
    d.splashColor = t.splashColor;
    d.colorScheme = t.colorScheme;
    return d;
}

// ---------------------------------------------------------------------------------------------
// Selection controls

namespace {

// Material 2 check boxes, radios and switches: the secondary colour marks the selected state,
// the unselected-control colour draws the rest.
ColorProperty material2ToggleOverlay(const ThemeData& t) {
    // Shared by the Material 2 checkbox, radio and switch. Pressed-and-selected uses secondary at
    // 0.12 and is listed before plain pressed, which uses on-surface at 0.12; hover and focus take
    // the theme's hover and focus colours as given.
    const QColor secondary = t.colorScheme.resolvedSecondary();
    return ColorProperty::of({{{S::pressed, S::selected}, withOpacity(secondary, 0.12)},
                              {{S::pressed}, withOpacity(t.colorScheme.resolvedOnSurface(), 0.12)},
                              {{S::hovered}, t.hoverColor},
                              {{S::focused}, t.focusColor}},
                             kTransparent);
}

}  // namespace

// Cursor, splash radius 20, density and the radius 2 shape are shared; the Material 2 branch
// returns early, so everything after it applies only to Material 3.
CheckboxThemeData checkboxDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    CheckboxThemeData d;
    d.mouseCursor = clickCursor();
    d.splashRadius = 20;
    d.visualDensity = t.visualDensity;
    d.shape = rounded(2);
    if (!t.useMaterial3) {
        // Disabled and selected gets the theme's disabled colour; disabled but unselected gets
        // transparent; selected gets secondary; everything else gets transparent. The check mark
        // is white in every state.
        d.fillColor = ColorProperty::of({{{S::disabled, S::selected}, t.disabledColor},
                                         {{S::disabled}, kTransparent},
                                         {{S::selected}, cs.resolvedSecondary()}},
                                        kTransparent);
        d.checkColor = ColorProperty::all(colors::white);
        d.overlayColor = material2ToggleOverlay(t);
        // An empty optional means no side, so selected boxes, enabled or not, have no border side;
        // unselected boxes get a 2-wide border in the disabled or the unselected-widget colour.
        d.side = BorderSideProperty::of({{{S::disabled, S::selected}, std::optional<BorderSide>{}},
                                         {{S::disabled}, BorderSide{t.disabledColor, 2.0}},
                                         {{S::selected}, std::optional<BorderSide>{}}},
                                        BorderSide{t.unselectedWidgetColor, 2.0});
        return d;
    }
    // A selected box in the error state has its own entry next to plain selected, giving the
    // error/on-error pair for fill and check. A disabled selected box gets a disabledContent fill
    // with a surface-coloured check.
    d.fillColor = ColorProperty::of({{{S::disabled, S::selected}, disabledContent(cs)},
                                     {{S::disabled}, kTransparent},
                                     {{S::selected, S::error}, cs.resolvedError()},
                                     {{S::selected}, cs.resolvedPrimary()}},
                                    kTransparent);
    d.checkColor = ColorProperty::of({{{S::disabled, S::selected}, cs.resolvedSurface()},
                                      {{S::disabled}, kTransparent},
                                      {{S::selected, S::error}, cs.resolvedOnError()},
                                      {{S::selected}, cs.resolvedOnPrimary()}},
                                     kTransparent);
    // Error overlays use error at each state-layer opacity. Otherwise selected boxes use primary
    // for hover and focus but on-surface when pressed, and unselected boxes the reverse.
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
    // Side: none when selected, enabled or disabled; disabledContent at width 2 when disabled;
    // error at width 2 in the error state; otherwise on-surface-variant at width 2.
    d.side = BorderSideProperty::of({{{S::disabled, S::selected}, std::optional<BorderSide>{}},
                                     {{S::disabled}, BorderSide{disabledContent(cs), 2.0}},
                                     {{S::selected}, std::optional<BorderSide>{}},
                                     {{S::error}, BorderSide{cs.resolvedError(), 2.0}}},
                                    BorderSide{cs.resolvedOnSurfaceVariant(), 2.0});
    return d;
}

RadioThemeData radioDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    RadioThemeData d;
    d.mouseCursor = clickCursor();
    d.splashRadius = 20;
    d.visualDensity = t.visualDensity;
    // Material 2 uses the disabled colour when disabled, secondary when selected and the
    // unselected-widget colour otherwise, with the shared Material 2 overlay, then returns before
    // the Material 3 values.
    if (!t.useMaterial3) {
        d.fillColor =
            ColorProperty::of({{{S::disabled}, t.disabledColor}, {{S::selected}, cs.resolvedSecondary()}},
                              t.unselectedWidgetColor);
        d.overlayColor = material2ToggleOverlay(t);
        return d;
    }
    // The Material 3 fill is disabledContent when disabled, primary when selected and
    // on-surface-variant otherwise; the overlay has the same selected/unselected split as the
    // checkbox, without error entries.
    d.fillColor =
        ColorProperty::of({{{S::disabled}, disabledContent(cs)}, {{S::selected}, cs.resolvedPrimary()}},
                          cs.resolvedOnSurfaceVariant());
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

SwitchThemeData switchDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SwitchThemeData d;
    d.mouseCursor = clickCursor();
    d.splashRadius = 20;
    // No thumb icon in any state, for either version.
    d.thumbIcon = IconProperty::all(std::nullopt);
    if (!t.useMaterial3) {
        // Material 2 picks greys by brightness: a disabled thumb is shade 800 on dark or 400 on
        // light, and an unselected thumb 400 on dark or 50 on light. A selected thumb is
        // secondary, and its track is secondary through withAlpha with 0x80; the track outline is
        // transparent and 0 wide.
        const MaterialSwatch& grey = *materialSwatch(QStringLiteral("grey"));
        const QColor secondary = cs.resolvedSecondary();
        d.thumbColor = ColorProperty::of(
            {{{S::disabled}, dark(t) ? *grey.shade(800) : *grey.shade(400)}, {{S::selected}, secondary}},
            dark(t) ? *grey.shade(400) : *grey.shade(50));
        d.trackColor =
            ColorProperty::of({{{S::disabled}, dark(t) ? colors::whiteAt(10) : colors::blackAt(12)},
                               {{S::selected}, withAlpha(secondary, 0x80)}},
                              dark(t) ? colors::whiteAt(30) : QColor(0, 0, 0, 0x52));
        d.trackOutlineColor = ColorProperty::all(kTransparent);
        d.trackOutlineWidth = DoubleProperty::all(0);
        d.overlayColor = material2ToggleOverlay(t);
        return d;
    }
    // Material 3 thumb: surface when disabled and selected, disabledContent when disabled, primary
    // container when selected and pressed, hovered or focused, on-primary when selected at rest,
    // on-surface-variant when unselected and interacted with, and outline otherwise.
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
    // Track: disabledContainer for a disabled selected switch, the highest surface container at
    // the disabled-container opacity for a disabled unselected one, primary when selected, and the
    // highest surface container otherwise.
    d.trackColor = ColorProperty::of(
        {{{S::disabled, S::selected}, disabledContainer(cs)},
         {{S::disabled}, withOpacity(cs.resolvedSurfaceContainerHighest(), state_layer::disabledContainer)},
         {{S::selected}, cs.resolvedPrimary()}},
        cs.resolvedSurfaceContainerHighest());
    // The outline is transparent when selected and disabledContainer when disabled, both listed as
    // single states, otherwise outline; its width is 2 in every state.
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

ChipThemeData chipDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ChipThemeData d;
    // Brightness copies ThemeData::brightness. Padding is 8 on all sides, and the avatar and
    // delete-icon boxes are fixed at 18 by 18. Press elevation is level1 in Material 3 and 8 in
    // Material 2.
    d.brightness = t.brightness;
    d.showCheckmark = true;
    d.padding = EdgeInsets::all(8);
    d.labelPadding = EdgeInsets::symmetric(8, 0);
    d.elevation = 0;
    d.pressElevation = t.useMaterial3 ? elevation::level1 : 8;
    d.avatarBoxConstraints = BoxConstraints::tightFor(18, 18);
    d.deleteIconBoxConstraints = BoxConstraints::tightFor(18, 18);
    if (t.useMaterial3) {
        // Material 3 chips are unfilled unless selected: secondary container when selected,
        // disabledContainer when disabled and selected, transparent otherwise. A 1-wide
        // outline-variant side and radius 8 frame them.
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
        d.surfaceTintColor = kTransparent;
        d.selectedShadowColor = cs.resolvedShadow();
        d.checkmarkColor = cs.resolvedOnSecondaryContainer();
        d.side = BorderSide{cs.resolvedOutlineVariant(), 1.0};
        d.shape = rounded(8);
        d.labelStyle = withColor(t.textTheme.labelLarge, cs.resolvedOnSurfaceVariant());
        d.secondaryLabelStyle = withColor(t.textTheme.labelLarge, cs.resolvedOnSecondaryContainer());
        d.iconTheme = IconThemeData::of(cs.resolvedPrimary(), 18);
    } else {
        // Material 2 derives nearly every colour from one base, white on a dark scheme and black
        // on a light one, at different withAlpha values. The secondary selected colour and
        // secondary label use primary instead, and the colour map has no state entries, only the
        // fallback.
        const QColor base = dark(t) ? colors::white : colors::black;
        d.color = ColorProperty::of({}, withAlpha(base, 0x1F));
        d.backgroundColor = withAlpha(base, 0x1F);
        d.deleteIconColor = withAlpha(base, 0xDE);
        d.disabledColor = withAlpha(base, 0x0C);
        d.selectedColor = withAlpha(base, 0x3D);
        d.secondarySelectedColor = withAlpha(cs.resolvedPrimary(), 0x3D);
        d.shadowColor = t.shadowColor;
        d.surfaceTintColor = kTransparent;
        d.selectedShadowColor = t.shadowColor;
        d.checkmarkColor = withAlpha(base, 0xDE);
        d.side = BorderSide::none();
        d.shape = stadium();
        d.labelStyle = withColor(t.textTheme.bodyLarge, withAlpha(base, 0xDE));
        d.secondaryLabelStyle = withColor(t.textTheme.bodyLarge, withAlpha(cs.resolvedPrimary(), 0xDE));
        d.iconTheme = IconThemeData::of(withAlpha(base, 0xDE), 18);
    }
    return d;
}

SliderThemeData sliderDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SliderThemeData d;
    // Every field is first set to the Material 3 value. The Material 2 branch at the end
    // overwrites only the inactive track, both tick-mark colours and the value-indicator text
    // style, so all other fields are shared by both versions.
    d.trackHeight = 4;
    d.activeTrackColor = cs.resolvedPrimary();
    d.inactiveTrackColor = cs.resolvedSurfaceContainerHighest();
    d.secondaryActiveTrackColor = withOpacity(cs.resolvedPrimary(), 0.54);
    d.disabledActiveTrackColor = disabledContent(cs);
    d.disabledInactiveTrackColor = disabledContainer(cs);
    d.disabledSecondaryActiveTrackColor = disabledContainer(cs);
    // Tick marks are at 0.38 opacity: on-primary for active ticks and on-surface-variant for
    // inactive ones.
    d.activeTickMarkColor = withOpacity(cs.resolvedOnPrimary(), 0.38);
    d.inactiveTickMarkColor = withOpacity(cs.resolvedOnSurfaceVariant(), 0.38);
    d.disabledActiveTickMarkColor = disabledContent(cs);
    d.disabledInactiveTickMarkColor = disabledContent(cs);
    d.thumbColor = cs.resolvedPrimary();
    d.overlappingShapeStrokeColor = cs.resolvedSurface();
    d.disabledThumbColor = disabledContent(cs);
    d.overlayColor = withOpacity(cs.resolvedPrimary(), 0.12);
    d.valueIndicatorColor = cs.resolvedPrimary();
    d.valueIndicatorStrokeColor = kTransparent;
    d.valueIndicatorTextStyle = withColor(t.textTheme.labelMedium, cs.resolvedOnPrimary());
    d.minThumbSeparation = 8;
    d.mouseCursor = clickCursor();
    d.allowedInteraction = SliderInteraction::tapAndSlide;
    if (!t.useMaterial3) {
        // Material 2 bases the inactive track on primary at 0.24 and raises both tick-mark
        // opacities to 0.54, with inactive ticks on primary rather than on-surface-variant.
        d.inactiveTrackColor = withOpacity(cs.resolvedPrimary(), 0.24);
        d.activeTickMarkColor = withOpacity(cs.resolvedOnPrimary(), 0.54);
        d.inactiveTickMarkColor = withOpacity(cs.resolvedPrimary(), 0.54);
        d.valueIndicatorTextStyle = withColor(t.textTheme.bodyLarge, cs.resolvedOnPrimary());
    }
    return d;
}

ProgressIndicatorThemeData progressIndicatorDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ProgressIndicatorThemeData d;
    // Primary colour, a minimum linear height of 4 and a transparent circular track are shared.
    // Material 3 linear tracks use the highest surface container, and Material 2 tracks use
    // primary at 0.24, the same as the Material 2 slider's inactive track.
    d.color = cs.resolvedPrimary();
    d.linearMinHeight = 4;
    d.circularTrackColor = kTransparent;
    if (t.useMaterial3) {
        d.linearTrackColor = cs.resolvedSurfaceContainerHighest();
        d.refreshBackgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
    } else {
        d.linearTrackColor = withOpacity(cs.resolvedPrimary(), 0.24);
        d.refreshBackgroundColor = t.canvasColor;
    }
    return d;
}

BadgeThemeData badgeDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    BadgeThemeData d;
    // No version branch. The background is error, and on-error is set both as textColor and as the
    // colour inside textStyle. Small badges are 6 and large 16, offset by 4 and -4 from the
    // top-end alignment.
    d.backgroundColor = cs.resolvedError();
    d.textColor = cs.resolvedOnError();
    d.smallSize = 6;
    d.largeSize = 16;
    d.textStyle = withColor(t.textTheme.labelSmall, cs.resolvedOnError());
    d.padding = EdgeInsets::symmetric(4, 0);
    d.alignment = AlignmentDirectional::topEnd;
    d.offset = QPointF(4, -4);
    return d;
}

// ---------------------------------------------------------------------------------------------
// Pickers

DatePickerThemeData datePickerDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    DatePickerThemeData d;
    // No version branch. The main picker uses the high surface container at level3 with radius 28,
    // as the Material 3 dialog does.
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
    // Days have on-primary text on a primary fill when selected, disabledContent when disabled and
    // on-surface otherwise. The today cell repeats the selected and disabled entries but uses
    // primary text and a 1-wide primary border at rest.
    d.dayForegroundColor =
        ColorProperty::of({{{S::selected}, cs.resolvedOnPrimary()}, {{S::disabled}, disabledContent(cs)}},
                          cs.resolvedOnSurface());
    d.dayBackgroundColor = ColorProperty::of({{{S::selected}, cs.resolvedPrimary()}}, kTransparent);
    d.dayOverlayColor = ColorProperty::of(
        {{{S::selected, S::pressed}, withOpacity(cs.resolvedOnPrimary(), state_layer::pressed)},
         {{S::selected, S::hovered}, withOpacity(cs.resolvedOnPrimary(), state_layer::hover)},
         {{S::selected, S::focused}, withOpacity(cs.resolvedOnPrimary(), state_layer::focus)},
         {{S::pressed}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::pressed)},
         {{S::hovered}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::hover)},
         {{S::focused}, withOpacity(cs.resolvedOnSurfaceVariant(), state_layer::focus)}},
        kTransparent);
    d.dayShape = ShapeProperty::all(circle());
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
    // Copies the day overlay assigned above, so this assignment must stay after dayOverlayColor;
    // years and days then share one overlay map.
    d.yearOverlayColor = d.dayOverlayColor;
    // The range picker is flat on the surface colour as a plain rectangle, and uses header styles
    // titleLarge and titleSmall instead of the single-date headlineLarge and labelLarge.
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
    d.cancelButtonStyle = ButtonStyle{};
    d.confirmButtonStyle = ButtonStyle{};
    // Keeps only the first part of the default QLocale's BCP 47 name: section splits on '-' and
    // takes field 0, so en-US becomes en, and a name without '-' is kept whole. The other two
    // locale fields are left empty.
    d.locale = ThemeLocale{QLocale().bcp47Name().section(QLatin1Char('-'), 0, 0), std::nullopt, std::nullopt};
    return d;
}

TimePickerThemeData timePickerDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    TimePickerThemeData d;
    // No version branch. The day-period selector uses tertiary container colours with a 1-wide
    // outline and radius 8, and the hour and minute fields use the highest surface container with
    // radius 8.
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerHigh);
    d.cancelButtonStyle = ButtonStyle{};
    d.confirmButtonStyle = ButtonStyle{};
    d.dayPeriodBorderSide = BorderSide{cs.resolvedOutline(), 1.0};
    d.dayPeriodColor = cs.resolvedTertiaryContainer();
    d.dayPeriodShape = rounded(8);
    d.dayPeriodTextColor = cs.resolvedOnTertiaryContainer();
    d.dayPeriodTextStyle = t.textTheme.titleMedium;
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
    // displayLarge serves both the hour and minute digits and, further down, the separator text in
    // every state.
    d.hourMinuteTextStyle = t.textTheme.displayLarge;
    d.padding = EdgeInsets::all(24);
    d.shape = rounded(28);
    d.timeSelectorSeparatorColor = ColorProperty::all(cs.resolvedOnSurface());
    d.timeSelectorSeparatorTextStyle = TextStyleProperty::all(t.textTheme.displayLarge);
    return d;
}

// ---------------------------------------------------------------------------------------------
// Menus, lists, search, tables

MenuStyle menuDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    MenuStyle m;
    // Every property holds one value for all states: surface container fill, scheme shadow, level2
    // elevation, padding of 0 and 8 through EdgeInsets::symmetric, minimum width 112, unbounded
    // maximum size and no border.
    m.backgroundColor = ColorProperty::all(cs.resolvedSurfaceContainer(ColorRole::surfaceContainer));
    m.shadowColor = ColorProperty::all(cs.resolvedShadow());
    m.surfaceTintColor = ColorProperty::all(kTransparent);
    m.elevation = DoubleProperty::all(elevation::level2);
    m.padding = EdgeInsetsProperty::all(EdgeInsets::symmetric(0, 8));
    m.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(112, 0));
    m.maximumSize = WidgetStateProperty<QSizeF>::all(QSizeF(kInfinity, kInfinity));
    m.side = BorderSideProperty::all(std::nullopt);
    m.shape = ShapeProperty::all(rounded(4));
    m.mouseCursor = clickCursor();
    m.visualDensity = t.visualDensity;
    m.alignment = AlignmentDirectional::bottomStart;
    return m;
}

DropdownMenuThemeData dropdownMenuDefaults(const ThemeData& t) {
    DropdownMenuThemeData d;
    d.textStyle = t.textTheme.bodyLarge;
    // Reuses menuDefaults for the drop-down's menu, so changes there apply to both; only the text
    // style is specific to the drop-down.
    d.menuStyle = menuDefaults(t);
    return d;
}

PopupMenuThemeData popupMenuDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    PopupMenuThemeData d;
    d.enableFeedback = true;
    d.mouseCursor = clickCursor();
    // Position, icon size and menu padding are shared. Material 3 builds one labelLarge style in
    // on-surface and uses it as textStyle and as the fallback of labelTextStyle, with
    // disabledContent for disabled items.
    d.position = PopupMenuPosition::over;
    d.iconSize = 24;
    d.menuPadding = EdgeInsets::symmetric(0, 8);
    if (t.useMaterial3) {
        d.color = cs.resolvedSurfaceContainer(ColorRole::surfaceContainer);
        d.shape = rounded(4);
        d.elevation = elevation::level2;
        d.shadowColor = cs.resolvedShadow();
        d.surfaceTintColor = kTransparent;
        const TextStyle label = withColor(t.textTheme.labelLarge, cs.resolvedOnSurface());
        d.textStyle = label;
        d.labelTextStyle =
            TextStyleProperty::of({{{S::disabled}, withColor(label, disabledContent(cs))}}, label);
        d.iconColor = cs.resolvedOnSurfaceVariant();
    } else {
        d.color = t.cardColor;
        d.shape = rounded(4);
        d.elevation = 8;
        d.shadowColor = t.shadowColor;
        d.surfaceTintColor = kTransparent;
        d.textStyle = t.textTheme.titleMedium;
        // Material 2 does the same with titleMedium, recolouring it with the theme's disabled
        // colour for disabled items.
        d.labelTextStyle = TextStyleProperty::of(
            {{{S::disabled}, withColor(t.textTheme.titleMedium, t.disabledColor)}}, t.textTheme.titleMedium);
        d.iconColor = t.iconTheme.color.value_or(colors::blackAt(87));
    }
    return d;
}

ListTileThemeData listTileDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ListTileThemeData d;
    // Layout fields are shared by both versions. Material 3 pads with
    // EdgeInsetsDirectional::only(16, 0, 24, 0), a minimum vertical padding of 8 and a leading
    // width of 24; Material 2 uses symmetric 16 padding, 4 and 40.
    d.dense = false;
    d.shape = rectangle();
    d.tileColor = kTransparent;
    d.selectedTileColor = kTransparent;
    d.horizontalTitleGap = 16;
    d.minTileHeight = 56;
    d.enableFeedback = true;
    d.mouseCursor = clickCursor();
    d.visualDensity = t.visualDensity;
    d.isThreeLine = false;
    if (t.useMaterial3) {
        d.selectedColor = cs.resolvedPrimary();
        d.iconColor = cs.resolvedOnSurfaceVariant();
        d.textColor = cs.resolvedOnSurface();
        d.titleTextStyle = withColor(t.textTheme.bodyLarge, cs.resolvedOnSurface());
        d.subtitleTextStyle = withColor(t.textTheme.bodyMedium, cs.resolvedOnSurfaceVariant());
        d.leadingAndTrailingTextStyle = withColor(t.textTheme.labelSmall, cs.resolvedOnSurfaceVariant());
        d.contentPadding = EdgeInsetsDirectional::only(16, 0, 24, 0);
        d.minVerticalPadding = 8;
        d.minLeadingWidth = 24;
    } else {
        d.selectedColor = cs.resolvedPrimary();
        // Material 2 colours fall back to black at fixed levels when the text theme colours are
        // unset; for example, the text colour is titleMedium's colour if present and blackAt(87)
        // otherwise. Icons are white on a dark scheme.
        d.iconColor = dark(t) ? colors::white : colors::blackAt(45);
        d.textColor = t.textTheme.titleMedium.color.value_or(colors::blackAt(87));
        d.titleTextStyle = t.textTheme.titleMedium;
        d.subtitleTextStyle =
            withColor(t.textTheme.bodyMedium, t.textTheme.bodySmall.color.value_or(colors::blackAt(54)));
        d.leadingAndTrailingTextStyle = t.textTheme.bodyMedium;
        d.contentPadding = EdgeInsets::symmetric(16, 0);
        d.minVerticalPadding = 4;
        d.minLeadingWidth = 40;
    }
    return d;
}

ExpansionTileThemeData expansionTileDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    ExpansionTileThemeData d;
    d.backgroundColor = kTransparent;
    d.collapsedBackgroundColor = kTransparent;
    d.tilePadding = EdgeInsets::symmetric(16, 0);
    d.expandedAlignment = Alignment::center;
    d.childrenPadding = EdgeInsets::zero();
    d.clipBehavior = Clip::none;
    // Both shapes are rectangles with a transparent side of width 0, so expanded and collapsed
    // tiles have no visible border.
    d.shape = ShapeBorder::rectangle(BorderSide{kTransparent, 0.0});
    d.collapsedShape = ShapeBorder::rectangle(BorderSide{kTransparent, 0.0});
    if (t.useMaterial3) {
        // Material 3 uses a primary icon when expanded, an on-surface-variant icon when collapsed
        // and on-surface text either way. Material 2 makes the expanded text primary too and falls
        // back to blackAt(87) for collapsed text.
        d.iconColor = cs.resolvedPrimary();
        d.collapsedIconColor = cs.resolvedOnSurfaceVariant();
        d.textColor = cs.resolvedOnSurface();
        d.collapsedTextColor = cs.resolvedOnSurface();
    } else {
        d.iconColor = cs.resolvedPrimary();
        d.collapsedIconColor = t.unselectedWidgetColor;
        d.textColor = cs.resolvedPrimary();
        d.collapsedTextColor = t.textTheme.titleMedium.color.value_or(colors::blackAt(87));
    }
    return d;
}

SearchBarThemeData searchBarDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SearchBarThemeData d;
    // No version branch. The overlay covers only pressed and hover, with on-surface at the
    // state-layer opacity; focus has no entry and takes the transparent fallback.
    d.elevation = DoubleProperty::all(elevation::level3);
    d.backgroundColor = ColorProperty::all(cs.resolvedSurfaceContainer(ColorRole::surfaceContainerHigh));
    d.shadowColor = ColorProperty::all(cs.resolvedShadow());
    d.surfaceTintColor = ColorProperty::all(kTransparent);
    d.overlayColor =
        ColorProperty::of({{{S::pressed}, withOpacity(cs.resolvedOnSurface(), state_layer::pressed)},
                           {{S::hovered}, withOpacity(cs.resolvedOnSurface(), state_layer::hover)}},
                          kTransparent);
    d.side = BorderSideProperty::all(std::nullopt);
    d.shape = ShapeProperty::all(stadium());
    d.padding = EdgeInsetsProperty::all(EdgeInsets::symmetric(8, 0));
    d.textStyle = TextStyleProperty::all(withColor(t.textTheme.bodyLarge, cs.resolvedOnSurface()));
    d.hintStyle = TextStyleProperty::all(withColor(t.textTheme.bodyLarge, cs.resolvedOnSurfaceVariant()));
    d.constraints = BoxConstraints{360, 800, 56, kInfinity};
    d.textCapitalization = TextCapitalization::none;
    return d;
}

SearchViewThemeData searchViewDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SearchViewThemeData d;
    // Same high surface container and level3 elevation as the search bar, but with radius 28, a
    // 72-high header and an outline-coloured divider.
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerHigh);
    d.elevation = elevation::level3;
    d.surfaceTintColor = kTransparent;
    d.constraints = BoxConstraints{360, kInfinity, 240, kInfinity};
    d.side = BorderSide::none();
    d.shape = rounded(28);
    d.headerHeight = 72;
    d.headerTextStyle = withColor(t.textTheme.bodyLarge, cs.resolvedOnSurface());
    d.headerHintStyle = withColor(t.textTheme.bodyLarge, cs.resolvedOnSurfaceVariant());
    d.dividerColor = cs.resolvedOutline();
    return d;
}

DataTableThemeData dataTableDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    DataTableThemeData d;
    d.decoration = BoxDecoration{};
    // Selected rows get primary at 0.08, while other rows and the heading row are transparent.
    // Minimum and maximum row height are both 48, so the allowed range is a single value; heading
    // rows are 56.
    d.dataRowColor =
        ColorProperty::of({{{S::selected}, withOpacity(cs.resolvedPrimary(), 0.08)}}, kTransparent);
    d.dataRowMinHeight = 48;
    d.dataRowMaxHeight = 48;
    d.dataTextStyle = t.textTheme.bodyMedium;
    d.headingRowColor = ColorProperty::of({}, kTransparent);
    d.headingRowHeight = 56;
    d.headingTextStyle = t.useMaterial3 ? t.textTheme.titleSmall : t.textTheme.titleSmall;
    d.horizontalMargin = 24;
    d.columnSpacing = 56;
    d.dividerThickness = 1;
    d.checkboxHorizontalMargin = 12;
    // Heading cells and data rows both keep the arrow cursor in every state.
    d.headingCellCursor = CursorProperty::all(Qt::ArrowCursor);
    d.dataRowCursor = CursorProperty::all(Qt::ArrowCursor);
    d.headingRowAlignment = MainAxisAlignment::start;
    return d;
}

ScrollbarThemeData scrollbarDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    // Every colour is on-surface at a fixed opacity. Thickness is 12 while hovered and otherwise 8
    // on desktop and 4 elsewhere. Thumb opacity is 0.6 when dragged and 0.5 when hovered; at rest
    // it is 0.3 on desktop and 0.1 elsewhere. Track and track border are 0.05 and 0.1 on hover,
    // otherwise transparent.
    const QColor onSurface = cs.resolvedOnSurface();
    const bool desktop = isDesktopPlatform(t.platform);
    ScrollbarThemeData d;
    d.thumbVisibility = BoolProperty::all(false);
    d.trackVisibility = BoolProperty::all(false);
    d.thickness = DoubleProperty::of({{{S::hovered}, 12}}, desktop ? 8 : 4);
    d.radius = 8;
    d.thumbColor = ColorProperty::of(
        {{{S::dragged}, withOpacity(onSurface, 0.6)}, {{S::hovered}, withOpacity(onSurface, 0.5)}},
        withOpacity(onSurface, desktop ? 0.3 : 0.1));
    d.trackColor = ColorProperty::of({{{S::hovered}, withOpacity(onSurface, 0.05)}}, kTransparent);
    d.trackBorderColor = ColorProperty::of({{{S::hovered}, withOpacity(onSurface, 0.1)}}, kTransparent);
    d.crossAxisMargin = 0;
    d.mainAxisMargin = 0;
    d.minThumbLength = 48;
    d.interactive = true;
    return d;
}

IconThemeData iconThemeDefaults(const ThemeData& t) {
    IconThemeData d;
    // Keeps the theme's icon colour when set; otherwise uses on-surface for Material 3 or
    // blackAt(87) for Material 2.
    d.color =
        t.iconTheme.color.value_or(t.useMaterial3 ? t.colorScheme.resolvedOnSurface() : colors::blackAt(87));
    // Size 24 matches the icon size given by many builders above, such as the app bar, navigation
    // bar, drawer, icon button and floating action button.
    d.size = 24;
    d.fill = 0;
    d.weight = 400;
    d.grade = 0;
    d.opticalSize = 48;
    d.opacity = 1;
    d.shadows = BoxShadows{};
    d.applyTextScaling = false;
    return d;
}

}  // namespace ui::material
