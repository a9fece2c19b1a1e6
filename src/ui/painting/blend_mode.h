#pragma once

#include <QPainter>

namespace ui {

// How a source colour is combined with what is already painted: the Porter-Duff operators,
// then the separable and the non-separable blend modes. The order is the wire order of the
// keyword set, so parsers may index it.
enum class BlendMode {
    clear,
    src,
    dst,
    srcOver,
    dstOver,
    srcIn,
    dstIn,
    srcOut,
    dstOut,
    srcATop,
    dstATop,
    xor_,  // `xor` is a reserved alternative token in C++
    plus,
    modulate,
    screen,
    overlay,
    darken,
    lighten,
    colorDodge,
    colorBurn,
    hardLight,
    softLight,
    difference,
    exclusion,
    multiply,
    hue,
    saturation,
    color,
    luminosity,
};

// How a gradient or a filter fills the area beyond its own extent.
enum class TileMode { clamp, repeated, mirror, decal };

// The QPainter composition mode for a blend mode. Qt has no non-separable modes (hue,
// saturation, color, luminosity) and no modulate; those are composed by hand in
// blendPixel() and map to SourceOver here.
QPainter::CompositionMode toCompositionMode(BlendMode mode);

// True when QPainter implements `mode` directly.
bool hasCompositionMode(BlendMode mode);

// Blends one premultiplied source pixel over one premultiplied destination pixel.
// Used by colour filters and by the rare modes QPainter does not know.
QRgb blendPixel(QRgb srcPremultiplied, QRgb dstPremultiplied, BlendMode mode);

}  // namespace ui
