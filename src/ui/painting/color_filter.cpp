/*
 * Applies a ColorFilter to premultiplied pixels. The mode kind blends the filter colour onto each
 * pixel. The matrix and gamma kinds unpremultiply, transform the channels and premultiply again.
 * The image overload runs the pixel overload over every pixel of a premultiplied ARGB32 copy.
 */
#include "ui/painting/color_filter.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// This is the piecewise sRGB curve on a 0..1 value: a linear segment near zero and a 2.4 power
// curve above the threshold.
double decodeSrgb(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
double encodeSrgb(double v) {
    return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1.0 / 2.4) - 0.055;
}

}  // namespace

QRgb ColorFilter::apply(QRgb pm) const {
    switch (kind) {
        case Kind::mode:
            return blendPixel(color.rgba64().premultiplied().toArgb32(), pm, blendMode);
        case Kind::matrix: {
            const QRgb u = qUnpremultiply(pm);
            // Matrix rows read the channels in R, G, B, A order as 0..255 values, and the fifth
            // column of each row is added as an offset.
            const double in[4] = {double(qRed(u)), double(qGreen(u)), double(qBlue(u)), double(qAlpha(u))};
            int out[4];
            for (int r = 0; r < 4; ++r) {
                const double* m = &matrix[size_t(r) * 5];
                const double v = m[0] * in[0] + m[1] * in[1] + m[2] * in[2] + m[3] * in[3] + m[4];
                // Each result is clamped to 0..255 and then rounded, so 300.4 becomes 255 and -3
                // becomes 0.
                out[r] = int(std::lround(std::clamp(v, 0.0, 255.0)));
            }
            return qPremultiply(qRgba(out[0], out[1], out[2], out[3]));
        }
        case Kind::linearToSrgbGamma:
        case Kind::srgbToLinearGamma: {
            const QRgb u = qUnpremultiply(pm);
            auto f = [this](int c) {
                const double v = c / 255.0;
                const double r = kind == Kind::linearToSrgbGamma ? encodeSrgb(v) : decodeSrgb(v);
                return int(std::lround(std::clamp(r, 0.0, 1.0) * 255.0));
            };
            return qPremultiply(qRgba(f(qRed(u)), f(qGreen(u)), f(qBlue(u)), qAlpha(u)));
        }
    }
    return pm;
}

QImage ColorFilter::apply(const QImage& image) const {
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) line[x] = apply(line[x]);
    }
    return out;
}

}  // namespace ui
