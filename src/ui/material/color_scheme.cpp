/*
 * Maps colour roles to their snake-case keys and scheme fields, builds the Material 2 baseline and
 * swatch schemes, resolves theme colour names, and blends colours and schemes. Every per-role
 * switch and copy here is generated from KIVO_COLOR_SCHEME_ROLES, so adding a role to that list
 * updates all of them at once. ColorScheme::lerp walks the roles by casting indices 0 to
 * kColorRoleCount - 1 to ColorRole, which holds only because the enumeration is generated from the
 * same list in the same order.
 */
#include "ui/material/color_scheme.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace ui::material {

QString colorRoleKey(ColorRole role) {
    switch (role) {
#define KIVO_ROLE_KEY(field, key) \
    case ColorRole::field:        \
        return QStringLiteral(key);
        KIVO_COLOR_SCHEME_ROLES(KIVO_ROLE_KEY)
#undef KIVO_ROLE_KEY
    }
    // Reached only for a value outside the enumeration, which yields an empty string.
    return {};
}

std::optional<ColorRole> colorRoleFromKey(QStringView key) {
    // The table is built once, on first use; C++ runs the initialisation of a local static only
    // once, even across threads.
    static const QHash<QString, ColorRole> byKey = [] {
        QHash<QString, ColorRole> h;
#define KIVO_ROLE_BY_KEY(field, key) h.insert(QStringLiteral(key), ColorRole::field);
        KIVO_COLOR_SCHEME_ROLES(KIVO_ROLE_BY_KEY)
#undef KIVO_ROLE_BY_KEY
        h.insert(QStringLiteral("surface_variant"), ColorRole::surfaceContainerHighest);
        return h;
    }();
    // Matching is exact and case-sensitive: "On_Primary" or "onPrimary" finds nothing.
    auto it = byKey.constFind(key.toString());
    if (it == byKey.constEnd()) return std::nullopt;
    return *it;
}

std::optional<QColor> ColorRoles::get(ColorRole role) const {
    switch (role) {
#define KIVO_ROLE_GET(field, key) \
    case ColorRole::field:        \
        return field;
        KIVO_COLOR_SCHEME_ROLES(KIVO_ROLE_GET)
#undef KIVO_ROLE_GET
    }
    // Reached only for a value outside the enumeration.
    return std::nullopt;
}

// A value outside the enumeration changes nothing.
void ColorRoles::set(ColorRole role, std::optional<QColor> color) {
    switch (role) {
#define KIVO_ROLE_SET(field, key) \
    case ColorRole::field:        \
        field = color;            \
        return;
        KIVO_COLOR_SCHEME_ROLES(KIVO_ROLE_SET)
#undef KIVO_ROLE_SET
    }
}

// Only roles that `changes` sets overwrite, so copyWith can never clear a role back to unset.
ColorScheme ColorScheme::copyWith(const ColorRoles& changes, std::optional<Brightness> newBrightness) const {
    ColorScheme out = *this;
#define KIVO_ROLE_COPY(field, key) \
    if (changes.field) out.field = changes.field;
    KIVO_COLOR_SCHEME_ROLES(KIVO_ROLE_COPY)
#undef KIVO_ROLE_COPY
    if (newBrightness) out.brightness = *newBrightness;
    return out;
}

namespace {

// Relative luminance as WCAG defines it (0 black, 1 white).
double relativeLuminance(const QColor& c) {
    // Converts a 0 to 1 sRGB channel to linear light before the channels are weighted.
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Whether text on `c` should be light: the estimate Material 2 themes use.
bool isDarkColor(const QColor& c) {
    const double l = relativeLuminance(c);
    // White (l = 1) gives 1.1025, not dark, so text on it is black; black (l = 0) gives 0.0025,
    // dark, so text on it is white. The boundary is about l = 0.337.
    return (l + 0.05) * (l + 0.05) <= 0.15;
}

}  // namespace

// Sets only brightness, primary, secondary, surface, error and their on-colours; every other role
// stays unset and reads through the resolved fallbacks.
ColorScheme ColorScheme::fromSwatch(const QColor (&shades)[10], std::optional<QColor> accent,
                                    Brightness brightness, std::optional<QColor> cardColor,
                                    std::optional<QColor> backgroundColor, std::optional<QColor> errorColor) {
    const bool dark = brightness == Brightness::dark;
    // Index 5 of shades 50, 100, 200, 300, 400, 500, ... is shade 500.
    const QColor primary = shades[5];
    const QColor secondary = accent.value_or(dark ? QColor(0x64, 0xFF, 0xDA) : primary);  // teal accent 200
    Q_UNUSED(backgroundColor);  // Material 2's background role is the surface here.
    ColorScheme s;
    s.brightness = brightness;
    s.primary = primary;
    s.onPrimary = isDarkColor(primary) ? QColor(255, 255, 255) : QColor(0, 0, 0);
    s.secondary = secondary;
    s.onSecondary = isDarkColor(secondary) ? QColor(255, 255, 255) : QColor(0, 0, 0);
    s.surface = cardColor.value_or(dark ? QColor(0x42, 0x42, 0x42) : QColor(255, 255, 255));  // grey 800
    s.onSurface = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    s.error = errorColor.value_or(QColor(0xD3, 0x2F, 0x2F));  // red 700
    // The error on-colour follows the brightness alone, not the luminance of the error colour.
    s.onError = dark ? QColor(0, 0, 0) : QColor(255, 255, 255);
    return s;
}

// As in dark(), only the eight base roles are set; containers, tertiary and the rest resolve
// through the fallbacks.
ColorScheme ColorScheme::light() {
    ColorScheme s;
    s.brightness = Brightness::light;
    s.primary = QColor(0x62, 0x00, 0xEE);
    s.onPrimary = QColor(255, 255, 255);
    s.secondary = QColor(0x03, 0xDA, 0xC6);
    s.onSecondary = QColor(0, 0, 0);
    s.error = QColor(0xB0, 0x00, 0x20);
    s.onError = QColor(255, 255, 255);
    s.surface = QColor(255, 255, 255);
    s.onSurface = QColor(0, 0, 0);
    return s;
}

ColorScheme ColorScheme::dark() {
    ColorScheme s;
    s.brightness = Brightness::dark;
    s.primary = QColor(0xBB, 0x86, 0xFC);
    s.onPrimary = QColor(0, 0, 0);
    s.secondary = QColor(0x03, 0xDA, 0xC6);
    s.onSecondary = QColor(0, 0, 0);
    s.error = QColor(0xCF, 0x66, 0x79);
    s.onError = QColor(0, 0, 0);
    s.surface = QColor(0x12, 0x12, 0x12);
    s.onSurface = QColor(255, 255, 255);
    return s;
}

std::optional<QColor> ColorScheme::lookupName(QStringView name) const {
    using Getter = QColor (ColorScheme::*)() const;
    // Each name maps to a resolved getter, so a role unset in this scheme still gives a colour;
    // "background"/"surface" and "surfacevariant"/"surfacecontainerhighest" are pairs that share
    // one getter.
    static const QHash<QString, Getter> byName = {
        {QStringLiteral("primary"), &ColorScheme::resolvedPrimary},
        {QStringLiteral("onprimary"), &ColorScheme::resolvedOnPrimary},
        {QStringLiteral("primarycontainer"), &ColorScheme::resolvedPrimaryContainer},
        {QStringLiteral("onprimarycontainer"), &ColorScheme::resolvedOnPrimaryContainer},
        {QStringLiteral("secondary"), &ColorScheme::resolvedSecondary},
        {QStringLiteral("onsecondary"), &ColorScheme::resolvedOnSecondary},
        {QStringLiteral("secondarycontainer"), &ColorScheme::resolvedSecondaryContainer},
        {QStringLiteral("onsecondarycontainer"), &ColorScheme::resolvedOnSecondaryContainer},
        {QStringLiteral("tertiary"), &ColorScheme::resolvedTertiary},
        {QStringLiteral("ontertiary"), &ColorScheme::resolvedOnTertiary},
        {QStringLiteral("tertiarycontainer"), &ColorScheme::resolvedTertiaryContainer},
        {QStringLiteral("ontertiarycontainer"), &ColorScheme::resolvedOnTertiaryContainer},
        {QStringLiteral("error"), &ColorScheme::resolvedError},
        {QStringLiteral("onerror"), &ColorScheme::resolvedOnError},
        {QStringLiteral("errorcontainer"), &ColorScheme::resolvedErrorContainer},
        {QStringLiteral("onerrorcontainer"), &ColorScheme::resolvedOnErrorContainer},
        {QStringLiteral("outline"), &ColorScheme::resolvedOutline},
        {QStringLiteral("outlinevariant"), &ColorScheme::resolvedOutlineVariant},
        {QStringLiteral("background"), &ColorScheme::resolvedSurface},
        {QStringLiteral("surface"), &ColorScheme::resolvedSurface},
        {QStringLiteral("onbackground"), &ColorScheme::resolvedOnSurface},
        {QStringLiteral("onsurface"), &ColorScheme::resolvedOnSurface},
        {QStringLiteral("surfacevariant"), &ColorScheme::resolvedSurfaceContainerHighest},
        {QStringLiteral("surfacecontainerhighest"), &ColorScheme::resolvedSurfaceContainerHighest},
        {QStringLiteral("onsurfacevariant"), &ColorScheme::resolvedOnSurfaceVariant},
        {QStringLiteral("surfacetint"), &ColorScheme::resolvedSurfaceTint},
        {QStringLiteral("inversesurface"), &ColorScheme::resolvedInverseSurface},
        {QStringLiteral("oninversesurface"), &ColorScheme::resolvedOnInverseSurface},
        {QStringLiteral("inverseprimary"), &ColorScheme::resolvedInversePrimary},
        {QStringLiteral("shadow"), &ColorScheme::resolvedShadow},
        {QStringLiteral("scrim"), &ColorScheme::resolvedScrim},
    };
    auto it = byName.constFind(name.toString());
    if (it == byName.constEnd()) return std::nullopt;
    // Calls the stored member-function pointer on this scheme.
    return (this->**it)();
}

QColor lerpColor(const QColor& a, const QColor& b, double t) {
    auto mix = [t](int x, int y) {
        // Rounds to the nearest integer and clamps, so t outside 0 to 1 cannot leave 0 to 255. For
        // example, 0 to 255 at t = 0.5 gives lround(127.5) = 128.
        return std::clamp(static_cast<int>(std::lround(x + (y - x) * t)), 0, 255);
    };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                  mix(a.alpha(), b.alpha()));
}

std::optional<QColor> lerpColor(const std::optional<QColor>& a, const std::optional<QColor>& b, double t) {
    if (a && b) return lerpColor(*a, *b, t);
    // A colour that exists on one side only fades in from (or out to) its transparent self.
    if (a) return lerpColor(*a, QColor(a->red(), a->green(), a->blue(), 0), t);
    if (b) return lerpColor(QColor(b->red(), b->green(), b->blue(), 0), *b, t);
    return std::nullopt;
}

ColorScheme ColorScheme::lerp(const ColorScheme& a, const ColorScheme& b, double t) {
    ColorScheme out;
    // Exactly 0.5 already takes b's brightness.
    out.brightness = t < 0.5 ? a.brightness : b.brightness;
    for (int i = 0; i < kColorRoleCount; ++i) {
        const auto role = static_cast<ColorRole>(i);
        const auto ca = a.get(role), cb = b.get(role);
        // A role set on both sides is blended; otherwise no fading happens and the result is a's
        // value below 0.5 and b's from 0.5 on. For example, a role set only in a survives at t =
        // 0.3 and becomes unset at t = 0.7.
        out.set(role, ca && cb ? std::optional<QColor>(lerpColor(*ca, *cb, t)) : (t < 0.5 ? ca : cb));
    }
    return out;
}

}  // namespace ui::material
