// Animated values and what drives widgets from them: curved animations (with a reverse curve),
// tweens driven by an animation, transitions that update their render box in place, the builder
// that rebuilds on change, and the interpolation of decorations, matrices and text styles.
#include "support/test_main.h"
#include "ui/animation/animation_controller.h"
#include "ui/animation/curved_animation.h"
#include "ui/animation/lerp_painting.h"
#include "ui/animation/lerp_text_style.h"
#include "ui/animation/tween.h"
#include "ui/rendering/proxy_box.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/animated/animated_builder.h"
#include "ui/widgets/animated/transitions.h"
#include "ui/widgets/sized_box.h"

#include <QMatrix4x4>
#include <QTransform>
#include <QtTest>
#include <cmath>
#include <numbers>

using namespace ui;
using namespace std::chrono_literals;
using testing::WidgetTester;

// Registers BoxDecoration and TextStyle with Qt's meta-type system so QTest::addColumn and QFETCH
// can carry them as row values in the data-driven decoration and text style tests below.
Q_DECLARE_METATYPE(ui::BoxDecoration)
Q_DECLARE_METATYPE(ui::TextStyle)

namespace {

// Compares the absolute difference, not a relative one. The default 1e-6 suits the opacities,
// widths and 0..1 values compared here, and callers pass a looser bound where rounding grows, as
// the QMatrix4x4 check does with 1e-5.
bool near(double a, double b, double tol = 1e-6) {
    return std::abs(a - b) <= tol;
}

// Colours within one step of 255 per channel.
bool near(const QColor& a, const QColor& b) {
    // Components are compared as floats so colours whose alpha was set with setAlphaF can match
    // lerped expectations; 1/255 is about 0.0039, so 0.004 lets one 8-bit step through but not
    // two.
    return std::abs(a.redF() - b.redF()) < 0.004 && std::abs(a.greenF() - b.greenF()) < 0.004 &&
           std::abs(a.blueF() - b.blueF()) < 0.004 && std::abs(a.alphaF() - b.alphaF()) < 0.004;
}

// Takes the colour by value, so the shared red and blue constants stay untouched; only alpha
// changes and the hue is kept, e.g. withAlpha(red, 0.25) is the colour expected a quarter of the
// way in from no colour.
QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

// What differs between two decorations, colours and lengths compared with a tolerance.
QString differences(const BoxDecoration& a, const BoxDecoration& e) {
    // Returns an empty string when everything matches, so callers test isEmpty(); each mismatch
    // adds one phrase, and the joined text becomes QVERIFY2's failure message.
    QStringList out;
    // Presence is checked before value, so *e.color is read only when both sides hold a colour.
    if (a.color.has_value() != e.color.has_value() || (a.color && !near(*a.color, *e.color)))
        out << QStringLiteral("color %1 vs %2")
                   .arg(a.color ? a.color->name(QColor::HexArgb) : "none",
                        e.color ? e.color->name(QColor::HexArgb) : "none");
    // A presence mismatch is reported once; sides are compared only when both decorations carry a
    // border, which keeps the dereferences below valid.
    if (a.border.has_value() != e.border.has_value()) {
        out << "border presence";
    } else if (a.border) {
        // Pointers to members let one loop body compare all four sides; width and colour use the
        // tolerant near(), while style must match exactly.
        for (auto side : {&Border::top, &Border::right, &Border::bottom, &Border::left}) {
            const BorderSide &x = (*a.border).*side, &y = (*e.border).*side;
            if (!near(x.width, y.width) || !near(x.color, y.color) || x.style != y.style)
                out << QStringLiteral("border side %1/%2 vs %3/%4")
                           .arg(x.width)
                           .arg(x.color.name(QColor::HexArgb))
                           .arg(y.width)
                           .arg(y.color.name(QColor::HexArgb));
        }
    }
    // For radii only the top-left corner's horizontal value is compared; the rows below build
    // every radius with BorderRadius::circular.
    if (a.borderRadius.has_value() != e.borderRadius.has_value() ||
        (a.borderRadius && !near(a.borderRadius->topLeft.x, e.borderRadius->topLeft.x)))
        out << "radius";
    // Shadows are paired by index only when the counts agree, so a count mismatch never indexes
    // past the shorter list.
    if (a.boxShadow.size() != e.boxShadow.size()) {
        out << "shadow count";
    } else {
        for (qsizetype i = 0; i < a.boxShadow.size(); ++i)
            if (!near(a.boxShadow[i].color, e.boxShadow[i].color) ||
                !near(a.boxShadow[i].blurRadius, e.boxShadow[i].blurRadius))
                out << QStringLiteral("shadow %1").arg(i);
    }
    if (a.gradient.has_value() != e.gradient.has_value()) {
        out << "gradient presence";
    } else if (a.gradient) {
        // Kind and stop count must agree before stops are paired by index; positions are read
        // through effectiveStops() on both sides.
        if (a.gradient->kind != e.gradient->kind || a.gradient->colors.size() != e.gradient->colors.size())
            out << "gradient kind or stop count";
        else
            for (qsizetype i = 0; i < a.gradient->colors.size(); ++i)
                if (!near(a.gradient->colors[i], e.gradient->colors[i]) ||
                    !near(a.gradient->effectiveStops()[i], e.gradient->effectiveStops()[i]))
                    out << QStringLiteral("gradient stop %1: %2")
                               .arg(i)
                               .arg(a.gradient->colors[i].name(QColor::HexArgb));
    }
    if (a.shape != e.shape) out << "shape";
    return out.join(QStringLiteral("; "));
}

// Shared by the tween, decoration, text style and border checks, so each expected blend is built
// from the same two ends.
const QColor red(255, 0, 0), blue(0, 0, 255);

}  // namespace

// QtTest runs each private slot as one test; a slot ending in _data supplies the rows that QFETCH
// reads in the slot of the same name.
class TestAnimationValues : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // The reverse curve applies while the parent runs backwards; a run keeps its curve when the
    // parent turns round in mid-flight; the bounds pass through.
    void curvedAnimationDirections() {
        WidgetTester t;  // installs the manual clock
        // With a 1000 ms duration, every manual advance of n ms moves the controller by n/1000,
        // which is how each expected curve input below is derived.
        auto controller =
            std::make_shared<AnimationController>(AnimationController::Options{.duration = 1000ms});
        // easeIn shapes runs that start forward and easeOut shapes runs that start in reverse. The
        // reverse curve is applied to the controller value itself, as the easeOut.transform(0.75)
        // check shows.
        auto curvedValue = curved(controller, Curves::easeIn, Curves::easeOut);
        controller->forward();
        t.clock().advance(500);
        // 500 ms of 1000 gives a controller value of 0.5, shaped by the forward curve.
        QVERIFY(near(curvedValue->value(), Curves::easeIn.transform(0.5)));
        t.clock().advance(500);
        QCOMPARE(curvedValue->value(), 1.0);
        controller->reverse();
        t.clock().advance(250);
        // Reversing from 1.0, the controller stands at 0.75 after 250 ms; this run began
        // backwards, so easeOut applies.
        QVERIFY(near(curvedValue->value(), Curves::easeOut.transform(0.75)));
        t.clock().advance(750);
        QCOMPARE(curvedValue->value(), 0.0);

        controller->forward();
        t.clock().advance(400);
        controller->reverse();  // turns round without coming to rest
        t.clock().advance(100);
        // The forward run reached 0.4 in 400 ms and has fallen back 100 ms to 0.3; it started
        // forward and never came to rest, so easeIn still shapes it.
        QVERIFY(near(curvedValue->value(), Curves::easeIn.transform(0.3)));
        t.clock().advance(300);
        // Another 300 ms brings the value from 0.3 to 0.0 and ends the run, so the next run
        // chooses its curve afresh.
        QCOMPARE(curvedValue->status(), AnimationStatus::dismissed);
        controller->reverse(0.5);  // a fresh run backwards takes the reverse curve
        t.clock().advance(100);
        // reverse(0.5) starts backwards from 0.5, so after 100 ms the value is 0.4.
        QVERIFY(near(curvedValue->value(), Curves::easeOut.transform(0.4)));
    }

    // A tween driven by an animation follows it; its listeners are the parent's.
    void tweenAnimation() {
        WidgetTester t;
        auto controller =
            std::make_shared<AnimationController>(AnimationController::Options{.duration = 100ms});
        // The tween maps each curved value to a colour, so at controller value v the result is
        // lerp(red, blue, easeInOut(v)).
        AnimationPtr<QColor> color = Tween<QColor>{red, blue}.animate(curved(controller, Curves::easeInOut));
        int changes = 0;
        // Counts notifications only while sub lives; reset() ends the subscription.
        ListenerSubscription sub(color, [&changes] { ++changes; });
        controller->forward();
        t.clock().advance(30);
        // 30 ms of a 100 ms run gives a controller value of 0.3.
        QVERIFY(near(color->value(), lerp(red, blue, Curves::easeInOut.transform(0.3))));
        QCOMPARE(color->status(), AnimationStatus::forward);
        t.clock().advance(100);
        QCOMPARE(color->value(), blue);
        // Two clock advances have produced two notifications. The count is pinned here so the
        // final check isolates the effect of reset().
        QCOMPARE(changes, 2);
        sub.reset();
        controller->reverse();
        t.clock().advance(100);
        // The reversed run moves the colour again, yet the count stays 2 because the subscription
        // was dropped before the run started.
        QCOMPARE(changes, 2);
    }

    // Transitions write the animation's value into the same render box each frame without
    // rebuilding their child; the builder rebuilds its own part only.
    void transitionsUpdateInPlace() {
        WidgetTester t;
        auto controller =
            std::make_shared<AnimationController>(AnimationController::Options{.duration = 100ms});
        // childBuilds shows that the shared child is built once; builderBuilds shows that the
        // AnimatedBuilder's callback reruns on frames.
        int childBuilds = 0, builderBuilds = 0;
        // Built outside the builder and handed in through .child, so each rerun receives the same
        // WidgetPtr as c instead of constructing a new subtree.
        const WidgetPtr child = make<Builder>([&](BuildContext&) -> WidgetPtr {
            ++childBuilds;
            return make<SizedBox>({.key = ValueKey("leaf"), .width = 40.0, .height = 40.0});
        });
        t.pumpWidget(make<Align>(
            {.alignment = Alignment::topLeft,
             .child = make<AnimatedBuilder>({.animation = controller,
                                             .builder = [&](BuildContext&, const WidgetPtr& c) -> WidgetPtr {
                                                 ++builderBuilds;
                                                 return make<FadeTransition>(
                                                     {.opacity = controller,
                                                      .child = make<SizeTransition>({.sizeFactor = controller,
                                                                                     .axisAlignment = -1.0,
                                                                                     .child = c})});
                                             },
                                             .child = child})}));
        // Kept so later frames can be checked for returning the very same render box.
        RenderOpacity* opacity = t.renderBoxOfType<RenderOpacity>();
        QVERIFY(opacity);
        QCOMPARE(opacity->opacity(), 0.0);
        // The controller starts at 0, so opacity is 0 and the clip's height is 0 × 40.
        QCOMPARE(t.rectOf(t.renderBoxOfType<RenderClipRect>()).height(), 0.0);
        controller->forward();
        t.pump(25);
        // The pointer is unchanged after a frame: the transition updated the existing
        // RenderOpacity rather than replacing it.
        QCOMPARE(t.renderBoxOfType<RenderOpacity>(), opacity);
        // 25 ms of 100 gives 0.25: opacity 0.25 and a clip height of 0.25 × 40 = 10.
        QVERIFY(near(opacity->opacity(), 0.25));
        QCOMPARE(t.rectOf(t.renderBoxOfType<RenderClipRect>()).height(), 10.0);
        t.pump(75);
        QCOMPARE(opacity->opacity(), 1.0);
        // At 100 ms the value is 1.0, so the clip shows the leaf's full 40.
        QCOMPARE(t.rectOf(t.renderBoxOfType<RenderClipRect>()).height(), 40.0);
        QCOMPARE(childBuilds, 1);
        // One initial build plus at least the two pumped frames.
        QVERIFY(builderBuilds >= 3);  // once, then on each frame
    }

    // Each row gives two decorations, a t and the expected blend; decorationLerp also checks t = 0
    // and t = 1 for every row.
    void decorationLerp_data() {
        QTest::addColumn<BoxDecoration>("a");
        QTest::addColumn<BoxDecoration>("b");
        QTest::addColumn<double>("t");
        QTest::addColumn<BoxDecoration>("expected");
        // A 4-wide blue border; half-way from none it is expected at width 2 and half alpha.
        const Border thick = Border::all({.color = blue, .width = 4});
        // Alpha 200; a shadow with no partner fading half-way drops to alpha 100 and keeps its
        // blur.
        const BoxShadow shadow{.color = QColor(0, 0, 0, 200), .blurRadius = 8};
        const Gradient linear = Gradient::linear({red, blue});
        const Gradient three = Gradient::linear({red, QColor(0, 255, 0), blue});
        const Gradient radial = Gradient::radialGradient({red, blue});

        // From no colour, the target hue is kept and only its alpha scales with t: 0.25 gives red
        // at alpha 0.25, not a mix with another colour.
        QTest::newRow("colour from none fades in the same hue")
            << BoxDecoration{} << BoxDecoration{.color = red} << 0.25
            << BoxDecoration{.color = withAlpha(red, 0.25)};
        QTest::newRow("colour to none fades out") << BoxDecoration{.color = blue} << BoxDecoration{} << 0.5
                                                  << BoxDecoration{.color = withAlpha(blue, 0.5)};
        QTest::newRow("border from none grows and fades in")
            << BoxDecoration{} << BoxDecoration{.border = thick} << 0.5
            << BoxDecoration{.border = Border::all({.color = withAlpha(blue, 0.5), .width = 2})};
        QTest::newRow("radius from none")
            << BoxDecoration{} << BoxDecoration{.borderRadius = BorderRadius::circular(10)} << 0.5
            << BoxDecoration{.borderRadius = BorderRadius::circular(5)};
        // The first shadows pair up and blend to themselves; the second has no partner, so at t =
        // 0.5 its alpha 200 halves to 100.
        QTest::newRow("extra shadow fades")
            << BoxDecoration{.boxShadow = {shadow, shadow}} << BoxDecoration{.boxShadow = {shadow}} << 0.5
            << BoxDecoration{
                   .boxShadow = {shadow, BoxShadow{.color = QColor(0, 0, 0, 100), .blurRadius = 8}}};
        QTest::newRow("gradient from none fades in")
            << BoxDecoration{} << BoxDecoration{.gradient = linear} << 0.5
            << BoxDecoration{.gradient = linear.withOpacity(0.5)};
        // The stop positions combine to {0, 0.5, 1}. At the middle stop, the two-colour gradient
        // contributes its red-blue midpoint, written as QColor(128, 0, 128), mixed half-way with
        // green; the ends stay red and blue.
        QTest::newRow("gradients of one kind blend at the union of stops")
            << BoxDecoration{.gradient = linear} << BoxDecoration{.gradient = three} << 0.5
            << BoxDecoration{.gradient = Gradient::linear(
                                 {red, lerp(QColor(128, 0, 128), QColor(0, 255, 0), 0.5), blue},
                                 Alignment::centerLeft, Alignment::centerRight, {0.0, 0.5, 1.0})};
        // Kinds cannot blend, so the first half fades the first gradient out: at t = 0.25 its
        // opacity is 1 − 2 × 0.25 = 0.5.
        QTest::newRow("gradients of other kinds: first fades out")
            << BoxDecoration{.gradient = linear} << BoxDecoration{.gradient = radial} << 0.25
            << BoxDecoration{.gradient = linear.withOpacity(0.5)};
        // In the second half the other kind fades in: at t = 0.75 its opacity is 2 × 0.75 − 1 =
        // 0.5.
        QTest::newRow("gradients of other kinds: second fades in")
            << BoxDecoration{.gradient = linear} << BoxDecoration{.gradient = radial} << 0.75
            << BoxDecoration{.gradient = radial.withOpacity(0.5)};
        // Shape cannot blend; at t = 0.6, past 0.5, the circle is taken.
        QTest::newRow("shape switches half-way")
            << BoxDecoration{.color = red} << BoxDecoration{.color = red, .shape = BoxShape::circle} << 0.6
            << BoxDecoration{.color = red, .shape = BoxShape::circle};
    }

    void decorationLerp() {
        QFETCH(BoxDecoration, a);
        QFETCH(BoxDecoration, b);
        QFETCH(double, t);
        QFETCH(BoxDecoration, expected);
        // Compared with tolerances through differences(); the listed mismatches become the failure
        // message.
        const QString diff = differences(lerp(a, b, t), expected);
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        // Every row must also return its ends unchanged at t = 0 and t = 1.
        QVERIFY(differences(lerp(a, b, 0.0), a).isEmpty());
        QVERIFY(differences(lerp(a, b, 1.0), b).isEmpty());
    }

    // Constraints: finite bounds blend, an infinite one against a finite one switches half-way.
    void constraintsLerp() {
        // tightFor(100.0) fixes only the width and leaves the height unbounded. Against b's 200 ×
        // 50 the width blends to 100 + 0.25 × 100 = 125, while the infinite height stays infinite
        // at 0.25 and switches to 50 at 0.75.
        const BoxConstraints a = BoxConstraints::tightFor(100.0);
        const BoxConstraints b = BoxConstraints::tight(QSizeF(200, 50));
        const BoxConstraints early = lerp(a, b, 0.25), late = lerp(a, b, 0.75);
        QCOMPARE(early.minWidth, 125.0);
        QCOMPARE(early.maxHeight, kInfinity);
        QCOMPARE(late.maxHeight, 50.0);
        // A plain a + (b − a) t would compute infinity minus infinity here; two unbounded maxima
        // must stay unbounded.
        QCOMPARE(lerp(BoxConstraints{}, BoxConstraints{}, 0.5).maxWidth, kInfinity);  // no NaN
        // A directional and an absolute inset blend part by part: the directional start goes from
        // 10 to nothing, giving 5, and the absolute top goes from nothing to 20, giving 10.
        const EdgeInsetsGeometry g = lerp(EdgeInsetsGeometry(EdgeInsetsDirectional::only(10)),
                                          EdgeInsetsGeometry(EdgeInsets::only(0, 20)), 0.5);
        QCOMPARE(g.directional.start, 5.0);
        QCOMPARE(g.absolute.top, 10.0);
    }

    // Each row names where the point (1, 0) should land under the half-way matrix.
    void matrixLerp_data() {
        QTest::addColumn<QTransform>("a");
        QTest::addColumn<QTransform>("b");
        QTest::addColumn<QPointF>("mappedAtHalf");  // where (1, 0) lands half-way
        // Rotating 180° and scaling by 3 sends (1, 0) to (−3, 0). Half-way through rotation and
        // scale means 90° and scale 2, landing at (0, 2) in Qt's y-down coordinates, whereas
        // averaging entries would give (−1, 0).
        QTransform turnAndGrow;
        turnAndGrow.rotate(180);
        turnAndGrow.scale(3, 3);
        QTest::newRow("half a turn and three times: a quarter turn, twice")
            << QTransform() << turnAndGrow << QPointF(0, 2);
        // Averaging entries would keep cos 10° ≈ 0.985 on the diagonal and cancel the sines,
        // landing near (0.985, 0); going through 0° lands on (1, 0).
        QTest::newRow("the shorter way round: 350° to 10° passes 0°")
            << QTransform().rotate(350) << QTransform().rotate(10) << QPointF(1, 0);
        // The translation halves to (5, −10), which moves (1, 0) to (6, −10).
        QTest::newRow("translation blends")
            << QTransform::fromTranslate(0, 0) << QTransform::fromTranslate(10, -20) << QPointF(6, -10);
        // m13 = 0.002 makes the projective divisor depend on x. Entry by entry it halves to 0.001,
        // so (1, 0) maps to x = 1 / (1 × 0.001 + 1) = 1 / 1.001.
        QTransform perspective(1, 0, 0.002, 0, 1, 0, 0, 0, 1);
        QTest::newRow("perspective: entry by entry")
            << QTransform() << perspective << QPointF(1.0 / 1.001, 0);
    }

    // Affine matrices blend through translation, rotation and scale (a point on a turning box
    // keeps its distance from the centre), QMatrix4x4 like QTransform.
    void matrixLerp() {
        QFETCH(QTransform, a);
        QFETCH(QTransform, b);
        QFETCH(QPointF, mappedAtHalf);
        const QPointF p = lerp(a, b, 0.5).map(QPointF(1, 0));
        QVERIFY2(near(p.x(), mappedAtHalf.x(), 1e-6) && near(p.y(), mappedAtHalf.y(), 1e-6),
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
        // QMatrix4x4 stores floats, hence the looser 1e-5 bound.
        const QPointF q = lerp(QMatrix4x4(a), QMatrix4x4(b), 0.5).map(QPointF(1, 0));
        QVERIFY(near(q.x(), mappedAtHalf.x(), 1e-5) && near(q.y(), mappedAtHalf.y(), 1e-5));
        // The ends must come back as the inputs, compared with QTransform's own equality.
        QCOMPARE(lerp(a, b, 0.0), a);
        QCOMPARE(lerp(a, b, 1.0), b);
    }

    void textStyleLerp_data() {
        QTest::addColumn<TextStyle>("a");
        QTest::addColumn<TextStyle>("b");
        QTest::addColumn<double>("t");
        QTest::addColumn<TextStyle>("expected");
        // Numeric members and colour blend linearly: font size 10 to 20 at 0.5 gives 15, and
        // height 1 to 2 gives 1.5.
        QTest::newRow("numbers and colour blend")
            << TextStyle{.color = red, .fontSize = 10, .letterSpacing = 0, .height = 1.0}
            << TextStyle{.color = blue, .fontSize = 20, .letterSpacing = 2, .height = 2.0} << 0.5
            << TextStyle{.color = lerp(red, blue, 0.5), .fontSize = 15, .letterSpacing = 1, .height = 1.5};
        // 400 + 0.4 × 300 = 520, which lands on the nearest multiple of 100, 500.
        QTest::newRow("weight in steps of 100")
            << TextStyle{.fontWeight = 400} << TextStyle{.fontWeight = 700} << 0.4
            << TextStyle{.fontWeight = 500};
        // Family and italic cannot blend, so at 0.6, past half-way, both come from b.
        QTest::newRow("discrete members switch half-way")
            << TextStyle{.fontFamily = QStringLiteral("A"), .italic = false}
            << TextStyle{.fontFamily = QStringLiteral("B"), .italic = true} << 0.6
            << TextStyle{.fontFamily = QStringLiteral("B"), .italic = true};
        // A size present on one side only has nothing to blend from, so it switches like a
        // discrete member: at 0.4 the unset side wins and the result has no size.
        QTest::newRow("a size set on one side only switches")
            << TextStyle{} << TextStyle{.fontSize = 20} << 0.4 << TextStyle{};
    }

    void textStyleLerp() {
        QFETCH(TextStyle, a);
        QFETCH(TextStyle, b);
        QFETCH(double, t);
        QFETCH(TextStyle, expected);
        // Colour is compared with tolerance first, then copied into got so the == below checks
        // every other member exactly.
        TextStyle got = lerp(a, b, t);
        QVERIFY(got.color.has_value() == expected.color.has_value());
        if (got.color) QVERIFY(near(*got.color, *expected.color));
        got.color = expected.color;
        QVERIFY(got == expected);
    }

    // Border sides: from none a side grows and fades in; two none sides stay none.
    void borderSideLerp() {
        // From a none side, the result takes b's solid style outright, while the width grows from
        // 0 to 6, reaching 3, and red fades in at alpha 0.5.
        const BorderSide s = lerp(BorderSide::none(), BorderSide{.color = red, .width = 6}, 0.5);
        QCOMPARE(s.style, BorderStyle::solid);
        QCOMPARE(s.width, 3.0);
        QVERIFY(near(s.color, withAlpha(red, 0.5)));
        QVERIFY(lerp(BorderSide::none(), BorderSide::none(), 0.5).isNone());
    }
};

KIVO_TEST_MAIN(TestAnimationValues)
#include "tst_animation_values.moc"
