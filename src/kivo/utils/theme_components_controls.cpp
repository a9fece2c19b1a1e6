// Component themes of controls and indicators: scroll bar, chip, check box, radio, switch,
// slider, progress indicators and badge.
#include "kivo/utils/attr_json.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/theme_components.h"
#include "kivo/utils/theme_reader.h"

namespace kivo {

using namespace ui::material;

// Returns nothing for an absent value. Otherwise it copies the theme's scroll bar data and
// overlays the track and thumb visibility flags, colors, geometry, margins and interactivity, with
// one key each and nothing derived.
std::optional<ScrollbarThemeData> parseScrollbarTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"scrollbar_theme\"");
    ScrollbarThemeData t = theme.scrollbarTheme;
    r.read(t.trackVisibility, u"track_visibility");
    r.read(t.thumbVisibility, u"thumb_visibility");
    r.read(t.trackColor, u"track_color");
    r.read(t.trackBorderColor, u"track_border_color");
    r.read(t.thumbColor, u"thumb_color");
    r.read(t.thickness, u"thickness");
    r.read(t.radius, u"radius");
    r.read(t.crossAxisMargin, u"cross_axis_margin");
    r.read(t.mainAxisMargin, u"main_axis_margin");
    r.read(t.minThumbLength, u"min_thumb_length");
    r.read(t.interactive, u"interactive");
    return t;
}

// Copies the theme's chip data and overlays the keys below. Several keys differ from their field
// names: "check_color" feeds checkmarkColor, "click_elevation" feeds pressElevation, and the label
// styles come from "label_text_style" and "secondary_label_text_style".
std::optional<ChipThemeData> parseChipTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"chip_theme\"");
    ChipThemeData t = theme.chipTheme;
    r.read(t.color, u"color");
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.disabledColor, u"disabled_color");
    r.read(t.selectedColor, u"selected_color");
    r.read(t.checkmarkColor, u"check_color");
    r.read(t.deleteIconColor, u"delete_icon_color");
    r.read(t.secondarySelectedColor, u"secondary_selected_color");
    r.read(t.selectedShadowColor, u"selected_shadow_color");
    r.read(t.elevation, u"elevation");
    r.read(t.pressElevation, u"click_elevation");
    r.read(t.shape, u"shape");
    r.read(t.padding, u"padding");
    r.read(t.labelPadding, u"label_padding");
    r.read(t.labelStyle, u"label_text_style");
    r.read(t.secondaryLabelStyle, u"secondary_label_text_style");
    r.read(t.side, u"border_side");
    // Brightness is replaced only when parseBrightness recognises the text.
    if (auto b = parseBrightness(r.text(u"brightness"))) t.brightness = b;
    r.read(t.showCheckmark, u"show_checkmark");
    // Both box constraints are read here; the delete icon's constraints use the key
    // "delete_icon_size_constraints".
    r.read(t.avatarBoxConstraints, u"avatar_constraints");
    r.read(t.deleteIconBoxConstraints, u"delete_icon_size_constraints");
    return t;
}

// Copies the theme's check box data and overlays colors, splash radius, density, side, shape and
// cursor.
std::optional<CheckboxThemeData> parseCheckboxTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"checkbox_theme\"");
    CheckboxThemeData t = theme.checkboxTheme;
    r.read(t.fillColor, u"fill_color");
    r.read(t.overlayColor, u"overlay_color");
    r.read(t.checkColor, u"check_color");
    r.read(t.splashRadius, u"splash_radius");
    r.read(t.visualDensity, u"visual_density");
    // One side for every state.
    std::optional<ui::BorderSide> side;
    r.read(side, u"border_side");
    // When no side is read, the theme's existing side property is kept.
    if (side) t.side = BorderSideProperty::all(side);
    r.read(t.shape, u"shape");
    r.read(t.mouseCursor, u"mouse_cursor");
    return t;
}

// Copies the theme's radio data; only colors, splash radius, density and cursor are read.
std::optional<RadioThemeData> parseRadioTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"radio_theme\"");
    RadioThemeData t = theme.radioTheme;
    r.read(t.fillColor, u"fill_color");
    r.read(t.overlayColor, u"overlay_color");
    r.read(t.splashRadius, u"splash_radius");
    r.read(t.visualDensity, u"visual_density");
    r.read(t.mouseCursor, u"mouse_cursor");
    return t;
}

// Copies the theme's switch data and overlays the thumb, track and outline settings along with the
// cursor.
std::optional<SwitchThemeData> parseSwitchTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"switch_theme\"");
    SwitchThemeData t = theme.switchTheme;
    r.read(t.thumbColor, u"thumb_color");
    r.read(t.trackColor, u"track_color");
    r.read(t.overlayColor, u"overlay_color");
    r.read(t.trackOutlineColor, u"track_outline_color");
    r.read(t.splashRadius, u"splash_radius");
    r.read(t.thumbIcon, u"thumb_icon");
    r.read(t.trackOutlineWidth, u"track_outline_width");
    r.read(t.mouseCursor, u"mouse_cursor");
    return t;
}

// Copies the theme's slider data and overlays its colors for the active, inactive, secondary and
// disabled states, plus text style, cursor and sizes.
std::optional<SliderThemeData> parseSliderTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"slider_theme\"");
    SliderThemeData t = theme.sliderTheme;
    r.read(t.activeTrackColor, u"active_track_color");
    r.read(t.inactiveTrackColor, u"inactive_track_color");
    r.read(t.secondaryActiveTrackColor, u"secondary_active_track_color");
    r.read(t.thumbColor, u"thumb_color");
    r.read(t.overlayColor, u"overlay_color");
    r.read(t.valueIndicatorColor, u"value_indicator_color");
    r.read(t.valueIndicatorStrokeColor, u"value_indicator_stroke_color");
    r.read(t.disabledThumbColor, u"disabled_thumb_color");
    r.read(t.activeTickMarkColor, u"active_tick_mark_color");
    r.read(t.inactiveTickMarkColor, u"inactive_tick_mark_color");
    r.read(t.disabledActiveTickMarkColor, u"disabled_active_tick_mark_color");
    r.read(t.disabledInactiveTickMarkColor, u"disabled_inactive_tick_mark_color");
    r.read(t.disabledActiveTrackColor, u"disabled_active_track_color");
    r.read(t.disabledInactiveTrackColor, u"disabled_inactive_track_color");
    r.read(t.disabledSecondaryActiveTrackColor, u"disabled_secondary_active_track_color");
    r.read(t.overlappingShapeStrokeColor, u"overlapping_shape_stroke_color");
    r.read(t.valueIndicatorTextStyle, u"value_indicator_text_style");
    r.read(t.mouseCursor, u"mouse_cursor");
    // The minimum thumb separation and track height are plain numbers read by the reader.
    r.read(t.minThumbSeparation, u"min_thumb_separation");
    r.read(t.trackHeight, u"track_height");
    // The allowed interaction is replaced only when parseSliderInteraction recognises the
    // "interaction" text.
    if (auto v = parseSliderInteraction(r.text(u"interaction"))) t.allowedInteraction = v;
    return t;
}

// Copies the theme's progress indicator data. The refresh background uses the key
// "refresh_bgcolor", and the circular and linear tracks have separate colors.
std::optional<ProgressIndicatorThemeData> parseProgressIndicatorTheme(const ThemeData& theme,
                                                                      const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"progress_indicator_theme\"");
    ProgressIndicatorThemeData t = theme.progressIndicatorTheme;
    r.read(t.color, u"color");
    r.read(t.circularTrackColor, u"circular_track_color");
    r.read(t.linearTrackColor, u"linear_track_color");
    r.read(t.refreshBackgroundColor, u"refresh_bgcolor");
    r.read(t.linearMinHeight, u"linear_min_height");
    return t;
}

// Copies the theme's badge data and overlays colors, text style, padding, placement and the small
// and large sizes.
std::optional<BadgeThemeData> parseBadgeTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"badge_theme\"");
    BadgeThemeData t = theme.badgeTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.textColor, u"text_color");
    r.read(t.textStyle, u"text_style");
    r.read(t.padding, u"padding");
    r.read(t.alignment, u"alignment");
    r.read(t.offset, u"offset");
    r.read(t.smallSize, u"small_size");
    r.read(t.largeSize, u"large_size");
    return t;
}

}  // namespace kivo
