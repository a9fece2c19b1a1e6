/*
 * Reads alignments from JSON or from a control attribute, falling back to a default when the value
 * is absent.
 */
#include "kivo/utils/alignment.h"

#include "kivo/utils/attr_json.h"
#include "kivo/utils/numbers.h"

namespace kivo {

std::optional<ui::Alignment> alignmentFromJson(const QJsonValue& json, std::optional<ui::Alignment> def) {
    if (isAbsent(json)) return def;
    const QJsonObject o = requireJsonObject(json, u"An alignment");
    return ui::Alignment(parseDouble(o.value(u"x"), 0.0), parseDouble(o.value(u"y"), 0.0));
}

std::optional<ui::Alignment> parseAlignment(const Control& control, QStringView name,
                                            std::optional<ui::Alignment> def) {
    const auto v =
        readJsonAttr(control, name, [&](const QJsonValue& j) { return alignmentFromJson(j, def); });
    // A missing attribute gives absent from readJsonAttr, which turns into def here.
    return v ? *v : def;
}

}  // namespace kivo
