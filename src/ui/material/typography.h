#pragma once

#include "ui/material/color_scheme.h"
#include "ui/painting/text_style.h"

#include <QColor>
#include <QString>
#include <optional>

// Text themes: the fifteen text styles of a theme and the Material type scales.
namespace ui::material {

// The fifteen styles of a text theme: X(field, key), key in lower snake case.
#define KIVO_TEXT_THEME_STYLES(X)        \
    X(displayLarge, "display_large")     \
    X(displayMedium, "display_medium")   \
    X(displaySmall, "display_small")     \
    X(headlineLarge, "headline_large")   \
    X(headlineMedium, "headline_medium") \
    X(headlineSmall, "headline_small")   \
    X(titleLarge, "title_large")         \
    X(titleMedium, "title_medium")       \
    X(titleSmall, "title_small")         \
    X(bodyLarge, "body_large")           \
    X(bodyMedium, "body_medium")         \
    X(bodySmall, "body_small")           \
    X(labelLarge, "label_large")         \
    X(labelMedium, "label_medium")       \
    X(labelSmall, "label_small")

enum class TextThemeStyle {
#define KIVO_TT_ENUM(field, key) field,
    KIVO_TEXT_THEME_STYLES(KIVO_TT_ENUM)
#undef KIVO_TT_ENUM
};

QString textThemeStyleKey(TextThemeStyle style);
std::optional<TextThemeStyle> textThemeStyleFromKey(const QString& key);

// A text theme: one text style per role of the type scale.
struct TextTheme {
#define KIVO_TT_FIELD(field, key) TextStyle field;
    KIVO_TEXT_THEME_STYLES(KIVO_TT_FIELD)
#undef KIVO_TT_FIELD

    const TextStyle& get(TextThemeStyle style) const;
    TextStyle& get(TextThemeStyle style);

    // Each style of `other` laid over the matching style of this theme (TextStyle::merge).
    TextTheme merge(const TextTheme& other) const;
    // The font family, and colours for the display roles (display, headline) and the body roles
    // (everything else), applied to every style that the arguments name.
    TextTheme apply(std::optional<QString> fontFamily, std::optional<QColor> displayColor = {},
                    std::optional<QColor> bodyColor = {}, std::optional<QColor> decorationColor = {}) const;

    static TextTheme lerp(const TextTheme& a, const TextTheme& b, double t);

    friend bool operator==(const TextTheme&, const TextTheme&) = default;
};

// Interpolation of two text styles: numbers and colours blend; everything else switches at the
// midpoint.
TextStyle lerpTextStyle(const TextStyle& a, const TextStyle& b, double t);

// The Material type scales and the colours text takes on light and dark backgrounds.
namespace typography {

// The default font family of Material themes.
inline const QString kDefaultFontFamily = QStringLiteral("Roboto");

// Sizes, weights, line heights (as multiples of the size) and letter spacing, without colours.
// Material 3: display 57/45/36, headline 32/28/24, title 22/16/14, body 16/14/12, label 14/12/11.
TextTheme material3Scale();
// Material 2 (2018): display 96/60/48, headline 40/34/24, title 20/16/14, body 16/14/12,
// label 14/11/10.
TextTheme material2Scale();

// Dark text for light backgrounds and light text for dark ones: Material 3 colours every style
// with the scheme's on-surface (or, on the other brightness, surface) colour; Material 2 uses
// black 87 % / 54 % and white / white 70 %.
TextTheme blackText(bool useMaterial3, const ColorScheme& scheme);
TextTheme whiteText(bool useMaterial3, const ColorScheme& scheme);

// The complete text theme for a background of `background` brightness: scale plus colours plus
// font family.
TextTheme textThemeFor(Brightness background, bool useMaterial3, const ColorScheme& scheme,
                       const QString& fontFamily = kDefaultFontFamily);

}  // namespace typography

}  // namespace ui::material
