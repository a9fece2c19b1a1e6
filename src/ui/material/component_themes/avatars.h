/*
 * Declares the optional colours, radius and text style a circle avatar theme can set; defaulted
 * equality compares every field, empty ones included.
 */
#pragma once

#include "ui/material/theme_types.h"

#include <QColor>
#include <optional>

// The values of circle avatars.
namespace ui::material {

struct CircleAvatarThemeData {
    std::optional<QColor> backgroundColor;
    std::optional<QColor> foregroundColor;
    std::optional<double> radius;
    std::optional<TextStyle> textStyle;
    friend bool operator==(const CircleAvatarThemeData&, const CircleAvatarThemeData&) = default;
};

}  // namespace ui::material
