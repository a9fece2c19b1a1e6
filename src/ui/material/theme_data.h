#pragma once

#include "ui/ios/cupertino_theme.h"
#include "ui/material/color_scheme.h"
#include "ui/material/component_themes.h"
#include "ui/material/material_colors.h"
#include "ui/material/theme_types.h"
#include "ui/material/typography.h"

#include <QColor>
#include <QString>
#include <optional>

// The Material theme record and the options it is built from.
namespace ui::material {

// What a theme is built from (`ThemeData::create`). Everything is optional.
struct ThemeOptions {
    std::optional<Brightness> brightness;   // light when unset (or the scheme's)
    std::optional<bool> useMaterial3;       // true when unset
    std::optional<QColor> colorSchemeSeed;  // wins over the swatch
    std::optional<MaterialSwatch> primarySwatch;
    std::optional<ColorScheme> colorScheme;      // wins over seed and swatch
    std::optional<QString> fontFamily;           // Roboto when unset
    std::optional<TargetPlatform> platform;      // the running platform when unset
    std::optional<VisualDensity> visualDensity;  // the platform's density when unset
};

// A complete Material theme: colours, text, density, transitions and one record per component.
// Built themes have every top-level value set; component records hold only what was asked for,
// and widgets fill the rest from component_defaults.h.
struct ThemeData {
    Brightness brightness = Brightness::light;
    bool useMaterial3 = true;
    TargetPlatform platform = TargetPlatform::linuxOS;
    std::optional<QString> fontFamily;
    // What the scheme was made from (kept for themes derived from this one).
    std::optional<QColor> colorSchemeSeed;
    std::optional<MaterialSwatch> primarySwatch;

    ColorScheme colorScheme;
    TextTheme textTheme;
    TextTheme primaryTextTheme;  // text on the primary colour
    VisualDensity visualDensity;
    PageTransitionsTheme pageTransitionsTheme;
    IconThemeData iconTheme;
    IconThemeData primaryIconTheme;

    // Theme-wide colours.
    QColor splashColor;
    QColor highlightColor;
    QColor hoverColor;
    QColor focusColor;
    QColor unselectedWidgetColor;
    QColor disabledColor;
    QColor canvasColor;
    QColor scaffoldBackgroundColor;
    QColor cardColor;
    QColor dividerColor;
    QColor dialogBackgroundColor;
    QColor indicatorColor;
    QColor hintColor;
    QColor shadowColor;
    QColor secondaryHeaderColor;
    QColor primaryColor;
    QColor primaryColorLight;
    QColor primaryColorDark;

    // Component themes.
    AppBarThemeData appBarTheme;
    TabBarThemeData tabBarTheme;
    ScrollbarThemeData scrollbarTheme;
    DialogThemeData dialogTheme;
    BottomSheetThemeData bottomSheetTheme;
    CardThemeData cardTheme;
    ChipThemeData chipTheme;
    FloatingActionButtonThemeData floatingActionButtonTheme;
    BottomAppBarThemeData bottomAppBarTheme;
    CheckboxThemeData checkboxTheme;
    RadioThemeData radioTheme;
    BadgeThemeData badgeTheme;
    SwitchThemeData switchTheme;
    DividerThemeData dividerTheme;
    SnackBarThemeData snackBarTheme;
    MaterialBannerThemeData bannerTheme;
    DatePickerThemeData datePickerTheme;
    TimePickerThemeData timePickerTheme;
    NavigationRailThemeData navigationRailTheme;
    NavigationBarThemeData navigationBarTheme;
    NavigationDrawerThemeData navigationDrawerTheme;
    DrawerThemeData drawerTheme;
    DropdownMenuThemeData dropdownMenuTheme;
    ListTileThemeData listTileTheme;
    TooltipThemeData tooltipTheme;
    ExpansionTileThemeData expansionTileTheme;
    SliderThemeData sliderTheme;
    ProgressIndicatorThemeData progressIndicatorTheme;
    PopupMenuThemeData popupMenuTheme;
    SearchBarThemeData searchBarTheme;
    SearchViewThemeData searchViewTheme;
    DataTableThemeData dataTableTheme;
    ButtonThemeData buttonTheme;
    SegmentedButtonThemeData segmentedButtonTheme;
    ElevatedButtonThemeData elevatedButtonTheme;
    FilledButtonThemeData filledButtonTheme;
    OutlinedButtonThemeData outlinedButtonTheme;
    TextButtonThemeData textButtonTheme;
    IconButtonThemeData iconButtonTheme;

    // The iOS-style theme iOS-style widgets use under this theme (absent: derived from it).
    std::optional<ios::CupertinoThemeData> cupertinoOverrideTheme;
    // The theme extension slot: the system overlay style of the page's bars.
    std::optional<SystemUiOverlayStyleTheme> systemUiOverlayStyleTheme;

    // A theme from seed, swatch, font family, brightness and the Material 3 flag. Without seed
    // and swatch, Material 3 themes are seeded from the Material blue (0xFF2196F3) and Material 2
    // themes use the blue swatch.
    static ThemeData create(const ThemeOptions& options = {});
    // The default theme: seeded from Material blue, Material 3, light.
    static ThemeData light() { return create({.brightness = Brightness::light}); }
    static ThemeData dark() { return create({.brightness = Brightness::dark}); }

    // Whether text on the primary colour should be light.
    bool primaryIsDark() const;

    // An interpolation between two themes for animated theme changes: colours, text styles,
    // density and icon themes blend; everything else (component records, transitions, flags)
    // switches to `b` at the midpoint.
    static ThemeData lerp(const ThemeData& a, const ThemeData& b, double t);

    friend bool operator==(const ThemeData&, const ThemeData&) = default;
};

// Whether text on `color` should be light (the Material 2 brightness estimate).
Brightness estimateBrightnessForColor(const QColor& color);

}  // namespace ui::material
