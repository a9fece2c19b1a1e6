// Component themes of bars and navigation: app bar, tab bar, bottom app bar, navigation rail,
// navigation bar and navigation drawer.
#include "kivo/utils/attr_json.h"
#include "kivo/utils/borders.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/notched_shape.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/theme_components.h"
#include "kivo/utils/theme_reader.h"

namespace kivo {

using namespace ui::material;

// Returns no app bar theme when the value is absent. Otherwise it copies the theme's current app
// bar data and passes each key through one ThemeReader, so the result is a complete
// AppBarThemeData built on the theme's values rather than only the keys given.
std::optional<AppBarThemeData> parseAppBarTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    // The reader gets the whole theme along with the JSON and is labelled with the section's
    // quoted key; every read below goes through this one reader.
    const ThemeReader r(theme, json, u"\"appbar_theme\"");
    AppBarThemeData t = theme.appBarTheme;
    // "color" is the older name of the background; "bgcolor" wins when both are given.
    r.read(t.backgroundColor, u"color");
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.foregroundColor, u"foreground_color");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.titleTextStyle, u"title_text_style");
    r.read(t.toolbarTextStyle, u"toolbar_text_style");
    r.read(t.shape, u"shape");
    r.read(t.elevation, u"elevation");
    r.read(t.titleSpacing, u"title_spacing");
    // The field scrolledUnderElevation is read from the shorter key "scroll_elevation".
    r.read(t.scrolledUnderElevation, u"scroll_elevation");
    r.read(t.toolbarHeight, u"toolbar_height");
    r.read(t.centerTitle, u"center_title");
    return t;
}

// Unlike the other bar parsers, this one starts from a default-constructed TabBarThemeData, so
// nothing from theme's current tab bar data carries over into the result.
std::optional<TabBarThemeData> parseTabBarTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"tabs_theme\"");
    TabBarThemeData t;
    // The indicator color is read before the indicator is built, because the indicator's border
    // side falls back to it.
    r.read(t.indicatorColor, u"indicator_color");
    r.read(t.dividerColor, u"divider_color");
    r.read(t.labelColor, u"label_color");
    r.read(t.unselectedLabelColor, u"unselected_label_color");
    r.read(t.overlayColor, u"overlay_color");
    // indicatorSize is assigned on every call. A value that parseBool reads as true gives
    // TabBarIndicatorSize::tab; anything else, including parseBool's fallback of false, gives
    // label.
    t.indicatorSize = parseBool(r.value(u"indicator_tab_size"), false) ? TabBarIndicatorSize::tab
                                                                       : TabBarIndicatorSize::label;
    // A custom underline indicator is built only when at least one of its three keys is present.
    // With none of them, t.indicator is left as default-constructed.
    if (r.has(u"indicator_border_radius") || r.has(u"indicator_border_side") || r.has(u"indicator_padding")) {
        UnderlineTabIndicator indicator;
        // When borderRadiusFromJSON yields nothing, the radius falls back to circular 2 on the two
        // corners that BorderRadius::only receives.
        indicator.borderRadius =
            borderRadiusFromJSON(r.value(u"indicator_border_radius"))
                .value_or(ui::BorderRadius::only(ui::Radius::circular(2), ui::Radius::circular(2)));
        std::optional<ui::BorderSide> side;
        // The indicator color is passed to the side reader along with the key.
        r.read(side, u"indicator_border_side", t.indicatorColor);
        // With no side read, the fallback is a side 2.0 wide in the indicator color. When that
        // color is unset, the scheme's resolved primary is used instead. For example, an
        // indicator_color of red with no indicator_border_side gives a red side of width 2.0.
        indicator.borderSide = side.value_or(
            ui::BorderSide{t.indicatorColor.value_or(theme.colorScheme.resolvedPrimary()), 2.0});
        std::optional<ui::EdgeInsetsGeometry> insets;
        r.read(insets, u"indicator_padding");
        // No padding means a default EdgeInsetsGeometry.
        indicator.insets = insets.value_or(ui::EdgeInsetsGeometry());
        t.indicator = indicator;
    }
    r.read(t.labelPadding, u"label_padding");
    r.read(t.mouseCursor, u"mouse_cursor");
    r.read(t.dividerHeight, u"divider_height");
    r.read(t.labelStyle, u"label_text_style");
    r.read(t.unselectedLabelStyle, u"unselected_label_text_style");
    return t;
}

std::optional<BottomAppBarThemeData> parseBottomAppBarTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"bottom_app_bar_theme\"");
    BottomAppBarThemeData t = theme.bottomAppBarTheme;
    r.read(t.color, u"color");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.elevation, u"elevation");
    r.read(t.height, u"height");
    r.read(t.padding, u"padding");
    // The shape comes from the key's text. A circular kind maps to the circular notched shape, and
    // every other kind that parseNotchedShape returns maps to automatic. Text it cannot parse
    // leaves the theme's shape as it was.
    if (const std::optional<kivo::NotchedShape> shape = parseNotchedShape(r.text(u"shape")))
        t.shape = shape->kind == kivo::NotchedShape::Kind::circular ? ui::material::NotchedShape::circular
                                                                    : ui::material::NotchedShape::automatic;
    return t;
}

namespace {

// The rail's label type is one of its three names exactly (lower case).
std::optional<NavigationRailLabelType> railLabelType(const std::optional<QString>& text) {
    // A missing key gives no label type.
    if (!text) return std::nullopt;
    if (*text == u"none") return NavigationRailLabelType::none;
    if (*text == u"selected") return NavigationRailLabelType::selected;
    if (*text == u"all") return NavigationRailLabelType::all;
    // An unrecognised name also gives no label type, so the caller keeps the label type it already
    // has.
    return std::nullopt;
}

}  // namespace

// Copies the theme's rail data and overlays the keys read here. The label type is replaced only
// when railLabelType recognises the text.
std::optional<NavigationRailThemeData> parseNavigationRailTheme(const ThemeData& theme,
                                                                const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"navigation_rail_theme\"");
    NavigationRailThemeData t = theme.navigationRailTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.indicatorColor, u"indicator_color");
    r.read(t.elevation, u"elevation");
    r.read(t.minWidth, u"min_width");
    r.read(t.minExtendedWidth, u"min_extended_width");
    r.read(t.groupAlignment, u"group_alignment");
    r.read(t.selectedLabelTextStyle, u"selected_label_text_style");
    r.read(t.unselectedLabelTextStyle, u"unselected_label_text_style");
    if (auto type = railLabelType(r.text(u"label_type"))) t.labelType = type;
    r.read(t.indicatorShape, u"indicator_shape");
    r.read(t.useIndicator, u"use_indicator");
    return t;
}

// Copies the theme's navigation bar data and overlays the keys read here. The background is read
// only from "bgcolor", without the "color" alias that the app bar accepts.
std::optional<NavigationBarThemeData> parseNavigationBarTheme(const ThemeData& theme,
                                                              const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"navigation_bar_theme\"");
    NavigationBarThemeData t = theme.navigationBarTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.indicatorColor, u"indicator_color");
    r.read(t.overlayColor, u"overlay_color");
    r.read(t.elevation, u"elevation");
    r.read(t.height, u"height");
    r.read(t.labelTextStyle, u"label_text_style");
    r.read(t.indicatorShape, u"indicator_shape");
    // The label behavior is replaced only when parseNavigationDestinationLabelBehavior returns a
    // value.
    if (auto v = parseNavigationDestinationLabelBehavior(r.text(u"label_behavior"))) t.labelBehavior = v;
    return t;
}

// Copies the theme's drawer data and overlays colors, elevation, tile height, label style and
// indicator shape from their keys.
std::optional<NavigationDrawerThemeData> parseNavigationDrawerTheme(const ThemeData& theme,
                                                                    const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"navigation_drawer_theme\"");
    NavigationDrawerThemeData t = theme.navigationDrawerTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.indicatorColor, u"indicator_color");
    r.read(t.elevation, u"elevation");
    r.read(t.tileHeight, u"tile_height");
    r.read(t.labelTextStyle, u"label_text_style");
    r.read(t.indicatorShape, u"indicator_shape");
    return t;
}

}  // namespace kivo
