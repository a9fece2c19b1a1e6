#pragma once

#include "ui/material/color_scheme.h"
#include "ui/widgets/badge.h"

#include <QJsonValue>

#include <optional>

// The badge grammar: a label, or an object with the badge's look and place, read into the toolkit
// badge's settings (their child is left empty for the caller to fill).
namespace kivo {

// A JSON text is the label. An object gives "text" (the label; without it a small dot),
// "label_visible" (true), "offset", "alignment", "bgcolor", "text_color" (colours),
// "small_size", "large_size" (numbers), "padding" (insets) and "text_style". Absent gives absent.
std::optional<ui::Badge::Args> badgeFromJSON(const QJsonValue& json, const ui::material::ColorScheme* theme);

}  // namespace kivo
