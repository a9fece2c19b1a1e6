/*
 * Builds a Material theme from its JSON object and keeps the process-wide icon lookup that
 * icon-naming theme values go through. themeFromJson picks a base (the parent theme, or a fresh
 * theme made from the seed, swatch and font keys) and copies it. It then lays each group of keys
 * over the copy, with almost every sub-parser resolving colours against the base rather than the
 * result being built. The system overlay style resolves against the new colour scheme, and the
 * iOS-style theme is derived last from the finished theme. The icon lookup lives in a
 * function-local static guarded by its own mutex, and replacing it clears the theme cache.
 */
#include "kivo/utils/themes.h"

#include "kivo/models/control.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/interaction_styles.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/page_values.h"
#include "kivo/utils/theme_cache.h"
#include "kivo/utils/theme_components.h"
#include "kivo/utils/theme_reader.h"

#include <QJsonObject>

#include <mutex>

namespace kivo {

using namespace ui::material;

namespace {

// Function-local statics are constructed on first use with thread-safe initialisation; this mutex
// serialises every read and swap of the lookup.
std::mutex& iconLookupMutex() {
    static std::mutex m;
    return m;
}

ThemeIconLookup& iconLookup() {
    static ThemeIconLookup lookup;
    return lookup;
}

// The fresh base theme of a theme object without a parent.
ThemeData freshTheme(const QJsonObject& o, std::optional<Brightness> brightness) {
    // Only a swatch text that parses as a colour reaches the swatch-name check. A text that reads
    // as no colour falls through to the blue seed, while one that is a colour but no swatch name
    // (a hex colour) throws.
    const std::optional<QString> swatchText = jsonText(o.value(u"primary_swatch"), u"primary_swatch");
    const std::optional<QColor> swatchColor = parseColor(nullptr, swatchText);
    const std::optional<QColor> seed =
        colorFromJson(nullptr, o.value(u"color_scheme_seed"), u"color_scheme_seed");
    ThemeOptions options;
    options.brightness = brightness;
    // A seed wins over a swatch when both are given.
    if (seed) {
        options.colorSchemeSeed = seed;
    } else if (swatchColor) {
        const MaterialSwatch* swatch = materialSwatch(swatchText->trimmed().toLower());
        if (!swatch)
            throw ParseError(
                ParseError::Kind::type,
                QStringLiteral("\"primary_swatch\" must name a Material primary swatch without a "
                               "shade (\"red\", \"deepPurple\", \"blueGrey\", ...), got \"%1\"")
                    .arg(*swatchText));
        options.primarySwatch = *swatch;
    } else {
        options.colorSchemeSeed = kMaterialBlue;
    }
    options.fontFamily = jsonText(o.value(u"font_family"), u"font_family");
    // Must run after primarySwatch is set, since the default depends on it. For example,
    // {"primary_swatch": "red"} defaults to false, and an explicit "use_material3": true still
    // wins.
    options.useMaterial3 = parseBool(o.value(u"use_material3"), !options.primarySwatch.has_value());
    return ThemeData::create(options);
}

// The theme-wide colours by key.
constexpr std::pair<const char16_t*, QColor ThemeData::*> kThemeColors[] = {
    {u"splash_color", &ThemeData::splashColor},
    {u"highlight_color", &ThemeData::highlightColor},
    {u"hover_color", &ThemeData::hoverColor},
    {u"focus_color", &ThemeData::focusColor},
    {u"unselected_control_color", &ThemeData::unselectedWidgetColor},
    {u"disabled_color", &ThemeData::disabledColor},
    {u"canvas_color", &ThemeData::canvasColor},
    {u"scaffold_bgcolor", &ThemeData::scaffoldBackgroundColor},
    {u"card_color", &ThemeData::cardColor},
    {u"divider_color", &ThemeData::dividerColor},
    {u"dialog_bgcolor", &ThemeData::dialogBackgroundColor},
    {u"indicator_color", &ThemeData::indicatorColor},
    {u"hint_color", &ThemeData::hintColor},
    {u"shadow_color", &ThemeData::shadowColor},
    {u"secondary_header_color", &ThemeData::secondaryHeaderColor},
    {u"primary_color", &ThemeData::primaryColor},
    {u"primary_color_light", &ThemeData::primaryColorLight},
    {u"primary_color_dark", &ThemeData::primaryColorDark},
};

// Every component theme under its key, read against `base` and laid onto `theme`.
void applyComponentThemes(ThemeData& theme, const ThemeData& base, const QJsonObject& o) {
    // Every component parser is given `base`, not `theme`, so a component's colour texts resolve
    // against the base scheme even when this same object changes "color_scheme". A parser giving
    // absent keeps the component theme copied from the base.
    if (auto v = parseAppBarTheme(base, o.value(u"appbar_theme"))) theme.appBarTheme = *v;
    if (auto v = parseTabBarTheme(base, o.value(u"tabs_theme"))) theme.tabBarTheme = *v;
    if (auto v = parseScrollbarTheme(base, o.value(u"scrollbar_theme"))) theme.scrollbarTheme = *v;
    if (auto v = parseDialogTheme(base, o.value(u"dialog_theme"))) theme.dialogTheme = *v;
    if (auto v = parseBottomSheetTheme(base, o.value(u"bottom_sheet_theme"))) theme.bottomSheetTheme = *v;
    if (auto v = parseCardTheme(base, o.value(u"card_theme"))) theme.cardTheme = *v;
    if (auto v = parseChipTheme(base, o.value(u"chip_theme"))) theme.chipTheme = *v;
    if (auto v = parseFloatingActionButtonTheme(base, o.value(u"floating_action_button_theme")))
        theme.floatingActionButtonTheme = *v;
    if (auto v = parseBottomAppBarTheme(base, o.value(u"bottom_app_bar_theme"))) theme.bottomAppBarTheme = *v;
    if (auto v = parseCheckboxTheme(base, o.value(u"checkbox_theme"))) theme.checkboxTheme = *v;
    if (auto v = parseRadioTheme(base, o.value(u"radio_theme"))) theme.radioTheme = *v;
    if (auto v = parseBadgeTheme(base, o.value(u"badge_theme"))) theme.badgeTheme = *v;
    if (auto v = parseSwitchTheme(base, o.value(u"switch_theme"))) theme.switchTheme = *v;
    if (auto v = parseDividerTheme(base, o.value(u"divider_theme"))) theme.dividerTheme = *v;
    if (auto v = parseSnackBarTheme(base, o.value(u"snackbar_theme"))) theme.snackBarTheme = *v;
    if (auto v = parseBannerTheme(base, o.value(u"banner_theme"))) theme.bannerTheme = *v;
    if (auto v = parseDatePickerTheme(base, o.value(u"date_picker_theme"))) theme.datePickerTheme = *v;
    if (auto v = parseTimePickerTheme(base, o.value(u"time_picker_theme"))) theme.timePickerTheme = *v;
    if (auto v = parseNavigationRailTheme(base, o.value(u"navigation_rail_theme")))
        theme.navigationRailTheme = *v;
    if (auto v = parseNavigationBarTheme(base, o.value(u"navigation_bar_theme")))
        theme.navigationBarTheme = *v;
    if (auto v = parseNavigationDrawerTheme(base, o.value(u"navigation_drawer_theme")))
        theme.navigationDrawerTheme = *v;
    if (auto v = parseDropdownMenuTheme(base, o.value(u"dropdown_menu_theme"))) theme.dropdownMenuTheme = *v;
    if (auto v = parseListTileTheme(base, o.value(u"list_tile_theme"))) theme.listTileTheme = *v;
    if (auto v = parseTooltipTheme(base, o.value(u"tooltip_theme"))) theme.tooltipTheme = *v;
    if (auto v = parseExpansionTileTheme(base, o.value(u"expansion_tile_theme")))
        theme.expansionTileTheme = *v;
    if (auto v = parseSliderTheme(base, o.value(u"slider_theme"))) theme.sliderTheme = *v;
    if (auto v = parseProgressIndicatorTheme(base, o.value(u"progress_indicator_theme")))
        theme.progressIndicatorTheme = *v;
    if (auto v = parsePopupMenuTheme(base, o.value(u"popup_menu_theme"))) theme.popupMenuTheme = *v;
    if (auto v = parseSearchBarTheme(base, o.value(u"search_bar_theme"))) theme.searchBarTheme = *v;
    if (auto v = parseSearchViewTheme(base, o.value(u"search_view_theme"))) theme.searchViewTheme = *v;
    if (auto v = parseDataTableTheme(base, o.value(u"data_table_theme"))) theme.dataTableTheme = *v;
    if (auto v = parseButtonTheme(base, o.value(u"button_theme"))) theme.buttonTheme = *v;
    if (auto v = parseSegmentedButtonTheme(base, o.value(u"segmented_button_theme")))
        theme.segmentedButtonTheme = *v;
    if (auto v = parseIconTheme(base, o.value(u"icon_theme"))) theme.iconTheme = *v;
}

// Brace initialisation is positional, so this order must match the member order of
// SystemUiOverlayStyle.
SystemUiOverlayStyle toThemeExtension(const SystemOverlayStyle& s) {
    return {s.statusBarColor,
            s.statusBarBrightness,
            s.statusBarIconBrightness,
            s.systemStatusBarContrastEnforced,
            s.systemNavigationBarColor,
            s.systemNavigationBarDividerColor,
            s.systemNavigationBarIconBrightness,
            s.systemNavigationBarContrastEnforced};
}

}  // namespace

// The lookup runs with the mutex held, and std::mutex is not recursive, so a lookup must not call
// themeIcon or setThemeIconLookup.
std::optional<ui::IconData> themeIcon(const QString& name) {
    std::lock_guard lock(iconLookupMutex());
    if (!iconLookup()) return std::nullopt;
    return iconLookup()(name);
}

// Swaps the lookup under the lock and clears the cache after releasing it. The previous lookup is
// returned so a caller can put it back.
ThemeIconLookup setThemeIconLookup(ThemeIconLookup lookup) {
    ThemeIconLookup before;
    {
        std::lock_guard lock(iconLookupMutex());
        before = std::exchange(iconLookup(), std::move(lookup));
    }
    // Kept themes may hold icons of the lookup before.
    themeCache().clear();
    return before;
}

ThemeData themeFromJson(const QJsonValue& json, std::optional<Brightness> brightness,
                        const ThemeData* parentTheme) {
    // Absent JSON reads as an empty object, giving the base theme with only the derived overlay
    // and iOS-style fields rebuilt.
    const QJsonObject o = isAbsent(json) ? QJsonObject() : requireJsonObject(json, u"A theme");
    // With a parent, freshTheme is skipped, so "primary_swatch", "color_scheme_seed",
    // "font_family" and "use_material3" are never read, and `brightness` only reaches the overlay
    // style.
    const ThemeData base = parentTheme ? *parentTheme : freshTheme(o, brightness);
    ThemeData theme = base;

    if (auto density = parseVisualDensity(jsonText(o.value(u"visual_density"), u"visual_density")))
        theme.visualDensity = *density;
    theme.pageTransitionsTheme =
        parsePageTransitions(o.value(u"page_transitions"), base.pageTransitionsTheme);
    if (auto scheme = parseColorScheme(base, o.value(u"color_scheme"))) theme.colorScheme = *scheme;
    theme.textTheme = parseTextTheme(base, base.textTheme, o.value(u"text_theme"));
    theme.primaryTextTheme = parseTextTheme(base, base.primaryTextTheme, o.value(u"primary_text_theme"));
    // Colour texts here resolve against the base scheme, so with {"color_scheme": {"primary":
    // ...}, "card_color": "primary"} the card takes the base's primary, not the new one.
    for (const auto& [key, member] : kThemeColors)
        if (auto color = colorFromJson(&base.colorScheme, o.value(QStringView(key)), key))
            theme.*member = *color;
    applyComponentThemes(theme, base, o);

    // Unlike the reads above, this resolves against the new scheme. The slot is always assigned,
    // so an object without the key drops any overlay style inherited from the parent.
    std::optional<SystemUiOverlayStyle> overlay;
    if (const QJsonValue v = o.value(u"system_overlay_style"); !isAbsent(v))
        overlay = toThemeExtension(overlayStyleFromJson(&theme.colorScheme, v, brightness));
    theme.systemUiOverlayStyleTheme = SystemUiOverlayStyleTheme{overlay};

    // The iOS-style theme follows this theme alone: an override inherited from the base would hold
    // the base's colours.
    theme.cupertinoOverrideTheme.reset();
    // Derived from the finished theme, so this must stay after every other field is set.
    theme.cupertinoOverrideTheme = fixCupertinoTheme(ui::ios::cupertinoThemeFromMaterial(theme), theme);
    return theme;
}

std::shared_ptr<const ThemeData> parseSharedTheme(const Control& control, QStringView name,
                                                  std::optional<Brightness> brightness,
                                                  const ThemeData* parentTheme) {
    return AttrReader(control, AttrScope{}).theme(name, brightness, parentTheme);
}

ThemeData parseTheme(const Control& control, QStringView name, std::optional<Brightness> brightness,
                     const ThemeData* parentTheme) {
    // Returns a copy of the shared theme; callers who compare themes by identity use
    // parseSharedTheme instead.
    return *parseSharedTheme(control, name, brightness, parentTheme);
}

}  // namespace kivo
