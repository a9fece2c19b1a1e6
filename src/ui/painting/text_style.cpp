/*
 * Combines styles member by member: copyWith starts from a copy of this style and takes each
 * optional member that the other style sets, and merge first checks the other style's inherit
 * flag. variation searches the font variation list linearly for an axis.
 */
#include "ui/painting/text_style.h"

namespace ui {

TextStyle TextStyle::merge(const TextStyle& o) const {
    // A non-inheriting style wins outright: merging {fontSize 14} with {inherit false, color red}
    // gives a style with no font size.
    if (!o.inherit) return o;
    TextStyle r = copyWith(o);
    return r;
}

TextStyle TextStyle::copyWith(const TextStyle& o) const {
    TextStyle r = *this;
    // Only set optionals override, so an unset member of `o` keeps this style's value, while a set
    // but empty list in `o` still replaces it.
    auto take = [](auto& dst, const auto& src) {
        if (src) dst = src;
    };
    take(r.color, o.color);
    take(r.backgroundColor, o.backgroundColor);
    take(r.fontFamily, o.fontFamily);
    take(r.fontFamilyFallback, o.fontFamilyFallback);
    take(r.fontSize, o.fontSize);
    take(r.fontWeight, o.fontWeight);
    take(r.italic, o.italic);
    take(r.letterSpacing, o.letterSpacing);
    take(r.wordSpacing, o.wordSpacing);
    take(r.height, o.height);
    take(r.textBaseline, o.textBaseline);
    take(r.decoration, o.decoration);
    take(r.decorationColor, o.decorationColor);
    take(r.decorationStyle, o.decorationStyle);
    take(r.decorationThickness, o.decorationThickness);
    take(r.shadows, o.shadows);
    take(r.fontVariations, o.fontVariations);
    take(r.overflow, o.overflow);
    return r;
}

std::optional<double> TextStyle::variation(const QString& axis) const {
    if (!fontVariations) return std::nullopt;
    // When the list holds the same axis twice, the first entry wins.
    for (const FontVariation& v : *fontVariations)
        if (v.axis == axis) return v.value;
    return std::nullopt;
}

}  // namespace ui
