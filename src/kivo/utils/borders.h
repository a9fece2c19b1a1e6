#pragma once

#include "ui/material/color_scheme.h"
#include "ui/painting/borders.h"

#include <QColor>
#include <QJsonValue>
#include <QStringView>

#include <optional>

namespace kivo {

class Control;

// Corner radii: a JSON number (the same circular radius at every corner) or an object
// {"tl", "tr", "bl", "br"}, each a number, 0 when missing. An absent value gives `def`.
std::optional<ui::BorderRadius> borderRadiusFromJSON(const QJsonValue& json,
                                                     std::optional<ui::BorderRadius> def = std::nullopt);
std::optional<ui::BorderRadius> parseBorderRadius(const Control& control, QStringView name,
                                                  std::optional<ui::BorderRadius> def = std::nullopt);

// One circular radius from a plain number attribute ("cursorRadius").
std::optional<ui::Radius> parseRadius(const Control& control, QStringView name,
                                      std::optional<ui::Radius> def = std::nullopt);

// A border side: {"c": colour text, "w": width (1), "sa": stroke alignment (-1, inside)}, solid.
// A missing or unknown colour takes `defaultSideColor`, and opaque black when there is none.
std::optional<ui::BorderSide> borderSideFromJSON(const ui::material::ColorScheme* theme,
                                                 const QJsonValue& json,
                                                 std::optional<QColor> defaultSideColor = std::nullopt);
std::optional<ui::BorderSide> parseBorderSide(const ui::material::ColorScheme* theme, const Control& control,
                                              QStringView name);

// A border: {"t", "r", "b", "l"}, each a border side read with `defaultSideColor`; a missing side is
// no side.
std::optional<ui::Border> borderFromJSON(const ui::material::ColorScheme* theme, const QJsonValue& json,
                                         std::optional<QColor> defaultSideColor = std::nullopt);
std::optional<ui::Border> parseBorder(const ui::material::ColorScheme* theme, const Control& control,
                                      QStringView name,
                                      std::optional<QColor> defaultSideColor = std::nullopt);

// A shaped outline: {"type": "roundedRectangle" | "stadium" | "circle" | "beveledRectangle" |
// "continuousRectangle", "radius": corner radii for the cornered kinds}. The type is compared
// exactly; another type gives absent; a missing or non-text type is a type error. The outline's
// own side is always none (users of the shape give the side separately).
std::optional<ui::ShapeBorder> outlinedBorderFromJSON(const QJsonValue& json);
std::optional<ui::ShapeBorder> parseOutlinedBorder(const Control& control, QStringView name);

}  // namespace kivo
