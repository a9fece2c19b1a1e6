#pragma once

#include "ui/painting/basic_types.h"
#include "ui/painting/box_shadow.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ui {

// Font weights 100..900.
namespace FontWeight {
inline constexpr int w100 = 100, w200 = 200, w300 = 300, w400 = 400, w500 = 500, w600 = 600, w700 = 700,
                     w800 = 800, w900 = 900;
inline constexpr int normal = 400, bold = 700;
}  // namespace FontWeight

// Lines drawn with text; several may combine.
struct TextDecoration {
    enum Flag : int { none = 0, underline = 1, overline = 2, lineThrough = 4 };
    int flags = none;

    constexpr TextDecoration() = default;
    constexpr TextDecoration(int f) : flags(f) {}
    constexpr bool has(Flag f) const { return (flags & f) != 0; }
    friend constexpr bool operator==(const TextDecoration&, const TextDecoration&) = default;
};

enum class TextDecorationStyle { solid, double_, dotted, dashed, wavy };

// What happens to text that does not fit its lines or its line limit.
enum class TextOverflow { clip, fade, ellipsis, visible };

enum class TextAlign { left, right, center, justify, start, end };

// One variable-font axis setting, for example {"wght", 550}.
struct FontVariation {
    QString axis;
    double value = 0.0;
    friend bool operator==(const FontVariation&, const FontVariation&) = default;
};

// The look of a run of text. Every member is optional: an unset member inherits from the
// enclosing style (`inherit` true) or falls back to the toolkit default (`inherit` false).
// `height` is the line height as a multiple of the font size.
struct TextStyle {
    bool inherit = true;
    std::optional<QColor> color;
    std::optional<QColor> backgroundColor;
    std::optional<QString> fontFamily;
    std::optional<QStringList> fontFamilyFallback;
    std::optional<double> fontSize;
    std::optional<int> fontWeight;
    std::optional<bool> italic;
    std::optional<double> letterSpacing;
    std::optional<double> wordSpacing;
    std::optional<double> height;
    std::optional<TextBaseline> textBaseline;
    std::optional<TextDecoration> decoration;
    std::optional<QColor> decorationColor;
    std::optional<TextDecorationStyle> decorationStyle;
    std::optional<double> decorationThickness;
    std::optional<BoxShadows> shadows;  // spread is ignored for text
    std::optional<QList<FontVariation>> fontVariations;
    std::optional<TextOverflow> overflow;

    // `other` laid over this style: the members `other` sets win. When `other` does not
    // inherit, it replaces this style entirely.
    TextStyle merge(const TextStyle& other) const;
    // The same as merge, keeping this style's `inherit` flag.
    TextStyle copyWith(const TextStyle& overrides) const;
    // The font weight's variation axis value, when the style sets a "wght" variation.
    std::optional<double> variation(const QString& axis) const;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A minimum box for every line of a paragraph. The strut's font (family, size, weight, italic;
// unset members take the paragraph's) gives an ascent and a descent; `height`, a multiple of the
// size, replaces their sum keeping their ratio; `leading`, a multiple of the size, adds space
// split evenly above and below. Lines grow to at least the strut; with `forceStrutHeight` every
// line is exactly the strut, whatever its text.
struct StrutStyle {
    std::optional<QString> fontFamily;
    std::optional<double> fontSize;
    std::optional<int> fontWeight;
    bool italic = false;
    std::optional<double> height;
    std::optional<double> leading;
    std::optional<bool> forceStrutHeight;

    friend bool operator==(const StrutStyle&, const StrutStyle&) = default;
};

}  // namespace ui
