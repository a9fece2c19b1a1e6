#pragma once

#include "ui/painting/blend_mode.h"

#include <QColor>
#include <QImage>
#include <array>

namespace ui {

// A filter applied to every pixel of what a widget paints (usually an image).
struct ColorFilter {
    enum class Kind {
        mode,               // blend `color` onto each pixel with `blendMode` (the pixel is the destination)
        matrix,             // 4x5 row-major matrix over non-premultiplied RGBA in 0..255
        linearToSrgbGamma,  // encode linear values as sRGB
        srgbToLinearGamma,  // decode sRGB values to linear
    };

    Kind kind = Kind::mode;
    QColor color;
    BlendMode blendMode = BlendMode::srcIn;
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    static ColorFilter mode(QColor color, BlendMode blendMode) { return {Kind::mode, color, blendMode, {}}; }
    static ColorFilter fromMatrix(const std::array<double, 20>& m) {
        return {Kind::matrix, QColor(), BlendMode::srcIn, m};
    }
    static ColorFilter linearToSrgb() { return {Kind::linearToSrgbGamma, QColor(), BlendMode::srcIn, {}}; }
    static ColorFilter srgbToLinear() { return {Kind::srgbToLinearGamma, QColor(), BlendMode::srcIn, {}}; }

    // The filter applied to one premultiplied pixel.
    QRgb apply(QRgb premultiplied) const;
    // The filter applied to a whole image (converted to premultiplied ARGB32).
    QImage apply(const QImage& image) const;

    friend bool operator==(const ColorFilter&, const ColorFilter&) = default;
};

// A filter over the pixels behind or inside a widget; the toolkit has the Gaussian blur.
struct ImageFilter {
    double sigmaX = 0.0;
    double sigmaY = 0.0;
    TileMode tileMode = TileMode::clamp;

    static ImageFilter blur(double sigmaX, double sigmaY, TileMode tileMode = TileMode::clamp) {
        return {sigmaX, sigmaY, tileMode};
    }
    bool isIdentity() const { return sigmaX <= 0.0 && sigmaY <= 0.0; }

    friend bool operator==(const ImageFilter&, const ImageFilter&) = default;
};

}  // namespace ui
