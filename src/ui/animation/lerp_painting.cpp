/*
 * Implements the interpolations declared alongside: each compound value is built member by member
 * from the lerp overloads for numbers, colours and points, while discrete members switch at t =
 * 0.5. A missing part is paired with a transparent, zero-width or zero-radius partner before
 * blending, so it appears by fading or growing. The BoxDecoration lerp calls the colour, border,
 * radius, shadow and gradient lerps in turn.
 */
#include "ui/animation/lerp_painting.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

double lerpBound(double a, double b, double t) {
    if (std::isinf(a) || std::isinf(b)) {
        if (a == b) return a;
        return t < 0.5 ? a : b;
    }
    return lerp(a, b, t);
}

// Only the alpha changes, so a fade keeps the colour's hue rather than blending toward another
// colour.
QColor transparent(const QColor& c) {
    QColor out = c;
    out.setAlphaF(0.0f);
    return out;
}

// Gives an unpaired shadow a partner with the same geometry, so only its opacity changes.
BoxShadow faded(BoxShadow s) {
    s.color = transparent(s.color);
    return s;
}

}  // namespace

BoxConstraints lerp(const BoxConstraints& a, const BoxConstraints& b, double t) {
    return {lerpBound(a.minWidth, b.minWidth, t), lerpBound(a.maxWidth, b.maxWidth, t),
            lerpBound(a.minHeight, b.minHeight, t), lerpBound(a.maxHeight, b.maxHeight, t)};
}

EdgeInsetsDirectional lerp(const EdgeInsetsDirectional& a, const EdgeInsetsDirectional& b, double t) {
    return EdgeInsetsDirectional::fromSTEB(lerp(a.start, b.start, t), lerp(a.top, b.top, t),
                                           lerp(a.end, b.end, t), lerp(a.bottom, b.bottom, t));
}

EdgeInsetsGeometry lerp(const EdgeInsetsGeometry& a, const EdgeInsetsGeometry& b, double t) {
    EdgeInsetsGeometry out;
    out.absolute = lerp(a.absolute, b.absolute, t);
    out.directional = lerp(a.directional, b.directional, t);
    return out;
}

BorderRadiusDirectional lerp(const BorderRadiusDirectional& a, const BorderRadiusDirectional& b, double t) {
    return {lerp(a.topStart, b.topStart, t), lerp(a.topEnd, b.topEnd, t),
            lerp(a.bottomStart, b.bottomStart, t), lerp(a.bottomEnd, b.bottomEnd, t)};
}

std::optional<QColor> lerpNullableColor(const std::optional<QColor>& a, const std::optional<QColor>& b,
                                        double t) {
    if (!a && !b) return std::nullopt;
    // Reached only when at least one side is present, so dereferencing the other is valid.
    // Example: a missing and b red blends from red at alpha 0 to red.
    return lerp(a ? *a : transparent(*b), b ? *b : transparent(*a), t);
}

BorderSide lerp(const BorderSide& a, const BorderSide& b, double t) {
    if (a == b) return a;
    const bool aNone = a.style == BorderStyle::none, bNone = b.style == BorderStyle::none;
    // Neither side draws anything, so the result just switches.
    if (aNone && bNone) return t < 0.5 ? a : b;
    BorderSide out;
    out.style = BorderStyle::solid;
    // A none side contributes width 0, the other side's colour at alpha 0 and the other side's
    // stroke alignment. The width is clamped because curves that leave 0..1 can push t past the
    // ends. The result is solid even at t = 0.
    out.width = std::max(0.0, lerp(aNone ? 0.0 : a.width, bNone ? 0.0 : b.width, t));
    out.color = lerp(aNone ? transparent(b.color) : a.color, bNone ? transparent(a.color) : b.color, t);
    out.strokeAlign = lerp(aNone ? b.strokeAlign : a.strokeAlign, bNone ? a.strokeAlign : b.strokeAlign, t);
    return out;
}

Border lerp(const Border& a, const Border& b, double t) {
    return {lerp(a.top, b.top, t), lerp(a.right, b.right, t), lerp(a.bottom, b.bottom, t),
            lerp(a.left, b.left, t)};
}

BoxShadow lerp(const BoxShadow& a, const BoxShadow& b, double t) {
    BoxShadow out;
    out.color = lerp(a.color, b.color, t);
    out.offset = lerp(a.offset, b.offset, t);
    // Clamped for t outside 0..1; spread is left unclamped.
    out.blurRadius = std::max(0.0, lerp(a.blurRadius, b.blurRadius, t));
    out.spreadRadius = lerp(a.spreadRadius, b.spreadRadius, t);
    out.blurStyle = t < 0.5 ? a.blurStyle : b.blurStyle;
    return out;
}

BoxShadows lerp(const BoxShadows& a, const BoxShadows& b, double t) {
    if (a == b) return a;
    BoxShadows out;
    const qsizetype n = std::max(a.size(), b.size());
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        // Example: a has two shadows and b has one. Index 1 blends a[1] toward its transparent
        // copy, so the result keeps two shadows at t = 1.
        if (i < a.size() && i < b.size())
            out.append(lerp(a[i], b[i], t));
        else if (i < a.size())
            out.append(lerp(a[i], faded(a[i]), t));
        else
            out.append(lerp(faded(b[i]), b[i], t));
    }
    return out;
}

Gradient lerp(const Gradient& a, const Gradient& b, double t) {
    if (a == b) return a;
    // Example: t = 0.25 gives a at opacity 0.5 and t = 0.75 gives b at opacity 0.5; at exactly
    // 0.5, b appears at opacity 0.
    if (a.kind != b.kind) return t < 0.5 ? a.withOpacity(1.0 - 2.0 * t) : b.withOpacity(2.0 * t - 1.0);
    // Members that are not blended below, such as kind and tile mode, come from whichever side
    // this copy picks.
    Gradient out = t < 0.5 ? a : b;
    const QList<double> sa = a.effectiveStops(), sb = b.effectiveStops();
    if (sa == sb) {
        out.stops = sa;
        out.colors.clear();
        for (qsizetype i = 0; i < sa.size(); ++i) out.colors.append(lerp(a.colors[i], b.colors[i], t));
    } else {
        // Both sampled at the union of their stops.
        QList<double> stops = sa + sb;
        std::sort(stops.begin(), stops.end());
        // unique only drops adjacent duplicates, so the sort must come first. Example: {0, 1} and
        // {0, 0.5, 1} give {0, 0.5, 1}.
        stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
        out.stops = stops;
        out.colors.clear();
        for (double s : stops) out.colors.append(lerp(a.colorAt(s), b.colorAt(s), t));
    }
    out.begin = lerp(a.begin, b.begin, t);
    out.end = lerp(a.end, b.end, t);
    out.center = lerp(a.center, b.center, t);
    out.radius = lerp(a.radius, b.radius, t);
    // A missing focal point counts as the centre and a missing rotation as 0. When both are
    // missing, the copied gradient keeps them empty.
    if (a.focal || b.focal) out.focal = lerp(a.focal.value_or(a.center), b.focal.value_or(b.center), t);
    out.focalRadius = lerp(a.focalRadius, b.focalRadius, t);
    out.startAngle = lerp(a.startAngle, b.startAngle, t);
    out.endAngle = lerp(a.endAngle, b.endAngle, t);
    if (a.rotation || b.rotation) out.rotation = lerp(a.rotation.value_or(0.0), b.rotation.value_or(0.0), t);
    return out;
}

std::optional<Gradient> lerpNullableGradient(const std::optional<Gradient>& a,
                                             const std::optional<Gradient>& b, double t) {
    if (a && b) return lerp(*a, *b, t);
    // A lone gradient only changes opacity, with no change of geometry.
    if (a) return a->withOpacity(1.0 - t);
    if (b) return b->withOpacity(t);
    return std::nullopt;
}

BoxDecoration lerp(const BoxDecoration& a, const BoxDecoration& b, double t) {
    // The endpoints return the inputs unchanged; otherwise a border missing on one side would come
    // back as a present default Border at t = 0 or 1.
    if (t == 0.0 || a == b) return a;
    if (t == 1.0) return b;
    BoxDecoration out;
    out.color = lerpNullableColor(a.color, b.color, t);
    out.image = t < 0.5 ? a.image : b.image;
    if (a.border || b.border) out.border = lerp(a.border.value_or(Border{}), b.border.value_or(Border{}), t);
    if (a.borderRadius || b.borderRadius)
        out.borderRadius =
            lerp(a.borderRadius.value_or(BorderRadius{}), b.borderRadius.value_or(BorderRadius{}), t);
    out.boxShadow = lerp(a.boxShadow, b.boxShadow, t);
    out.gradient = lerpNullableGradient(a.gradient, b.gradient, t);
    out.backgroundBlendMode = t < 0.5 ? a.backgroundBlendMode : b.backgroundBlendMode;
    out.shape = t < 0.5 ? a.shape : b.shape;
    return out;
}

}  // namespace ui
