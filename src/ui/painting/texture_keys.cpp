/*
 * Builds cache keys as text by joining every input that affects the pixels, with marker characters
 * between them, so equal keys come from inputs that are equal after rounding by the number formats
 * used. Texture keys start with a kind prefix and join their parts with colons, and they reuse the
 * shape, gradient and colour keys.
 */
#include "ui/painting/texture_keys.h"

namespace ui {

QString colorKey(const QColor& c) {
    // The 64-bit RGBA value in hex keeps the colour's full precision, so colours that differ only
    // below 8 bits per channel get different keys.
    return QString::number(c.rgba64(), 16);
}

QString shapeKey(const ContourShape& s, bool withSize) {
    // Corner kind first, then each corner's x and y radius clockwise from the top left, to five
    // significant digits; a radius of 12.345678 appears as 12.346.
    QString k = QString::number(int(s.corners));
    for (const Radius& r : {s.radius.topLeft, s.radius.topRight, s.radius.bottomRight, s.radius.bottomLeft})
        k +=
            QLatin1Char(',') + QString::number(r.x, 'g', 5) + QLatin1Char(',') + QString::number(r.y, 'g', 5);
    // Width and height go after '@' to six significant digits, so the same corners at another size
    // give another key.
    if (withSize)
        k += QLatin1Char('@') + QString::number(s.rect.width(), 'g', 6) + QLatin1Char('x') +
             QString::number(s.rect.height(), 'g', 6);
    return k;
}

QString gradientKey(const Gradient& g) {
    QString k = QString::number(int(g.kind)) + QLatin1Char('|') + QString::number(int(g.tileMode));
    for (const QColor& c : g.colors) k += QLatin1Char('c') + colorKey(c);
    for (double s : g.stops) k += QLatin1Char('s') + QString::number(s, 'g', 6);
    // Rotation is written only when set, so an unset rotation and a rotation of zero give
    // different keys.
    if (g.rotation) k += QLatin1Char('r') + QString::number(*g.rotation, 'g', 8);
    // Every geometry number is written whatever the gradient kind, and an unset focal point writes
    // 99.0 for both coordinates.
    const double nums[] = {g.begin.x,
                           g.begin.y,
                           g.end.x,
                           g.end.y,
                           g.center.x,
                           g.center.y,
                           g.radius,
                           g.focalRadius,
                           g.startAngle,
                           g.endAngle,
                           g.focal ? g.focal->x : 99.0,
                           g.focal ? g.focal->y : 99.0};
    for (double n : nums) k += QLatin1Char(',') + QString::number(n, 'g', 8);
    return k;
}

// Both the shape's size and the pixel size enter the key, so one gradient drawn at two device
// pixel ratios gets two textures.
QString gradientTextureKey(const Gradient& gradient, const ContourShape& shape, QSize px) {
    return QStringLiteral("gradient:") + gradientKey(gradient) + QLatin1Char(':') + shapeKey(shape, true) +
           QLatin1Char(':') + QString::number(px.width()) + QLatin1Char('x') + QString::number(px.height());
}

QString shadowTextureKey(const ContourShape& shape, double sigma, BlurStyle style, const QColor& color,
                         double scale) {
    return QStringLiteral("shadow:") + shapeKey(shape, true) + QLatin1Char(':') +
           QString::number(sigma, 'g', 6) + QLatin1Char(':') + QString::number(int(style)) +
           QLatin1Char(':') + colorKey(color) + QLatin1Char(':') + QString::number(scale, 'g', 4);
}

// The image's identity comes from QImage::cacheKey, so copies that share pixel data share a key;
// opacity is rounded to four significant digits.
QString imageTextureKey(const QImage& image, const DecorationImage& di) {
    QString key = QStringLiteral("image:") + QString::number(image.cacheKey()) + QLatin1Char(':') +
                  QString::number(di.opacity, 'g', 4) +
                  (di.invertColors ? QLatin1String(":i") : QLatin1String(""));
    if (di.colorFilter) {
        const ColorFilter& f = *di.colorFilter;
        // A colour filter adds its kind, colour and blend mode, then each entry of its matrix.
        key += QStringLiteral(":f%1:%2:%3").arg(int(f.kind)).arg(colorKey(f.color)).arg(int(f.blendMode));
        for (double m : f.matrix) key += QLatin1Char(',') + QString::number(m, 'g', 6);
    }
    return key;
}

}  // namespace ui
