#pragma once

#include "ui/animation/animation.h"
#include "ui/animation/curves.h"
#include "ui/painting/alignment.h"
#include "ui/painting/borders.h"
#include "ui/painting/edge_insets.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

class QMatrix4x4;
class QTransform;

namespace ui {

// Linear interpolation between two values of a kind: t = 0 gives a, t = 1 gives b; t outside 0..1
// extrapolates (curves such as back and elastic overshoot). Colours interpolate each channel of
// straight (not premultiplied) ARGB in floating point and clamp the result to the valid range.
double lerp(double a, double b, double t);
int lerp(int a, int b, double t);  // rounded to the nearest integer
QColor lerp(const QColor& a, const QColor& b, double t);
QPointF lerp(const QPointF& a, const QPointF& b, double t);
QSizeF lerp(const QSizeF& a, const QSizeF& b, double t);
QRectF lerp(const QRectF& a, const QRectF& b, double t);  // each edge
Alignment lerp(const Alignment& a, const Alignment& b, double t);
AlignmentGeometry lerp(const AlignmentGeometry& a, const AlignmentGeometry& b, double t);
EdgeInsets lerp(const EdgeInsets& a, const EdgeInsets& b, double t);
Radius lerp(const Radius& a, const Radius& b, double t);
BorderRadius lerp(const BorderRadius& a, const BorderRadius& b, double t);
// Matrices that are affine 2D transforms are decomposed into translation, rotation, scale and
// shear, which interpolate separately (rotation along the shorter way round), so a turning and
// growing box keeps its shape in between. Others (perspective, 3D) interpolate entry by entry.
QMatrix4x4 lerp(const QMatrix4x4& a, const QMatrix4x4& b, double t);
QTransform lerp(const QTransform& a, const QTransform& b, double t);
// Decorations, borders, shadows, gradients, constraints and directional insets: lerp_painting.h;
// text styles: lerp_text_style.h.

// A range of values of T mapped from animation progress t (0 gives begin, 1 gives end exactly).
// Any T with a `lerp(const T&, const T&, double)` found by name lookup works.
template <class T>
struct Tween {
    T begin{};
    T end{};

    T transform(double t) const {
        if (t == 0.0) return begin;
        if (t == 1.0) return end;
        return lerp(begin, end, t);
    }
    T operator()(double t) const { return transform(t); }
    // This tween (as it is now) driven by `parent`'s value.
    AnimationPtr<T> animate(AnimationPtr<double> parent) const {
        return drive<T>(std::move(parent), [tween = *this](double t) { return tween.transform(t); });
    }
};

// Progress reshaped by a curve, for chaining before a Tween: tween.transform(curveTween.transform(t)).
struct CurveTween {
    Curve curve;
    double transform(double t) const { return curve.transform(t); }
    double operator()(double t) const { return transform(t); }
    AnimationPtr<double> animate(AnimationPtr<double> parent) const {
        return drive<double>(std::move(parent), [c = curve](double t) { return c.transform(t); });
    }
};

}  // namespace ui
