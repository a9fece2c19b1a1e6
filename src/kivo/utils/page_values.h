#pragma once

#include "ui/material/color_scheme.h"
#include "ui/material/theme_mode.h"
#include "ui/material/theme_types.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// Page-level values: the floating button's place, the system bars' style and locales.
namespace kivo {

// A floating button's place from the text of "floatingActionButtonLocation": first read as a JSON
// offset (dx, dy) giving a custom place; when that fails in any way, the text is one of the 18
// standard place names ("centerDocked", "endFloat", ..., letter case ignored); anything else, and
// no text, is end-float.
ui::material::FloatingActionButtonLocation floatingActionButtonLocationFromString(
    const std::optional<QString>& text);

// The system bars' style: "status_bar_color", "system_navigation_bar_color",
// "system_navigation_bar_divider_color" (colours), "enforce_system_status_bar_contrast",
// "enforce_system_navigation_bar_contrast" (flags), "status_bar_brightness" (default
// `brightness`), "status_bar_icon_brightness" and "system_navigation_bar_icon_brightness"
// (default the opposite of `brightness`).
ui::material::SystemOverlayStyle overlayStyleFromJson(const ui::material::ColorScheme* theme,
                                                      const QJsonValue& json,
                                                      std::optional<ui::material::Brightness> brightness);

// A locale object: "language_code" ("und" when missing or empty), "country_code" and
// "script_code" (absent when missing or empty); values are trimmed.
std::optional<ui::material::ThemeLocale> localeFromJSON(const QJsonValue& json);

struct LocaleConfiguration {
    QList<ui::material::ThemeLocale> supportedLocales;  // English (United States) when none given
    std::optional<ui::material::ThemeLocale> currentLocale;
    friend bool operator==(const LocaleConfiguration&, const LocaleConfiguration&) = default;
};
// {"supported_locales": [locale...], "current_locale": locale}; elements that are no locale are
// dropped. Anything but an object, absent included, is the default configuration.
LocaleConfiguration localeConfigurationFromJSON(const QJsonValue& json);

// "system", "light" or "dark", letter case ignored; anything else gives absent.
std::optional<ui::material::ThemeMode> themeModeFromText(const std::optional<QString>& text);

}  // namespace kivo
