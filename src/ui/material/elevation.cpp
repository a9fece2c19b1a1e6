/*
 * Turns an elevation into the shadows and the surface tint a raised surface gets, using one table
 * of design-system levels. levelAt builds a row for any elevation: it interpolates linearly
 * between the two table rows around it and returns the first or last row outside the table.
 * elevationShadows, surfaceTintOpacity and surfaceColorAtElevation each read their values from
 * that row.
 */
#include "ui/material/elevation.h"

#include "ui/material/color_scheme.h"

#include <algorithm>
#include <array>

namespace ui::material {

namespace {

// One row per elevation level: the key shadow (y offset, blur, opacity 30 %) and the ambient
// shadow (y offset, blur, spread, opacity 15 %).
struct ShadowLevel {
    double elevation;
    double keyY, keyBlur;
    double ambientY, ambientBlur, ambientSpread;
    double tint;
};

// Rows are sorted by ascending elevation; levelAt depends on that order to find the pair around an
// elevation.
constexpr std::array<ShadowLevel, 6> kLevels{{
    {0, 0, 0, 0, 0, 0, 0.00},
    {1, 1, 2, 1, 3, 1, 0.05},
    {3, 1, 2, 2, 6, 2, 0.08},
    {6, 1, 3, 4, 8, 3, 0.11},
    {8, 2, 3, 6, 10, 4, 0.12},
    {12, 4, 4, 8, 12, 6, 0.14},
}};
constexpr double kKeyOpacity = 0.30;
constexpr double kAmbientOpacity = 0.15;

// The levels around `elevation` and the fraction between them.
ShadowLevel levelAt(double elevation) {
    if (elevation <= 0) return kLevels.front();
    if (elevation >= kLevels.back().elevation) return kLevels.back();
    // Example: elevation 2 stops at the row for 3, so t = (2 - 1) / (3 - 1) = 0.5, ambientY is 1.5
    // and the tint is 0.065.
    for (size_t i = 1; i < kLevels.size(); ++i) {
        const ShadowLevel& b = kLevels[i];
        if (elevation > b.elevation) continue;
        const ShadowLevel& a = kLevels[i - 1];
        const double t = (elevation - a.elevation) / (b.elevation - a.elevation);
        auto mix = [t](double x, double y) { return x + (y - x) * t; };
        return {elevation,
                mix(a.keyY, b.keyY),
                mix(a.keyBlur, b.keyBlur),
                mix(a.ambientY, b.ambientY),
                mix(a.ambientBlur, b.ambientBlur),
                mix(a.ambientSpread, b.ambientSpread),
                mix(a.tint, b.tint)};
    }
    return kLevels.back();
}

}  // namespace

BoxShadows elevationShadows(double elevation, const QColor& shadowColor) {
    if (elevation <= 0 || shadowColor.alpha() == 0) return {};
    const ShadowLevel l = levelAt(elevation);
    QColor key = shadowColor, ambient = shadowColor;
    // The shadow colour's own alpha scales both fixed opacities, so a fully opaque colour gives a
    // key shadow at 0.30 and an ambient shadow at 0.15.
    key.setAlphaF(float(shadowColor.alphaF() * kKeyOpacity));
    ambient.setAlphaF(float(shadowColor.alphaF() * kAmbientOpacity));
    return {BoxShadow{.color = key, .offset = QPointF(0, l.keyY), .blurRadius = l.keyBlur},
            BoxShadow{.color = ambient,
                      .offset = QPointF(0, l.ambientY),
                      .blurRadius = l.ambientBlur,
                      .spreadRadius = l.ambientSpread}};
}

double surfaceTintOpacity(double elevation) {
    return levelAt(elevation).tint;
}

QColor surfaceColorAtElevation(const QColor& surface, const QColor& tint, double elevation) {
    if (elevation <= 0 || tint.alpha() == 0) return surface;
    const double opacity = surfaceTintOpacity(elevation) * tint.alphaF();
    QColor opaqueTint = tint;
    // The tint takes the surface's alpha, so only the colour moves toward the tint. The weight is
    // the level's opacity times the tint's alpha: at elevation 6 with an opaque tint it is 0.11.
    opaqueTint.setAlpha(surface.alpha());
    return lerpColor(surface, opaqueTint, opacity);
}

}  // namespace ui::material
