#pragma once

#include "ui/painting/alignment.h"
#include "ui/painting/basic_types.h"

#include <QJsonValue>
#include <QList>
#include <QStringView>

#include <optional>

namespace kivo {

class Control;

// An offset as the server writes it.
struct OffsetDetails {
    double x = 0.0;
    double y = 0.0;

    ui::Offset toOffset() const { return ui::Offset(x, y); }
    friend bool operator==(const OffsetDetails&, const OffsetDetails&) = default;
};

// A rotation by `angle` radians about the point `alignment` of the box.
struct RotationDetails {
    double angle = 0.0;
    ui::Alignment alignment = ui::Alignment::center;

    friend bool operator==(const RotationDetails&, const RotationDetails&) = default;
};

// A scale about the point `alignment` of the box: `scale` for both axes, or `scaleX` / `scaleY`
// for one axis each (an axis without a factor is not scaled by it).
struct ScaleDetails {
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    ui::Alignment alignment = ui::Alignment::center;

    friend bool operator==(const ScaleDetails&, const ScaleDetails&) = default;
};

// An offset: a JSON list of at least two elements is [x, y]; any other value is read as an
// object {"x", "y"} (a shorter list has neither key and gives (0, 0)); each number is 0 when
// missing. Absent gives absent; a number, text or flag is a type error.
std::optional<OffsetDetails> offsetDetailsFromJSON(const QJsonValue& json);
std::optional<ui::Offset> offsetFromJSON(const QJsonValue& json);
std::optional<ui::Offset> parseOffset(const Control& control, QStringView name);
// The attribute "points": a JSON list of offsets; elements that give no offset are dropped.
std::optional<QList<ui::Offset>> parseOffsetList(const Control& control);

// A rotation (the attribute "rotate"): a JSON number is the angle about the centre; an object
// gives "angle" (0) and "alignment" (centre).
std::optional<RotationDetails> rotateFromJSON(const QJsonValue& json);

// A scale (the attribute "scale"): a JSON number is a uniform scale about the centre; an object
// gives "scale", "scale_x", "scale_y" (absent when missing or unreadable) and "alignment" (centre).
std::optional<ScaleDetails> scaleFromJSON(const QJsonValue& json);

}  // namespace kivo
