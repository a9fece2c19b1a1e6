/*
 * Reads inset attributes in two JSON forms and turns them into plain or directional insets.
 * readInsets does the shared parsing into four numbers. edgeInsetsFromJson and
 * edgeInsetsDirectionalFromJson pass those numbers to the matching factory, and the parse*
 * wrappers fetch a control's attribute through readJsonAttr.
 */
#include "kivo/utils/edge_insets.h"

#include "kivo/utils/attr_json.h"
#include "kivo/utils/numbers.h"

namespace kivo {

namespace {

// Left (start), top, right (end), bottom of either form.
std::optional<std::array<double, 4>> readInsets(const QJsonValue& json) {
    // Absent yields no array, so each caller picks its own fallback: def for plain insets, nothing
    // for directional ones.
    if (isAbsent(json)) return std::nullopt;
    if (json.isDouble()) {
        const double v = json.toDouble();
        // One number fills all four sides: 8 gives {8, 8, 8, 8}.
        return std::array<double, 4>{v, v, v, v};
    }
    if (!json.isObject()) {
        throw ParseError(
            ParseError::Kind::type,
            QStringLiteral("Insets must be a number or a JSON object with \"l\", \"t\", \"r\", \"b\", got %1")
                .arg(describeJson(json)));
    }
    const QJsonObject o = json.toObject();
    // Missing keys read as 0: {"l": 4, "b": 2} gives {4, 0, 0, 2}.
    return std::array<double, 4>{parseDouble(o.value(u"l"), 0.0), parseDouble(o.value(u"t"), 0.0),
                                 parseDouble(o.value(u"r"), 0.0), parseDouble(o.value(u"b"), 0.0)};
}

}  // namespace

std::optional<ui::EdgeInsets> edgeInsetsFromJson(const QJsonValue& json, std::optional<ui::EdgeInsets> def) {
    const auto v = readInsets(json);
    if (!v) return def;
    return ui::EdgeInsets::fromLTRB((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

std::optional<ui::EdgeInsets> parseEdgeInsets(const Control& control, QStringView name,
                                              std::optional<ui::EdgeInsets> def) {
    const auto v =
        readJsonAttr(control, name, [&](const QJsonValue& j) { return edgeInsetsFromJson(j, def); });
    // An empty result also falls back to def, so def applies whether the attribute is missing or
    // its JSON is absent.
    return v ? *v : def;
}

std::optional<ui::EdgeInsetsDirectional> edgeInsetsDirectionalFromJson(const QJsonValue& json) {
    const auto v = readInsets(json);
    if (!v) return std::nullopt;
    return ui::EdgeInsetsDirectional::fromSTEB((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

std::optional<ui::EdgeInsetsDirectional> parseEdgeInsetsDirectional(const Control& control,
                                                                    QStringView name) {
    return readJsonAttr(control, name, [](const QJsonValue& j) { return edgeInsetsDirectionalFromJson(j); });
}

}  // namespace kivo
