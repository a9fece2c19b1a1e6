#pragma once

#include "ui/rendering/box_constraints.h"

#include <QJsonValue>
#include <QStringView>

#include <optional>

namespace kivo {

class Control;

// Size constraints: {"min_width", "max_width", "min_height", "max_height"}; the minima are 0 and
// the maxima infinite when missing.
std::optional<ui::BoxConstraints> boxConstraintsFromJSON(const QJsonValue& json);
std::optional<ui::BoxConstraints> parseBoxConstraints(const Control& control, QStringView name);

}  // namespace kivo
