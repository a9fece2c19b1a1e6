/*
 * Builds the default theme records of surface widgets (cards, dialogs, bottom sheets, banners,
 * snack bars, tooltips, dividers) from a ThemeData, filling the values a component theme leaves
 * unset. Each component has a base function with the values both design generations share. A
 * Material 3 and a Material 2 variant copy that base and then add colours, shapes, elevations and
 * text styles. The public `…Defaults` functions choose the variant from `t.useMaterial3`. Filled
 * and outlined cards start from the selected variant and then override its colour or border.
 * Nothing is cached: each call builds a fresh record from the theme it is given.
 */
#include "ui/material/component_defaults/support.h"

namespace ui::material {

using namespace defaults;

namespace {

// Holds only the fields both card variants agree on; color, shadowColor and shape stay unset until
// cardM3 or cardM2 fills them, and flatCard later overrides the elevation of 1 with 0.
CardThemeData cardBase() {
    CardThemeData d;
    d.clipBehavior = Clip::none;
    d.margin = EdgeInsets::all(4);
    d.elevation = 1;
    d.surfaceTintColor = kTransparent;
    return d;
}

// Takes its colours from the colour scheme's low surface-container and shadow roles, with 12-wide
// rounded corners instead of Material 2's 4.
CardThemeData cardM3(const ThemeData& t) {
    CardThemeData d = cardBase();
    d.color = t.colorScheme.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
    d.shadowColor = t.colorScheme.resolvedShadow();
    d.shape = rounded(12);
    return d;
}

// Reads the theme's own cardColor and shadowColor fields rather than the colour scheme.
CardThemeData cardM2(const ThemeData& t) {
    CardThemeData d = cardBase();
    d.color = t.cardColor;
    d.shadowColor = t.shadowColor;
    d.shape = rounded(4);
    return d;
}

// The flat cards: the elevated card's margin, clip, shadow colour and corners, without elevation.
CardThemeData flatCard(const ThemeData& t) {
    // Branches the same way as cardDefaults, so a change to either elevated variant also reaches
    // the filled and outlined cards.
    CardThemeData d = t.useMaterial3 ? cardM3(t) : cardM2(t);
    d.elevation = 0;
    return d;
}

DialogThemeData dialogBase() {
    DialogThemeData d;
    d.alignment = Alignment::center;
    d.barrierColor = colors::blackAt(54);
    d.insetPadding = EdgeInsets::symmetric(40, 24);
    d.clipBehavior = Clip::none;
    d.surfaceTintColor = kTransparent;
    return d;
}

// withColor takes the text style by value, so the headline and body styles get a new colour while
// the theme's textTheme stays unchanged.
DialogThemeData dialogM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    DialogThemeData d = dialogBase();
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerHigh);
    d.elevation = elevation::level3;
    d.shadowColor = kTransparent;
    d.shape = rounded(28);
    d.iconColor = cs.resolvedSecondary();
    d.titleTextStyle = withColor(t.textTheme.headlineSmall, cs.resolvedOnSurface());
    d.contentTextStyle = withColor(t.textTheme.bodyMedium, cs.resolvedOnSurfaceVariant());
    d.actionsPadding = EdgeInsets::only(24, 0, 24, 24);
    return d;
}

DialogThemeData dialogM2(const ThemeData& t) {
    DialogThemeData d = dialogBase();
    d.backgroundColor = t.dialogBackgroundColor;
    d.elevation = 24;
    d.shadowColor = t.shadowColor;
    d.shape = rounded(4);
    // Falls back to blackAt(87) when the theme's icon theme sets no colour.
    d.iconColor = t.iconTheme.color.value_or(colors::blackAt(87));
    // Unlike Material 3, the text styles keep whatever colour the text theme carries.
    d.titleTextStyle = t.textTheme.titleLarge;
    d.contentTextStyle = t.textTheme.titleMedium;
    d.actionsPadding = EdgeInsets::zero();
    return d;
}

BottomSheetThemeData bottomSheetBase() {
    BottomSheetThemeData d;
    d.clipBehavior = Clip::none;
    d.showDragHandle = false;
    d.modalBarrierColor = colors::blackAt(54);
    d.surfaceTintColor = kTransparent;
    d.dragHandleSize = QSizeF(32, 4);
    return d;
}

BottomSheetThemeData bottomSheetM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    BottomSheetThemeData d = bottomSheetBase();
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
    // Must follow the assignment above: it copies the already resolved background, so swapping the
    // two lines would copy an unset value.
    d.modalBackgroundColor = d.backgroundColor;
    d.shadowColor = kTransparent;
    d.elevation = elevation::level1;
    d.modalElevation = elevation::level1;
    // Only the top corners are rounded, so the sheet's bottom edge stays square.
    d.shape = roundedTop(28);
    d.dragHandleColor = cs.resolvedOnSurfaceVariant();
    d.constraints = BoxConstraints{0, 640, 0, kInfinity};
    return d;
}

BottomSheetThemeData bottomSheetM2(const ThemeData& t) {
    BottomSheetThemeData d = bottomSheetBase();
    d.backgroundColor = t.canvasColor;
    d.modalBackgroundColor = t.canvasColor;
    d.shadowColor = t.shadowColor;
    d.elevation = 0;
    d.modalElevation = 0;
    d.shape = rectangle();
    d.dragHandleColor = withOpacity(t.colorScheme.resolvedOnSurface(), 0.4);
    // A default-constructed BoxConstraints rather than Material 3's 640 bound.
    d.constraints = BoxConstraints{};
    return d;
}

MaterialBannerThemeData bannerBase() {
    MaterialBannerThemeData d;
    d.padding = EdgeInsetsDirectional::only(16, 24, 16, 4);
    d.leadingPadding = EdgeInsetsDirectional::only(0, 0, 16, 0);
    d.surfaceTintColor = kTransparent;
    return d;
}

MaterialBannerThemeData bannerM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    MaterialBannerThemeData d = bannerBase();
    d.backgroundColor = cs.resolvedSurfaceContainer(ColorRole::surfaceContainerLow);
    d.shadowColor = cs.resolvedShadow();
    d.dividerColor = cs.resolvedOutlineVariant();
    d.contentTextStyle = withColor(t.textTheme.bodyMedium, cs.resolvedOnSurface());
    d.elevation = elevation::level1;
    return d;
}

MaterialBannerThemeData bannerM2(const ThemeData& t) {
    MaterialBannerThemeData d = bannerBase();
    d.backgroundColor = t.colorScheme.resolvedSurface();
    d.shadowColor = t.shadowColor;
    d.dividerColor = t.dividerColor;
    d.contentTextStyle = t.textTheme.bodyMedium;
    d.elevation = 0;
    return d;
}

// The level3 elevation and transparent action backgrounds set here are never overridden, so both
// generations share them.
SnackBarThemeData snackBarBase() {
    SnackBarThemeData d;
    d.behavior = SnackBarBehavior::fixed;
    d.insetPadding = EdgeInsets::fromLTRB(15, 5, 15, 10);
    d.showCloseIcon = false;
    d.actionOverflowThreshold = 0.25;
    d.dismissDirection = DismissDirection::down;
    d.elevation = elevation::level3;
    d.actionBackgroundColor = kTransparent;
    d.disabledActionBackgroundColor = kTransparent;
    return d;
}

// Inverse roles keep the bar in contrast with the page: inverse-surface background and
// on-inverse-surface text, disabled action and close icon.
SnackBarThemeData snackBarM3(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    SnackBarThemeData d = snackBarBase();
    d.backgroundColor = cs.resolvedInverseSurface();
    d.actionTextColor = cs.resolvedInversePrimary();
    d.disabledActionTextColor = cs.resolvedOnInverseSurface();
    d.contentTextStyle = withColor(t.textTheme.bodyMedium, cs.resolvedOnInverseSurface());
    d.shape = rounded(4);
    d.closeIconColor = cs.resolvedOnInverseSurface();
    return d;
}

SnackBarThemeData snackBarM2(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    // Resolved once and reused for the background, disabled action, text and close icon.
    const QColor onSurface = cs.resolvedOnSurface();
    const QColor surface = cs.resolvedSurface();
    SnackBarThemeData d = snackBarBase();
    // An 80 % on-surface layer over the surface colour (light), plain on-surface (dark).
    d.backgroundColor =
        dark(t) ? onSurface
                : lerpColor(surface, QColor(onSurface.red(), onSurface.green(), onSurface.blue()), 0.80);
    d.actionTextColor = dark(t) ? cs.resolvedPrimary() : cs.resolvedSecondary();
    d.disabledActionTextColor = withOpacity(surface, 0.38);
    // Text in the surface colour contrasts with the on-surface-based background.
    d.contentTextStyle = withColor(t.textTheme.titleMedium, surface);
    d.shape = rectangle();
    d.closeIconColor = surface;
    return d;
}

// Sized for the platform: smaller on desktops. The colours are the variants' own.
TooltipThemeData tooltipBase(const ThemeData& t) {
    // Desktop gives height 24, horizontal padding 8 and font size 12; other platforms give 32, 16
    // and 14.
    const bool desktop = isDesktopPlatform(t.platform);
    TooltipThemeData d;
    d.height = desktop ? 24 : 32;
    d.padding = desktop ? EdgeInsets::symmetric(8, 4) : EdgeInsets::symmetric(16, 4);
    d.margin = EdgeInsets::zero();
    d.verticalOffset = 24;
    d.preferBelow = true;
    d.excludeFromSemantics = false;
    d.waitDuration = milliseconds(0);
    d.showDuration = milliseconds(1500);
    d.exitDuration = milliseconds(100);
    d.triggerMode = TooltipTrigger::longPress;
    d.enableFeedback = true;
    // The decoration and text style must both be engaged here, since tooltipM3 and tooltipM2 write
    // through `->` without checking the optionals.
    BoxDecoration deco;
    deco.borderRadius = BorderRadius::circular(4);
    d.decoration = deco;
    // Copies bodySmall and replaces only its font size; the variants then set the colour.
    TextStyle text = t.textTheme.bodySmall;
    text.fontSize = desktop ? 12 : 14;
    d.textStyle = text;
    return d;
}

TooltipThemeData tooltipM3(const ThemeData& t) {
    TooltipThemeData d = tooltipBase(t);
    d.decoration->color = t.colorScheme.resolvedInverseSurface();
    d.textStyle->color = t.colorScheme.resolvedOnInverseSurface();
    return d;
}

TooltipThemeData tooltipM2(const ThemeData& t) {
    TooltipThemeData d = tooltipBase(t);
    // Dark themes get 90 % white with black text; light themes get 90 % of grey shade 700 with
    // white text.
    d.decoration->color = dark(t) ? withOpacity(colors::white, 0.9)
                                  : withOpacity(*materialSwatch(QStringLiteral("grey"))->shade(700), 0.9);
    d.textStyle->color = dark(t) ? colors::black : colors::white;
    return d;
}

DividerThemeData dividerBase() {
    DividerThemeData d;
    d.space = 16;
    d.indent = 0;
    d.endIndent = 0;
    return d;
}

DividerThemeData dividerM3(const ThemeData& t) {
    DividerThemeData d = dividerBase();
    // Material 3 sets a 1.0 thickness in the outline-variant colour, where Material 2 uses the
    // theme's dividerColor.
    d.color = t.colorScheme.resolvedOutlineVariant();
    d.thickness = 1.0;
    return d;
}

DividerThemeData dividerM2(const ThemeData& t) {
    DividerThemeData d = dividerBase();
    d.color = t.dividerColor;
    d.thickness = 0.0;  // one device pixel
    return d;
}

}  // namespace

CardThemeData cardDefaults(const ThemeData& t) {
    return t.useMaterial3 ? cardM3(t) : cardM2(t);
}

// The colour always comes from the colour scheme, even in Material 2 where the elevated card uses
// t.cardColor.
CardThemeData filledCardDefaults(const ThemeData& t) {
    CardThemeData d = flatCard(t);
    d.color = t.colorScheme.resolvedSurfaceContainerHighest();
    return d;
}

CardThemeData outlinedCardDefaults(const ThemeData& t) {
    CardThemeData d = flatCard(t);
    d.color = t.colorScheme.resolvedSurface();
    // Writes through `->` into the shape that cardM3 or cardM2 always sets, adding a 1.0-wide
    // outline-variant border to that generation's rounded corners.
    d.shape->side = BorderSide{.color = t.colorScheme.resolvedOutlineVariant(), .width = 1.0};
    return d;
}

DialogThemeData dialogDefaults(const ThemeData& t) {
    return t.useMaterial3 ? dialogM3(t) : dialogM2(t);
}

BottomSheetThemeData bottomSheetDefaults(const ThemeData& t) {
    return t.useMaterial3 ? bottomSheetM3(t) : bottomSheetM2(t);
}

MaterialBannerThemeData bannerDefaults(const ThemeData& t) {
    return t.useMaterial3 ? bannerM3(t) : bannerM2(t);
}

SnackBarThemeData snackBarDefaults(const ThemeData& t) {
    return t.useMaterial3 ? snackBarM3(t) : snackBarM2(t);
}

TooltipThemeData tooltipDefaults(const ThemeData& t) {
    return t.useMaterial3 ? tooltipM3(t) : tooltipM2(t);
}

DividerThemeData dividerDefaults(const ThemeData& t) {
    return t.useMaterial3 ? dividerM3(t) : dividerM2(t);
}

}  // namespace ui::material
