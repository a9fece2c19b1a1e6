#pragma once

#include "ui/ios/cupertino_theme.h"
#include "ui/material/color_scheme.h"

#include <QColor>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace kivo {

// A colour of the iOS-style set with its light, dark, increased-contrast and elevated variants;
// widgets of that set resolve it against their brightness, everywhere else `light` is the colour.
using DynamicColor = ui::ios::DynamicColor;

// The colour grammar. A colour text is
//   - "#" or "0x" followed by hexadecimal digits: 8 digits are AARRGGBB, 6 digits RRGGBB (opaque);
//     any other count is read as the same integer without an alpha byte ("#fff" is transparent);
//   - or a name: letters, then optional digits (the shade): a theme role of `theme`'s colour scheme
//     ("primary", "onsurfacevariant"; digits ignored), a plain colour ("white54", "transparent"),
//     a Material swatch with an optional shade ("red", "red100", "grey350"), an iOS-style colour
//     ("systemgrey2", "label"), or an accent swatch ("redaccent", "redaccent400");
// optionally followed by "," and an opacity from 0 to 1 that replaces the alpha ("red,0.5").
//
// `theme` is the colour scheme of the place where the colour is used; without one, role names find
// nothing. Names are compared in lower case.

// The standard translucent whites and blacks and "transparent", found by the whole lower-case name
// ("white54", "black87", "white"); the 17 names in order.
std::optional<QColor> plainColor(QStringView lowerName);
const QStringList& plainColorNames();

// The text's colour, or `def` when the text is absent, empty or names no colour. Hexadecimal
// digits that are not hexadecimal throw ParseError(format). The entry point every grammar uses.
std::optional<QColor> parseColor(const ui::material::ColorScheme* theme, const std::optional<QString>& text,
                                 std::optional<QColor> def = std::nullopt);
inline std::optional<QColor> parseColor(const ui::material::ColorScheme* theme, const QString& text,
                                        std::optional<QColor> def = std::nullopt) {
    return parseColor(theme, std::optional<QString>(text), def);
}
inline std::optional<QColor> parseColor(const ui::material::ColorScheme* theme, const char* text,
                                        std::optional<QColor> def = std::nullopt) {
    return parseColor(theme, std::optional<QString>(QString::fromUtf8(text)), def);
}

// The grammar under the name it is known by; the same reading as parseColor.
struct HexColor {
    static std::optional<QColor> fromString(const ui::material::ColorScheme* theme,
                                            const std::optional<QString>& text,
                                            std::optional<QColor> def = std::nullopt) {
        return parseColor(theme, text, def);
    }
};

// The same grammar, keeping the variants of an iOS-style colour for widgets that resolve it
// against their own brightness; every other colour comes back as a fixed DynamicColor.
std::optional<DynamicColor> parseDynamicColor(const ui::material::ColorScheme* theme,
                                              const std::optional<QString>& text,
                                              std::optional<DynamicColor> def = std::nullopt);

// A colour text nested in JSON (the key `key` names it in messages): absent or null gives `def`;
// a value that is not a text throws ParseError(type).
std::optional<QColor> colorFromJson(const ui::material::ColorScheme* theme, const QJsonValue& value,
                                    QStringView key, std::optional<QColor> def = std::nullopt);

// A darker colour: red, green and blue multiplied by 0.6 and rounded; alpha kept.
QColor darken(const QColor& color);

}  // namespace kivo
