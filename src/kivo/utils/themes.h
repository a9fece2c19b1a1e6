#pragma once

#include "ui/ios/cupertino_theme.h"
#include "ui/material/theme_data.h"
#include "ui/widgets/icon.h"

#include <QJsonValue>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>

// The theme grammar: one JSON object describing a whole Material theme (seed or swatch, colour
// scheme, text themes, density, page transitions, theme-wide colours, the system overlay style and
// the component themes), turned into the toolkit's theme together with the iOS-style theme derived
// from it. Values the JSON leaves out keep the base theme's: the parent theme when one is given,
// otherwise a fresh theme of the seed values.
namespace kivo {

class Control;

// A theme from its JSON object. Without `parentTheme` the base theme is made from
// "primary_swatch" or "color_scheme_seed" (the Material blue when neither is given),
// "font_family", `brightness` and "use_material3" (true, or false when a swatch is given); with
// one, those keys are ignored and the parent is the base. Every other key changes the base: see
// the parsers below and those of theme_components.h. The result carries the system overlay style
// ("system_overlay_style", or nothing) and, as its iOS-style override, the iOS-style theme derived
// from it and fixed by fixCupertinoTheme.
// Throws ParseError: type when the JSON or one of its members has the wrong shape, or when a
// fresh theme's "primary_swatch" is not a primary swatch name ("red", not "red100" or a hex
// colour); format for malformed colour digits.
ui::material::ThemeData themeFromJson(const QJsonValue& json,
                                      std::optional<ui::material::Brightness> brightness,
                                      const ui::material::ThemeData* parentTheme = nullptr);

// The attribute `name` of `control` read as a theme (a missing attribute is an empty object).
// Always returns a theme: when the attribute cannot be read it logs one debug line and gives the
// theme of an empty object. The same text with the same brightness and an equal parent theme is
// parsed once; later calls return the kept theme.
ui::material::ThemeData parseTheme(const Control& control, QStringView name,
                                   std::optional<ui::material::Brightness> brightness,
                                   const ui::material::ThemeData* parentTheme = nullptr);
// The same theme shared: a kept theme comes back as the same object, so holders can tell an
// unchanged theme by identity.
std::shared_ptr<const ui::material::ThemeData> parseSharedTheme(
    const Control& control, QStringView name, std::optional<ui::material::Brightness> brightness,
    const ui::material::ThemeData* parentTheme = nullptr);

// `iosTheme` with the navigation title in the colour scheme's on-surface colour, the bar background
// in its surface colour, and applied to every iOS-style element.
using ui::ios::fixCupertinoTheme;

// A colour scheme object: keys are role names in lower snake case ("on_primary_container";
// "surface_variant" sets surface-container-highest), values colour texts read without a theme.
// The roles given replace those of `theme`'s scheme. Absent JSON gives absent.
std::optional<ui::material::ColorScheme> parseColorScheme(const ui::material::ThemeData& theme,
                                                          const QJsonValue& json);

// A text theme object: up to fifteen keys ("body_large" ... "title_small"), each a text style
// object (colours resolved against `theme`) that replaces that style of `baseTextTheme`. Absent
// JSON gives `baseTextTheme` unchanged.
ui::material::TextTheme parseTextTheme(const ui::material::ThemeData& theme,
                                       const ui::material::TextTheme& baseTextTheme, const QJsonValue& json);

// Page transitions: absent JSON gives `def`; an object names the transition of "android", "ios",
// "linux", "macos" and "windows", each read by parseTransitionsBuilder with that platform's
// default (fade-upwards, the iOS-style slide, zoom, zoom, zoom).
ui::material::PageTransitionsTheme parsePageTransitions(const QJsonValue& json,
                                                        const ui::material::PageTransitionsTheme& def);

// "fadeUpwards", "openUpwards", "cupertino", "zoom", "none" or "predictive", letter case ignored;
// anything else (and absent) gives `def`.
ui::material::PageTransition parseTransitionsBuilder(const std::optional<QString>& text,
                                                     ui::material::PageTransition def);

// How theme values that name icons ("thumb_icon", "selected_icon") find their icon. Until a
// lookup is installed such values read as no icon. Returns the lookup installed before.
using ThemeIconLookup = std::function<std::optional<ui::IconData>(const QString& name)>;
ThemeIconLookup setThemeIconLookup(ThemeIconLookup lookup);

}  // namespace kivo
