/*
 * Reads page-level settings from attribute text and JSON: the floating button's place, the system
 * bars' overlay style, locales and the theme mode. The button place first tries an offset decoded
 * from JSON text, then a lookup in a lower-case name table. Each overlay-style field reads one key
 * of a single object; the icon brightness defaults are derived from the caller's brightness.
 * Locale codes are trimmed, and the locale configuration always comes out with at least one
 * supported locale.
 */
#include "kivo/utils/page_values.h"

#include "kivo/utils/attr_json.h"
#include "kivo/utils/colors.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/numbers.h"
#include "kivo/utils/transforms.h"

#include <QJsonArray>
#include <QJsonObject>

namespace kivo {

using namespace ui::material;

namespace {

using Standard = FloatingActionButtonLocation::Standard;

struct NamedLocation {
    const char* name;  // lower case
    Standard location;
};

// Names are stored lower case so that a lower-cased input matches by plain equality.
const NamedLocation kLocations[] = {
    {"centerdocked", Standard::centerDocked},
    {"centerfloat", Standard::centerFloat},
    {"centertop", Standard::centerTop},
    {"endcontained", Standard::endContained},
    {"enddocked", Standard::endDocked},
    {"endfloat", Standard::endFloat},
    {"endtop", Standard::endTop},
    {"minicenterdocked", Standard::miniCenterDocked},
    {"minicenterfloat", Standard::miniCenterFloat},
    {"minicentertop", Standard::miniCenterTop},
    {"miniendfloat", Standard::miniEndFloat},
    {"miniendtop", Standard::miniEndTop},
    {"ministartdocked", Standard::miniStartDocked},
    {"ministartfloat", Standard::miniStartFloat},
    {"ministarttop", Standard::miniStartTop},
    {"startdocked", Standard::startDocked},
    {"startfloat", Standard::startFloat},
    {"starttop", Standard::startTop},
};

// Only a string with non-blank content counts. Numbers, flags and whitespace-only strings give
// absent, so optional codes stay unset.
std::optional<QString> trimmedText(const QJsonValue& v) {
    if (!v.isString()) return std::nullopt;
    const QString t = v.toString().trimmed();
    if (t.isEmpty()) return std::nullopt;
    return t;
}

}  // namespace

FloatingActionButtonLocation floatingActionButtonLocationFromString(const std::optional<QString>& text) {
    if (!text) return {};
    // A ParseError while decoding or reading the offset falls through to the name lookup. So does
    // text that decodes but gives no offset.
    try {
        if (auto offset = offsetFromJSON(decodeJsonText(*text)))
            return FloatingActionButtonLocation::at(*offset);
    } catch (const ParseError&) {
        // Not an offset: a place name.
    }
    // For example, "CenterDocked" becomes "centerdocked" and matches Standard::centerDocked with
    // no custom offset.
    const QString name = text->toLower();
    for (const NamedLocation& l : kLocations)
        if (name == QLatin1String(l.name)) return {l.location, std::nullopt};
    return {};
}

SystemOverlayStyle overlayStyleFromJson(const ColorScheme* theme, const QJsonValue& json,
                                        std::optional<Brightness> brightness) {
    std::optional<Brightness> opposite;
    // With light brightness the icon defaults are dark, and the reverse. With no brightness, both
    // icon defaults stay absent.
    if (brightness) opposite = *brightness == Brightness::light ? Brightness::dark : Brightness::light;
    // Absent JSON gives an empty object, so every field falls back to its default. Any other value
    // goes through requireJsonObject.
    const QJsonObject o = isAbsent(json) ? QJsonObject() : requireJsonObject(json, u"A system overlay style");
    auto flag = [&o](QStringView key) -> std::optional<bool> {
        const QJsonValue v = o.value(key);
        // An absent key leaves the flag unset rather than false. Only a present value is read by
        // parseBool.
        return isAbsent(v) ? std::nullopt : parseBool(v);
    };
    auto bright = [&o](QStringView key, std::optional<Brightness> def) {
        return parseBrightness(jsonText(o.value(key), key), def);
    };
    SystemOverlayStyle s;
    s.statusBarColor = colorFromJson(theme, o.value(u"status_bar_color"), u"status_bar_color");
    s.systemNavigationBarColor =
        colorFromJson(theme, o.value(u"system_navigation_bar_color"), u"system_navigation_bar_color");
    s.systemNavigationBarDividerColor = colorFromJson(theme, o.value(u"system_navigation_bar_divider_color"),
                                                      u"system_navigation_bar_divider_color");
    s.systemStatusBarContrastEnforced = flag(u"enforce_system_status_bar_contrast");
    s.systemNavigationBarContrastEnforced = flag(u"enforce_system_navigation_bar_contrast");
    s.statusBarBrightness = bright(u"status_bar_brightness", brightness);
    s.statusBarIconBrightness = bright(u"status_bar_icon_brightness", opposite);
    s.systemNavigationBarIconBrightness = bright(u"system_navigation_bar_icon_brightness", opposite);
    return s;
}

std::optional<ThemeLocale> localeFromJSON(const QJsonValue& json) {
    if (!json.isObject()) return std::nullopt;
    const QJsonObject o = json.toObject();
    // A missing or blank language code becomes "und"; a blank country or script code stays absent.
    return ThemeLocale{trimmedText(o.value(u"language_code")).value_or(QStringLiteral("und")),
                       trimmedText(o.value(u"country_code")), trimmedText(o.value(u"script_code"))};
}

LocaleConfiguration localeConfigurationFromJSON(const QJsonValue& json) {
    LocaleConfiguration config;
    if (json.isObject()) {
        const QJsonObject o = json.toObject();
        // A non-array "supported_locales" reads as an empty array, and elements that are not
        // objects are skipped.
        for (const QJsonValue& v : o.value(u"supported_locales").toArray())
            if (auto locale = localeFromJSON(v)) config.supportedLocales.append(*locale);
        config.currentLocale = localeFromJSON(o.value(u"current_locale"));
    }
    // Also runs for non-object input and when every element was dropped, so supportedLocales is
    // never empty.
    if (config.supportedLocales.isEmpty())
        config.supportedLocales.append(ThemeLocale{QStringLiteral("en"), QStringLiteral("US"), std::nullopt});
    return config;
}

std::optional<ui::material::ThemeMode> themeModeFromText(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    // Lower-casing first makes "Dark" and "DARK" both give dark.
    const QString t = text->toLower();
    if (t == u"system") return ui::material::ThemeMode::system;
    if (t == u"light") return ui::material::ThemeMode::light;
    if (t == u"dark") return ui::material::ThemeMode::dark;
    return std::nullopt;
}

}  // namespace kivo
