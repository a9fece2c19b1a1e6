// Component themes of surfaces: dialog, bottom sheet, card, banner, snack bar, tooltip and
// divider.
#include "kivo/utils/attr_json.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/theme_components.h"
#include "kivo/utils/theme_reader.h"

namespace kivo {

using namespace ui::material;

// Returns nothing for an absent value. Like the tab bar and card parsers, it starts from a
// default-constructed DialogThemeData rather than the theme's dialog data, so nothing from the
// theme's current dialog carries over.
std::optional<DialogThemeData> parseDialogTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"dialog_theme\"");
    DialogThemeData t;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.iconColor, u"icon_color");
    r.read(t.barrierColor, u"barrier_color");
    r.read(t.elevation, u"elevation");
    r.read(t.shape, u"shape");
    r.read(t.titleTextStyle, u"title_text_style");
    r.read(t.contentTextStyle, u"content_text_style");
    // Alignment, the two paddings and the clip behavior follow the colors and styles.
    r.read(t.alignment, u"alignment");
    r.read(t.actionsPadding, u"actions_padding");
    r.read(t.insetPadding, u"inset_padding");
    r.read(t.clipBehavior, u"clip_behavior");
    return t;
}

// Copies the theme's bottom sheet data. Modal sheets have their own background, barrier color and
// elevation keys, and the constraints come from "size_constraints".
std::optional<BottomSheetThemeData> parseBottomSheetTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"bottom_sheet_theme\"");
    BottomSheetThemeData t = theme.bottomSheetTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.dragHandleColor, u"drag_handle_color");
    r.read(t.modalBackgroundColor, u"modal_bgcolor");
    r.read(t.modalBarrierColor, u"modal_barrier_color");
    r.read(t.elevation, u"elevation");
    r.read(t.modalElevation, u"modal_elevation");
    r.read(t.shape, u"shape");
    r.read(t.showDragHandle, u"show_drag_handle");
    r.read(t.clipBehavior, u"clip_behavior");
    r.read(t.constraints, u"size_constraints");
    return t;
}

// Starts from a default-constructed CardThemeData, so the theme's current card data is not carried
// into the result.
std::optional<CardThemeData> parseCardTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"card_theme\"");
    CardThemeData t;
    r.read(t.color, u"color");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.elevation, u"elevation");
    r.read(t.shape, u"shape");
    r.read(t.clipBehavior, u"clip_behavior");
    r.read(t.margin, u"margin");
    return t;
}

// Copies the theme's banner data and overlays colors, elevation, both paddings and the content
// style.
std::optional<MaterialBannerThemeData> parseBannerTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"banner_theme\"");
    MaterialBannerThemeData t = theme.bannerTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.dividerColor, u"divider_color");
    r.read(t.surfaceTintColor, u"surface_tint_color");
    r.read(t.shadowColor, u"shadow_color");
    r.read(t.elevation, u"elevation");
    r.read(t.padding, u"padding");
    r.read(t.leadingPadding, u"leading_padding");
    r.read(t.contentTextStyle, u"content_text_style");
    return t;
}

// Copies the theme's snack bar data and overlays the action colors for enabled and disabled
// states, sizes, shape, style and padding.
std::optional<SnackBarThemeData> parseSnackBarTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"snackbar_theme\"");
    SnackBarThemeData t = theme.snackBarTheme;
    r.read(t.backgroundColor, u"bgcolor");
    r.read(t.actionTextColor, u"action_text_color");
    r.read(t.actionBackgroundColor, u"action_bgcolor");
    r.read(t.closeIconColor, u"close_icon_color");
    r.read(t.disabledActionTextColor, u"disabled_action_text_color");
    r.read(t.disabledActionBackgroundColor, u"disabled_action_bgcolor");
    r.read(t.elevation, u"elevation");
    r.read(t.width, u"width");
    r.read(t.actionOverflowThreshold, u"action_overflow_threshold");
    r.read(t.shape, u"shape");
    // The behavior is replaced only when parseSnackBarBehavior recognises the text.
    if (auto v = parseSnackBarBehavior(r.text(u"behavior"))) t.behavior = v;
    r.read(t.contentTextStyle, u"content_text_style");
    r.read(t.insetPadding, u"inset_padding");
    // The dismiss direction is replaced only when parseDismissDirection recognises the text.
    if (auto v = parseDismissDirection(r.text(u"dismiss_direction"))) t.dismissDirection = v;
    r.read(t.showCloseIcon, u"show_close_icon");
    return t;
}

// Copies the theme's tooltip data and overlays flags, sizes, styles and spacing. The wait, exit
// and show durations are each read from their own key.
std::optional<TooltipThemeData> parseTooltipTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"tooltip_theme\"");
    TooltipThemeData t = theme.tooltipTheme;
    r.read(t.enableFeedback, u"enable_feedback");
    r.read(t.excludeFromSemantics, u"exclude_from_semantics");
    r.read(t.preferBelow, u"prefer_below");
    r.read(t.height, u"height");
    r.read(t.verticalOffset, u"vertical_offset");
    r.read(t.textStyle, u"text_style");
    r.read(t.padding, u"padding");
    r.read(t.margin, u"margin");
    r.read(t.waitDuration, u"wait_duration");
    r.read(t.exitDuration, u"exit_duration");
    r.read(t.showDuration, u"show_duration");
    // The trigger mode is replaced only when parseTooltipTriggerMode recognises the text.
    if (auto v = parseTooltipTriggerMode(r.text(u"trigger_mode"))) t.triggerMode = v;
    r.read(t.decoration, u"decoration");
    return t;
}

// Copies the theme's divider data. indent is read from "leading_indent" and endIndent from
// "trailing_indent".
std::optional<DividerThemeData> parseDividerTheme(const ThemeData& theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const ThemeReader r(theme, json, u"\"divider_theme\"");
    DividerThemeData t = theme.dividerTheme;
    r.read(t.color, u"color");
    r.read(t.space, u"space");
    r.read(t.thickness, u"thickness");
    r.read(t.indent, u"leading_indent");
    r.read(t.endIndent, u"trailing_indent");
    return t;
}

}  // namespace kivo
