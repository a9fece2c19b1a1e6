#pragma once

#include "ui/foundation/widget.h"
#include "ui/material/color_scheme.h"
#include "ui/widgets/badge.h"

#include <QJsonValue>

#include <optional>

// The badge grammar: a label, or an object with the badge's look and place.
namespace kivo {

class Control;

// A JSON text is the label. An object gives "text" (the label; without it a small dot),
// "label_visible" (true), "offset", "alignment", "bgcolor", "text_color" (colours),
// "small_size", "large_size" (numbers), "padding" (insets) and "text_style". Absent gives absent.
std::optional<ui::Badge::Args> badgeFromJSON(const QJsonValue& json, const ui::material::ColorScheme* theme);
// `child` carrying the badge of the attribute "badge", or absent when there is none.
ui::WidgetPtr parseBadge(const Control& control, ui::WidgetPtr child, const ui::material::ColorScheme* theme);

}  // namespace kivo
