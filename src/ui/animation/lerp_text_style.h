// Interpolation of text styles.
#pragma once

#include "ui/painting/text_style.h"

namespace ui {

// Font size, letter and word spacing, line height, decoration thickness and the colours blend when
// both styles set them; the font weight blends in steps of 100. Shadows pair up by index and fade
// like box shadows. Everything else (family, italic, decoration, baseline, overflow, `inherit`,
// and any member set on one side only, since an unset member means "inherited") switches at
// t = 0.5.
TextStyle lerp(const TextStyle& a, const TextStyle& b, double t);

}  // namespace ui
