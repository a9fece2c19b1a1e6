/*
 * Derives a full colour scheme from one seed colour, a light or dark mode and a contrast level.
 * The constructor builds six tonal palettes from the seed's hue. A static table gives each colour
 * role its palette, default tones and contrast needs. computeTone turns that rule into a tone for
 * the current mode and level, caching it per role and first computing any roles it is measured
 * against.
 */
#include "ui/material/dynamic_scheme.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::material {

namespace {

using R = ColorRole;
using P = DynamicScheme::Palette;

// A value that depends on the contrast level: reduced (-1), standard (0), medium (0.5), high (1),
// interpolated linearly in between.
struct ContrastCurve {
    // The values at contrast levels -1, 0, 0.5 and 1, in that order.
    double low, normal, medium, high;

    static constexpr ContrastCurve constant(double v) { return {v, v, v, v}; }

    // Levels below -1 or above 1 clamp to the end values. For kAccentOnSurface {3, 4.5, 7, 7},
    // level 0.25 gives lerp(4.5, 7, 0.5) = 5.75, and level -0.5 gives lerp(3, 4.5, 0.5) = 3.75.
    double at(double level) const {
        auto lerp = [](double a, double b, double t) { return (1.0 - t) * a + t * b; };
        if (level <= -1.0) return low;
        if (level < 0.0) return lerp(low, normal, level + 1.0);
        if (level < 0.5) return lerp(normal, medium, level / 0.5);
        if (level < 1.0) return lerp(medium, high, (level - 0.5) / 0.5);
        return high;
    }
};

// What a role's contrast is measured against.
enum class Backdrop {
    none,
    highestSurface,  // surface-dim in light schemes, surface-bright in dark ones
    role,            // the role named in `backdropRole`
};

// Two roles that keep at least `delta` tones apart; `aNearer` says whether role A is the one
// nearer to the backdrop (`nearer`), or which is lighter (`lighterA`).
struct TonePair {
    R a, b;
    double delta;
    // computeTone takes A as the nearer role whenever the polarity is nearer or the scheme is
    // light. So lighter swaps the roles only in dark schemes.
    enum class Polarity { nearer, lighter } polarity;
    // When the farther tone lands in 50..59, true moves both tones out of that band, and false
    // moves only the farther one.
    bool stayTogether;
};

// How one role's tone is found. Any rule with a backdrop, and every role named in a pair, must
// have contrast set, because computeTone dereferences it unchecked.
struct RoleRule {
    P palette = P::neutral;
    ContrastCurve lightTone{}, darkTone{};
    bool isBackground = false;
    Backdrop backdrop = Backdrop::none;
    R backdropRole = R::primary;
    std::optional<R> secondBackdrop;  // for roles drawn on either of two fills
    std::optional<ContrastCurve> contrast;
    std::optional<TonePair> pair;
};

RoleRule tones(P palette, ContrastCurve light, ContrastCurve dark) {
    RoleRule r;
    r.palette = palette;
    r.lightTone = light;
    r.darkTone = dark;
    return r;
}

constexpr ContrastCurve kAccentOnSurface{3, 4.5, 7, 7};
constexpr ContrastCurve kContainer{1, 1, 3, 4.5};
constexpr ContrastCurve kOnAccent{4.5, 7, 11, 21};
constexpr ContrastCurve kOnContainer{3, 4.5, 7, 11};

ContrastCurve c(double v) {
    return ContrastCurve::constant(v);
}

// The accent and its container carry the same pair, so computing either role runs the same
// calculation, and each keeps its own side of the result.
RoleRule accent(P palette, R accentRole, R containerRole) {
    RoleRule r = tones(palette, c(40), c(80));
    r.isBackground = true;
    r.backdrop = Backdrop::highestSurface;
    r.contrast = kAccentOnSurface;
    r.pair = TonePair{containerRole, accentRole, 10, TonePair::Polarity::nearer, false};
    return r;
}
RoleRule container(P palette, R accentRole, R containerRole) {
    RoleRule r = tones(palette, c(90), c(30));
    r.isBackground = true;
    r.backdrop = Backdrop::highestSurface;
    r.contrast = kContainer;
    r.pair = TonePair{containerRole, accentRole, 10, TonePair::Polarity::nearer, false};
    return r;
}
RoleRule onRole(P palette, double light, double dark, R on, ContrastCurve contrast) {
    RoleRule r = tones(palette, c(light), c(dark));
    r.backdrop = Backdrop::role;
    r.backdropRole = on;
    r.contrast = contrast;
    return r;
}
// Fixed roles use one tone in both modes. The fixed role and its dim variant are paired by
// lightness and leave 50..59 together.
RoleRule fixed(P palette, double tone, R fixedRole, R dimRole) {
    RoleRule r = tones(palette, c(tone), c(tone));
    r.isBackground = true;
    r.backdrop = Backdrop::highestSurface;
    r.contrast = kContainer;
    r.pair = TonePair{fixedRole, dimRole, 10, TonePair::Polarity::lighter, true};
    return r;
}
// The first backdrop is the dim role and the second is the fixed role, so these roles take the
// secondBackdrop branch of computeTone.
RoleRule onFixed(P palette, double tone, R dimRole, R fixedRole, ContrastCurve contrast) {
    RoleRule r = onRole(palette, tone, tone, dimRole, contrast);
    r.secondBackdrop = fixedRole;
    return r;
}
// Surfaces are backgrounds with no backdrop, so computeTone returns their curve's tone unchanged;
// in a light scheme, for example, surfaceDim is 75 at level 1.
RoleRule surfaceRole(ContrastCurve light, ContrastCurve dark) {
    RoleRule r = tones(P::neutral, light, dark);
    r.isBackground = true;
    return r;
}
RoleRule onSurfaceRole(P palette, double light, double dark, ContrastCurve contrast) {
    RoleRule r = tones(palette, c(light), c(dark));
    r.backdrop = Backdrop::highestSurface;
    r.contrast = contrast;
    return r;
}

// The tonal-spot rules, one per role.
const std::array<RoleRule, kColorRoleCount>& rules() {
    // Built once, on the first call, as a function-local static. A role never passed to set keeps
    // the default RoleRule: neutral palette, tone 0 in both modes and no backdrop.
    static const std::array<RoleRule, kColorRoleCount> table = [] {
        std::array<RoleRule, kColorRoleCount> t{};
        // Indexes by the role's enum value, so every role must have a value below kColorRoleCount.
        auto set = [&](R role, RoleRule rule) { t[static_cast<int>(role)] = rule; };

        struct Family {
            P palette;
            R accent, onAccent, container, onContainer;
        };
        // Each family sets an accent, the text on it, a container and the text on the container.
        // Their light/dark tones are 40/80, 100/20, 90/30 and 30/90.
        for (const Family& f :
             {Family{P::primary, R::primary, R::onPrimary, R::primaryContainer, R::onPrimaryContainer},
              Family{P::secondary, R::secondary, R::onSecondary, R::secondaryContainer,
                     R::onSecondaryContainer},
              Family{P::tertiary, R::tertiary, R::onTertiary, R::tertiaryContainer, R::onTertiaryContainer},
              Family{P::error, R::error, R::onError, R::errorContainer, R::onErrorContainer}}) {
            set(f.accent, accent(f.palette, f.accent, f.container));
            set(f.onAccent, onRole(f.palette, 100, 20, f.accent, kOnAccent));
            set(f.container, container(f.palette, f.accent, f.container));
            set(f.onContainer, onRole(f.palette, 30, 90, f.container, kOnContainer));
        }

        struct FixedFamily {
            P palette;
            R fixedRole, dim, on, onVariant;
        };
        for (const FixedFamily& f : {FixedFamily{P::primary, R::primaryFixed, R::primaryFixedDim,
                                                 R::onPrimaryFixed, R::onPrimaryFixedVariant},
                                     FixedFamily{P::secondary, R::secondaryFixed, R::secondaryFixedDim,
                                                 R::onSecondaryFixed, R::onSecondaryFixedVariant},
                                     FixedFamily{P::tertiary, R::tertiaryFixed, R::tertiaryFixedDim,
                                                 R::onTertiaryFixed, R::onTertiaryFixedVariant}}) {
            set(f.fixedRole, fixed(f.palette, 90, f.fixedRole, f.dim));
            set(f.dim, fixed(f.palette, 80, f.fixedRole, f.dim));
            set(f.on, onFixed(f.palette, 10, f.dim, f.fixedRole, kOnAccent));
            set(f.onVariant, onFixed(f.palette, 30, f.dim, f.fixedRole, kOnContainer));
        }

        set(R::surface, surfaceRole(c(98), c(6)));
        set(R::surfaceDim, surfaceRole({87, 87, 80, 75}, c(6)));
        set(R::surfaceBright, surfaceRole(c(98), {24, 24, 29, 34}));
        set(R::surfaceContainerLowest, surfaceRole(c(100), {4, 4, 2, 0}));
        set(R::surfaceContainerLow, surfaceRole({96, 96, 96, 95}, {10, 10, 11, 12}));
        set(R::surfaceContainer, surfaceRole({94, 94, 92, 90}, {12, 12, 16, 20}));
        set(R::surfaceContainerHigh, surfaceRole({92, 92, 88, 85}, {17, 17, 21, 25}));
        set(R::surfaceContainerHighest, surfaceRole({90, 90, 84, 80}, {22, 22, 26, 30}));
        set(R::onSurface, onSurfaceRole(P::neutral, 10, 90, {4.5, 7, 11, 21}));
        set(R::onSurfaceVariant, onSurfaceRole(P::neutralVariant, 30, 80, {3, 4.5, 7, 11}));
        set(R::outline, onSurfaceRole(P::neutralVariant, 50, 60, {1.5, 3, 4.5, 7}));
        set(R::outlineVariant, onSurfaceRole(P::neutralVariant, 80, 30, {1, 1, 3, 4.5}));
        set(R::shadow, tones(P::neutral, c(0), c(0)));
        set(R::scrim, tones(P::neutral, c(0), c(0)));
        set(R::inverseSurface, tones(P::neutral, c(20), c(90)));
        set(R::onInverseSurface, onRole(P::neutral, 95, 20, R::inverseSurface, {4.5, 7, 11, 21}));
        set(R::inversePrimary, onRole(P::primary, 80, 40, R::inverseSurface, kAccentOnSurface));
        RoleRule tint = tones(P::primary, c(40), c(80));
        tint.isBackground = true;
        set(R::surfaceTint, tint);
        return t;
    }();
    return table;
}

const RoleRule& rule(R role) {
    return rules()[static_cast<int>(role)];
}

// The tone of the highest contrast with `bgTone` near `ratio`: lighter on dark backdrops, darker
// on light ones, unless only the other direction reaches the ratio.
bool prefersLightForeground(double tone) {
    // The tone is rounded half up first: 59.4 counts (59 < 60) and 59.5 does not (it rounds to
    // 60).
    return hct::roundHalfUp(tone) < 60.0;
}

// Both directions are computed. On a dark backdrop the lighter candidate wins if it reaches the
// ratio or contrasts at least as much as the darker one; on a light backdrop the darker wins on
// the same tests.
double foregroundTone(double bgTone, double ratio) {
    const double lighter = hct::lighterToneUnsafe(bgTone, ratio);
    const double darker = hct::darkerToneUnsafe(bgTone, ratio);
    const double lighterRatio = hct::ratioOfTones(lighter, bgTone);
    const double darkerRatio = hct::ratioOfTones(darker, bgTone);
    if (prefersLightForeground(bgTone)) {
        // When neither direction reaches the ratio and they are about equal, keep to the light side.
        const bool negligible =
            std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligible ? lighter : darker;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darker : lighter;
}

}  // namespace

// OR-ing 0xFF000000 into the seed forces full alpha, so a translucent seed is read as opaque.
DynamicScheme::DynamicScheme(QColor seed, bool isDark, double contrastLevel)
    : source_(hct::Hct::fromArgb(seed.rgba() | 0xFF000000u)), isDark_(isDark), contrastLevel_(contrastLevel) {
    // All palettes but error share the seed's hue (tertiary's is turned by 60 degrees) and differ
    // in chroma. Error uses a fixed hue, so it does not follow the seed.
    const double hue = source_.hue();
    palettes_[static_cast<int>(P::primary)] = hct::TonalPalette(hue, 36.0);
    palettes_[static_cast<int>(P::secondary)] = hct::TonalPalette(hue, 16.0);
    palettes_[static_cast<int>(P::tertiary)] = hct::TonalPalette(hct::sanitizeDegrees(hue + 60.0), 24.0);
    palettes_[static_cast<int>(P::neutral)] = hct::TonalPalette(hue, 6.0);
    palettes_[static_cast<int>(P::neutralVariant)] = hct::TonalPalette(hue, 8.0);
    palettes_[static_cast<int>(P::error)] = hct::TonalPalette(25.0, 84.0);
    toneCache_.fill(std::numeric_limits<double>::quiet_NaN());
}

double DynamicScheme::tone(ColorRole role) const {
    double& cached = toneCache_[static_cast<int>(role)];
    // The tone is computed on first request and reused after that. computeTone calls tone for
    // backdrops, so asking for onPrimary first also computes primary and surfaceDim or
    // surfaceBright.
    if (std::isnan(cached)) cached = computeTone(role);
    return cached;
}

QRgb DynamicScheme::argb(ColorRole role) const {
    return palette(rule(role).palette).tone(tone(role));
}

ColorScheme DynamicScheme::toColorScheme() const {
    ColorScheme scheme;
    scheme.brightness = isDark_ ? Brightness::dark : Brightness::light;
    for (int i = 0; i < kColorRoleCount; ++i) {
        const auto role = static_cast<ColorRole>(i);
        scheme.set(role, QColor::fromRgba(argb(role)));
    }
    return scheme;
}

double DynamicScheme::computeTone(ColorRole role) const {
    const RoleRule& r = rule(role);
    const double level = contrastLevel_;
    const bool reducing = level < 0;
    auto defaultTone = [&](const RoleRule& x) { return (isDark_ ? x.darkTone : x.lightTone).at(level); };
    auto backdropTone = [&](const RoleRule& x) {
        switch (x.backdrop) {
            case Backdrop::highestSurface:
                return tone(isDark_ ? R::surfaceBright : R::surfaceDim);
            case Backdrop::role:
                return tone(x.backdropRole);
            case Backdrop::none:
                break;
        }
        // Backdrop::none gives 0. Every rule in a pair has a highestSurface backdrop, and the
        // single-role path returns before reaching here for none.
        return 0.0;
    };

    if (r.pair) {
        // Two roles kept apart: first each meets its own contrast, then the farther one moves away
        // (or, at the end of the range, the nearer one moves back) until they are `delta` apart.
        const TonePair& pair = *r.pair;
        const double bgTone = backdropTone(r);
        const bool aIsNearer = pair.polarity == TonePair::Polarity::nearer || !isDark_;
        const R nearerRole = aIsNearer ? pair.a : pair.b;
        const R fartherRole = aIsNearer ? pair.b : pair.a;
        const RoleRule& nearer = rule(nearerRole);
        const RoleRule& farther = rule(fartherRole);
        // In dark schemes the farther role goes lighter than the nearer one (+1); in light schemes
        // it goes darker (-1).
        const double expansion = isDark_ ? 1 : -1;
        const double nContrast = nearer.contrast->at(level);
        const double fContrast = farther.contrast->at(level);

        const double nInitial = defaultTone(nearer);
        // Each tone keeps its default if that already meets its contrast against the backdrop;
        // otherwise it moves to a tone that does.
        double nTone =
            hct::ratioOfTones(bgTone, nInitial) >= nContrast ? nInitial : foregroundTone(bgTone, nContrast);
        const double fInitial = defaultTone(farther);
        double fTone =
            hct::ratioOfTones(bgTone, fInitial) >= fContrast ? fInitial : foregroundTone(bgTone, fContrast);
        // Below standard contrast, both tones are set to just meet the reduced ratio, even if the
        // defaults went past it.
        if (reducing) {
            nTone = foregroundTone(bgTone, nContrast);
            fTone = foregroundTone(bgTone, fContrast);
        }
        // Dark example with delta 10: nearer 85 and farther 90 are only 5 apart, so farther
        // becomes 95. With nearer 95, farther clamps to 100, still only 5 apart, so nearer drops
        // to 90.
        if ((fTone - nTone) * expansion < pair.delta) {
            fTone = std::clamp(nTone + pair.delta * expansion, 0.0, 100.0);
            if ((fTone - nTone) * expansion < pair.delta)
                nTone = std::clamp(fTone - pair.delta * expansion, 0.0, 100.0);
        }
        // Tones 50 to 59 sit awkwardly between light and dark; move out of them.
        auto leaveAwkwardZone = [&] {
            // Dark schemes push the nearer tone to 60 and the farther to at least 70. Light
            // schemes push the nearer tone to 49 and the farther to at most 39.
            if (expansion > 0) {
                nTone = 60;
                fTone = std::max(fTone, nTone + pair.delta * expansion);
            } else {
                nTone = 49;
                fTone = std::min(fTone, nTone + pair.delta * expansion);
            }
        };
        // The nearer tone is checked first; a farther tone in the band is moved only when the
        // nearer one is clear of it.
        if (50 <= nTone && nTone < 60) {
            leaveAwkwardZone();
        } else if (50 <= fTone && fTone < 60) {
            if (pair.stayTogether)
                leaveAwkwardZone();
            else
                fTone = expansion > 0 ? 60 : 49;
        }
        return role == nearerRole ? nTone : fTone;
    }

    double answer = defaultTone(r);
    // Roles with no backdrop (surfaces, shadow, scrim, inverseSurface, surfaceTint) keep their
    // curve's tone.
    if (r.backdrop == Backdrop::none) return answer;

    const double bgTone = backdropTone(r);
    const double desired = r.contrast->at(level);
    // A default that falls short of the required ratio is replaced by a tone that meets it. Below
    // standard contrast, the next step replaces it regardless.
    if (hct::ratioOfTones(bgTone, answer) < desired) answer = foregroundTone(bgTone, desired);
    if (reducing) answer = foregroundTone(bgTone, desired);
    // A background role in 50..59 moves to 49 if that still meets the ratio against its backdrop,
    // and to 60 otherwise.
    if (r.isBackground && 50 <= answer && answer < 60)
        answer = hct::ratioOfTones(49, bgTone) >= desired ? 49 : 60;

    if (r.secondBackdrop) {
        // On either of two fills: keep contrast with both, or pick the side that can.
        const double bg1 = bgTone;
        const double bg2 = tone(*r.secondBackdrop);
        const double upper = std::max(bg1, bg2), lower = std::min(bg1, bg2);
        if (hct::ratioOfTones(upper, answer) >= desired && hct::ratioOfTones(lower, answer) >= desired)
            return answer;
        // A result of -1 from lighterTone or darkerTone is treated as unreachable below.
        const double lightOption = hct::lighterTone(upper, desired);
        const double darkOption = hct::darkerTone(lower, desired);
        const int available = (lightOption != -1) + (darkOption != -1);
        // If either fill has a rounded tone below 60, the light option wins, falling back to tone
        // 100 when it cannot be reached.
        if (prefersLightForeground(bg1) || prefersLightForeground(bg2))
            return lightOption < 0 ? 100 : lightOption;
        // Otherwise a single reachable option is taken. With both or neither reachable, the dark
        // option is used, or tone 0 when it is unreachable.
        if (available == 1) return lightOption != -1 ? lightOption : darkOption;
        return darkOption < 0 ? 0 : darkOption;
    }
    return answer;
}

// Builds a new DynamicScheme on each call, so its tone cache lasts only for this one conversion.
ColorScheme ColorScheme::fromSeed(QColor seed, Brightness brightness, double contrastLevel) {
    return DynamicScheme(seed, brightness == Brightness::dark, contrastLevel).toColorScheme();
}

}  // namespace ui::material
