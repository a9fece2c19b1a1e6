// Component themes of buttons, icons, menus and search: floating action button, legacy button
// theme, segmented button, icon theme, dropdown menu, popup menu, search bar and search view.
#include "kivo/utils/attr_json.h"
#include "kivo/utils/box_shadow.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/theme_components.h"
#include "kivo/utils/theme_reader.h"
#include "kivo/utils/themes.h"

namespace kivo {

using namespace ui::material;

// Returns nothing for an absent value. Otherwise it starts from the theme's floating action button
// data and overlays per-state colors and elevations, sizes, spacing, shape and size constraints,
// with one key for each field.
std::optional<FloatingActionButtonThemeData> parseFloatingActionButtonTheme(const ThemeData& theme,
                                                                            const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"floating_action_button_theme\"");
    FloatingActionButtonThemeData t = theme.floatingActionButtonTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.foregroundColor, u"foreground_color");
    r.read(t.hoverColor, u"hover_color");
    r.read(t.focusColor, u"focus_color");
    r.read(t.splashColor, u"splash_color");
    r.read(t.elevation, u"elevation");
    r.read(t.focusElevation, u"focus_elevation");
    r.read(t.hoverElevation, u"hover_elevation");
    r.read(t.highlightElevation, u"highlight_elevation");
    r.read(t.disabledElevation, u"disabled_elevation");
    r.read(t.extendedIconLabelSpacing, u"extended_icon_label_spacing");
    r.read(t.iconSize, u"icon_size");
    r.read(t.shape, u"shape");
    r.read(t.enableFeedback, u"enable_feedback");
    r.read(t.extendedPadding, u"extended_padding");
    r.read(t.extendedTextStyle, u"extended_text_style");
    r.read(t.mouseCursor, u"mouse_cursor");
    r.read(t.sizeConstraints, u"size_constraints");
    r.read(t.extendedSizeConstraints, u"extended_size_constraints");
    return t;
}

// Returns nothing for an absent value; otherwise it copies the theme's legacy button data and
// overlays the keys below.
std::optional<ButtonThemeData> parseButtonTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    // This reader is not const, unlike the others in these files, because readColorsWithoutTheme
    // changes it.
    ThemeReader r(theme, json, u"\"button_theme\"");
    // It is called before any color read, so that every read below runs after the change.
    r.readColorsWithoutTheme();
    ButtonThemeData t = theme.buttonTheme;
    r.read(t.buttonColor, u"button_color");
    r.read(t.disabledColor, u"disabled_color");
    r.read(t.hoverColor, u"hover_color");
    r.read(t.focusColor, u"focus_color");
    r.read(t.highlightColor, u"highlight_color");
    r.read(t.splashColor, u"splash_color");
    // The nested color scheme is parsed against the whole theme. Only a scheme that
    // parseColorScheme actually returns replaces t.colorScheme, so an absent or unparsed value
    // keeps the theme's scheme.
    if (auto scheme = parseColorScheme(theme, r.value(u"color_scheme"))) t.colorScheme = scheme;
    r.read(t.alignedDropdown, u"aligned_dropdown");
    r.read(t.height, u"height");
    r.read(t.minWidth, u"min_width");
    r.read(t.shape, u"shape");
    r.read(t.padding, u"padding");
    return t;
}

// Copies the theme's segmented button data; only the selected icon and the style are read.
std::optional<SegmentedButtonThemeData> parseSegmentedButtonTheme(const ThemeData& theme,
                                                                  const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"segmented_button_theme\"");
    SegmentedButtonThemeData t = theme.segmentedButtonTheme;
    // The icon is given by name, and both steps must succeed: the key must hold text, and
    // themeIcon must know that name. Otherwise selectedIcon stays unchanged.
    if (const std::optional<QString> name = r.text(u"selected_icon"))
        if (auto icon = themeIcon(*name)) t.selectedIcon = icon;
    r.read(t.style, u"style");
    return t;
}

// Copies the theme's icon data and overlays color, scaling, fill, opacity, size and the optical,
// grade and weight settings.
std::optional<IconThemeData> parseIconTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"icon_theme\"");
    IconThemeData t = theme.iconTheme;
    r.read(t.color, u"color");
    r.read(t.applyTextScaling, u"apply_text_scaling");
    r.read(t.fill, u"fill");
    r.read(t.opacity, u"opacity");
    r.read(t.size, u"size");
    r.read(t.opticalSize, u"optical_size");
    r.read(t.grade, u"grade");
    r.read(t.weight, u"weight");
    // Shadows are parsed only when the key is present. When they are, the whole list is replaced
    // by the result of boxShadowsFromJSON, which is given the reader's scheme.
    if (const QJsonValue shadows = r.value(u"shadows"); !isAbsent(shadows))
        t.shadows = boxShadowsFromJSON(r.scheme(), shadows);
    return t;
}

// Copies the theme's dropdown menu data; only the menu style and text style are read.
std::optional<DropdownMenuThemeData> parseDropdownMenuTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"dropdown_menu_theme\"");
    DropdownMenuThemeData t = theme.dropdownMenuTheme;
    r.read(t.menuStyle, u"menu_style");
    r.read(t.textStyle, u"text_style");
    return t;
}

// Copies the theme's popup menu data and overlays colors, styles, sizes, cursor, shape and
// padding.
std::optional<PopupMenuThemeData> parsePopupMenuTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"popup_menu_theme\"");
    PopupMenuThemeData t = theme.popupMenuTheme;
    r.read(t.color, u"color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.iconColor, u"icon_color");
    r.read(t.textStyle, u"text_style");
    r.read(t.labelTextStyle, u"label_text_style");
    r.read(t.enableFeedback, u"enable_feedback");
    r.read(t.elevation, u"elevation");
    r.read(t.iconSize, u"icon_size");
    // The position is replaced only when parsePopupMenuPosition recognises the text.
    if (auto v = parsePopupMenuPosition(r.text(u"menu_position"))) t.position = v;
    r.read(t.mouseCursor, u"mouse_cursor");
    r.read(t.shape, u"shape");
    r.read(t.menuPadding, u"menu_padding");
    return t;
}

// Copies the theme's search bar data. Constraints come from "size_constraints" and the side comes
// from "border_side".
std::optional<SearchBarThemeData> parseSearchBarTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"search_bar_theme\"");
    SearchBarThemeData t = theme.searchBarTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.overlayColor, u"overlay_color");
    r.read(t.elevation, u"elevation");
    r.read(t.textStyle, u"text_style");
    r.read(t.hintStyle, u"hint_style");
    r.read(t.shape, u"shape");
    // Capitalization is replaced only when parseTextCapitalization returns a value.
    if (auto v = parseTextCapitalization(r.text(u"text_capitalization"))) t.textCapitalization = v;
    r.read(t.padding, u"padding");
    r.read(t.constraints, u"size_constraints");
    r.read(t.side, u"border_side");
    return t;
}

// Copies the theme's search view data. This one reads no shadow color, and its header hint style
// comes from "header_hint_text_style".
std::optional<SearchViewThemeData> parseSearchViewTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"search_view_theme\"");
    SearchViewThemeData t = theme.searchViewTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.dividerColor, u"divider_color");
    r.read(t.elevation, u"elevation");
    r.read(t.headerHeight, u"header_height");
    r.read(t.headerTextStyle, u"header_text_style");
    r.read(t.headerHintStyle, u"header_hint_text_style");
    r.read(t.shape, u"shape");
    r.read(t.side, u"border_side");
    r.read(t.constraints, u"size_constraints");
    return t;
}

}  // namespace kivo
