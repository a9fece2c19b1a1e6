/*
 * Reads numbers that depend on width, keyed by breakpoint names, and picks the value for a layout
 * width. Parsing keeps name/number pairs in a list, with the empty name as the fallback.
 * getBreakpointNumber maps names to pixel widths through a fixed table and chooses the widest one
 * that fits.
 */
#include "kivo/utils/responsive.h"

#include "kivo/errors.h"
#include "kivo/protocol/json_writer.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/numbers.h"

#include <QJsonObject>

#include <optional>

namespace kivo {

namespace {

// Unknown names give absent, which getBreakpointNumber turns into a ParseError.
std::optional<double> breakpointWidth(QStringView name) {
    static const std::pair<const char16_t*, double> kBreakpoints[] = {
        {u"xs", 0}, {u"sm", 576}, {u"md", 768}, {u"lg", 992}, {u"xl", 1200}, {u"xxl", 1400}};
    for (const auto& [n, w] : kBreakpoints) {
        if (name == QStringView(n)) return w;
    }
    return std::nullopt;
}

QString mapText(const ResponsiveNumber& map) {
    QStringList entries;
    for (const auto& [key, value] : map) entries.append(key + QStringLiteral(": ") + realText(value));
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

}  // namespace

ResponsiveNumber responsiveNumberFromJson(const QJsonValue& json) {
    ResponsiveNumber map;
    if (json.isUndefined() || json.isNull()) return map;
    if (json.isObject()) {
        const QJsonObject o = json.toObject();
        // QJsonObject visits keys in sorted order, so the list follows key order, not the order
        // written in the JSON text.
        for (auto it = o.begin(); it != o.end(); ++it) map.append({it.key(), parseDouble(it.value(), 0.0)});
        return map;
    }
    map.append({QString(), parseDouble(json, 0.0)});
    return map;
}

ResponsiveNumber parseResponsiveNumber(const Control& control, QStringView name, double defaultValue) {
    ResponsiveNumber map = readJsonAttr(control, name, [](const QJsonValue& j) {
                               return std::optional<ResponsiveNumber>(responsiveNumberFromJson(j));
                           }).value_or(ResponsiveNumber{});
    const bool hasDefault =
        std::any_of(map.begin(), map.end(), [](const auto& entry) { return entry.first.isEmpty(); });
    // Prepending keeps the fallback first. An empty-name entry already in the attribute wins over
    // defaultValue.
    if (!hasDefault) map.prepend({QString(), defaultValue});
    return map;
}

double getBreakpointNumber(const ResponsiveNumber& map, double width) {
    std::optional<double> candidate;
    double best = 0;
    for (const auto& [key, value] : map) {
        if (key.isEmpty()) {
            candidate = value;
            break;
        }
    }
    for (const auto& [key, value] : map) {
        if (key.isEmpty()) continue;
        const std::optional<double> bp = breakpointWidth(key);
        if (!bp) throw ParseError(ParseError::Kind::value, QStringLiteral("Unknown breakpoint: ") + key);
        // Example: width 800 with sm=10 and md=20. Both 576 and 768 fit and md is wider, so the
        // result is 20. Because best starts at 0 and the test is >=, xs (0) qualifies for any
        // non-negative width.
        if (*bp <= width && *bp >= best) {
            candidate = value;
            best = *bp;
        }
    }
    // Reached only when the map has no empty-name entry and no named breakpoint fits the width.
    if (!candidate) {
        throw ParseError(ParseError::Kind::value,
                         QStringLiteral("Responsive number not found for width=%1: %2")
                             .arg(realText(width), mapText(map)));
    }
    return *candidate;
}

}  // namespace kivo
