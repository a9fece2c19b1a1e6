/*
 * Builds default theme values for app bars, bottom app bars, tab bars, navigation rails,
 * navigation bars, navigation drawers and drawers. Four of them pair a base builder holding the
 * fields both designs share with a Material 3 builder and a Material 2 builder that copy the base
 * and add the rest, and a public function picks one by useMaterial3. Navigation bar and navigation
 * drawer defaults ignore the flag, and drawerDefaults branches inline instead of using helpers.
 * Each function returns a new value built from the theme alone.
 */
#include "ui/material/component_defaults/support.h"

namespace ui::material {

using namespace defaults;

namespace {

// Shared app bar fields. Titles are centred only when the theme's platform is iOS or macOS; on
// every other platform centerTitle is false.
AppBarThemeData appBarBase(const ThemeData& t) {
    AppBarThemeData d;
    d.titleSpacing = 16;
    d.centerTitle = t.platform == TargetPlatform::iOS || t.platform == TargetPlatform::macOS;
    d.shape = rectangle();
    // The status bar is transparent and its brightness copies the theme's. Its icons take the
    // opposite brightness: light icons in a dark theme, dark icons in a light one.
    d.systemOverlayStyle = SystemUiOverlayStyle{
        .statusBarColor = kTransparent,
        .statusBarBrightness = t.brightness,
        .statusBarIconBrightness = dark(t) ? Brightness::light : Brightness::dark,
    };
    return d;
}

AppBarThemeData appBarM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    AppBarThemeData d = appBarBase(t);
    d.backgroundColor = cs.resolvedSurface();
    d.foregroundColor = cs.resolvedOnSurface();
    // The bar rests at level0 with level2 as its scrolled-under elevation. The shadow is
    // transparent and the tint is the scheme's surface tint, unlike the transparent tint in the
    // Material 2 builder.
    d.elevation = elevation::level0;
    d.scrolledUnderElevation = elevation::level2;
    d.shadowColor = kTransparent;
    d.surfaceTintColor = cs.resolvedSurfaceTint();
    d.toolbarHeight = 64;
    d.iconTheme = IconThemeData::of(cs.resolvedOnSurface(), 24);
    // Leading icons use on-surface and action icons on-surface-variant, both at size 24.
    d.actionsIconTheme = IconThemeData::of(cs.resolvedOnSurfaceVariant(), 24);
    d.titleTextStyle = withColor(t.textTheme.titleLarge, cs.resolvedOnSurface());
    d.toolbarTextStyle = withColor(t.textTheme.bodyMedium, cs.resolvedOnSurface());
    return d;
}

// Primary-coloured in light themes, surface-coloured in dark ones.
AppBarThemeData appBarM2(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    // One foreground colour drives the foreground, both icon themes and both text styles, so they
    // always pair with the background chosen below: on-surface over surface when dark, on-primary
    // over primary when light.
    const QColor fg = dark(t) ? cs.resolvedOnSurface() : cs.resolvedOnPrimary();
    AppBarThemeData d = appBarBase(t);
    d.backgroundColor = dark(t) ? cs.resolvedSurface() : cs.resolvedPrimary();
    d.foregroundColor = fg;
    d.elevation = 4;
    // Equal to the resting elevation, so in this design the scrolled-under state does not change
    // the elevation.
    d.scrolledUnderElevation = 4;
    d.shadowColor = t.shadowColor;
    d.surfaceTintColor = kTransparent;
    d.toolbarHeight = 56;
    d.iconTheme = IconThemeData::of(fg, 24);
    d.actionsIconTheme = IconThemeData::of(fg, 24);
    d.titleTextStyle = withColor(t.textTheme.titleLarge, fg);
    d.toolbarTextStyle = withColor(t.textTheme.bodyMedium, fg);
    return d;
}

// Both bottom app bar designs use a circular notch and a transparent surface tint.
BottomAppBarThemeData bottomAppBarBase() {
    BottomAppBarThemeData d;
    d.shape = NotchedShape::circular;
    d.surfaceTintColor = kTransparent;
    return d;
}

BottomAppBarThemeData bottomAppBarM3(const ThemeData& t) {
    BottomAppBarThemeData d = bottomAppBarBase();
    d.color = t.colorScheme.resolvedSurfaceContainer(ColorRole::surfaceContainer);
    d.elevation = elevation::level2;
    d.height = 80;
    d.shadowColor = kTransparent;
    d.padding = EdgeInsets::symmetric(16, 12);
    return d;
}

BottomAppBarThemeData bottomAppBarM2(const ThemeData& t) {
    BottomAppBarThemeData d = bottomAppBarBase();
    // Dark themes take shade 800 of the swatch looked up by the name "grey"; light themes take
    // plain white.
    d.color = dark(t) ? *materialSwatch(QStringLiteral("grey"))->shade(800) : colors::white;
    d.elevation = 8;
    d.height = 56;
    d.shadowColor = t.shadowColor;
    d.padding = EdgeInsets::zero();
    return d;
}

// Both tab bar designs pad labels by 16 on each side and use the click cursor.
TabBarThemeData tabBarBase() {
    TabBarThemeData d;
    d.labelPadding = EdgeInsets::symmetric(16, 0);
    d.mouseCursor = clickCursor();
    return d;
}

TabBarThemeData tabBarM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    TabBarThemeData d = tabBarBase();
    d.indicatorColor = cs.resolvedPrimary();
    // The indicator spans the label rather than the whole tab. It is drawn as a 3-wide primary
    // line with two corners rounded at radius 3.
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
    // Selected tabs tint pressed, hover and focus with primary. Unselected tabs use primary only
    // when pressed and on-surface for hover and focus. Each combined entry with selected is listed
    // ahead of the single state it contains.
    d.overlayColor = ColorProperty::of(
        {{{S::selected, S::pressed}, withOpacity(cs.resolvedPrimary(), state_layer::pressed)},
         {{S::selected, S::hovered}, withOpacity(cs.resolvedPrimary(), state_layer::hover)},
         {{S::selected, S::focused}, withOpacity(cs.resolvedPrimary(), state_layer::focus)},
         {{S::pressed}, withOpacity(cs.resolvedPrimary(), state_layer::pressed)},
         {{S::hovered}, withOpacity(cs.resolvedOnSurface(), state_layer::hover)},
         {{S::focused}, withOpacity(cs.resolvedOnSurface(), state_layer::focus)}},
        kTransparent);
    return d;
}

// Tabs on the primary colour, labelled in the primary text theme.
TabBarThemeData tabBarM2(const ThemeData& t) {
    // The label colour comes from bodyLarge in the primary text theme, or white when that style
    // leaves its colour unset. Unselected labels use the same colour at 0.70 opacity.
    const QColor label = t.primaryTextTheme.bodyLarge.color.value_or(colors::white);
    TabBarThemeData d = tabBarBase();
    d.indicatorColor = t.indicatorColor;
    d.indicatorSize = TabBarIndicatorSize::tab;
    d.indicator = UnderlineTabIndicator{.borderRadius = BorderRadius::zero(),
                                        .borderSide = BorderSide{t.indicatorColor, 2.0},
                                        .insets = EdgeInsets::zero()};
    // No divider: it is transparent and has zero height.
    d.dividerColor = kTransparent;
    d.dividerHeight = 0;
    d.labelColor = label;
    d.unselectedLabelColor = withOpacity(label, 0.70);
    d.labelStyle = t.primaryTextTheme.bodyLarge;
    d.unselectedLabelStyle = t.primaryTextTheme.bodyLarge;
    // No state entries are given, only the transparent fallback.
    d.overlayColor = ColorProperty::of({}, kTransparent);
    return d;
}

// Shared rail fields: a surface background, no elevation, no labels and an extended width of at
// least 256.
NavigationRailThemeData navigationRailBase(const ThemeData& t) {
    NavigationRailThemeData d;
    d.backgroundColor = t.colorScheme.resolvedSurface();
    d.elevation = 0;
    d.groupAlignment = -1;
    d.labelType = NavigationRailLabelType::none;
    d.minExtendedWidth = 256;
    return d;
}

NavigationRailThemeData navigationRailM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    NavigationRailThemeData d = navigationRailBase(t);
    d.minWidth = 80;
    // Material 3 turns the indicator on, as a secondary-container stadium, and colours selected
    // icons on-secondary-container to pair with it.
    d.useIndicator = true;
    d.indicatorColor = cs.resolvedSecondaryContainer();
    d.indicatorShape = stadium();
    d.selectedLabelTextStyle = withColor(t.textTheme.labelMedium, cs.resolvedOnSurface());
    d.unselectedLabelTextStyle = withColor(t.textTheme.labelMedium, cs.resolvedOnSurfaceVariant());
    d.selectedIconTheme = IconThemeData::of(cs.resolvedOnSecondaryContainer(), 24);
    d.unselectedIconTheme = IconThemeData::of(cs.resolvedOnSurfaceVariant(), 24);
    return d;
}

NavigationRailThemeData navigationRailM2(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    NavigationRailThemeData d = navigationRailBase(t);
    d.minWidth = 72;
    // The indicator is off in this design, but its colour and circle shape are still given for
    // callers that switch it on.
    d.useIndicator = false;
    d.indicatorColor = cs.resolvedSecondary();
    d.indicatorShape = circle();
    d.selectedLabelTextStyle = withColor(t.textTheme.bodyLarge, cs.resolvedPrimary());
    d.unselectedLabelTextStyle = withColor(t.textTheme.bodyLarge, withOpacity(cs.resolvedOnSurface(), 0.64));
    // The third argument is 1.0 for selected icons and 0.64 for unselected ones, the same 0.64 the
    // unselected label applies to its colour.
    d.selectedIconTheme = IconThemeData::of(cs.resolvedPrimary(), 24, 1.0);
    d.unselectedIconTheme = IconThemeData::of(cs.resolvedOnSurface(), 24, 0.64);
    return d;
}

}  // namespace

AppBarThemeData appBarDefaults(const ThemeData& t) {
    return t.useMaterial3 ? appBarM3(t) : appBarM2(t);
}

BottomAppBarThemeData bottomAppBarDefaults(const ThemeData& t) {
    return t.useMaterial3 ? bottomAppBarM3(t) : bottomAppBarM2(t);
}

TabBarThemeData tabBarDefaults(const ThemeData& t) {
    return t.useMaterial3 ? tabBarM3(t) : tabBarM2(t);
}

NavigationRailThemeData navigationRailDefaults(const ThemeData& t) {
    return t.useMaterial3 ? navigationRailM3(t) : navigationRailM2(t);
}

// The same in both designs.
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
    const TextStyle label = t.textTheme.labelMedium;
    // Disabled labels use on-surface-variant at 0.38 and selected ones on-surface. Any other state
    // falls back to on-surface-variant.
    d.labelTextStyle = TextStyleProperty::of(
        {{{S::disabled}, withColor(label, withOpacity(cs.resolvedOnSurfaceVariant(), 0.38))},
         {{S::selected}, withColor(label, cs.resolvedOnSurface())}},
        withColor(label, cs.resolvedOnSurfaceVariant()));
    // Icons follow the same rules as labels, except that a selected icon takes
    // on-secondary-container to pair with the secondary-container indicator.
    d.iconTheme = WidgetStateProperty<IconThemeData>::of(
        {{{S::disabled}, IconThemeData::of(withOpacity(cs.resolvedOnSurfaceVariant(), 0.38), 24)},
         {{S::selected}, IconThemeData::of(cs.resolvedOnSecondaryContainer(), 24)}},
        IconThemeData::of(cs.resolvedOnSurfaceVariant(), 24));
    d.overlayColor = stateLayer(cs.resolvedOnSurface());
    return d;
}

// The same in both designs.
NavigationDrawerThemeData navigationDrawerDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    NavigationDrawerThemeData d;
    d.tileHeight = 56;
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
    d.elevation = elevation::level1;
    d.shadowColor = kTransparent;
    d.surfaceTintColor = kTransparent;
    d.indicatorColor = cs.resolvedSecondaryContainer();
    d.indicatorShape = stadium();
    // The indicator is 336 by 56, the same height as tileHeight above.
    d.indicatorSize = QSizeF(336, 56);
    const TextStyle label = t.textTheme.labelLarge;
    // Unlike the navigation bar, disabled content uses disabledContent, and selected labels take
    // on-secondary-container instead of on-surface.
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

// Material 3: a low surface container, 360 wide, with rounded corners on the side facing the
// page; Material 2: the canvas colour, 304 wide, square, raised by 16.
DrawerThemeData drawerDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    DrawerThemeData d;
    // Both designs share the scrim and the transparent tint; every other field depends on the
    // flag.
    d.scrimColor = colors::blackAt(54);
    d.surfaceTintColor = kTransparent;
    if (t.useMaterial3) {
        d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
        d.elevation = elevation::level1;
        d.shadowColor = kTransparent;
        d.width = 360;
        // shape rounds the second and fourth radii by 16 and endShape rounds the first and third,
        // so the two shapes are complementary.
        d.shape = ShapeBorder::roundedRectangle(
            BorderRadius::only(Radius(), Radius::circular(16), Radius(), Radius::circular(16)));
        d.endShape = ShapeBorder::roundedRectangle(
            BorderRadius::only(Radius::circular(16), Radius(), Radius::circular(16), Radius()));
    } else {
        d.backgroundColor = t.canvasColor;
        d.elevation = 16;
        d.shadowColor = t.shadowColor;
        d.width = 304;
        d.shape = rectangle();
        d.endShape = rectangle();
    }
    return d;
}

}  // namespace ui::material
