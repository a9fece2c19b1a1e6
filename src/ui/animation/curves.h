#pragma once

#include <QPointF>
#include <memory>

namespace ui {

// Easing curves: maps of the unit interval onto itself used to shape an animation's progress. A
// Curve is a cheap value (a shared pointer to an immutable shape; empty means linear).
// transform(0) is exactly 0 and transform(1) exactly 1 for every curve; in between some curves
// (back, elastic) leave 0..1.
class Curve {
  public:
    // The shape behind a curve. Implementations only see t strictly between 0 and 1.
    class Shape {
      public:
        virtual ~Shape() = default;
        virtual double transformInternal(double t) const = 0;
    };

    Curve() = default;  // linear
    explicit Curve(std::shared_ptr<const Shape> shape) : shape_(std::move(shape)) {}

    double transform(double t) const;
    double operator()(double t) const { return transform(t); }
    // The curve mirrored in both axes: t -> 1 - transform(1 - t).
    Curve flipped() const;

    bool isLinear() const { return !shape_; }
    // The same shape object (copies of one curve compare equal).
    friend bool operator==(const Curve& a, const Curve& b) { return a.shape_ == b.shape_; }

  private:
    std::shared_ptr<const Shape> shape_;
};

// A cubic Bézier from (0,0) to (1,1) with control points (a,b) and (c,d); a and c lie in 0..1.
class Cubic : public Curve {
  public:
    Cubic(double a, double b, double c, double d);
};

// Two cubic Béziers joined at `midpoint`: (0,0) -a1,b1-> midpoint -a2,b2-> (1,1).
class ThreePointCubic : public Curve {
  public:
    ThreePointCubic(QPointF a1, QPointF b1, QPointF midpoint, QPointF a2, QPointF b2);
};

// 0 before `begin`, 1 after `end`, and `curve` stretched over begin..end in between.
class Interval : public Curve {
  public:
    Interval(double begin, double end, Curve curve = Curve());
};

// 0 until `threshold`, then 1.
class Threshold : public Curve {
  public:
    explicit Threshold(double threshold);
};

// `curve` mirrored in both axes: t -> 1 - curve(1 - t).
class FlippedCurve : public Curve {
  public:
    explicit FlippedCurve(Curve curve);
};

// Penner-style bounce with a final drop (in), a settling bounce (out) or both.
enum class BounceKind { in, out, inOut };
class BounceCurve : public Curve {
  public:
    explicit BounceCurve(BounceKind kind);
};

// Exponentially growing (in), decaying (out) or both oscillation of `period` (fraction of 0..1).
enum class ElasticKind { in, out, inOut };
class ElasticCurve : public Curve {
  public:
    explicit ElasticCurve(ElasticKind kind, double period = 0.4);
};

// The standard easing curves. The "Sine" .. "Back" families are the usual cubic approximations of
// the classic easing equations.
namespace Curves {
extern const Curve linear;
extern const Curve decelerate;  // 1 - (1 - t)^2
extern const Curve fastLinearToSlowEaseIn;
extern const Curve fastEaseInToSlowEaseOut;
extern const Curve ease;
extern const Curve easeIn;
extern const Curve easeInToLinear;
extern const Curve easeInSine;
extern const Curve easeInQuad;
extern const Curve easeInCubic;
extern const Curve easeInQuart;
extern const Curve easeInQuint;
extern const Curve easeInExpo;
extern const Curve easeInCirc;
extern const Curve easeInBack;
extern const Curve easeOut;
extern const Curve linearToEaseOut;
extern const Curve easeOutSine;
extern const Curve easeOutQuad;
extern const Curve easeOutCubic;
extern const Curve easeOutQuart;
extern const Curve easeOutQuint;
extern const Curve easeOutExpo;
extern const Curve easeOutCirc;
extern const Curve easeOutBack;
extern const Curve easeInOut;
extern const Curve easeInOutSine;
extern const Curve easeInOutQuad;
extern const Curve easeInOutCubic;
extern const Curve easeInOutCubicEmphasized;
extern const Curve easeInOutQuart;
extern const Curve easeInOutQuint;
extern const Curve easeInOutExpo;
extern const Curve easeInOutCirc;
extern const Curve easeInOutBack;
extern const Curve fastOutSlowIn;
extern const Curve slowMiddle;
extern const Curve bounceIn;
extern const Curve bounceOut;
extern const Curve bounceInOut;
extern const Curve elasticIn;
extern const Curve elasticOut;
extern const Curve elasticInOut;
}  // namespace Curves

}  // namespace ui
