/*
 * Reads size constraints from a JSON object, with missing minima set to 0 and missing maxima set
 * to infinite. It also wraps that reader for a named control attribute through readJsonAttr.
 */
#include "kivo/utils/box_constraints.h"

#include "kivo/utils/attr_json.h"
#include "kivo/utils/numbers.h"

namespace kivo {

std::optional<ui::BoxConstraints> boxConstraintsFromJSON(const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"Size constraints");
    // The braces take min width, max width, min height and max height in that order. For example,
    // {"max_width": 200} gives 0..200 wide and 0..infinity high.
    return ui::BoxConstraints{
        parseDouble(o.value(u"min_width"), 0.0), parseDouble(o.value(u"max_width"), ui::kInfinity),
        parseDouble(o.value(u"min_height"), 0.0), parseDouble(o.value(u"max_height"), ui::kInfinity)};
}

std::optional<ui::BoxConstraints> parseBoxConstraints(const Control& control, QStringView name) {
    return readJsonAttr(control, name, [](const QJsonValue& j) { return boxConstraintsFromJSON(j); });
}

}  // namespace kivo
