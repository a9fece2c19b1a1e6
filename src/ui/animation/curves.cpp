/*
 * Each named curve class wraps a private Shape subclass in a shared pointer, and Curve::transform
 * pins t ≤ 0 to 0 and t ≥ 1 to 1 before calling the shape, so shapes only handle the open
 * interval. The Bézier shapes solve for the parameter whose x equals t with a bracketed Newton
 * search, then return that parameter's y. The interval and flipped shapes hold another Curve and
 * call its transform, which clamps again at their level. The Curves namespace builds the standard
 * curves once as global constants.
 */
#include "ui/animation/curves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {
namespace {

// Cubic Bernstein form on one coordinate: s = 0 gives p0 and s = 1 gives p3.
double bezier(double p0, double p1, double p2, double p3, double s) {
    const double u = 1.0 - s;
    return u * u * u * p0 + 3.0 * u * u * s * p1 + 3.0 * u * s * s * p2 + s * s * s * p3;
}

// Derivative of `bezier` with respect to s, used as the Newton slope.
double bezierSlope(double p0, double p1, double p2, double p3, double s) {
    const double u = 1.0 - s;
    return 3.0 * u * u * (p1 - p0) + 6.0 * u * s * (p2 - p1) + 3.0 * s * s * (p3 - p2);
}

// The y of the Bézier segment p0..p3 at horizontal position x (x monotone along the segment):
// Newton steps kept inside a shrinking bisection bracket, to 1e-10 in x.
double solveSegment(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double x) {
    constexpr double kTolerance = 1e-10;
    double lo = 0.0, hi = 1.0;
    const double span = p3.x() - p0.x();
    // The first guess is linear in x. Example: a segment spanning x 0.2..1.0 with x = 0.6 starts
    // at s = 0.5. A segment of zero width starts in the middle.
    double s = span != 0.0 ? std::clamp((x - p0.x()) / span, 0.0, 1.0) : 0.5;
    for (int i = 0; i < 100; ++i) {
        const double error = bezier(p0.x(), p1.x(), p2.x(), p3.x(), s) - x;
        if (std::abs(error) < kTolerance) break;
        // When x grows along the segment (span > 0) and x(s) falls short, the root lies above s,
        // so the lower end of the bracket moves up. A segment whose x decreases flips the test.
        if ((error < 0) == (span > 0))
            lo = s;
        else
            hi = s;
        const double slope = bezierSlope(p0.x(), p1.x(), p2.x(), p3.x(), s);
        // A zero slope gives -1, which lies outside (lo, hi) because lo never drops below 0,
        // forcing a bisection step. Any Newton step that leaves the bracket also bisects, so the
        // bracket at least halves each time it is not hit exactly.
        const double next = slope != 0.0 ? s - error / slope : -1.0;
        s = (next > lo && next < hi) ? next : (lo + hi) / 2.0;
        // Stops once the bracket is too narrow to refine further; the loop also caps at 100
        // iterations.
        if (hi - lo < 1e-15) break;
    }
    return bezier(p0.y(), p1.y(), p2.y(), p3.y(), s);
}

class CubicShape : public Curve::Shape {
  public:
    CubicShape(double a, double b, double c, double d) : p1_(a, b), p2_(c, d) {}
    double transformInternal(double t) const override {
        // The endpoints are fixed at (0,0) and (1,1); only the two control points vary.
        return solveSegment(QPointF(0, 0), p1_, p2_, QPointF(1, 1), t);
    }

  private:
    QPointF p1_, p2_;
};

class ThreePointCubicShape : public Curve::Shape {
  public:
    ThreePointCubicShape(QPointF a1, QPointF b1, QPointF midpoint, QPointF a2, QPointF b2)
        : a1_(a1), b1_(b1), mid_(midpoint), a2_(a2), b2_(b2) {}
    double transformInternal(double t) const override {
        // At t equal to the midpoint's x the second segment is used. Its first guess is s = 0,
        // where the error is 0, so it returns the midpoint's y and both segments agree there.
        if (t < mid_.x()) return solveSegment(QPointF(0, 0), a1_, b1_, mid_, t);
        return solveSegment(mid_, a2_, b2_, QPointF(1, 1), t);
    }

  private:
    QPointF a1_, b1_, mid_, a2_, b2_;
};

class IntervalShape : public Curve::Shape {
  public:
    IntervalShape(double begin, double end, Curve curve)
        : begin_(begin), end_(end), curve_(std::move(curve)) {}
    double transformInternal(double t) const override {
        // An empty or inverted interval is a step at `begin`. Example: Interval(0.5, 0.5) gives 0
        // at t = 0.4 and 1 at t = 0.5.
        if (end_ <= begin_) return t < begin_ ? 0.0 : 1.0;
        // Example: Interval(0.25, 0.75) maps t = 0.5 to local 0.5, and t = 0.1 to local 0, which
        // gives 0.
        const double local = std::clamp((t - begin_) / (end_ - begin_), 0.0, 1.0);
        return curve_.transform(local);
    }

  private:
    double begin_, end_;
    Curve curve_;
};

class ThresholdShape : public Curve::Shape {
  public:
    explicit ThresholdShape(double threshold) : threshold_(threshold) {}
    // t equal to the threshold already gives 1.
    double transformInternal(double t) const override { return t < threshold_ ? 0.0 : 1.0; }

  private:
    double threshold_;
};

class FlippedShape : public Curve::Shape {
  public:
    explicit FlippedShape(Curve curve) : curve_(std::move(curve)) {}
    // Example: decelerate flipped at t = 0.25 gives 1 - transform(0.75) = 1 - 0.9375 = 0.0625, the
    // value of t².
    double transformInternal(double t) const override { return 1.0 - curve_.transform(1.0 - t); }

  private:
    Curve curve_;
};

class DecelerateShape : public Curve::Shape {
  public:
    double transformInternal(double t) const override {
        const double u = 1.0 - t;
        // Example: t = 0.5 gives u = 0.5 and 1 - 0.25 = 0.75.
        return 1.0 - u * u;
    }
};

// The settling bounce: four parabolic arcs of falling height.
double bounce(double t) {
    // 2.75² equals k, so the first arc reaches exactly 1 at t = 1/2.75.
    constexpr double k = 7.5625;
    if (t < 1.0 / 2.75) return k * t * t;
    if (t < 2.0 / 2.75) {
        // Each later arc is shifted to be centred in its slot and touches 1 at both edges.
        // Example: t = 1/2.75 gives (-0.5/2.75)²·k + 0.75 = 0.25 + 0.75 = 1, and the arc's low
        // point at t = 1.5/2.75 is 0.75.
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

class BounceShape : public Curve::Shape {
  public:
    explicit BounceShape(BounceKind kind) : kind_(kind) {}
    double transformInternal(double t) const override {
        switch (kind_) {
            case BounceKind::in:
                // `in` mirrors `out` in both axes. `inOut` runs `in` on the first half and `out`
                // on the second, each scaled to half height, and both halves give 0.5 at t = 0.5.
                return 1.0 - bounce(1.0 - t);
            case BounceKind::out:
                return bounce(t);
            case BounceKind::inOut:
                return t < 0.5 ? (1.0 - bounce(1.0 - 2.0 * t)) * 0.5 : bounce(2.0 * t - 1.0) * 0.5 + 0.5;
        }
        // Reached only for a kind_ value outside the enumerators.
        return t;
    }

  private:
    BounceKind kind_;
};

class ElasticShape : public Curve::Shape {
  public:
    ElasticShape(ElasticKind kind, double period) : kind_(kind), period_(period) {}
    double transformInternal(double t) const override {
        // s·w is π/2, so `out` gives sin(-π/2) + 1 = 0 at t = 0, and `in` gives 1 at t = 1. Each
        // full oscillation spans `period` in t.
        const double s = period_ / 4.0;
        const double w = 2.0 * std::numbers::pi / period_;
        switch (kind_) {
            case ElasticKind::in: {
                const double u = t - 1.0;
                return -std::pow(2.0, 10.0 * u) * std::sin((u - s) * w);
            }
            case ElasticKind::out:
                // Near t = 1 this is only close to 1; transform supplies the exact 1 there.
                return std::pow(2.0, -10.0 * t) * std::sin((t - s) * w) + 1.0;
            case ElasticKind::inOut: {
                const double u = 2.0 * t - 1.0;
                // Both halves meet at u = 0: -0.5·sin(-π/2) = 0.5 on the left and sin(-π/2)·0.5 +
                // 1 = 0.5 on the right.
                if (u < 0.0) return -0.5 * std::pow(2.0, 10.0 * u) * std::sin((u - s) * w);
                return std::pow(2.0, -10.0 * u) * std::sin((u - s) * w) * 0.5 + 1.0;
            }
        }
        return t;
    }

  private:
    ElasticKind kind_;
    double period_;
};

}  // namespace

double Curve::transform(double t) const {
    // Input from overshooting parents lands exactly on an endpoint here; a curve without a shape
    // is the identity.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return shape_ ? shape_->transformInternal(t) : t;
}

Curve Curve::flipped() const {
    // FlippedCurve adds no data members, so converting it to Curve keeps its shape pointer.
    return FlippedCurve(*this);
}

// Each constructor call creates a new shape object, so two Cubics built from the same points
// compare unequal under operator==.
Cubic::Cubic(double a, double b, double c, double d) : Curve(std::make_shared<CubicShape>(a, b, c, d)) {}

ThreePointCubic::ThreePointCubic(QPointF a1, QPointF b1, QPointF midpoint, QPointF a2, QPointF b2)
    : Curve(std::make_shared<ThreePointCubicShape>(a1, b1, midpoint, a2, b2)) {}

Interval::Interval(double begin, double end, Curve curve)
    : Curve(std::make_shared<IntervalShape>(begin, end, std::move(curve))) {}

Threshold::Threshold(double threshold) : Curve(std::make_shared<ThresholdShape>(threshold)) {}

FlippedCurve::FlippedCurve(Curve curve) : Curve(std::make_shared<FlippedShape>(std::move(curve))) {}

BounceCurve::BounceCurve(BounceKind kind) : Curve(std::make_shared<BounceShape>(kind)) {}

ElasticCurve::ElasticCurve(ElasticKind kind, double period)
    : Curve(std::make_shared<ElasticShape>(kind, period)) {}

namespace Curves {
// Default-constructed, so it has no shape and isLinear() is true.
const Curve linear;
// Built straight from its shape, because no named curve class wraps DecelerateShape.
const Curve decelerate(std::make_shared<DecelerateShape>());
const Curve fastLinearToSlowEaseIn = Cubic(0.18, 1.0, 0.04, 1.0);
const Curve fastEaseInToSlowEaseOut =
    ThreePointCubic(QPointF(0.056, 0.024), QPointF(0.108, 0.3085), QPointF(0.198, 0.541),
                    QPointF(0.3655, 1.0), QPointF(0.5465, 0.989));
const Curve ease = Cubic(0.25, 0.1, 0.25, 1.0);
const Curve easeIn = Cubic(0.42, 0.0, 1.0, 1.0);
const Curve easeInToLinear = Cubic(0.67, 0.03, 0.65, 0.09);
const Curve easeInSine = Cubic(0.47, 0.0, 0.745, 0.715);
const Curve easeInQuad = Cubic(0.55, 0.085, 0.68, 0.53);
const Curve easeInCubic = Cubic(0.55, 0.055, 0.675, 0.19);
const Curve easeInQuart = Cubic(0.895, 0.03, 0.685, 0.22);
const Curve easeInQuint = Cubic(0.755, 0.05, 0.855, 0.06);
const Curve easeInExpo = Cubic(0.95, 0.05, 0.795, 0.035);
const Curve easeInCirc = Cubic(0.6, 0.04, 0.98, 0.335);
const Curve easeInBack = Cubic(0.6, -0.28, 0.735, 0.045);
const Curve easeOut = Cubic(0.0, 0.0, 0.58, 1.0);
const Curve linearToEaseOut = Cubic(0.35, 0.91, 0.33, 0.97);
const Curve easeOutSine = Cubic(0.39, 0.575, 0.565, 1.0);
const Curve easeOutQuad = Cubic(0.25, 0.46, 0.45, 0.94);
const Curve easeOutCubic = Cubic(0.215, 0.61, 0.355, 1.0);
const Curve easeOutQuart = Cubic(0.165, 0.84, 0.44, 1.0);
const Curve easeOutQuint = Cubic(0.23, 1.0, 0.32, 1.0);
const Curve easeOutExpo = Cubic(0.19, 1.0, 0.22, 1.0);
const Curve easeOutCirc = Cubic(0.075, 0.82, 0.165, 1.0);
const Curve easeOutBack = Cubic(0.175, 0.885, 0.32, 1.275);
const Curve easeInOut = Cubic(0.42, 0.0, 0.58, 1.0);
const Curve easeInOutSine = Cubic(0.445, 0.05, 0.55, 0.95);
const Curve easeInOutQuad = Cubic(0.455, 0.03, 0.515, 0.955);
const Curve easeInOutCubic = Cubic(0.645, 0.045, 0.355, 1.0);
const Curve easeInOutCubicEmphasized =
    ThreePointCubic(QPointF(0.05, 0.0), QPointF(0.133333, 0.06), QPointF(0.166666, 0.4),
                    QPointF(0.208333, 0.82), QPointF(0.25, 1.0));
const Curve easeInOutQuart = Cubic(0.77, 0.0, 0.175, 1.0);
const Curve easeInOutQuint = Cubic(0.86, 0.0, 0.07, 1.0);
const Curve easeInOutExpo = Cubic(1.0, 0.0, 0.0, 1.0);
const Curve easeInOutCirc = Cubic(0.785, 0.135, 0.15, 0.86);
const Curve easeInOutBack = Cubic(0.68, -0.55, 0.265, 1.55);
const Curve fastOutSlowIn = Cubic(0.4, 0.0, 0.2, 1.0);
const Curve slowMiddle = Cubic(0.15, 0.85, 0.85, 0.15);
const Curve bounceIn = BounceCurve(BounceKind::in);
const Curve bounceOut = BounceCurve(BounceKind::out);
const Curve bounceInOut = BounceCurve(BounceKind::inOut);
const Curve elasticIn = ElasticCurve(ElasticKind::in);
const Curve elasticOut = ElasticCurve(ElasticKind::out);
const Curve elasticInOut = ElasticCurve(ElasticKind::inOut);
}  // namespace Curves

}  // namespace ui
