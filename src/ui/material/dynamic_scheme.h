#pragma once

#include "ui/material/color_scheme.h"
#include "ui/material/hct.h"

#include <array>

namespace ui::material {

// A Material 3 dynamic scheme of the tonal-spot kind: five tonal palettes derived from one seed
// colour (primary: the seed's hue at chroma 36; secondary: chroma 16; tertiary: hue + 60 at
// chroma 24; neutral: chroma 6; neutral variant: chroma 8; error: hue 25, chroma 84), and a tone
// per role, chosen by the role's default tone and adjusted until it keeps its contrast against the
// role it sits on and its distance from the role it is paired with.
class DynamicScheme {
  public:
    enum class Palette { primary, secondary, tertiary, neutral, neutralVariant, error };

    // `contrastLevel` runs from -1 (reduced) over 0 (standard) to 1 (high).
    DynamicScheme(QColor seed, bool isDark, double contrastLevel = 0.0);

    bool isDark() const { return isDark_; }
    double contrastLevel() const { return contrastLevel_; }
    const hct::Hct& source() const { return source_; }
    const hct::TonalPalette& palette(Palette p) const { return palettes_[static_cast<int>(p)]; }

    // The tone chosen for a role, and its colour.
    double tone(ColorRole role) const;
    QRgb argb(ColorRole role) const;

    // Every role as a colour scheme.
    ColorScheme toColorScheme() const;

  private:
    double computeTone(ColorRole role) const;

    hct::Hct source_;
    bool isDark_;
    double contrastLevel_;
    std::array<hct::TonalPalette, 6> palettes_;
    mutable std::array<double, kColorRoleCount> toneCache_;
};

}  // namespace ui::material
