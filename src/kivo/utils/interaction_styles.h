#pragma once

#include "kivo/utils/named_values.h"
#include "ui/gestures/mouse_cursor.h"
#include "ui/material/color_scheme.h"
#include "ui/material/theme_types.h"

#include <QJsonValue>
#include <QStringView>

#include <map>
#include <optional>

// How interactive elements look and feel per state: button and menu styles, mouse cursors, and
// the thresholds of swipe-to-dismiss.
namespace kivo {

class Control;

// One of the 36 cursor names ("click", "resizeLeftRight", ...), letter case ignored; anything else
// gives `def`.
std::optional<ui::SystemMouseCursor> parseMouseCursor(
    const std::optional<QString>& text, std::optional<ui::SystemMouseCursor> def = std::nullopt);

// The per-state defaults a button passes in; each is the per-state default of its key.
struct ButtonStyleDefaults {
    std::optional<QColor> foregroundColor, backgroundColor, overlayColor, shadowColor, surfaceTintColor;
    std::optional<double> elevation;
    std::optional<ui::EdgeInsetsGeometry> padding;
    std::optional<ui::BorderSide> borderSide;
    std::optional<ui::ShapeBorder> shape;
};

// A button style object: "color", "bgcolor", "overlay_color", "shadow_color",
// "surface_tint_color", "icon_color" (colour texts per state), "elevation" (number per state, 0
// when unreadable), "padding" (insets per state), "side" (border side per state, default colour the
// theme's outline), "shape" (outline per state), "icon_size" (number per state), "mouse_cursor"
// (cursor name per state), "text_style" (text style object per state), and, not per state,
// "animation_duration" (integer milliseconds), "alignment", "enable_feedback" and
// "visual_density". A key that is missing leaves its member unset (the button's own defaults
// apply).
ui::material::ButtonStyle buttonStyleFromJSON(const ui::material::ColorScheme* theme, const QJsonValue& json,
                                              const ButtonStyleDefaults& defaults = {});
// The attribute "style"; absent when missing.
std::optional<ui::material::ButtonStyle> parseButtonStyle(const ui::material::ColorScheme* theme,
                                                          const Control& control,
                                                          const ButtonStyleDefaults& defaults = {});

// A menu style object: "alignment", and per state "bgcolor", "shadow_color", "surface_tint_color",
// "elevation", "padding", "side", "shape", "mouse_cursor".
ui::material::MenuStyle menuStyleFromJSON(const ui::material::ColorScheme* theme, const QJsonValue& json);
std::optional<ui::material::MenuStyle> parseMenuStyle(const ui::material::ColorScheme* theme,
                                                      const Control& control, QStringView name);

// "adaptivePlatformDensity", "comfortable", "compact" or "standard", letter case ignored.
std::optional<ui::material::VisualDensity> parseVisualDensity(const std::optional<QString>& text);

// Swipe thresholds by direction: an object whose keys name one or more directions separated by
// "," (trimmed, letter case ignored) and whose values are fractions; keys that name no direction
// are skipped. Any other JSON value gives no thresholds.
std::map<ui::material::DismissDirection, double> dismissThresholdsFromJSON(const QJsonValue& json);
std::map<ui::material::DismissDirection, double> parseDismissThresholds(const Control& control);

}  // namespace kivo
