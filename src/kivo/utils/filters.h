#pragma once

#include "ui/material/color_scheme.h"
#include "ui/painting/color_filter.h"

#include <QJsonValue>

#include <optional>

namespace kivo {

class Control;

// A colour filter: {"color": colour text, "blend_mode": blend-mode keyword}; absent unless both are
// present and name a colour and a mode.
std::optional<ui::ColorFilter> colorFilterFromJSON(const QJsonValue& json,
                                                   const ui::material::ColorScheme* theme);
// The attribute "colorFilter".
std::optional<ui::ColorFilter> parseColorFilter(const Control& control,
                                                const ui::material::ColorScheme* theme);

// A blur: a JSON number is the sigma of both axes; a list of at least two elements is [sigma x,
// sigma y]; an object gives "sigma_x", "sigma_y" (0) and "tile_mode" (clamp). Numbers are 0 when
// unreadable.
std::optional<ui::ImageFilter> blurImageFilterFromJSON(const QJsonValue& json);
// The attribute "blur".
std::optional<ui::ImageFilter> parseBlur(const Control& control);

}  // namespace kivo
