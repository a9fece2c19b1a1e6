#pragma once

#include "ui/material/color_scheme.h"
#include "ui/widgets/tooltip.h"

#include <QJsonValue>

#include <optional>

// The tooltip grammar: a message, or an object with the tooltip's look and timing, read into the
// toolkit tooltip's settings (their child is left empty for the caller to fill).
namespace kivo {

// A JSON text is the message, with padding 4 on every side and a wait of 800 ms. An object gives
// "message", the decoration ("bgcolor" (grey 700 under a light scheme, white under a dark one),
// "border", "border_radius" (4 at every corner), "box_shadow", "gradient", "image" (only a
// "src_base64" source can load), "blend_mode", "shape"), "text_style", "text_align", "height",
// "vertical_offset", "padding", "margin", "prefer_below", "enable_tap_to_dismiss" (true),
// "wait_duration", "show_duration", "exit_duration" and "trigger_mode". Absent gives absent.
std::optional<ui::Tooltip::Args> tooltipFromJSON(const QJsonValue& json,
                                                 const ui::material::ColorScheme* theme);

}  // namespace kivo
