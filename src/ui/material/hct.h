#pragma once

#include <QRgb>
#include <array>
#include <map>

// Colour science behind dynamic colour schemes.
//
// HCT (hue, chroma, tone) pairs the hue and chroma of the CAM16 colour appearance model, seen under
// the standard sRGB viewing conditions, with CIE L* as tone. Tone alone decides contrast, so a
// palette that keeps hue and chroma and varies tone gives colours whose contrast is predictable.
// All colours are 8-bit sRGB in ARGB order (QRgb); linear channels and Y run from 0 to 100.
namespace ui::material::hct {

// --- sRGB, linear RGB, CIE Y and L* ------------------------------------------------------------

// An 8-bit sRGB channel (0..255) as a linear channel (0..100).
double linearized(int channel);
// A linear channel (0..100) as an 8-bit sRGB channel, rounded and clamped to 0..255.
int delinearized(double linear);
// The unrounded sRGB value (0..255 scale) of a linear channel.
double trueDelinearized(double linear);

double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(QRgb argb);
// The grey of lightness `lstar`.
QRgb argbFromLstar(double lstar);
QRgb argbFromLinrgb(const std::array<double, 3>& linrgb);

// Angle in degrees brought to [0, 360).
double sanitizeDegrees(double degrees);
// Rounds halves upwards (towards +infinity), the rounding the published method uses.
double roundHalfUp(double x);

// --- CAM16 -------------------------------------------------------------------------------------

// The viewing conditions every HCT colour is seen under: D65 white, an adapting luminance of
// (200 / pi) * Y(L* 50) / 100, a background of L* 50, average surround, illuminant not discounted.
struct ViewingConditions {
    double n, aw, nbb, ncb, c, nc, fl, fLRoot, z;
    std::array<double, 3> rgbD;

    static const ViewingConditions& standard();
};

// The colour-appearance correlates of one sRGB colour.
struct Cam16 {
    double hue = 0;     // degrees, [0, 360)
    double chroma = 0;  // C
    double j = 0;       // lightness J

    static Cam16 fromArgb(QRgb argb);
};

// --- HCT ---------------------------------------------------------------------------------------

// The sRGB colour closest to the requested hue, chroma and tone. Tone is always met; when the
// chroma is out of the sRGB gamut at that hue and tone, the most chromatic colour of that hue and
// tone is returned.
QRgb solveToArgb(double hue, double chroma, double tone);

class Hct {
  public:
    static Hct from(double hue, double chroma, double tone) { return Hct(solveToArgb(hue, chroma, tone)); }
    static Hct fromArgb(QRgb argb) { return Hct(argb); }

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    double tone() const { return tone_; }
    QRgb argb() const { return argb_; }

  private:
    explicit Hct(QRgb argb);
    QRgb argb_;
    double hue_, chroma_, tone_;
};

// --- contrast ----------------------------------------------------------------------------------

// WCAG contrast ratio of two tones (1 to 21).
double ratioOfTones(double toneA, double toneB);
// The lightest tone above / darkest tone below `tone` reaching `ratio`, or -1 if none exists.
double lighterTone(double tone, double ratio);
double darkerTone(double tone, double ratio);
// As above, but 100 / 0 instead of -1.
double lighterToneUnsafe(double tone, double ratio);
double darkerToneUnsafe(double tone, double ratio);

// --- tonal palette -----------------------------------------------------------------------------

// All tones of one hue and chroma.
class TonalPalette {
  public:
    TonalPalette() = default;
    TonalPalette(double hue, double chroma) : hue_(hue), chroma_(chroma) {}
    static TonalPalette fromArgb(QRgb argb);

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    // The colour of this palette at `tone` (0 black ... 100 white).
    QRgb tone(double tone) const;

  private:
    double hue_ = 0;
    double chroma_ = 0;
    mutable std::map<double, QRgb> cache_;
};

}  // namespace ui::material::hct
