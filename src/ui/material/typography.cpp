/*
 * Gives the fifteen text-style roles their string keys, per-role access, merging, font and colour
 * application and interpolation, and builds the Material 2 and 3 type scales. Most per-role code
 * expands KIVO_TEXT_THEME_STYLES, so a role added there reaches every switch and loop built from
 * it. textThemeFor makes a full theme from two layers: a scale with sizes, weights and spacing,
 * and a colour layer from blackText or whiteText. The colour layer is merged over the scale, then
 * the font family is set on every role.
 */
#include "ui/material/typography.h"

#include "ui/material/material_colors.h"

#include <algorithm>
#include <cmath>

namespace ui::material {

// The switch returns for every enumerator; the empty string after it is reached only for a value
// outside the enum, such as one cast from an out-of-range integer.
QString textThemeStyleKey(TextThemeStyle style) {
    switch (style) {
#define KIVO_TT_KEY(field, key) \
    case TextThemeStyle::field: \
        return QStringLiteral(key);
        KIVO_TEXT_THEME_STYLES(KIVO_TT_KEY)
#undef KIVO_TT_KEY
    }
    return {};
}

// Compares `key` against each role's key in turn; the match is exact and case-sensitive, so
// "Body_Large" or an unknown key gives nullopt.
std::optional<TextThemeStyle> textThemeStyleFromKey(const QString& key) {
#define KIVO_TT_FROM(field, key_) \
    if (key == QLatin1String(key_)) return TextThemeStyle::field;
    KIVO_TEXT_THEME_STYLES(KIVO_TT_FROM)
#undef KIVO_TT_FROM
    return std::nullopt;
}

// Shares the non-const switch by casting away const; the reference is handed back as const, so
// callers still cannot change the style through it.
const TextStyle& TextTheme::get(TextThemeStyle style) const {
    return const_cast<TextTheme*>(this)->get(style);
}

TextStyle& TextTheme::get(TextThemeStyle style) {
    switch (style) {
#define KIVO_TT_GET(field, key) \
    case TextThemeStyle::field: \
        return field;
        KIVO_TEXT_THEME_STYLES(KIVO_TT_GET)
#undef KIVO_TT_GET
    }
    // Only reached for a value outside the enum; such a value reads and writes bodyMedium.
    return bodyMedium;
}

// Every role is assigned from its own pair of styles, so nothing of the default-constructed `out`
// survives.
TextTheme TextTheme::merge(const TextTheme& other) const {
    TextTheme out;
#define KIVO_TT_MERGE(field, key) out.field = field.merge(other.field);
    KIVO_TEXT_THEME_STYLES(KIVO_TT_MERGE)
#undef KIVO_TT_MERGE
    return out;
}

TextTheme TextTheme::apply(std::optional<QString> fontFamily, std::optional<QColor> displayColor,
                           std::optional<QColor> bodyColor, std::optional<QColor> decorationColor) const {
    TextTheme out = *this;
    // Each part is written only when given: apply(nullopt, red) changes just the colour of the six
    // display and headline roles and leaves fonts and decoration colours alone.
    auto applyTo = [&](TextStyle& s, const std::optional<QColor>& color) {
        if (fontFamily) s.fontFamily = fontFamily;
        if (color) s.color = color;
        if (decorationColor) s.decorationColor = decorationColor;
    };
    applyTo(out.displayLarge, displayColor);
    applyTo(out.displayMedium, displayColor);
    applyTo(out.displaySmall, displayColor);
    applyTo(out.headlineLarge, displayColor);
    applyTo(out.headlineMedium, displayColor);
    applyTo(out.headlineSmall, displayColor);
    applyTo(out.titleLarge, bodyColor);
    applyTo(out.titleMedium, bodyColor);
    applyTo(out.titleSmall, bodyColor);
    applyTo(out.bodyLarge, bodyColor);
    applyTo(out.bodyMedium, bodyColor);
    applyTo(out.bodySmall, bodyColor);
    applyTo(out.labelLarge, bodyColor);
    applyTo(out.labelMedium, bodyColor);
    applyTo(out.labelSmall, bodyColor);
    return out;
}

namespace {

// Both set: a straight line, e.g. 14 to 16 at t = 0.25 gives 14.5. One missing: no blend, the
// value switches sides at t = 0.5, so 12 and nullopt give 12 at t = 0.3 and nullopt at t = 0.5.
std::optional<double> lerpNumber(const std::optional<double>& a, const std::optional<double>& b, double t) {
    if (a && b) return *a + (*b - *a) * t;
    return t < 0.5 ? a : b;
}

}  // namespace

TextStyle lerpTextStyle(const TextStyle& a, const TextStyle& b, double t) {
    // Copying the side that t is nearer to makes every field not blended below switch at the
    // midpoint; at exactly t = 0.5 it is `b`.
    TextStyle out = t < 0.5 ? a : b;
    out.color = lerpColor(a.color, b.color, t);
    out.backgroundColor = lerpColor(a.backgroundColor, b.backgroundColor, t);
    out.decorationColor = lerpColor(a.decorationColor, b.decorationColor, t);
    out.fontSize = lerpNumber(a.fontSize, b.fontSize, t);
    out.letterSpacing = lerpNumber(a.letterSpacing, b.letterSpacing, t);
    out.wordSpacing = lerpNumber(a.wordSpacing, b.wordSpacing, t);
    out.height = lerpNumber(a.height, b.height, t);
    out.decorationThickness = lerpNumber(a.decorationThickness, b.decorationThickness, t);
    // Blended only when both weights are set; otherwise the weight stays that of the copied side.
    if (a.fontWeight && b.fontWeight) {
        // Weights step in hundreds.
        const double w = *a.fontWeight + (*b.fontWeight - *a.fontWeight) * t;
        // Rounded to the nearest hundred and held within 100..900: 400 to 700 at t = 0.5 gives
        // 550, 5.5 rounds to 6, so 600; t = 2 extrapolates to 1000 and is clamped to 900.
        out.fontWeight = std::clamp(static_cast<int>(std::lround(w / 100.0)) * 100, 100, 900);
    }
    return out;
}

TextTheme TextTheme::lerp(const TextTheme& a, const TextTheme& b, double t) {
    TextTheme out;
#define KIVO_TT_LERP(field, key) out.field = lerpTextStyle(a.field, b.field, t);
    KIVO_TEXT_THEME_STYLES(KIVO_TT_LERP)
#undef KIVO_TT_LERP
    return out;
}

namespace typography {

namespace {

// One entry of a type scale: size, weight, line height in pixels, letter spacing.
TextStyle scaleStyle(double size, int weight, double lineHeight, double letterSpacing) {
    TextStyle s;
    s.inherit = false;
    s.fontSize = size;
    s.fontWeight = weight;
    // Line height is stored as a multiple of the font size: 64 px over 57 px gives about 1.123 for
    // displayLarge.
    s.height = lineHeight / size;
    s.letterSpacing = letterSpacing;
    s.textBaseline = TextBaseline::alphabetic;
    return s;
}

}  // namespace

// Each row is size, weight, line height in pixels and letter spacing; scaleStyle turns the line
// height into a ratio.
TextTheme material3Scale() {
    TextTheme t;
    t.displayLarge = scaleStyle(57, 400, 64, -0.25);
    t.displayMedium = scaleStyle(45, 400, 52, 0);
    t.displaySmall = scaleStyle(36, 400, 44, 0);
    t.headlineLarge = scaleStyle(32, 400, 40, 0);
    t.headlineMedium = scaleStyle(28, 400, 36, 0);
    t.headlineSmall = scaleStyle(24, 400, 32, 0);
    t.titleLarge = scaleStyle(22, 400, 28, 0);
    t.titleMedium = scaleStyle(16, 500, 24, 0.15);
    t.titleSmall = scaleStyle(14, 500, 20, 0.1);
    t.bodyLarge = scaleStyle(16, 400, 24, 0.5);
    t.bodyMedium = scaleStyle(14, 400, 20, 0.25);
    t.bodySmall = scaleStyle(12, 400, 16, 0.4);
    t.labelLarge = scaleStyle(14, 500, 20, 0.1);
    t.labelMedium = scaleStyle(12, 500, 16, 0.5);
    t.labelSmall = scaleStyle(11, 500, 16, 0.5);
    return t;
}

TextTheme material2Scale() {
    // Material 2 styles carry no line height: the font's own leading applies.
    auto s = [](double size, int weight, double letterSpacing) {
        TextStyle st;
        st.inherit = false;
        st.fontSize = size;
        st.fontWeight = weight;
        st.letterSpacing = letterSpacing;
        st.textBaseline = TextBaseline::alphabetic;
        return st;
    };
    TextTheme t;
    t.displayLarge = s(96, 300, -1.5);
    t.displayMedium = s(60, 300, -0.5);
    t.displaySmall = s(48, 400, 0);
    t.headlineLarge = s(40, 400, 0.25);
    t.headlineMedium = s(34, 400, 0.25);
    t.headlineSmall = s(24, 400, 0);
    t.titleLarge = s(20, 500, 0.15);
    t.titleMedium = s(16, 400, 0.15);
    t.titleSmall = s(14, 500, 0.1);
    t.bodyLarge = s(16, 400, 0.5);
    t.bodyMedium = s(14, 400, 0.25);
    t.bodySmall = s(12, 400, 0.4);
    t.labelLarge = s(14, 500, 1.25);
    t.labelMedium = s(11, 400, 1.5);
    t.labelSmall = s(10, 400, 1.5);
    return t;
}

namespace {

TextTheme colouredMaterial2(const QColor& display, const QColor& body, const QColor& caption,
                            const QColor& strong) {
    TextTheme t;
    for (TextThemeStyle style :
         {TextThemeStyle::displayLarge, TextThemeStyle::displayMedium, TextThemeStyle::displaySmall,
          TextThemeStyle::headlineLarge, TextThemeStyle::headlineMedium})
        t.get(style).color = display;
    for (TextThemeStyle style :
         {TextThemeStyle::headlineSmall, TextThemeStyle::titleLarge, TextThemeStyle::titleMedium,
          TextThemeStyle::titleSmall, TextThemeStyle::bodyLarge, TextThemeStyle::bodyMedium,
          TextThemeStyle::labelLarge})
        t.get(style).color = body;
    t.bodySmall.color = caption;
    t.labelMedium.color = strong;
    t.labelSmall.color = strong;
    // Walks every role by index, which relies on the enumerators counting up from 0 with
    // labelSmall last. It must follow the colour assignments, because decorationColor copies the
    // colour just set.
    for (int i = 0; i <= static_cast<int>(TextThemeStyle::labelSmall); ++i) {
        TextStyle& st = t.get(static_cast<TextThemeStyle>(i));
        st.decoration = TextDecoration::none;
        st.decorationColor = st.color;
    }
    return t;
}

TextTheme colouredMaterial3(const QColor& color) {
    TextTheme t;
    // Same index walk: every role gets `color` as both text and decoration colour.
    for (int i = 0; i <= static_cast<int>(TextThemeStyle::labelSmall); ++i) {
        TextStyle& st = t.get(static_cast<TextThemeStyle>(i));
        st.color = color;
        st.decorationColor = color;
        st.decoration = TextDecoration::none;
    }
    return t;
}

}  // namespace

// Whichever scheme colour is picked, Material 3 paints all fifteen roles with it; Material 2
// ignores `scheme`.
TextTheme blackText(bool useMaterial3, const ColorScheme& scheme) {
    if (useMaterial3) {
        // Dark text: the on-surface colour of a light scheme, the surface colour of a dark one.
        return colouredMaterial3(scheme.brightness == Brightness::light ? scheme.resolvedOnSurface()
                                                                        : scheme.resolvedSurface());
    }
    // Display and caption roles take the 54 shade, body roles the 87 shade, and labelMedium and
    // labelSmall plain black.
    return colouredMaterial2(colors::blackAt(54), colors::blackAt(87), colors::blackAt(54), colors::black);
}

TextTheme whiteText(bool useMaterial3, const ColorScheme& scheme) {
    // The mirror of blackText: a light scheme gives its surface colour, a dark one its on-surface
    // colour.
    if (useMaterial3) {
        return colouredMaterial3(scheme.brightness == Brightness::light ? scheme.resolvedSurface()
                                                                        : scheme.resolvedOnSurface());
    }
    // Display and caption roles get white at 70, body roles and the two small labels plain white.
    return colouredMaterial2(colors::whiteAt(70), colors::white, colors::whiteAt(70), colors::white);
}

TextTheme textThemeFor(Brightness background, bool useMaterial3, const ColorScheme& scheme,
                       const QString& fontFamily) {
    const TextTheme scale = useMaterial3 ? material3Scale() : material2Scale();
    // A light background picks dark text; any other brightness picks light text. With a light
    // background and a dark scheme, Material 3 text takes the dark scheme's surface colour.
    const TextTheme colours =
        background == Brightness::light ? blackText(useMaterial3, scheme) : whiteText(useMaterial3, scheme);
    // The colour layer inherits, so merging keeps the scale and adds colour and decoration.
    TextTheme out = scale.merge(colours);
// Runs after the merge so the given family wins on every role whatever either layer held, and
// inherit is forced back to false.
#define KIVO_TT_FAMILY(field, key)     \
    out.field.fontFamily = fontFamily; \
    out.field.inherit = false;
    KIVO_TEXT_THEME_STYLES(KIVO_TT_FAMILY)
#undef KIVO_TT_FAMILY
    return out;
}

}  // namespace typography

}  // namespace ui::material
