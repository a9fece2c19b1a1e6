#pragma once

#include "ui/material/color_scheme.h"
#include "ui/painting/box_shadow.h"

#include <QJsonValue>
#include <QStringView>

#include <optional>

namespace kivo {

class Control;

// One shadow: {"offset": offset, "color": colour text (black), "blur_style": "normal" | "solid" |
// "outer" | "inner" (exact; normal when missing), "blur_radius": number (0), "spread_radius":
// number (0)}. An unknown blur style is a value error.
std::optional<ui::BoxShadow> boxShadowFromJSON(const ui::material::ColorScheme* theme,
                                               const QJsonValue& json);

// Shadows: a JSON list gives one shadow per element; any other present value is one shadow.
// Absent gives an empty list.
ui::BoxShadows boxShadowsFromJSON(const ui::material::ColorScheme* theme, const QJsonValue& json);
std::optional<ui::BoxShadows> parseBoxShadow(const ui::material::ColorScheme* theme, const Control& control,
                                             QStringView name,
                                             std::optional<ui::BoxShadows> def = std::nullopt);

}  // namespace kivo
