// Easing curves against values computed independently: cubic Béziers solved in closed form,
// bounce and elastic worked out by hand, and the easing equations the cubic stand-ins approximate.
#include "support/test_main.h"
#include "ui/animation/curves.h"

#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace ui;

// Lets a Curve and a reference function travel as columns in the data-driven rows.
Q_DECLARE_METATYPE(ui::Curve)
Q_DECLARE_METATYPE(std::function<double(double)>)

namespace {

using Real = long double;

// Real roots of A s^3 + B s^2 + C s + D by Cardano's formula (trigonometric form for three roots).
std::vector<Real> cubicRoots(Real A, Real B, Real C, Real D) {
    // A near-zero leading coefficient falls back to a quadratic, and a near-zero B falls back to
    // the linear root −D / C.
    if (std::abs(A) < 1e-14L) {
        if (std::abs(B) < 1e-14L) return {-D / C};
        const Real disc = C * C - 4 * B * D;
        // A negative discriminant yields no real roots; the empty list makes segmentY return NaN.
        if (disc < 0) return {};
        return {(-C + std::sqrt(disc)) / (2 * B), (-C - std::sqrt(disc)) / (2 * B)};
    }
    // Dividing by A and substituting s = y − b/3 gives the depressed cubic y³ + p y + q, whose
    // roots are then moved back by shift.
    const Real b = B / A, c = C / A, d = D / A;
    const Real p = c - b * b / 3;
    const Real q = 2 * b * b * b / 27 - b * c / 3 + d;
    const Real shift = -b / 3;
    const Real disc = q * q / 4 + p * p * p / 27;
    // A non-negative discriminant means one real root, given by Cardano's sum of cube roots;
    // std::cbrt accepts negative arguments, so no sign handling is needed.
    if (disc >= 0) {
        const Real root = std::sqrt(disc);
        return {std::cbrt(-q / 2 + root) + std::cbrt(-q / 2 - root) + shift};
    }
    const Real r = std::sqrt(-p / 3);
    // Rounding can push the cosine argument slightly past ±1, where acos would return NaN, hence
    // the clamp.
    const Real phi = std::acos(std::clamp(-q / (2 * r * r * r), Real(-1), Real(1)));
    std::vector<Real> roots;
    for (int k = 0; k < 3; ++k)
        roots.push_back(2 * r * std::cos((phi + 2 * std::numbers::pi_v<Real> * k) / 3) + shift);
    return roots;
}

// y of the Bézier segment p0..p3 where its x equals `x`, found by solving the cubic in closed form.
double segmentY(QPointF p0, QPointF p1, QPointF p2, QPointF p3, double x) {
    // The Bézier's x(s) is expanded into powers of s; subtracting x makes its root the parameter
    // where the curve reaches that x.
    const Real x0 = p0.x(), x1 = p1.x(), x2 = p2.x(), x3 = p3.x();
    const auto roots =
        cubicRoots(-x0 + 3 * x1 - 3 * x2 + x3, 3 * x0 - 6 * x1 + 3 * x2, -3 * x0 + 3 * x1, x0 - x);
    // The first root inside [0, 1], with 1e-9 slack for rounding, is used to evaluate y at that
    // parameter.
    for (Real s : roots) {
        if (s < -1e-9L || s > 1 + 1e-9L) continue;
        const Real u = 1 - s;
        return static_cast<double>(u * u * u * p0.y() + 3 * u * u * s * p1.y() + 3 * u * s * s * p2.y() +
                                   s * s * s * p3.y());
    }
    // No root in range yields NaN, which curveValues reports as no reference value.
    return std::nan("");
}

// A cubic timing curve fixed at (0, 0) and (1, 1), with control points (a, b) and (c, d).
double cubicReference(double a, double b, double c, double d, double t) {
    return segmentY(QPointF(0, 0), QPointF(a, b), QPointF(c, d), QPointF(1, 1), t);
}

double threePointReference(QPointF a1, QPointF b1, QPointF mid, QPointF a2, QPointF b2, double t) {
    // Two cubic segments joined at mid; the segment is chosen by which side of mid.x() t falls on.
    return t < mid.x() ? segmentY(QPointF(0, 0), a1, b1, mid, t) : segmentY(mid, a2, b2, QPointF(1, 1), t);
}

// Holds a pointer rather than a copy, so endpoints can spot the threshold curve by address; the
// name labels failures.
struct NamedCurve {
    const char* name;
    const Curve* curve;
};

// Built once as a function-local static; it holds 43 curves, to which endpoints adds four of its
// own.
const std::vector<NamedCurve>& allStandardCurves() {
    static const std::vector<NamedCurve> curves = {
        {"linear", &Curves::linear},
        {"decelerate", &Curves::decelerate},
        {"fastLinearToSlowEaseIn", &Curves::fastLinearToSlowEaseIn},
        {"fastEaseInToSlowEaseOut", &Curves::fastEaseInToSlowEaseOut},
        {"ease", &Curves::ease},
        {"easeIn", &Curves::easeIn},
        {"easeInToLinear", &Curves::easeInToLinear},
        {"easeInSine", &Curves::easeInSine},
        {"easeInQuad", &Curves::easeInQuad},
        {"easeInCubic", &Curves::easeInCubic},
        {"easeInQuart", &Curves::easeInQuart},
        {"easeInQuint", &Curves::easeInQuint},
        {"easeInExpo", &Curves::easeInExpo},
        {"easeInCirc", &Curves::easeInCirc},
        {"easeInBack", &Curves::easeInBack},
        {"easeOut", &Curves::easeOut},
        {"linearToEaseOut", &Curves::linearToEaseOut},
        {"easeOutSine", &Curves::easeOutSine},
        {"easeOutQuad", &Curves::easeOutQuad},
        {"easeOutCubic", &Curves::easeOutCubic},
        {"easeOutQuart", &Curves::easeOutQuart},
        {"easeOutQuint", &Curves::easeOutQuint},
        {"easeOutExpo", &Curves::easeOutExpo},
        {"easeOutCirc", &Curves::easeOutCirc},
        {"easeOutBack", &Curves::easeOutBack},
        {"easeInOut", &Curves::easeInOut},
        {"easeInOutSine", &Curves::easeInOutSine},
        {"easeInOutQuad", &Curves::easeInOutQuad},
        {"easeInOutCubic", &Curves::easeInOutCubic},
        {"easeInOutCubicEmphasized", &Curves::easeInOutCubicEmphasized},
        {"easeInOutQuart", &Curves::easeInOutQuart},
        {"easeInOutQuint", &Curves::easeInOutQuint},
        {"easeInOutExpo", &Curves::easeInOutExpo},
        {"easeInOutCirc", &Curves::easeInOutCirc},
        {"easeInOutBack", &Curves::easeInOutBack},
        {"fastOutSlowIn", &Curves::fastOutSlowIn},
        {"slowMiddle", &Curves::slowMiddle},
        {"bounceIn", &Curves::bounceIn},
        {"bounceOut", &Curves::bounceOut},
        {"bounceInOut", &Curves::bounceInOut},
        {"elasticIn", &Curves::elasticIn},
        {"elasticOut", &Curves::elasticOut},
        {"elasticInOut", &Curves::elasticInOut},
    };
    return curves;
}

}  // namespace

class TestCurves : public QObject {
    Q_OBJECT

  private Q_SLOTS:

    void curveValues_data() {
        QTest::addColumn<Curve>("curve");
        QTest::addColumn<std::function<double(double)>>("expected");
        QTest::addColumn<double>("tolerance");
        struct CubicRow {
            const char* name;
            const Curve& curve;
            double a, b, c, d;
        };
        const CubicRow cubics[] = {
            {"ease", Curves::ease, 0.25, 0.1, 0.25, 1.0},
            {"easeIn", Curves::easeIn, 0.42, 0.0, 1.0, 1.0},
            {"easeOut", Curves::easeOut, 0.0, 0.0, 0.58, 1.0},
            {"easeInOut", Curves::easeInOut, 0.42, 0.0, 0.58, 1.0},
            {"fastOutSlowIn", Curves::fastOutSlowIn, 0.4, 0.0, 0.2, 1.0},
            {"fastLinearToSlowEaseIn", Curves::fastLinearToSlowEaseIn, 0.18, 1.0, 0.04, 1.0},
            {"easeInToLinear", Curves::easeInToLinear, 0.67, 0.03, 0.65, 0.09},
            {"linearToEaseOut", Curves::linearToEaseOut, 0.35, 0.91, 0.33, 0.97},
            {"slowMiddle", Curves::slowMiddle, 0.15, 0.85, 0.85, 0.15},
            {"easeInSine", Curves::easeInSine, 0.47, 0.0, 0.745, 0.715},
            {"easeInQuad", Curves::easeInQuad, 0.55, 0.085, 0.68, 0.53},
            {"easeInCubic", Curves::easeInCubic, 0.55, 0.055, 0.675, 0.19},
            {"easeInQuart", Curves::easeInQuart, 0.895, 0.03, 0.685, 0.22},
            {"easeInQuint", Curves::easeInQuint, 0.755, 0.05, 0.855, 0.06},
            {"easeInExpo", Curves::easeInExpo, 0.95, 0.05, 0.795, 0.035},
            {"easeInCirc", Curves::easeInCirc, 0.6, 0.04, 0.98, 0.335},
            {"easeInBack", Curves::easeInBack, 0.6, -0.28, 0.735, 0.045},
            {"easeOutSine", Curves::easeOutSine, 0.39, 0.575, 0.565, 1.0},
            {"easeOutQuad", Curves::easeOutQuad, 0.25, 0.46, 0.45, 0.94},
            {"easeOutCubic", Curves::easeOutCubic, 0.215, 0.61, 0.355, 1.0},
            {"easeOutQuart", Curves::easeOutQuart, 0.165, 0.84, 0.44, 1.0},
            {"easeOutQuint", Curves::easeOutQuint, 0.23, 1.0, 0.32, 1.0},
            {"easeOutExpo", Curves::easeOutExpo, 0.19, 1.0, 0.22, 1.0},
            {"easeOutCirc", Curves::easeOutCirc, 0.075, 0.82, 0.165, 1.0},
            {"easeOutBack", Curves::easeOutBack, 0.175, 0.885, 0.32, 1.275},
            {"easeInOutSine", Curves::easeInOutSine, 0.445, 0.05, 0.55, 0.95},
            {"easeInOutQuad", Curves::easeInOutQuad, 0.455, 0.03, 0.515, 0.955},
            {"easeInOutCubic", Curves::easeInOutCubic, 0.645, 0.045, 0.355, 1.0},
            {"easeInOutQuart", Curves::easeInOutQuart, 0.77, 0.0, 0.175, 1.0},
            {"easeInOutQuint", Curves::easeInOutQuint, 0.86, 0.0, 0.07, 1.0},
            {"easeInOutExpo", Curves::easeInOutExpo, 1.0, 0.0, 0.0, 1.0},
            {"easeInOutCirc", Curves::easeInOutCirc, 0.785, 0.135, 0.15, 0.86},
            {"easeInOutBack", Curves::easeInOutBack, 0.68, -0.55, 0.265, 1.55},
        };
        for (const CubicRow& r : cubics) {
            // Copied into plain doubles and captured by value, so each row's function keeps its
            // own control points once the loop moves on.
            const double a = r.a, b = r.b, c = r.c, d = r.d;
            QTest::newRow(r.name) << r.curve << std::function<double(double)>([=](double t) {
                return cubicReference(a, b, c, d, t);
            }) << 1e-7;
        }
        QTest::newRow("cubic(0.3,0.6,0.4,0.9)")
            << Curve(Cubic(0.3, 0.6, 0.4, 0.9))
            << std::function<double(double)>([](double t) { return cubicReference(0.3, 0.6, 0.4, 0.9, t); })
            << 1e-7;
        QTest::newRow("easeInOutCubicEmphasized")
            << Curves::easeInOutCubicEmphasized << std::function<double(double)>([](double t) {
                   return threePointReference({0.05, 0}, {0.133333, 0.06}, {0.166666, 0.4}, {0.208333, 0.82},
                                              {0.25, 1}, t);
               })
            << 1e-7;
        QTest::newRow("fastEaseInToSlowEaseOut")
            << Curves::fastEaseInToSlowEaseOut << std::function<double(double)>([](double t) {
                   return threePointReference({0.056, 0.024}, {0.108, 0.3085}, {0.198, 0.541}, {0.3655, 1.0},
                                              {0.5465, 0.989}, t);
               })
            << 1e-7;
        // linear must match exactly, hence zero tolerance.
        QTest::newRow("linear") << Curves::linear << std::function<double(double)>([](double t) { return t; })
                                << 0.0;
        // t (2 − t) gives 0.4375 at 0.25 and 0.75 at 0.5.
        QTest::newRow("decelerate") << Curves::decelerate
                                    << std::function<double(double)>([](double t) { return t * (2 - t); })
                                    << 1e-12;
        // Bounce and elastic values worked out by hand from the parabola and sine definitions.
        auto table = [](double v25, double v50, double v75) {
            // The function only knows the three sampled times; any other t returns the 0.75 value,
            // and curveValues samples no others.
            return std::function<double(double)>([=](double t) {
                return t == 0.25 ? v25 : t == 0.5 ? v50 : v75;
            });
        };
        QTest::newRow("bounceOut") << Curves::bounceOut << table(121.0 / 256, 49.0 / 64, 249.0 / 256)
                                   << 1e-12;
        // Each value equals 1 − bounceOut at the mirrored time: 1 − 249/256 = 7/256, 1 − 49/64 =
        // 15/64 and 1 − 121/256 = 135/256.
        QTest::newRow("bounceIn") << Curves::bounceIn << table(7.0 / 256, 15.0 / 64, 135.0 / 256) << 1e-12;
        // These equal bounceIn(0.5) / 2 = 15/128 at 0.25 and 0.5 + bounceOut(0.5) / 2 = 113/128 at
        // 0.75.
        QTest::newRow("bounceInOut") << Curves::bounceInOut << table(15.0 / 128, 0.5, 113.0 / 128) << 1e-12;
        // elasticOut mirrors elasticIn's row the same way: 1 − (−0.125) = 1.125 at 0.25 and 1 −
        // 1/256 at 0.75, so a value above 1 is expected here.
        QTest::newRow("elasticOut") << Curves::elasticOut << table(1.125, 1.0, 1.0 - 1.0 / 256) << 1e-12;
        QTest::newRow("elasticIn") << Curves::elasticIn << table(1.0 / 256, 0.0, -0.125) << 1e-12;
        QTest::newRow("elasticInOut") << Curves::elasticInOut << table(0.0, 0.5, 1.0) << 1e-12;
    }

    void curveValues() {
        QFETCH(Curve, curve);
        QFETCH(std::function<double(double)>, expected);
        QFETCH(double, tolerance);
        // Only three interior times are sampled; ends and clamping are covered by endpoints().
        for (double t : {0.25, 0.5, 0.75}) {
            const double want = expected(t);
            // NaN means the closed-form solve found no parameter in [0, 1], so the row has no
            // reference to compare with.
            QVERIFY2(!std::isnan(want), "no reference value");
            const double got = curve.transform(t);
            QVERIFY2(std::abs(got - want) <= tolerance,
                     qPrintable(
                         QString("t=%1: got %2, want %3").arg(t).arg(got, 0, 'g', 12).arg(want, 0, 'g', 12)));
        }
    }

    // The cubic stand-ins keep the shape of the easing equations they approximate.
    void easingEquations_data() {
        QTest::addColumn<Curve>("curve");
        QTest::addColumn<std::function<double(double)>>("equation");
        QTest::addColumn<double>("tolerance");
        using F = std::function<double(double)>;
        const double pi = std::numbers::pi;
        const double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1;
        // The first half runs the in equation at double speed and halves it, and the second half
        // mirrors it; e.g. quad at t = 0.75 gives 1 − quad(0.5) / 2 = 0.875.
        auto inOut = [](F in) {
            return F([in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; });
        };
        // Mirrors the in equation through both axes: quad at t = 0.25 gives 1 − 0.75² = 0.4375.
        auto out = [](F in) { return F([in](double t) { return 1 - in(1 - t); }); };
        const F sine = [pi](double t) { return 1 - std::cos(t * pi / 2); };
        const F quad = [](double t) { return t * t; };
        const F cubic = [](double t) { return t * t * t; };
        const F quart = [](double t) { return std::pow(t, 4); };
        const F quint = [](double t) { return std::pow(t, 5); };
        // Grows from 2⁻¹⁰ at t = 0 to 1 at t = 1.
        const F expo = [](double t) { return std::pow(2.0, 10 * t - 10); };
        const F circ = [](double t) { return 1 - std::sqrt(1 - t * t); };
        const F back = [=](double t) { return c3 * t * t * t - c1 * t * t; };
        const F backInOut = [=](double t) { return (c2 + 1) * t * t * t - c2 * t * t; };
        // Most approximations stay within 0.06; the steep in-out ones and the circle drift further.
        QTest::newRow("easeInSine") << Curves::easeInSine << sine << 0.06;
        QTest::newRow("easeInQuad") << Curves::easeInQuad << quad << 0.06;
        QTest::newRow("easeInCubic") << Curves::easeInCubic << cubic << 0.06;
        QTest::newRow("easeInQuart") << Curves::easeInQuart << quart << 0.06;
        QTest::newRow("easeInQuint") << Curves::easeInQuint << quint << 0.06;
        QTest::newRow("easeInExpo") << Curves::easeInExpo << expo << 0.06;
        QTest::newRow("easeInCirc") << Curves::easeInCirc << circ << 0.06;
        QTest::newRow("easeInBack") << Curves::easeInBack << back << 0.06;
        QTest::newRow("easeOutSine") << Curves::easeOutSine << out(sine) << 0.06;
        QTest::newRow("easeOutQuad") << Curves::easeOutQuad << out(quad) << 0.06;
        QTest::newRow("easeOutCubic") << Curves::easeOutCubic << out(cubic) << 0.06;
        QTest::newRow("easeOutQuart") << Curves::easeOutQuart << out(quart) << 0.06;
        QTest::newRow("easeOutQuint") << Curves::easeOutQuint << out(quint) << 0.06;
        QTest::newRow("easeOutExpo") << Curves::easeOutExpo << out(expo) << 0.06;
        QTest::newRow("easeOutCirc") << Curves::easeOutCirc << out(circ) << 0.2;
        QTest::newRow("easeOutBack") << Curves::easeOutBack << out(back) << 0.06;
        QTest::newRow("easeInOutSine") << Curves::easeInOutSine << inOut(sine) << 0.06;
        QTest::newRow("easeInOutQuad") << Curves::easeInOutQuad << inOut(quad) << 0.06;
        QTest::newRow("easeInOutCubic") << Curves::easeInOutCubic << inOut(cubic) << 0.06;
        QTest::newRow("easeInOutQuart") << Curves::easeInOutQuart << inOut(quart) << 0.2;
        QTest::newRow("easeInOutQuint") << Curves::easeInOutQuint << inOut(quint) << 0.2;
        QTest::newRow("easeInOutExpo") << Curves::easeInOutExpo << inOut(expo) << 0.06;
        QTest::newRow("easeInOutCirc") << Curves::easeInOutCirc << inOut(circ) << 0.2;
        QTest::newRow("easeInOutBack") << Curves::easeInOutBack << inOut(backInOut) << 0.2;
    }

    void easingEquations() {
        QFETCH(Curve, curve);
        QFETCH(std::function<double(double)>, equation);
        QFETCH(double, tolerance);
        for (double t : {0.25, 0.5, 0.75}) {
            const double got = curve.transform(t), want = equation(t);
            QVERIFY2(std::abs(got - want) <= tolerance,
                     qPrintable(QString("t=%1: got %2, equation %3").arg(t).arg(got).arg(want)));
        }
    }

    void endpoints() {
        // Copied so the four local curves can be appended without touching the shared static list.
        std::vector<NamedCurve> curves = allStandardCurves();
        const Curve interval = Interval(0.2, 0.6, Curves::elasticOut);
        const Curve threshold = Threshold(0.5);
        const Curve flipped = FlippedCurve(Curves::easeInBack);
        // Its y controls −2 and 3 lie far outside [0, 1], yet the ends must still land exactly on
        // 0 and 1.
        const Curve cubic = Cubic(0.9, -2.0, 0.1, 3.0);
        curves.push_back({"interval", &interval});
        curves.push_back({"threshold", &threshold});
        curves.push_back({"flipped", &flipped});
        curves.push_back({"overshooting cubic", &cubic});
        // 43 standard curves plus the four locals; a curve dropped from allStandardCurves changes
        // the count and fails here.
        QCOMPARE(curves.size(), size_t(47));
        for (const NamedCurve& c : curves) {
            QVERIFY2(c.curve->transform(0.0) == 0.0, c.name);
            QVERIFY2(c.curve->transform(1.0) == 1.0, c.name);
            // Inputs outside [0, 1] must give the end values, not extrapolations.
            QVERIFY2(c.curve->transform(-0.5) == 0.0, c.name);
            QVERIFY2(c.curve->transform(1.5) == 1.0, c.name);
            // Continuous at the ends: no jump right after 0 or right before 1.
            QVERIFY2(std::abs(c.curve->transform(1e-9)) < 1e-3 || c.curve == &threshold, c.name);
            QVERIFY2(std::abs(c.curve->transform(1 - 1e-9) - 1) < 1e-3 || c.curve == &threshold, c.name);
        }
    }

    void compositeCurves() {
        // Interval rescales [0.25, 0.75] onto [0, 1] before easing: 0.5 becomes 0.5, and 0.625
        // becomes (0.625 − 0.25) / 0.5 = 0.75; below the start it gives 0 and beyond the end it
        // gives 1.
        const Curve interval = Interval(0.25, 0.75, Curves::easeIn);
        QCOMPARE(interval.transform(0.1), 0.0);
        QCOMPARE(interval.transform(0.25), 0.0);
        QCOMPARE(interval.transform(0.5), Curves::easeIn.transform(0.5));
        QCOMPARE(interval.transform(0.625), Curves::easeIn.transform(0.75));
        QCOMPARE(interval.transform(0.8), 1.0);
        // With no curve given the interval behaves linearly: 0.75 is half-way through [0.5, 1],
        // giving 0.5.
        QCOMPARE(Interval(0.5, 1.0).transform(0.75), 0.5);

        const Curve threshold = Threshold(0.4);
        QCOMPARE(threshold.transform(0.39), 0.0);
        // The switch is inclusive: exactly 0.4 already gives 1.
        QCOMPARE(threshold.transform(0.4), 1.0);

        for (double t : {0.1, 0.3, 0.8}) {
            // Flipping is checked as 1 − c(1 − t); bounceIn flipped must equal bounceOut, and
            // calling a curve directly must equal transform.
            QCOMPARE(FlippedCurve(Curves::easeIn).transform(t), 1.0 - Curves::easeIn.transform(1.0 - t));
            QCOMPARE(Curves::bounceIn.flipped().transform(t), Curves::bounceOut.transform(t));
            QCOMPARE(Curves::easeInOut(t), Curves::easeInOut.transform(t));
        }
        // Copies share the shape and may be handed to plain function slots.
        const Curve copy = Curves::ease;
        QVERIFY(copy == Curves::ease);
        QVERIFY(Curves::linear.isLinear());
        // A curve converts to std::function<double(double)> and evaluates like transform.
        std::function<double(double)> fn = Curves::fastOutSlowIn;
        QCOMPARE(fn(0.3), Curves::fastOutSlowIn.transform(0.3));
    }
};

KIVO_TEST_MAIN(TestCurves)
#include "tst_curves.moc"
