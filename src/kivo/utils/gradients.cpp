/*
 * Reads gradient descriptions from JSON and supplies helpers for painting them: the rotation
 * transform, stops that match the colours, and the colour at a point along the gradient.
 * gradientFromJSON fills the kind-specific fields first, then the shared colours, stops, tile mode
 * and rotation through readColors and readStops. getSafeColorStops and lerpGradient then work on
 * those lists.
 */
#include "kivo/utils/gradients.h"

#include "kivo/utils/alignment.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/numbers.h"

namespace kivo {

namespace {

QList<QColor> readColors(const ui::material::ColorScheme* theme, const QJsonValue& v) {
    QList<QColor> colors;
    // Absent colours give an empty list here; the colour count is only checked later, by
    // getSafeColorStops.
    if (isAbsent(v)) return colors;
    if (!v.isArray()) {
        throw ParseError(
            ParseError::Kind::type,
            QStringLiteral("Gradient \"colors\" must be a list of colors, got %1").arg(describeJson(v)));
    }
    for (const QJsonValue& element : v.toArray()) {
        const std::optional<QString> text = jsonText(element, u"colors");
        const std::optional<QColor> c = parseColor(theme, text);
        if (!c) {
            throw ParseError(ParseError::Kind::value,
                             QStringLiteral("Gradient color %1 is not a color").arg(describeJson(element)));
        }
        colors.append(*c);
    }
    return colors;
}

QList<double> readStops(const QJsonValue& v) {
    QList<double> stops;
    // Non-lists, absent included, give no stops, and non-number elements are dropped, so [0, "x",
    // 1] gives [0, 1].
    if (!v.isArray()) return stops;
    for (const QJsonValue& element : v.toArray()) {
        if (element.isDouble()) stops.append(element.toDouble());
    }
    return stops;
}

}  // namespace

std::optional<ui::Gradient> gradientFromJSON(const ui::material::ColorScheme* theme, const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"A gradient");
    const QJsonValue typeValue = o.value(u"type");
    if (!typeValue.isString()) {
        throw ParseError(
            ParseError::Kind::type,
            QStringLiteral("A gradient needs a text \"type\", got %1").arg(describeJson(typeValue)));
    }
    const QString type = typeValue.toString();

    ui::Gradient g;
    if (type == u"linear") {
        g.kind = ui::GradientKind::linear;
        g.begin = *alignmentFromJson(o.value(u"begin"), ui::Alignment::centerLeft);
        g.end = *alignmentFromJson(o.value(u"end"), ui::Alignment::centerRight);
    } else if (type == u"radial") {
        g.kind = ui::GradientKind::radial;
        g.center = *alignmentFromJson(o.value(u"center"), ui::Alignment::center);
        g.radius = parseDouble(o.value(u"radius"), 0.5);
        // With no default passed, focal stays absent when the key is missing.
        g.focal = alignmentFromJson(o.value(u"focal"));
        g.focalRadius = parseDouble(o.value(u"focal_radius"), 0.0);
    } else if (type == u"sweep") {
        g.kind = ui::GradientKind::sweep;
        g.center = *alignmentFromJson(o.value(u"center"), ui::Alignment::center);
        g.startAngle = parseDouble(o.value(u"start_angle"), 0.0);
        g.endAngle = parseDouble(o.value(u"end_angle"), 0.0);
    } else {
        // An unknown type returns before colours are read, so errors in its colours are never
        // raised.
        return std::nullopt;
    }
    g.colors = readColors(theme, o.value(u"colors"));
    g.stops = readStops(o.value(u"stops"));
    g.tileMode = parseTileMode(jsonText(o.value(u"tile_mode"), u"tile_mode"));
    g.rotation = parseDouble(o.value(u"rotation"));
    return g;
}

std::optional<ui::Gradient> parseGradient(const ui::material::ColorScheme* theme, const Control& control,
                                          QStringView name) {
    return readJsonAttr(control, name, [&](const QJsonValue& j) { return gradientFromJSON(theme, j); });
}

std::optional<QTransform> parseRotationToMatrix4(std::optional<double> radians, const QRectF& rect) {
    if (!radians) return std::nullopt;
    const QPointF c = rect.center();
    QTransform t;
    t.translate(c.x(), c.y());
    // The calls compose so that points move into the centre's frame, rotate, and move back. For
    // the rect (0, 0, 100, 50) rotated by pi, the centre (50, 25) stays put and (0, 0) maps to
    // (100, 50).
    t.rotateRadians(*radians);
    t.translate(-c.x(), -c.y());
    return t;
}

QList<double> getSafeColorStops(const ui::Gradient& gradient) {
    const qsizetype n = gradient.colors.size();
    // Given stops are used only when there is one per colour; otherwise they are ignored entirely.
    if (!gradient.stops.isEmpty() && gradient.stops.size() == n) return gradient.stops;
    if (n < 2) throw ParseError(ParseError::Kind::value, QStringLiteral("\"colors\" must have length > 1."));
    QList<double> stops;
    // Three colours give 0, 0.5 and 1.
    for (qsizetype i = 0; i < n; ++i) stops.append(double(i) / double(n - 1));
    return stops;
}

QColor lerpGradient(const QList<QColor>& colors, const QList<double>& stops, double t) {
    const qsizetype n = colors.size();
    if (n == 0) return QColor(0, 0, 0, 0);
    QList<double> s = stops;
    if (s.size() != n) {
        s.clear();
        // Four colours give 0.25, 0.5, 0.75 and 1.
        for (qsizetype i = 0; i < n; ++i) s.append(double(i + 1) / double(n));
    }
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (t <= s[i]) return colors[i];
        // The blend branch needs s[i] < t < s[i + 1], so equal adjacent stops never divide by
        // zero. With two colours at stops 0.2 and 0.8, t = 0.5 blends at (0.5 - 0.2) / 0.6 = 0.5.
        // t = 0.1 gives the first colour and t = 0.9 gives the last.
        if (t < s[i + 1])
            return ui::material::lerpColor(colors[i], colors[i + 1], (t - s[i]) / (s[i + 1] - s[i]));
    }
    return colors[n - 1];
}

}  // namespace kivo
