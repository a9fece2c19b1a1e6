#include "ui/animation/tween.h"

#include <QMatrix4x4>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace ui {

namespace {

// An affine 2D transform as translate * rotate * (scale with shear):
//   [a c] = R(angle) [scaleX shear ]
//   [b d]            [0      scaleY]
struct Decomposed {
    double dx, dy, angle, scaleX, scaleY, shear;
};

Decomposed decompose(const QTransform& m) {
    const double a = m.m11(), b = m.m12(), c = m.m21(), d = m.m22();
    Decomposed out{m.dx(), m.dy(), 0.0, 0.0, 0.0, 0.0};
    out.scaleX = std::hypot(a, b);
    if (out.scaleX == 0.0) {
        // Collapsed first axis: no rotation to recover; keep the second column as shear/scale.
        out.shear = c;
        out.scaleY = d;
        return out;
    }
    out.angle = std::atan2(b, a);
    const double ux = a / out.scaleX, uy = b / out.scaleX;
    out.shear = ux * c + uy * d;
    // What is left of the second column after the shear is perpendicular to the first; its signed
    // length (negative for a reflection) is the vertical scale.
    out.scaleY = (a * d - b * c) / out.scaleX;
    return out;
}

QTransform compose(const Decomposed& p) {
    const double cs = std::cos(p.angle), sn = std::sin(p.angle);
    const double a = p.scaleX * cs, b = p.scaleX * sn;
    const double c = p.shear * cs - p.scaleY * sn, d = p.shear * sn + p.scaleY * cs;
    return QTransform(a, b, c, d, p.dx, p.dy);
}

bool isAffine(const QTransform& m) {
    return m.m13() == 0.0 && m.m23() == 0.0 && m.m33() == 1.0;
}

bool isAffine2D(const QMatrix4x4& m) {
    return m(0, 2) == 0.0f && m(1, 2) == 0.0f && m(2, 0) == 0.0f && m(2, 1) == 0.0f && m(2, 2) == 1.0f &&
           m(2, 3) == 0.0f && m(3, 0) == 0.0f && m(3, 1) == 0.0f && m(3, 2) == 0.0f && m(3, 3) == 1.0f;
}

}  // namespace

QTransform lerp(const QTransform& a, const QTransform& b, double t) {
    if (t == 0.0) return a;
    if (t == 1.0) return b;
    if (!isAffine(a) || !isAffine(b)) {
        return QTransform(lerp(a.m11(), b.m11(), t), lerp(a.m12(), b.m12(), t), lerp(a.m13(), b.m13(), t),
                          lerp(a.m21(), b.m21(), t), lerp(a.m22(), b.m22(), t), lerp(a.m23(), b.m23(), t),
                          lerp(a.m31(), b.m31(), t), lerp(a.m32(), b.m32(), t), lerp(a.m33(), b.m33(), t));
    }
    const Decomposed p = decompose(a), q = decompose(b);
    double delta = q.angle - p.angle;
    // The shorter way round.
    if (delta > std::numbers::pi) delta -= 2.0 * std::numbers::pi;
    if (delta < -std::numbers::pi) delta += 2.0 * std::numbers::pi;
    return compose({lerp(p.dx, q.dx, t), lerp(p.dy, q.dy, t), p.angle + delta * t,
                    lerp(p.scaleX, q.scaleX, t), lerp(p.scaleY, q.scaleY, t), lerp(p.shear, q.shear, t)});
}

QMatrix4x4 lerp(const QMatrix4x4& a, const QMatrix4x4& b, double t) {
    if (t == 0.0) return a;
    if (t == 1.0) return b;
    if (isAffine2D(a) && isAffine2D(b)) return QMatrix4x4(lerp(a.toTransform(), b.toTransform(), t));
    QMatrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out(r, c) = static_cast<float>(lerp(double(a(r, c)), double(b(r, c)), t));
    return out;
}

}  // namespace ui
