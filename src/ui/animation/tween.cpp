/*
 * Implements the per-kind lerp overloads. Scalars use a + (b − a)·t. Compound values lerp each
 * component with the scalar overloads and rebuild the value through its own factory.
 */
#include "ui/animation/tween.h"

#include <algorithm>
#include <cmath>

namespace ui {

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

int lerp(int a, int b, double t) {
    // Rounds half away from zero: lerp(0, 5, 0.5) is 2.5, giving 3, and lerp(0, -5, 0.5) gives -3.
    return static_cast<int>(std::lround(a + (b - a) * t));
}

QColor lerp(const QColor& a, const QColor& b, double t) {
    // toRgb converts colours given in another spec to RGB before channels mix. Each float channel
    // is clamped, so an overshooting t, e.g. 1.5 from 0.2 to 0.8 giving 1.1, yields 1.0.
    const QColor ra = a.toRgb(), rb = b.toRgb();
    auto channel = [t](float x, float y) { return std::clamp(lerp(double(x), double(y), t), 0.0, 1.0); };
    return QColor::fromRgbF(channel(ra.redF(), rb.redF()), channel(ra.greenF(), rb.greenF()),
                            channel(ra.blueF(), rb.blueF()), channel(ra.alphaF(), rb.alphaF()));
}

QPointF lerp(const QPointF& a, const QPointF& b, double t) {
    return QPointF(lerp(a.x(), b.x(), t), lerp(a.y(), b.y(), t));
}

QSizeF lerp(const QSizeF& a, const QSizeF& b, double t) {
    return QSizeF(lerp(a.width(), b.width(), t), lerp(a.height(), b.height(), t));
}

QRectF lerp(const QRectF& a, const QRectF& b, double t) {
    // Built from interpolated corners, so left, top, right and bottom each move linearly, rather
    // than position and size.
    return QRectF(QPointF(lerp(a.left(), b.left(), t), lerp(a.top(), b.top(), t)),
                  QPointF(lerp(a.right(), b.right(), t), lerp(a.bottom(), b.bottom(), t)));
}

Alignment lerp(const Alignment& a, const Alignment& b, double t) {
    return Alignment(lerp(a.x, b.x, t), lerp(a.y, b.y, t));
}

AlignmentGeometry lerp(const AlignmentGeometry& a, const AlignmentGeometry& b, double t) {
    AlignmentGeometry r;
    r.x = lerp(a.x, b.x, t);
    r.start = lerp(a.start, b.start, t);
    r.y = lerp(a.y, b.y, t);
    return r;
}

EdgeInsets lerp(const EdgeInsets& a, const EdgeInsets& b, double t) {
    return EdgeInsets::fromLTRB(lerp(a.left, b.left, t), lerp(a.top, b.top, t), lerp(a.right, b.right, t),
                                lerp(a.bottom, b.bottom, t));
}

Radius lerp(const Radius& a, const Radius& b, double t) {
    return Radius::elliptical(lerp(a.x, b.x, t), lerp(a.y, b.y, t));
}

BorderRadius lerp(const BorderRadius& a, const BorderRadius& b, double t) {
    return BorderRadius::only(lerp(a.topLeft, b.topLeft, t), lerp(a.topRight, b.topRight, t),
                              lerp(a.bottomLeft, b.bottomLeft, t), lerp(a.bottomRight, b.bottomRight, t));
}

}  // namespace ui
