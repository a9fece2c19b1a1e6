#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <optional>

// Material colour schemes: the colour roles, the scheme record with its fallbacks, colour blending.
namespace ui::material {

enum class Brightness { light, dark };

// Every colour role of a Material 3 colour scheme, once: X(field, key), where `key` is the role's
// name in lower snake case (the key theme JSON uses). The order is the scheme's reading order.
#define KIVO_COLOR_SCHEME_ROLES(X)                           \
    X(primary, "primary")                                    \
    X(onPrimary, "on_primary")                               \
    X(primaryContainer, "primary_container")                 \
    X(onPrimaryContainer, "on_primary_container")            \
    X(primaryFixed, "primary_fixed")                         \
    X(primaryFixedDim, "primary_fixed_dim")                  \
    X(onPrimaryFixed, "on_primary_fixed")                    \
    X(onPrimaryFixedVariant, "on_primary_fixed_variant")     \
    X(secondary, "secondary")                                \
    X(onSecondary, "on_secondary")                           \
    X(secondaryContainer, "secondary_container")             \
    X(onSecondaryContainer, "on_secondary_container")        \
    X(secondaryFixed, "secondary_fixed")                     \
    X(secondaryFixedDim, "secondary_fixed_dim")              \
    X(onSecondaryFixed, "on_secondary_fixed")                \
    X(onSecondaryFixedVariant, "on_secondary_fixed_variant") \
    X(tertiary, "tertiary")                                  \
    X(onTertiary, "on_tertiary")                             \
    X(tertiaryContainer, "tertiary_container")               \
    X(onTertiaryContainer, "on_tertiary_container")          \
    X(tertiaryFixed, "tertiary_fixed")                       \
    X(tertiaryFixedDim, "tertiary_fixed_dim")                \
    X(onTertiaryFixed, "on_tertiary_fixed")                  \
    X(onTertiaryFixedVariant, "on_tertiary_fixed_variant")   \
    X(error, "error")                                        \
    X(onError, "on_error")                                   \
    X(errorContainer, "error_container")                     \
    X(onErrorContainer, "on_error_container")                \
    X(surface, "surface")                                    \
    X(onSurface, "on_surface")                               \
    X(surfaceDim, "surface_dim")                             \
    X(surfaceBright, "surface_bright")                       \
    X(surfaceContainerLowest, "surface_container_lowest")    \
    X(surfaceContainerLow, "surface_container_low")          \
    X(surfaceContainer, "surface_container")                 \
    X(surfaceContainerHigh, "surface_container_high")        \
    X(surfaceContainerHighest, "surface_container_highest")  \
    X(onSurfaceVariant, "on_surface_variant")                \
    X(outline, "outline")                                    \
    X(outlineVariant, "outline_variant")                     \
    X(shadow, "shadow")                                      \
    X(scrim, "scrim")                                        \
    X(inverseSurface, "inverse_surface")                     \
    X(onInverseSurface, "on_inverse_surface")                \
    X(inversePrimary, "inverse_primary")                     \
    X(surfaceTint, "surface_tint")

// The roles as an enumeration, in the same order.
enum class ColorRole {
#define KIVO_ROLE_ENUM(field, key) field,
    KIVO_COLOR_SCHEME_ROLES(KIVO_ROLE_ENUM)
#undef KIVO_ROLE_ENUM
};
inline constexpr int kColorRoleCount = 0
#define KIVO_ROLE_COUNT(field, key) +1
    KIVO_COLOR_SCHEME_ROLES(KIVO_ROLE_COUNT)
#undef KIVO_ROLE_COUNT
    ;

// The lower-snake-case key of a role ("on_primary_container").
QString colorRoleKey(ColorRole role);
// The role of a lower-snake-case key; "surface_variant" is the older name of
// surface_container_highest. Absent for anything else.
std::optional<ColorRole> colorRoleFromKey(QStringView key);

// A set of role values, each optional: the changes given to ColorScheme::copyWith.
struct ColorRoles {
#define KIVO_ROLE_FIELD(field, key) std::optional<QColor> field;
    KIVO_COLOR_SCHEME_ROLES(KIVO_ROLE_FIELD)
#undef KIVO_ROLE_FIELD

    std::optional<QColor> get(ColorRole role) const;
    void set(ColorRole role, std::optional<QColor> color);

    friend bool operator==(const ColorRoles&, const ColorRoles&) = default;
};

// A Material colour scheme: a brightness and the colour of each role. A role may be unset (a
// scheme parsed from partial data); `resolved*` and `lookupName` apply the documented fallbacks.
struct ColorScheme : ColorRoles {
    Brightness brightness = Brightness::light;

    // The Material 3 scheme of `seed` (tonal spot, standard contrast): every role set.
    static ColorScheme fromSeed(QColor seed, Brightness brightness = Brightness::light,
                                double contrastLevel = 0.0);
    // The Material 2 scheme of a swatch: primary and its variants from the swatch's shades,
    // secondary from `accent` (or the swatch), error red, white or dark grey surfaces.
    // `swatchShades` are the shades 50, 100, ... 900 (ten colours).
    static ColorScheme fromSwatch(const QColor (&swatchShades)[10], std::optional<QColor> accent = {},
                                  Brightness brightness = Brightness::light,
                                  std::optional<QColor> cardColor = {},
                                  std::optional<QColor> backgroundColor = {},
                                  std::optional<QColor> errorColor = {});
    // The Material 2 baseline schemes (used when a Material 2 theme has no swatch).
    static ColorScheme light();
    static ColorScheme dark();

    // This scheme with every role that `changes` sets replaced (and the brightness, if given).
    ColorScheme copyWith(const ColorRoles& changes, std::optional<Brightness> newBrightness = {}) const;

    // Roles with their fallbacks, as colour names read them: a container falls back to its
    // accent, tertiary to secondary, outlines to on-surface, shadow and scrim to black, ...
    QColor resolvedPrimary() const { return primary.value_or(QColor(0, 0, 0)); }
    QColor resolvedOnPrimary() const { return onPrimary.value_or(QColor(255, 255, 255)); }
    QColor resolvedPrimaryContainer() const { return primaryContainer.value_or(resolvedPrimary()); }
    QColor resolvedOnPrimaryContainer() const { return onPrimaryContainer.value_or(resolvedOnPrimary()); }
    QColor resolvedSecondary() const { return secondary.value_or(resolvedPrimary()); }
    QColor resolvedOnSecondary() const { return onSecondary.value_or(resolvedOnPrimary()); }
    QColor resolvedSecondaryContainer() const { return secondaryContainer.value_or(resolvedSecondary()); }
    QColor resolvedOnSecondaryContainer() const {
        return onSecondaryContainer.value_or(resolvedOnSecondary());
    }
    QColor resolvedTertiary() const { return tertiary.value_or(resolvedSecondary()); }
    QColor resolvedOnTertiary() const { return onTertiary.value_or(resolvedOnSecondary()); }
    QColor resolvedTertiaryContainer() const { return tertiaryContainer.value_or(resolvedTertiary()); }
    QColor resolvedOnTertiaryContainer() const { return onTertiaryContainer.value_or(resolvedOnTertiary()); }
    QColor resolvedError() const { return error.value_or(QColor(0xB0, 0x00, 0x20)); }
    QColor resolvedOnError() const { return onError.value_or(QColor(255, 255, 255)); }
    QColor resolvedErrorContainer() const { return errorContainer.value_or(resolvedError()); }
    QColor resolvedOnErrorContainer() const { return onErrorContainer.value_or(resolvedOnError()); }
    QColor resolvedSurface() const {
        return surface.value_or(brightness == Brightness::dark ? QColor(0x12, 0x12, 0x12)
                                                               : QColor(255, 255, 255));
    }
    QColor resolvedOnSurface() const {
        return onSurface.value_or(brightness == Brightness::dark ? QColor(255, 255, 255) : QColor(0, 0, 0));
    }
    QColor resolvedSurfaceContainerHighest() const {
        return surfaceContainerHighest.value_or(resolvedSurface());
    }
    QColor resolvedOnSurfaceVariant() const { return onSurfaceVariant.value_or(resolvedOnSurface()); }
    QColor resolvedOutline() const { return outline.value_or(resolvedOnSurface()); }
    QColor resolvedOutlineVariant() const { return outlineVariant.value_or(resolvedOnSurface()); }
    QColor resolvedShadow() const { return shadow.value_or(QColor(0, 0, 0)); }
    QColor resolvedScrim() const { return scrim.value_or(QColor(0, 0, 0)); }
    QColor resolvedSurfaceTint() const { return surfaceTint.value_or(resolvedPrimary()); }
    QColor resolvedInverseSurface() const { return inverseSurface.value_or(resolvedOnSurface()); }
    QColor resolvedOnInverseSurface() const { return onInverseSurface.value_or(resolvedSurface()); }
    QColor resolvedInversePrimary() const { return inversePrimary.value_or(resolvedOnPrimary()); }
    QColor resolvedSurfaceContainer(ColorRole containerRole) const {
        return get(containerRole).value_or(resolvedSurface());
    }

    // The colour of a theme colour name ("primary", "onsurfacevariant", "background", ...; lower
    // case, no separators) with the fallbacks above; absent when `name` is no role name.
    std::optional<QColor> lookupName(QStringView lowerName) const;

    // Role by role interpolation (unset roles stay unset unless set on one side, which then wins
    // past the midpoint); the brightness switches at the midpoint.
    static ColorScheme lerp(const ColorScheme& a, const ColorScheme& b, double t);

    friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

// Linear interpolation of two colours, channel by channel (including alpha).
QColor lerpColor(const QColor& a, const QColor& b, double t);
std::optional<QColor> lerpColor(const std::optional<QColor>& a, const std::optional<QColor>& b, double t);

}  // namespace ui::material
