/*
 * Reads positions, point lists, rotations and scales from JSON into plain detail structs or
 * toolkit offsets. offsetDetailsFromJSON is the one offset reader. offsetFromJSON converts its
 * result, and parseOffset and parseOffsetList apply it to a control attribute through
 * readJsonAttr.
 */
#include "kivo/utils/transforms.h"

#include "kivo/utils/alignment.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/numbers.h"

namespace kivo {

std::optional<OffsetDetails> offsetDetailsFromJSON(const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    if (json.isArray()) {
        const QJsonArray a = json.toArray();
        // Elements past the second are ignored: [3, 4, 5] gives (3, 4).
        if (a.size() >= 2) return OffsetDetails{parseDouble(a.at(0), 0.0), parseDouble(a.at(1), 0.0)};
        // A list of zero or one element still gives an offset, (0, 0), not absent.
        return OffsetDetails{};
    }
    const QJsonObject o = requireJsonObject(json, u"An offset");
    // A missing "x" or "y" reads as 0, so {"y": 2} gives (0, 2).
    return OffsetDetails{parseDouble(o.value(u"x"), 0.0), parseDouble(o.value(u"y"), 0.0)};
}

std::optional<ui::Offset> offsetFromJSON(const QJsonValue& json) {
    const auto d = offsetDetailsFromJSON(json);
    // Absent stays absent instead of becoming (0, 0).
    return d ? std::optional<ui::Offset>(d->toOffset()) : std::nullopt;
}

std::optional<ui::Offset> parseOffset(const Control& control, QStringView name) {
    return readJsonAttr(control, name, [](const QJsonValue& j) { return offsetFromJSON(j); });
}

std::optional<QList<ui::Offset>> parseOffsetList(const Control& control) {
    return readJsonAttr(control, u"points", [](const QJsonValue& j) -> std::optional<QList<ui::Offset>> {
        if (isAbsent(j)) return std::nullopt;
        // A non-list value is a type error that names what was given.
        if (!j.isArray()) {
            throw ParseError(
                ParseError::Kind::type,
                QStringLiteral("Points must be a JSON list of offsets, got %1").arg(describeJson(j)));
        }
        QList<ui::Offset> points;
        for (const QJsonValue& element : j.toArray()) {
            // Elements that give no offset are skipped, so the result can be shorter than the JSON
            // list.
            if (auto p = offsetFromJSON(element)) points.append(*p);
        }
        return points;
    });
}

std::optional<RotationDetails> rotateFromJSON(const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    // A bare number is the angle about the centre; in the object form alignmentFromJson gets the
    // centre as its fallback.
    if (json.isDouble()) return RotationDetails{json.toDouble(), ui::Alignment::center};
    const QJsonObject o = requireJsonObject(json, u"A rotation");
    return RotationDetails{parseDouble(o.value(u"angle"), 0.0),
                           *alignmentFromJson(o.value(u"alignment"), ui::Alignment::center)};
}

std::optional<ScaleDetails> scaleFromJSON(const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    // A bare number sets only `scale`; the per-axis factors stay absent.
    if (json.isDouble())
        return ScaleDetails{json.toDouble(), std::nullopt, std::nullopt, ui::Alignment::center};
    const QJsonObject o = requireJsonObject(json, u"A scale");
    // Here parseDouble has no default, so a missing or unreadable factor stays absent, unlike the
    // rotation angle, which reads as 0.
    return ScaleDetails{parseDouble(o.value(u"scale")), parseDouble(o.value(u"scale_x")),
                        parseDouble(o.value(u"scale_y")),
                        *alignmentFromJson(o.value(u"alignment"), ui::Alignment::center)};
}

}  // namespace kivo
