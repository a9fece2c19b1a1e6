/*
 * Blends two text styles for animation. The style nearer to t (a below 0.5, b from 0.5) is copied
 * whole. Then each numeric or colour member set on both sides is blended with the shared lerp
 * overloads. A member set on one side only follows the same switch.
 */
#include "ui/animation/lerp_text_style.h"

#include "ui/animation/lerp_painting.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

template <class T>
std::optional<T> lerpBoth(const std::optional<T>& a, const std::optional<T>& b, double t) {
    if (a && b) return lerp(*a, *b, t);
    // With one side unset there is nothing to blend, so the value jumps at the midpoint, e.g. a
    // set and b unset gives a for t = 0.3 and unset for t = 0.6.
    return t < 0.5 ? a : b;
}

}  // namespace

TextStyle lerp(const TextStyle& a, const TextStyle& b, double t) {
    if (t == 0.0 || a == b) return a;
    if (t == 1.0) return b;
    TextStyle out = t < 0.5 ? a : b;
    out.color = lerpBoth(a.color, b.color, t);
    out.backgroundColor = lerpBoth(a.backgroundColor, b.backgroundColor, t);
    out.decorationColor = lerpBoth(a.decorationColor, b.decorationColor, t);
    out.fontSize = lerpBoth(a.fontSize, b.fontSize, t);
    out.letterSpacing = lerpBoth(a.letterSpacing, b.letterSpacing, t);
    out.wordSpacing = lerpBoth(a.wordSpacing, b.wordSpacing, t);
    out.height = lerpBoth(a.height, b.height, t);
    out.decorationThickness = lerpBoth(a.decorationThickness, b.decorationThickness, t);
    if (a.fontWeight && b.fontWeight) {
        const double w = lerp(double(*a.fontWeight), double(*b.fontWeight), t);
        // Weight snaps to the nearest multiple of 100 within 100..900, e.g. 400 to 700 at t = 0.5
        // gives 550, which lround turns into 6 hundreds, 600.
        out.fontWeight = std::clamp(static_cast<int>(std::lround(w / 100.0)) * 100, 100, 900);
    }
    if (a.shadows && b.shadows) out.shadows = lerp(*a.shadows, *b.shadows, t);
    return out;
}

}  // namespace ui
