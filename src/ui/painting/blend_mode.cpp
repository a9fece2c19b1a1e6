/*
 * Maps blend modes onto QPainter composition modes and blends single premultiplied pixels in
 * software. blendPixel turns both pixels into 0..1 doubles and applies one of three things: a
 * Porter-Duff pair of factors, a per-channel separable function, or the luminosity and saturation
 * helpers for the non-separable modes. It then rounds back to 8 bits. toCompositionMode and
 * hasCompositionMode agree on the five modes QPainter lacks.
 */
#include "ui/painting/blend_mode.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui {

QPainter::CompositionMode toCompositionMode(BlendMode mode) {
    using C = QPainter::CompositionMode;
    switch (mode) {
        case BlendMode::clear:
            return C::CompositionMode_Clear;
        case BlendMode::src:
            return C::CompositionMode_Source;
        case BlendMode::dst:
            return C::CompositionMode_Destination;
        case BlendMode::srcOver:
            return C::CompositionMode_SourceOver;
        case BlendMode::dstOver:
            return C::CompositionMode_DestinationOver;
        case BlendMode::srcIn:
            return C::CompositionMode_SourceIn;
        case BlendMode::dstIn:
            return C::CompositionMode_DestinationIn;
        case BlendMode::srcOut:
            return C::CompositionMode_SourceOut;
        case BlendMode::dstOut:
            return C::CompositionMode_DestinationOut;
        case BlendMode::srcATop:
            return C::CompositionMode_SourceAtop;
        case BlendMode::dstATop:
            return C::CompositionMode_DestinationAtop;
        case BlendMode::xor_:
            return C::CompositionMode_Xor;
        case BlendMode::plus:
            return C::CompositionMode_Plus;
        case BlendMode::screen:
            return C::CompositionMode_Screen;
        case BlendMode::overlay:
            return C::CompositionMode_Overlay;
        case BlendMode::darken:
            return C::CompositionMode_Darken;
        case BlendMode::lighten:
            return C::CompositionMode_Lighten;
        case BlendMode::colorDodge:
            return C::CompositionMode_ColorDodge;
        case BlendMode::colorBurn:
            return C::CompositionMode_ColorBurn;
        case BlendMode::hardLight:
            return C::CompositionMode_HardLight;
        case BlendMode::softLight:
            return C::CompositionMode_SoftLight;
        case BlendMode::difference:
            return C::CompositionMode_Difference;
        case BlendMode::exclusion:
            return C::CompositionMode_Exclusion;
        case BlendMode::multiply:
            return C::CompositionMode_Multiply;
        case BlendMode::modulate:
        case BlendMode::hue:
        case BlendMode::saturation:
        case BlendMode::color:
        case BlendMode::luminosity:
            // hasCompositionMode reports false for exactly these five, so callers can tell this
            // fallback from a real srcOver.
            return C::CompositionMode_SourceOver;
    }
    // Only reached for a value outside the enumerators.
    return QPainter::CompositionMode_SourceOver;
}

bool hasCompositionMode(BlendMode mode) {
    switch (mode) {
        case BlendMode::modulate:
        case BlendMode::hue:
        case BlendMode::saturation:
        case BlendMode::color:
        case BlendMode::luminosity:
            return false;
        default:
            return true;
    }
}

namespace {

using Rgb = std::array<double, 3>;

// Weighted luminosity of an unpremultiplied colour; pure red (1,0,0) gives 0.3.
double lum(const Rgb& c) {
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
}

// Pulls out-of-range channels toward the luminosity l, so the lowest lands on 0 or the highest on
// 1 while l is kept. Because n and x are taken before the loop, every channel is scaled by the
// same factor.
Rgb clipColor(Rgb c) {
    const double l = lum(c);
    const double n = std::min({c[0], c[1], c[2]});
    const double x = std::max({c[0], c[1], c[2]});
    for (double& v : c) {
        if (n < 0) v = l + (v - l) * l / (l - n);
        if (x > 1) v = l + (v - l) * (1 - l) / (x - l);
    }
    return c;
}

// Shifts every channel by the same amount so the luminosity becomes l, then clips back into range.
Rgb setLum(Rgb c, double l) {
    const double d = l - lum(c);
    for (double& v : c) v += d;
    return clipColor(c);
}

double sat(const Rgb& c) {
    return std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]});
}

// Rebuilds the colour with saturation s, keeping channel order: the max becomes s, the min 0 and
// the middle scales in proportion. Example: c=(0.2,0.6,0.4) and s=0.5 give the middle
// (0.4-0.2)*0.5/0.4=0.25, so the result is (0,0.5,0.25).
Rgb setSat(Rgb c, double s) {
    int maxI = 0, minI = 0;
    for (int i = 1; i < 3; ++i) {
        if (c[i] > c[maxI]) maxI = i;
        if (c[i] < c[minI]) minI = i;
    }
    // All channels equal means grey with no hue to keep, so the result is black; setLum later
    // restores the brightness.
    if (maxI == minI) return {0, 0, 0};
    // Indices 0, 1 and 2 sum to 3, so this leaves the middle channel.
    const int midI = 3 - maxI - minI;
    Rgb r{0, 0, 0};
    r[midI] = (c[midI] - c[minI]) * s / (c[maxI] - c[minI]);
    r[maxI] = s;
    r[minI] = 0;
    return r;
}

// Blend function B(cs, cb) for one unpremultiplied channel, with cs the source over cb the
// backdrop; multiply of 0.5 and 0.5 gives 0.25.
double separable(BlendMode mode, double cs, double cb) {
    switch (mode) {
        case BlendMode::multiply:
            return cs * cb;
        case BlendMode::screen:
            return cs + cb - cs * cb;
        case BlendMode::overlay:
            // Overlay is hard light with source and backdrop swapped.
            return separable(BlendMode::hardLight, cb, cs);
        case BlendMode::darken:
            return std::min(cs, cb);
        case BlendMode::lighten:
            return std::max(cs, cb);
        case BlendMode::colorDodge:
            if (cb <= 0) return 0;
            if (cs >= 1) return 1;
            return std::min(1.0, cb / (1 - cs));
        case BlendMode::colorBurn:
            if (cb >= 1) return 1;
            if (cs <= 0) return 0;
            return 1 - std::min(1.0, (1 - cb) / cs);
        case BlendMode::hardLight:
            // The dark half multiplies by the doubled source; the light half screens with 2*cs-1,
            // so cs 0.75 screens cb with 0.5.
            return cs <= 0.5 ? cb * 2 * cs : separable(BlendMode::screen, cb, 2 * cs - 1);
        case BlendMode::softLight: {
            if (cs <= 0.5) return cb - (1 - 2 * cs) * cb * (1 - cb);
            // For soft light, dark backdrops up to 0.25 follow a cubic in cb and brighter ones
            // follow the square root.
            const double d = cb <= 0.25 ? ((16 * cb - 12) * cb + 4) * cb : std::sqrt(cb);
            return cb + (2 * cs - 1) * (d - cb);
        }
        case BlendMode::difference:
            return std::abs(cs - cb);
        case BlendMode::exclusion:
            return cs + cb - 2 * cs * cb;
        default:
            // Every mode blendPixel passes here has its own case; anything else returns the source
            // unchanged.
            return cs;
    }
}

}  // namespace

// Works in doubles on the premultiplied channels s and d with alphas sa and da. porterDuff sets
// colour and alpha alike to src*fs + dst*fd. Example: srcOver of (128,0,0,128) on (0,0,255,255)
// gives red 0.502 (128), blue 1*(1-0.502) (127) and alpha 255.
QRgb blendPixel(QRgb srcPm, QRgb dstPm, BlendMode mode) {
    const double sa = qAlpha(srcPm) / 255.0, da = qAlpha(dstPm) / 255.0;
    std::array<double, 3> s{qRed(srcPm) / 255.0, qGreen(srcPm) / 255.0, qBlue(srcPm) / 255.0};
    std::array<double, 3> d{qRed(dstPm) / 255.0, qGreen(dstPm) / 255.0, qBlue(dstPm) / 255.0};
    std::array<double, 3> rc{};
    double ra = 0;
    auto porterDuff = [&](double fs, double fd) {
        for (int i = 0; i < 3; ++i) rc[i] = s[i] * fs + d[i] * fd;
        ra = sa * fs + da * fd;
    };
    switch (mode) {
        case BlendMode::clear:
            porterDuff(0, 0);
            break;
        case BlendMode::src:
            porterDuff(1, 0);
            break;
        case BlendMode::dst:
            porterDuff(0, 1);
            break;
        case BlendMode::srcOver:
            porterDuff(1, 1 - sa);
            break;
        case BlendMode::dstOver:
            porterDuff(1 - da, 1);
            break;
        case BlendMode::srcIn:
            porterDuff(da, 0);
            break;
        case BlendMode::dstIn:
            porterDuff(0, sa);
            break;
        case BlendMode::srcOut:
            porterDuff(1 - da, 0);
            break;
        case BlendMode::dstOut:
            porterDuff(0, 1 - sa);
            break;
        case BlendMode::srcATop:
            porterDuff(da, 1 - sa);
            break;
        case BlendMode::dstATop:
            porterDuff(1 - da, sa);
            break;
        case BlendMode::xor_:
            porterDuff(1 - da, 1 - sa);
            break;
        case BlendMode::plus:
            // Adds the channels and the alphas, each saturated at 1.
            for (int i = 0; i < 3; ++i) rc[i] = std::min(1.0, s[i] + d[i]);
            ra = std::min(1.0, sa + da);
            break;
        case BlendMode::modulate:
            // Multiplies premultiplied channels and alphas directly, so transparency in either
            // pixel makes the result transparent.
            for (int i = 0; i < 3; ++i) rc[i] = s[i] * d[i];
            ra = sa * da;
            break;
        case BlendMode::hue:
        case BlendMode::saturation:
        case BlendMode::color:
        case BlendMode::luminosity: {
            Rgb cs{}, cb{};
            for (int i = 0; i < 3; ++i) {
                // Unpremultiplies for the blend functions; a fully transparent pixel counts as
                // black to avoid dividing by zero.
                cs[i] = sa > 0 ? s[i] / sa : 0;
                cb[i] = da > 0 ? d[i] / da : 0;
            }
            Rgb b;
            if (mode == BlendMode::hue)
                b = setLum(setSat(cs, sat(cb)), lum(cb));
            else if (mode == BlendMode::saturation)
                b = setLum(setSat(cb, sat(cs)), lum(cb));
            else if (mode == BlendMode::color)
                b = setLum(cs, lum(cb));
            else
                b = setLum(cb, lum(cs));
            // Union alpha. The colour is the source where only it covers, the backdrop where only
            // it covers, and the blended b weighted by the overlap sa*da.
            ra = sa + da - sa * da;
            for (int i = 0; i < 3; ++i) rc[i] = s[i] * (1 - da) + d[i] * (1 - sa) + sa * da * b[i];
            break;
        }
        default: {
            // Same compositing as the non-separable case, with B computed channel by channel.
            ra = sa + da - sa * da;
            for (int i = 0; i < 3; ++i) {
                const double cs = sa > 0 ? s[i] / sa : 0, cb = da > 0 ? d[i] / da : 0;
                rc[i] = s[i] * (1 - da) + d[i] * (1 - sa) + sa * da * separable(mode, cs, cb);
            }
            break;
        }
    }
    // Clamps to 0..1 and rounds to 0..255.
    auto to8 = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    const int a = to8(ra);
    // Caps each colour channel at alpha so rounding cannot produce an invalid premultiplied pixel.
    return qRgba(std::min(to8(rc[0]), a), std::min(to8(rc[1]), a), std::min(to8(rc[2]), a), a);
}

}  // namespace ui
