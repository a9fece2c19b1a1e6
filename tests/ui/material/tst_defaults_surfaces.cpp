// Component defaults of app bars and navigation, surfaces, buttons and the shared state layer, in both
// designs.
#include "support/test_main.h"
#include "ui/material/support/defaults_table.h"

using namespace ui;
using namespace ui::material;
using namespace ui::material::defaults_table;

// This follows the same pattern as the controls tests: each _data slot fills a table, and its
// paired test function runs compare() once per row. The slots split the cases into navigation,
// surfaces, buttons and the shared state layer.
class TestDefaultsSurfaces : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void navigation_data();
    void navigation() { compare(); }
    void surfaces_data();
    void surfaces() { compare(); }
    void buttons_data();
    void buttons() { compare(); }
    void common_data();
    void common() { compare(); }
};

// Covers app bars, bottom app bars, tabs, navigation rails, navigation bars, navigation drawers
// and side drawers. Rows that depend on brightness or platform read from the matching Themes
// member, such as t.m3dark or t.m3ios, instead of t.m3.
void TestDefaultsSurfaces::navigation_data() {
    columns();
    const Themes& t = themes();
    const ColorScheme& cs = t.m3.colorScheme;
    const ColorScheme& cs2 = t.m2.colorScheme;

    const AppBarThemeData bar3 = appBarDefaults(t.m3);
    row("m3 app bar foreground", *bar3.foregroundColor, *cs.onSurface);
    // The m3 app bar shadow is kClear, while the m2 one below takes the theme's shadowColor.
    row("m3 app bar shadow", *bar3.shadowColor, kClear);
    row("m3 app bar tint", *bar3.surfaceTintColor, *cs.surfaceTint);
    row("m3 app bar actions icons", *bar3.actionsIconTheme,
        material::IconThemeData::of(*cs.onSurfaceVariant, 24));
    row("m3 app bar title spacing", *bar3.titleSpacing, 16.0);
    // Brightness values are cast to int so both sides of the row share a plain type. The light m3
    // theme expects dark status bar icons, and the dark variant expects light ones.
    row("m3 app bar status icons", int(*bar3.systemOverlayStyle->statusBarIconBrightness),
        int(Brightness::dark));
    row("m3 dark app bar status icons",
        int(*appBarDefaults(t.m3dark).systemOverlayStyle->statusBarIconBrightness), int(Brightness::light));
    // Title centring depends on the platform variant: false for t.m3 and true for t.m3ios.
    row("android app bar title at start", *bar3.centerTitle, false);
    row("ios app bar title centred", *appBarDefaults(t.m3ios).centerTitle, true);
    const AppBarThemeData bar2 = appBarDefaults(t.m2);
    // m2 app bar icons and title are white. The m2dark variant below switches background and
    // foreground to its scheme's surface and onSurface.
    row("m2 app bar icons", *bar2.iconTheme, material::IconThemeData::of(QColor(255, 255, 255), 24));
    row("m2 app bar shadow", *bar2.shadowColor, t.m2.shadowColor);
    row("m2 app bar scrolled under", *bar2.scrolledUnderElevation, 4.0);
    row("m2 app bar title", *bar2.titleTextStyle->color, QColor(255, 255, 255));
    row("m2 dark app bar background", *appBarDefaults(t.m2dark).backgroundColor,
        t.m2dark.colorScheme.resolvedSurface());
    row("m2 dark app bar foreground", *appBarDefaults(t.m2dark).foregroundColor,
        t.m2dark.colorScheme.resolvedOnSurface());

    // Compared with m2, the m3 bottom app bar is taller (80 against 56), has lower elevation (3
    // against 8) and uses 16 by 12 padding where m2 uses zero.
    const BottomAppBarThemeData bottom3 = bottomAppBarDefaults(t.m3);
    row("m3 bottom app bar colour", *bottom3.color, *cs.surfaceContainer);
    row("m3 bottom app bar height", *bottom3.height, 80.0);
    row("m3 bottom app bar elevation", *bottom3.elevation, 3.0);
    row("m3 bottom app bar padding", ltr(*bottom3.padding), EdgeInsets::fromLTRB(16, 12, 16, 12));
    const BottomAppBarThemeData bottom2 = bottomAppBarDefaults(t.m2);
    row("m2 bottom app bar colour", *bottom2.color, QColor(255, 255, 255));
    row("m2 bottom app bar height", *bottom2.height, 56.0);
    row("m2 bottom app bar elevation", *bottom2.elevation, 8.0);
    row("m2 bottom app bar padding", ltr(*bottom2.padding), EdgeInsets::zero());
    // Dark m2 expects a fixed grey with each channel at 0x42 (66) rather than a scheme role.
    row("m2 dark bottom app bar colour", *bottomAppBarDefaults(t.m2dark).color, QColor(0x42, 0x42, 0x42));

    const TabBarThemeData tabs3 = tabBarDefaults(t.m3);
    // The indicator size enum is cast to int for the comparison: label in m3, tab in m2.
    row("m3 tab indicator size", int(*tabs3.indicatorSize), int(TabBarIndicatorSize::label));
    // Only the indicator's borderSide is compared. It is a 3.0 primary line in m3 and a 2.0 line
    // in the theme's indicatorColor for m2.
    row("m3 tab indicator line", tabs3.indicator->borderSide, BorderSide{*cs.primary, 3.0});
    row("m3 tab divider height", *tabs3.dividerHeight, 1.0);
    row("m3 tab unselected label", *tabs3.unselectedLabelColor, *cs.onSurfaceVariant);
    row("m3 tab hover", *tabs3.overlayColor->resolve({WidgetState::hovered}),
        withOpacity(*cs.onSurface, 0.08));
    // Selection changes the hovered overlay from onSurface to primary, both at 0.08. In m2 the
    // hover overlay is kClear.
    row("m3 selected tab hover", *tabs3.overlayColor->resolve({WidgetState::selected, WidgetState::hovered}),
        withOpacity(*cs.primary, 0.08));
    const TabBarThemeData tabs2 = tabBarDefaults(t.m2);
    row("m2 tab indicator size", int(*tabs2.indicatorSize), int(TabBarIndicatorSize::tab));
    row("m2 tab indicator line", tabs2.indicator->borderSide, BorderSide{t.m2.indicatorColor, 2.0});
    row("m2 tab divider height", *tabs2.dividerHeight, 0.0);
    row("m2 tab label", *tabs2.labelColor, QColor(255, 255, 255));
    // Unselected m2 tabs use white at 0.70 opacity, against a fully white selected label.
    row("m2 tab unselected label", *tabs2.unselectedLabelColor, withOpacity(QColor(255, 255, 255), 0.70));
    row("m2 tab hover", *tabs2.overlayColor->resolve({WidgetState::hovered}), kClear);

    // The m3 rail uses an 80 minimum width with a stadium indicator turned on. The m2 rail uses
    // 72, turns the indicator off, and still sets a circle shape.
    const NavigationRailThemeData rail3 = navigationRailDefaults(t.m3);
    row("m3 rail width", *rail3.minWidth, 80.0);
    row("m3 rail extended width", *rail3.minExtendedWidth, 256.0);
    row("m3 rail indicator", *rail3.useIndicator, true);
    row("m3 rail indicator shape", *rail3.indicatorShape, ShapeBorder::stadium());
    row("m3 rail selected icon", *rail3.selectedIconTheme,
        material::IconThemeData::of(*cs.onSecondaryContainer, 24));
    const NavigationRailThemeData rail2 = navigationRailDefaults(t.m2);
    row("m2 rail width", *rail2.minWidth, 72.0);
    row("m2 rail indicator", *rail2.useIndicator, false);
    row("m2 rail indicator shape", *rail2.indicatorShape, ShapeBorder::circle());
    // IconThemeData::of takes a third argument, 0.64, here, which the other calls leave out.
    row("m2 rail unselected icon", *rail2.unselectedIconTheme,
        material::IconThemeData::of(cs2.resolvedOnSurface(), 24, 0.64));
    row("m2 rail selected label", *rail2.selectedLabelTextStyle->color, cs2.resolvedPrimary());

    const NavigationBarThemeData nav3 = navigationBarDefaults(t.m3);
    // Navigation bar state properties are resolved, then dereferenced. labelTextStyle gives a
    // style whose colour is checked; iconTheme gives a whole icon theme.
    row("m3 navigation bar disabled label", *nav3.labelTextStyle->resolve({WidgetState::disabled})->color,
        withOpacity(*cs.onSurfaceVariant, 0.38));
    row("m3 navigation bar selected icon", *nav3.iconTheme->resolve(kSelected),
        material::IconThemeData::of(*cs.onSecondaryContainer, 24));
    row("m2 navigation bar height", *navigationBarDefaults(t.m2).height, 80.0);

    const NavigationDrawerThemeData drawer3 = navigationDrawerDefaults(t.m3);
    // The m3 drawer indicator is 336 by 56. The m2 row below checks only a tile height of 56.
    row("m3 drawer indicator size", *drawer3.indicatorSize, QSizeF(336, 56));
    row("m3 drawer background", *drawer3.backgroundColor, *cs.surfaceContainerLow);
    row("m3 drawer selected label", *drawer3.labelTextStyle->resolve(kSelected)->color,
        *cs.onSecondaryContainer);
    row("m2 drawer tile height", *navigationDrawerDefaults(t.m2).tileHeight, 56.0);

    // The side drawer width is 360 in m3 and 304 in m2.
    const DrawerThemeData side3 = drawerDefaults(t.m3);
    row("m3 side drawer width", *side3.width, 360.0);
    row("m3 side drawer background", *side3.backgroundColor, *cs.surfaceContainerLow);
    // A scrim alpha of 138 of 255 is about 54% black, the same alpha as the m2 dialog barrier
    // 0x8A.
    row("m3 side drawer scrim", *side3.scrimColor, QColor(0, 0, 0, 138));
    // BorderRadius::only takes four radii here. shape rounds the second and fourth to 16, and
    // endShape rounds the first and third, so the two shapes mirror each other.
    row("m3 side drawer shape", *side3.shape,
        ShapeBorder::roundedRectangle(
            BorderRadius::only(Radius(), Radius::circular(16), Radius(), Radius::circular(16))));
    row("m3 side drawer end shape", *side3.endShape,
        ShapeBorder::roundedRectangle(
            BorderRadius::only(Radius::circular(16), Radius(), Radius::circular(16), Radius())));
    row("m3 side drawer elevation", *side3.elevation, 1.0);
    const DrawerThemeData side2 = drawerDefaults(t.m2);
    row("m2 side drawer width", *side2.width, 304.0);
    row("m2 side drawer elevation", *side2.elevation, 16.0);
    row("m2 side drawer background", *side2.backgroundColor, t.m2.canvasColor);
}

// Covers cards, dialogs, bottom sheets, banners, snack bars, tooltips and dividers. The m3 cards
// are checked in three variants, each from its own defaults function.
void TestDefaultsSurfaces::surfaces_data() {
    columns();
    const Themes& t = themes();
    const ColorScheme& cs = t.m3.colorScheme;
    const ColorScheme& cs2 = t.m2.colorScheme;

    row("m3 card shadow", *cardDefaults(t.m3).shadowColor, *cs.shadow);
    row("m2 card colour", *cardDefaults(t.m2).color, t.m2.cardColor);
    row("m2 card margin", ltr(*cardDefaults(t.m2).margin), EdgeInsets::all(4));
    row("m2 card elevation", *cardDefaults(t.m2).elevation, 1.0);
    row("m3 card colour", *cardDefaults(t.m3).color, *cs.surfaceContainerLow);
    row("m3 card shape", *cardDefaults(t.m3).shape, rounded(12));
    // Filled and outlined m3 cards both drop elevation to 0.0 and keep the 12 corner radius.
    row("m3 filled card colour", *filledCardDefaults(t.m3).color, *cs.surfaceContainerHighest);
    row("m3 filled card elevation", *filledCardDefaults(t.m3).elevation, 0.0);
    row("m3 filled card shape", *filledCardDefaults(t.m3).shape, rounded(12));
    row("m3 outlined card colour", *outlinedCardDefaults(t.m3).color, *cs.surface);
    row("m3 outlined card elevation", *outlinedCardDefaults(t.m3).elevation, 0.0);
    // The outlined card carries its 1.0 outlineVariant border inside the shape, so a changed
    // border colour or width fails this row.
    row("m3 outlined card shape", *outlinedCardDefaults(t.m3).shape,
        ShapeBorder::roundedRectangle(BorderRadius::circular(12), BorderSide{*cs.outlineVariant, 1.0}));
    row("m3 outlined card margin", ltr(*outlinedCardDefaults(t.m3).margin), EdgeInsets::all(4));
    // The m2 outlined card has a radius of 4, with a border colour from the m2 scheme's resolved
    // outlineVariant.
    row("m2 outlined card shape", *outlinedCardDefaults(t.m2).shape,
        ShapeBorder::roundedRectangle(BorderRadius::circular(4),
                                      BorderSide{cs2.resolvedOutlineVariant(), 1.0}));

    const DialogThemeData dialog3 = dialogDefaults(t.m3);
    // fromLTRB(24, 0, 24, 24) pads the actions on both sides and below but not above. m2 uses
    // zero.
    row("m3 dialog actions padding", ltr(*dialog3.actionsPadding), EdgeInsets::fromLTRB(24, 0, 24, 24));
    row("m3 dialog icon", *dialog3.iconColor, *cs.secondary);
    row("m3 dialog inset", ltr(*dialog3.insetPadding), EdgeInsets::fromLTRB(40, 24, 40, 24));
    const DialogThemeData dialog2 = dialogDefaults(t.m2);
    row("m2 dialog background", *dialog2.backgroundColor, t.m2.dialogBackgroundColor);
    row("m2 dialog shape", *dialog2.shape, rounded(4));
    row("m2 dialog title", *dialog2.titleTextStyle, t.m2.textTheme.titleLarge);
    row("m2 dialog content", *dialog2.contentTextStyle, t.m2.textTheme.titleMedium);
    row("m2 dialog actions padding", ltr(*dialog2.actionsPadding), EdgeInsets::zero());
    row("m2 dialog barrier", *dialog2.barrierColor, QColor(0, 0, 0, 0x8A));

    const BottomSheetThemeData sheet3 = bottomSheetDefaults(t.m3);
    // Only two radii are passed to BorderRadius::only here, so only those corners are rounded to
    // 28.
    row("m3 sheet shape", *sheet3.shape,
        ShapeBorder::roundedRectangle(BorderRadius::only(Radius::circular(28), Radius::circular(28))));
    row("m3 sheet modal background", *sheet3.modalBackgroundColor, *cs.surfaceContainerLow);
    row("m3 sheet elevation", *sheet3.modalElevation, 1.0);
    row("m3 sheet drag handle", *sheet3.dragHandleColor, *cs.onSurfaceVariant);
    const BottomSheetThemeData sheet2 = bottomSheetDefaults(t.m2);
    row("m2 sheet background", *sheet2.backgroundColor, t.m2.canvasColor);
    row("m2 sheet shape", *sheet2.shape, ShapeBorder::rectangle());
    // BoxConstraints{} is a default-constructed value, and the m2 sheet constraints must equal it
    // exactly.
    row("m2 sheet constraints", *sheet2.constraints, BoxConstraints{});
    row("m2 sheet drag handle", *sheet2.dragHandleColor, withOpacity(cs2.resolvedOnSurface(), 0.4));
    // The m2 drag handle is expected at 32 by 4, coloured onSurface at 0.4.
    row("m2 sheet drag handle size", *sheet2.dragHandleSize, QSizeF(32, 4));

    const MaterialBannerThemeData banner3 = bannerDefaults(t.m3);
    row("m3 banner background", *banner3.backgroundColor, *cs.surfaceContainerLow);
    row("m3 banner divider", *banner3.dividerColor, *cs.outlineVariant);
    row("m3 banner elevation", *banner3.elevation, 1.0);
    row("m3 banner padding", ltr(*banner3.padding), EdgeInsets::fromLTRB(16, 24, 16, 4));
    const MaterialBannerThemeData banner2 = bannerDefaults(t.m2);
    row("m2 banner background", *banner2.backgroundColor, cs2.resolvedSurface());
    row("m2 banner divider", *banner2.dividerColor, t.m2.dividerColor);
    row("m2 banner elevation", *banner2.elevation, 0.0);
    // fromLTRB(0, 0, 16, 0) puts leading padding only after the leading widget.
    row("m2 banner leading padding", ltr(*banner2.leadingPadding), EdgeInsets::fromLTRB(0, 0, 16, 0));

    const SnackBarThemeData snack3 = snackBarDefaults(t.m3);
    row("m3 snack bar shape", *snack3.shape, rounded(4));
    row("m3 snack bar close icon", *snack3.closeIconColor, *cs.onInverseSurface);
    row("m3 snack bar elevation", *snack3.elevation, 6.0);
    const SnackBarThemeData snack2 = snackBarDefaults(t.m2);
    // Light m2 expects a fixed grey with channels at 0x33 (51). m2dark switches to its scheme's
    // onSurface, with a primary action colour.
    row("m2 snack bar background", *snack2.backgroundColor, QColor(0x33, 0x33, 0x33));
    row("m2 snack bar action", *snack2.actionTextColor, cs2.resolvedSecondary());
    row("m2 snack bar shape", *snack2.shape, ShapeBorder::rectangle());
    row("m2 snack bar elevation", *snack2.elevation, 6.0);
    // The m2 inset is uneven: 15 at the sides, 5 above and 10 below.
    row("m2 snack bar inset", ltr(*snack2.insetPadding), EdgeInsets::fromLTRB(15, 5, 15, 10));
    row("m2 dark snack bar background", *snackBarDefaults(t.m2dark).backgroundColor,
        t.m2dark.colorScheme.resolvedOnSurface());
    row("m2 dark snack bar action", *snackBarDefaults(t.m2dark).actionTextColor,
        t.m2dark.colorScheme.resolvedPrimary());

    // Tooltip defaults vary by design, brightness and platform. m3 gives 14 text and 16 by 4
    // padding, m3desktop gives 12 and 8 by 4, and m2desktop adds a height of 24.
    const TooltipThemeData tip3 = tooltipDefaults(t.m3);
    row("m3 tooltip background", *tip3.decoration->color, *cs.inverseSurface);
    row("m3 tooltip text", *tip3.textStyle->color, *cs.onInverseSurface);
    row("m3 tooltip text size", *tip3.textStyle->fontSize, 14.0);
    row("m3 tooltip padding", ltr(*tip3.padding), EdgeInsets::fromLTRB(16, 4, 16, 4));
    row("m3 desktop tooltip padding", ltr(*tooltipDefaults(t.m3desktop).padding),
        EdgeInsets::fromLTRB(8, 4, 8, 4));
    row("m3 desktop tooltip text size", *tooltipDefaults(t.m3desktop).textStyle->fontSize, 12.0);
    // The m2 background is a fixed grey with channels at 0x61 (97), at 0.9 opacity.
    row("m2 tooltip background", *tooltipDefaults(t.m2).decoration->color,
        withOpacity(QColor(0x61, 0x61, 0x61), 0.9));
    row("m2 tooltip text", *tooltipDefaults(t.m2).textStyle->color, QColor(255, 255, 255));
    // showDuration is compared as a Duration built from std::chrono::milliseconds: 1500 ms, or 1.5
    // seconds.
    row("m2 tooltip show duration", *tooltipDefaults(t.m2).showDuration,
        Duration(std::chrono::milliseconds(1500)));
    // m2dark flips the tooltip text from white to black.
    row("m2 dark tooltip text", *tooltipDefaults(t.m2dark).textStyle->color, QColor(0, 0, 0));
    row("m2 desktop tooltip height", *tooltipDefaults(t.m2desktop).height, 24.0);

    row("m3 divider space", *dividerDefaults(t.m3).space, 16.0);
    row("m2 divider colour", *dividerDefaults(t.m2).color, t.m2.dividerColor);
    row("m2 divider thickness", *dividerDefaults(t.m2).thickness, 0.0);
}

// Covers elevated, outlined, text, filled, tonal and icon buttons, plus the floating action
// button, segmented buttons and the m2 button theme. Every ButtonStyle field read here is a state
// property. Fixed values are read with resolve({}), and state-dependent ones with the pressed or
// hovered sets below.
void TestDefaultsSurfaces::buttons_data() {
    columns();
    const Themes& t = themes();
    const ColorScheme& cs = t.m3.colorScheme;
    const ColorScheme& cs2 = t.m2.colorScheme;
    const WidgetStates pressed{WidgetState::pressed};
    const WidgetStates hovered{WidgetState::hovered};

    const ButtonStyle elevated3 = elevatedButtonDefaults(t.m3);
    row("m3 elevated padding", ltr(*elevated3.padding->resolve({})), EdgeInsets::symmetric(24, 0));
    row("m3 elevated shadow", *elevated3.shadowColor->resolve({}), *cs.shadow);
    row("m3 elevated foreground", *elevated3.foregroundColor->resolve({}), *cs.primary);
    // m3 elevated buttons expect 1.0 when pressed. m2 rises from 2.0 idle to 8.0 pressed.
    row("m3 elevated pressed", *elevated3.elevation->resolve(pressed), 1.0);
    row("m3 elevated icon size", *elevated3.iconSize->resolve({}), 18.0);
    const ButtonStyle elevated2 = elevatedButtonDefaults(t.m2);
    row("m2 elevated background", *elevated2.backgroundColor->resolve({}), cs2.resolvedPrimary());
    row("m2 elevated foreground", *elevated2.foregroundColor->resolve({}), cs2.resolvedOnPrimary());
    row("m2 elevated pressed overlay", *elevated2.overlayColor->resolve(pressed),
        withOpacity(cs2.resolvedOnPrimary(), 0.24));
    row("m2 elevated elevation", *elevated2.elevation->resolve({}), 2.0);
    row("m2 elevated pressed", *elevated2.elevation->resolve(pressed), 8.0);
    // Horizontal padding by design: m3 elevated, outlined and filled buttons use 24 and m3 text
    // buttons 12; m2 elevated and outlined buttons use 16 and m2 text buttons 8.
    row("m2 elevated padding", ltr(*elevated2.padding->resolve({})), EdgeInsets::symmetric(16, 0));
    row("m2 elevated shape", *elevated2.shape->resolve({}), rounded(4));
    row("m2 elevated shadow", *elevated2.shadowColor->resolve({}), t.m2.shadowColor);

    const ButtonStyle outlined3 = outlinedButtonDefaults(t.m3);
    row("m3 outlined focused side", *outlined3.side->resolve({WidgetState::focused}),
        std::optional<BorderSide>(BorderSide{*cs.primary, 1.0}));
    row("m3 outlined padding", ltr(*outlined3.padding->resolve({})), EdgeInsets::symmetric(24, 0));
    const ButtonStyle outlined2 = outlinedButtonDefaults(t.m2);
    // Even for the focused state, the m2 side is onSurface at 0.12 with width 1.0, where m3 above
    // uses primary.
    row("m2 outlined side", *outlined2.side->resolve({WidgetState::focused}),
        std::optional<BorderSide>(BorderSide{withOpacity(cs2.resolvedOnSurface(), 0.12), 1.0}));
    row("m2 outlined hover", *outlined2.overlayColor->resolve(hovered),
        withOpacity(cs2.resolvedPrimary(), 0.04));
    row("m2 outlined padding", ltr(*outlined2.padding->resolve({})), EdgeInsets::symmetric(16, 0));
    // The m2 outlined elevation stays 0.0 even when pressed.
    row("m2 outlined elevation", *outlined2.elevation->resolve(pressed), 0.0);

    row("m3 text padding", ltr(*textButtonDefaults(t.m3).padding->resolve({})), EdgeInsets::symmetric(12, 0));
    row("m3 text hover", *textButtonDefaults(t.m3).overlayColor->resolve(hovered),
        withOpacity(*cs.primary, 0.08));
    row("m2 text padding", ltr(*textButtonDefaults(t.m2).padding->resolve({})), EdgeInsets::symmetric(8, 0));
    row("m2 text pressed", *textButtonDefaults(t.m2).overlayColor->resolve(pressed),
        withOpacity(cs2.resolvedPrimary(), 0.12));
    // The m2 text and filled buttons share a 64 by 36 minimum size.
    row("m2 text minimum size", *textButtonDefaults(t.m2).minimumSize->resolve({}), QSizeF(64, 36));

    row("m3 filled hover elevation", *filledButtonDefaults(t.m3).elevation->resolve(hovered), 1.0);
    row("m3 filled padding", ltr(*filledButtonDefaults(t.m3).padding->resolve({})),
        EdgeInsets::symmetric(24, 0));
    row("m2 filled minimum size", *filledButtonDefaults(t.m2).minimumSize->resolve({}), QSizeF(64, 36));
    row("m2 filled shape", *filledButtonDefaults(t.m2).shape->resolve({}), rounded(4));
    row("m3 tonal overlay", *filledTonalButtonDefaults(t.m3).overlayColor->resolve(pressed),
        withOpacity(*cs.onSecondaryContainer, 0.10));

    const ButtonStyle icon3 = iconButtonDefaults(t.m3);
    row("m3 icon padding", ltr(*icon3.padding->resolve({})), EdgeInsets::all(8));
    row("m3 icon selected press", *icon3.overlayColor->resolve({WidgetState::selected, WidgetState::pressed}),
        withOpacity(*cs.primary, 0.10));
    // has_value() is compared as a bool, so icon buttons must leave textStyle unset.
    row("m3 icon has no text style", icon3.textStyle.has_value(), false);
    row("m2 icon minimum size", *iconButtonDefaults(t.m2).minimumSize->resolve({}), QSizeF(40, 40));
    // The m2 icon button is a stadium with a 40 by 40 minimum.
    row("m2 icon shape", *iconButtonDefaults(t.m2).shape->resolve({}), ShapeBorder::stadium());

    const FloatingActionButtonThemeData fab3 = floatingActionButtonDefaults(t.m3);
    row("m3 fab extended padding", ltr(*fab3.extendedPadding), EdgeInsets::fromLTRB(16, 0, 20, 0));
    // Size constraints are compared one field at a time: a minimum height of 56 for m3 extended, a
    // maximum height of 48 for m2 extended, and a minimum width of 40 for m2 small.
    row("m3 fab extended height", fab3.extendedSizeConstraints->minHeight, 56.0);
    row("m3 fab hover colour", *fab3.hoverColor, withOpacity(*cs.onPrimaryContainer, 0.08));
    row("m3 fab disabled elevation", *fab3.disabledElevation, 6.0);
    const FloatingActionButtonThemeData fab2 = floatingActionButtonDefaults(t.m2);
    row("m2 fab background", *fab2.backgroundColor, cs2.resolvedSecondary());
    row("m2 fab foreground", *fab2.foregroundColor, cs2.resolvedOnSecondary());
    row("m2 fab hover colour", *fab2.hoverColor, t.m2.hoverColor);
    // letterSpacing is an optional field of the extended text style, so it is dereferenced and
    // compared as 1.2.
    row("m2 fab extended text tracking", *fab2.extendedTextStyle->letterSpacing, 1.2);
    row("m2 fab extended height", fab2.extendedSizeConstraints->maxHeight, 48.0);
    row("m2 fab extended padding", ltr(*fab2.extendedPadding), EdgeInsets::fromLTRB(12, 0, 20, 0));
    row("m2 fab small size", fab2.smallSizeConstraints->minWidth, 40.0);

    const SegmentedButtonThemeData seg3 = segmentedButtonDefaults(t.m3);
    row("m3 segmented selected background", *seg3.style->backgroundColor->resolve(kSelected),
        *cs.secondaryContainer);
    row("m3 segmented minimum size", *seg3.style->minimumSize->resolve({}), QSizeF(0, 40));
    row("m3 segmented padding", ltr(*seg3.style->padding->resolve({})), EdgeInsets::symmetric(12, 0));
    // The selected icon's code point is cast to int and compared with a fixed value.
    row("m3 segmented check", int(seg3.selectedIcon->codePoint), 0xE876);
    row("m2 segmented shape", *segmentedButtonDefaults(t.m2).style->shape->resolve({}),
        ShapeBorder::stadium());

    // The legacy m2 button theme expects a fixed grey with channels at 0xE0 (224) in light, and
    // m2dark's primaryColor in dark.
    row("m2 button theme colour", *buttonThemeDefaults(t.m2).buttonColor, QColor(0xE0, 0xE0, 0xE0));
    row("m2 dark button theme colour", *buttonThemeDefaults(t.m2dark).buttonColor, t.m2dark.primaryColor);
    row("m2 button theme shape", *buttonThemeDefaults(t.m2).shape, rounded(2));
    row("m2 button theme width", *buttonThemeDefaults(t.m2).minWidth, 88.0);
}

// Covers the icon theme fallbacks and the shared state layer helper.
void TestDefaultsSurfaces::common_data() {
    columns();
    const Themes& t = themes();
    const ColorScheme& cs = t.m3.colorScheme;

    // The themes are copied and their icon theme colour is cleared. iconThemeDefaults then falls
    // back to onSurface in m3, and to black at alpha 0xDD (221, about 87%) in m2. The row using
    // the unmodified t.m2 shows that a set colour is passed through.
    ThemeData m3plain = t.m3;
    m3plain.iconTheme.color.reset();
    ThemeData m2plain = t.m2;
    m2plain.iconTheme.color.reset();
    row("m3 icon colour without theme colour", *iconThemeDefaults(m3plain).color, *cs.onSurface);
    row("m2 icon colour without theme colour", *iconThemeDefaults(m2plain).color, QColor(0, 0, 0, 0xDD));
    row("icon colour from theme", *iconThemeDefaults(t.m2).color, *t.m2.iconTheme.color);
    row("icon optical size", *iconThemeDefaults(t.m2).opticalSize, 48.0);

    // stateLayer builds a colour property from one base colour. Pressed and focused resolve to
    // 0.10 opacity, hovered to 0.08, and no state to kClear.
    const ColorProperty layer = stateLayer(*cs.primary);
    row("state layer pressed", *layer.resolve({WidgetState::pressed}), withOpacity(*cs.primary, 0.10));
    row("state layer hovered", *layer.resolve({WidgetState::hovered}), withOpacity(*cs.primary, 0.08));
    row("state layer focused", *layer.resolve({WidgetState::focused}), withOpacity(*cs.primary, 0.10));
    row("state layer idle", *layer.resolve({}), kClear);
}

// Q_OBJECT is declared in this source file, so the moc output included below has to be compiled as
// part of it.
KIVO_TEST_MAIN(TestDefaultsSurfaces)
#include "tst_defaults_surfaces.moc"
