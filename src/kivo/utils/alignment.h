#pragma once

#include "ui/painting/alignment.h"

#include <QJsonValue>
#include <QStringView>

#include <optional>

namespace kivo {

class Control;

// An alignment: the object {"x": number, "y": number}, each 0 when missing (0, 0 is the centre,
// -1 left/top, 1 right/bottom). An absent value gives `def`; any other JSON kind is a type error.
std::optional<ui::Alignment> alignmentFromJson(const QJsonValue& json,
                                               std::optional<ui::Alignment> def = std::nullopt);
std::optional<ui::Alignment> parseAlignment(const Control& control, QStringView name,
                                            std::optional<ui::Alignment> def = std::nullopt);

}  // namespace kivo
