// Implicit animations stepped on the tester's manual clock: values at the start, in the middle
// (along a non-linear curve) and at the end, retargeting in mid-flight from the value shown, onEnd
// once per run, frames that update render boxes without rebuilding the child, and the switcher,
// cross-fade and size animations.
#include "support/test_main.h"
#include "ui/animation/curves.h"
#include "ui/rendering/animated_size.h"
#include "ui/rendering/decorated_box.h"
#include "ui/rendering/proxy_box.h"
#include "ui/rendering/shifted_box.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/animated/animated_container.h"
#include "ui/widgets/animated/animated_cross_fade.h"
#include "ui/widgets/animated/animated_default_text_style.h"
#include "ui/widgets/animated/animated_properties.h"
#include "ui/widgets/animated/animated_size.h"
#include "ui/widgets/animated/animated_switcher.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/container.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/text.h"

#include <QtTest>
#include <cmath>
#include <numbers>

using namespace ui;
using namespace std::chrono_literals;
using testing::WidgetTester;

namespace {

const Key kChild = ValueKey("child");

// A child of a fixed size that counts its builds.
WidgetPtr countingBox(int* builds, double w = 10, double h = 10, Key key = kChild) {
    return make<Builder>(Builder::Args{.key = std::move(key), .builder = [=](BuildContext&) -> WidgetPtr {
                                           if (builds) ++*builds;
                                           return make<SizedBox>({.width = w, .height = h});
                                       }});
}

// Top-left inside a 200 x 200 box with loose constraints, so that sizes and offsets are easy to
// read.
WidgetPtr frame(WidgetPtr child) {
    return make<Align>({.alignment = Alignment::topLeft,
                        .child = make<SizedBox>({.width = 200.0,
                                                 .height = 200.0,
                                                 .child = make<Align>({.alignment = Alignment::topLeft,
                                                                       .child = std::move(child)})})});
}

// One implicit animation under test: a widget showing `value` and a way to read the value shown.
struct Case {
    const char* name;
    std::function<WidgetPtr(double value, Curve curve, std::function<void()> onEnd, int* builds)> build;
    std::function<double(WidgetTester&)> read;
    double a, b, c;  // start, first target, retarget
};

template <class R>
R* box(WidgetTester& t) {
    R* r = t.renderBoxOfType<R>();
    if (!r) qFatal("render box missing");
    return r;
}

double rotationOf(const QTransform& m) {
    return std::atan2(m.m12(), m.m11());
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"opacity",
         [](double v, Curve c, auto onEnd, int* builds) {
             return frame(make<AnimatedOpacity>(
                 {.opacity = v, .curve = c, .onEnd = onEnd, .child = countingBox(builds)}));
         },
         [](WidgetTester& t) { return double(box<RenderOpacity>(t)->opacity()); }, 0.2, 1.0, 0.0},
        {"align",
         [](double v, Curve c, auto onEnd, int* builds) {
             return frame(make<AnimatedAlign>({.alignment = Alignment(v, -1.0),
                                               .curve = c,
                                               .onEnd = onEnd,
                                               .child = countingBox(builds)}));
         },
         // x offset of a 10-wide child in 200: (1 + x) * 95
         [](WidgetTester& t) { return t.rectOf(kChild).x() / 95.0 - 1.0; }, -1.0, 1.0, -0.5},
        {"padding",
         [](double v, Curve c, auto onEnd, int* builds) {
             return frame(make<AnimatedPadding>({.padding = EdgeInsetsDirectional::only(v, v),
                                                 .curve = c,
                                                 .onEnd = onEnd,
                                                 .child = countingBox(builds)}));
         },
         [](WidgetTester& t) { return t.rectOf(kChild).y(); }, 0.0, 40.0, 10.0},
        {"rotation",
         [](double v, Curve c, auto onEnd, int* builds) {
             return frame(make<AnimatedRotation>(
                 {.turns = v, .curve = c, .onEnd = onEnd, .child = countingBox(builds)}));
         },
         [](WidgetTester& t) {
             return rotationOf(box<RenderTransform>(t)->effectiveTransform()) / (2.0 * std::numbers::pi);
         },
         0.0, 0.25, 0.1},
        {"scale",
         [](double v, Curve c, auto onEnd, int* builds) {
             return frame(
                 make<AnimatedScale>({.scale = v, .curve = c, .onEnd = onEnd, .child = countingBox(builds)}));
         },
         [](WidgetTester& t) { return box<RenderTransform>(t)->effectiveTransform().m11(); }, 1.0, 3.0, 0.5},
        {"slide",
         [](double v, Curve c, auto onEnd, int* builds) {
             return frame(make<AnimatedSlide>({.offset = QPointF(0, v),
                                               .curve = c,
                                               .onEnd = onEnd,
                                               .child = countingBox(builds, 200, 20)}));
         },
         [](WidgetTester& t) { return t.rectOf(kChild).y() / t.rectOf(kChild).height(); }, 0.0, 2.0, 1.0},
        {"positioned",
         [](double v, Curve c, auto onEnd, int* builds) {
             return frame(make<Stack>(
                 {.children = {make<AnimatedPositioned>(
                      {.left = v, .top = 5.0, .curve = c, .onEnd = onEnd, .child = countingBox(builds)})}}));
         },
         [](WidgetTester& t) { return t.rectOf(kChild).x(); }, 0.0, 100.0, 20.0},
        {"container size",
         [](double v, Curve c, auto onEnd, int* builds) {
             return frame(make<AnimatedContainer>({.key = ValueKey("container"),
                                                   .alignment = Alignment::topLeft,
                                                   .width = v,
                                                   .height = 50.0,
                                                   .curve = c,
                                                   .onEnd = onEnd,
                                                   .child = countingBox(builds)}));
         },
         [](WidgetTester& t) { return t.sizeOf(ValueKey("container")).width(); }, 20.0, 120.0, 60.0},
        {"container margin",
         [](double v, Curve c, auto onEnd, int* builds) {
             return frame(make<AnimatedContainer>(
                 {.margin = EdgeInsets::only(v), .curve = c, .onEnd = onEnd, .child = countingBox(builds)}));
         },
         [](WidgetTester& t) { return t.rectOf(kChild).x(); }, 0.0, 30.0, 90.0},
        {"container transform",
         [](double v, Curve c, auto onEnd, int* builds) {
             QMatrix4x4 m;
             m.rotate(float(v), 0, 0, 1);
             return frame(make<AnimatedContainer>(
                 {.transform = m, .curve = c, .onEnd = onEnd, .child = countingBox(builds)}));
         },
         [](WidgetTester& t) {
             return rotationOf(box<RenderTransform>(t)->effectiveTransform()) * 180.0 / std::numbers::pi;
         },
         0.0, 90.0, 30.0},
        {"default text style",
         [](double v, Curve c, auto onEnd, int*) {
             return frame(make<AnimatedDefaultTextStyle>(
                 {.style = TextStyle{.fontSize = v}, .curve = c, .onEnd = onEnd, .child = make<Text>("Aa")}));
         },
         [](WidgetTester& t) {
             const Element* e = t.findByType<Text>();
             return *e->getInheritedWidgetOfExactType<DefaultTextStyle>()->style.fontSize;
         },
         10.0, 30.0, 14.0},
    };
    return all;
}

}  // namespace

class TestImplicitAnimations : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void startMiddleEndAndRetarget_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(cases().size()); ++i) QTest::newRow(cases()[size_t(i)].name) << i;
    }

    // Every implicit animation: the old value at the start of a change, the curve's value half-way
    // (easeIn, so a linear run would fail), the target at the end; a change in mid-flight starts
    // from the value shown; onEnd once per completed run; the child is not rebuilt by frames.
    void startMiddleEndAndRetarget() {
        QFETCH(int, index);
        const Case& k = cases()[size_t(index)];
        const Curve curve = Curves::easeIn;
        WidgetTester t;
        int ends = 0, builds = 0;
        const auto onEnd = [&ends] { ++ends; };
        const double tol = 1e-6 + 1e-4 * std::max({std::abs(k.a), std::abs(k.b), std::abs(k.c)});

        t.pumpWidget(k.build(k.a, curve, onEnd, &builds));
        QVERIFY2(std::abs(k.read(t) - k.a) < tol, qPrintable(QString::number(k.read(t))));
        const int buildsAtStart = builds;

        t.pumpWidget(k.build(k.b, curve, onEnd, &builds));
        QVERIFY2(std::abs(k.read(t) - k.a) < tol, "a change starts from the old value");
        t.pump(100);
        const double mid = k.a + (k.b - k.a) * curve.transform(0.5);
        QVERIFY2(std::abs(k.read(t) - mid) < tol,
                 qPrintable(QStringLiteral("%1 vs %2").arg(k.read(t)).arg(mid)));
        t.pump(100);
        QVERIFY2(std::abs(k.read(t) - k.b) < tol, qPrintable(QString::number(k.read(t))));
        QCOMPARE(ends, 1);
        t.pump(300);
        QCOMPARE(ends, 1);

        // Again to b, then to c in mid-flight.
        t.pumpWidget(k.build(k.a, curve, onEnd, &builds));
        t.pump(100);
        const double shown = k.read(t);
        const double expectedShown = k.b + (k.a - k.b) * curve.transform(0.5);
        QVERIFY(std::abs(shown - expectedShown) < tol);
        t.pumpWidget(k.build(k.c, curve, onEnd, &builds));
        QVERIFY2(std::abs(k.read(t) - shown) < tol, "a retarget must not jump");
        t.pump(100);
        const double retargeted = shown + (k.c - shown) * curve.transform(0.5);
        QVERIFY2(std::abs(k.read(t) - retargeted) < tol,
                 qPrintable(QStringLiteral("%1 vs %2").arg(k.read(t)).arg(retargeted)));
        QCOMPARE(ends, 1);  // the interrupted run did not end
        t.pump(100);
        QVERIFY(std::abs(k.read(t) - k.c) < tol);
        QCOMPARE(ends, 2);
        // Frames never rebuilt the child: only the three new child widgets given by the test did.
        if (buildsAtStart > 0) QCOMPARE(builds, buildsAtStart + 3);
    }

    // The container's decoration fades from no colour (transparent red) and its border grows;
    // the render boxes stay the same objects throughout.
    void containerDecorationInPlace() {
        WidgetTester t;
        const auto build = [](std::optional<BoxDecoration> d) {
            return frame(make<AnimatedContainer>({.decoration = d, .width = 50.0, .height = 50.0}));
        };
        t.pumpWidget(build(BoxDecoration{}));
        RenderDecoratedBox* before = box<RenderDecoratedBox>(t);
        t.pumpWidget(build(BoxDecoration{.color = QColor(255, 0, 0), .border = Border::all({.width = 10})}));
        t.pump(100);
        RenderDecoratedBox* during = box<RenderDecoratedBox>(t);
        QCOMPARE(during, before);
        const BoxDecoration& d = during->decoration();
        QVERIFY(d.color);
        QCOMPARE(d.color->red(), 255);
        QVERIFY(std::abs(d.color->alphaF() - 0.5) < 0.01);
        QVERIFY(std::abs(d.border->top.width - 5.0) < 1e-9);
        // The padding follows the border's width, so a child would move with it.
        QVERIFY(std::abs(box<RenderPadding>(t)->resolvedPadding().left - 5.0) < 1e-9);
        t.pump(100);
        QCOMPARE(*box<RenderDecoratedBox>(t)->decoration().color, QColor(255, 0, 0));
    }

    // What is painted half-way: the container's colour and size in between, the fading switcher
    // children both visible; a transformed Container paints where its matrix puts it.
    void paintedHalfway() {
        WidgetTester t({200, 100});
        const auto build = [](QColor c, double w, const char* key) {
            return make<Align>(
                {.alignment = Alignment::topLeft,
                 .child = make<SizedBox>(
                     {.width = 200.0,
                      .height = 100.0,
                      .child = make<Stack>(
                          {.children = {make<Align>({.alignment = Alignment::topLeft,
                                                     .child = make<AnimatedContainer>(
                                                         {.color = c, .width = w, .height = 40.0})}),
                                        make<Positioned>(
                                            {.left = 120.0,
                                             .top = 0.0,
                                             .child = make<AnimatedSwitcher>(
                                                 {.child = make<ColoredBox>(
                                                      {.key = ValueKey(key),
                                                       .color = QColor(key[0] == 'g' ? Qt::green : Qt::white),
                                                       .child = make<SizedBox>(
                                                           {.width = 60.0, .height = 60.0})})})})}})})});
        };
        t.pumpWidget(build(QColor(255, 0, 0), 40, "white"));
        t.pumpWidget(build(QColor(0, 0, 255), 100, "green"));
        t.pump(100);
        const QImage image = t.grab();
        if (qEnvironmentVariableIsSet("KIVO_SAVE_GRABS"))
            image.save(QStringLiteral("/tmp/implicit_halfway.png"));
        const QColor inside = t.pixel({65, 20}, false), beyond = t.pixel({75, 20}, false);
        QVERIFY2(std::abs(inside.red() - 128) <= 2 && std::abs(inside.blue() - 128) <= 2,
                 qPrintable(inside.name()));
        QCOMPARE(beyond.rgb(), QColor(Qt::white).rgb());  // 70 wide half-way
        const QColor mixed = t.pixel({150, 30}, false);
        QVERIFY2(mixed.green() == 255 && std::abs(mixed.red() - 128) <= 3, qPrintable(mixed.name()));

        t.pumpWidget(make<Align>({.alignment = Alignment::topLeft,
                                  .child = make<Container>({.color = QColor(0, 0, 0),
                                                            .width = 100.0,
                                                            .height = 50.0,
                                                            .transform = QMatrix4x4(QTransform().rotate(90)),
                                                            .transformAlignment = Alignment::center})}));
        RenderTransform* turned = box<RenderTransform>(t);
        QCOMPARE(turned->effectiveTransform().mapRect(QRectF(0, 0, 100, 50)), QRectF(25, -25, 50, 100));
    }

    // With a clip, the clip follows the decoration's outline as its corners round off.
    void containerClipFollowsRadius() {
        WidgetTester t;
        const auto build = [](double radius) {
            return frame(make<AnimatedContainer>(
                {.decoration =
                     BoxDecoration{.color = QColor(0, 0, 0), .borderRadius = BorderRadius::circular(radius)},
                 .width = 50.0,
                 .height = 50.0,
                 .clipBehavior = Clip::antiAlias}));
        };
        t.pumpWidget(build(0));
        RenderClipPath* clip = box<RenderClipPath>(t);
        QVERIFY(clip->clipPath().contains(QPointF(2, 2)));
        t.pumpWidget(build(20));
        t.pump(100);  // radius 10: the corner point lies outside the arc
        QCOMPARE(box<RenderClipPath>(t), clip);
        QVERIFY(!clip->clipPath().contains(QPointF(2, 2)));
        QVERIFY(clip->clipPath().contains(QPointF(5, 5)));
        t.pump(100);  // radius 20
        QVERIFY(!clip->clipPath().contains(QPointF(5, 5)));
    }

    // The outgoing child stays until its reverse run ends, fading out while the new one fades in;
    // several can be on their way out at once; a child that updates in place does not animate.
    void switcherKeepsOutgoingUntilDone() {
        WidgetTester t;
        const auto build = [](const char* key, const QString& text = {}) {
            return frame(make<AnimatedSwitcher>(
                {.child = make<Text>(
                     Text::Args{.key = ValueKey(key), .data = text.isEmpty() ? QString(key) : text}),
                 .duration = 200ms,
                 .reverseDuration = 100ms,
                 .switchInCurve = Curves::easeIn}));
        };
        const auto opacityOf = [&t](const char* text) {
            RenderBox* b = t.findByText(QString::fromLatin1(text));
            for (; b; b = b->parentBox())
                if (auto* o = dynamic_cast<RenderOpacity*>(b)) return double(o->opacity());
            return -1.0;
        };
        t.pumpWidget(build("a"));
        QCOMPARE(opacityOf("a"), 1.0);  // the first child appears at once

        t.pumpWidget(build("b"));
        QVERIFY(t.findByText("a") && t.findByText("b"));
        t.pump(50);
        QVERIFY(std::abs(opacityOf("a") - 0.5) < 1e-6);  // out along the linear switchOutCurve over 100 ms
        QVERIFY(std::abs(opacityOf("b") - Curves::easeIn.transform(0.25)) < 1e-6);
        t.pump(50);
        QVERIFY2(!t.findByText("a"), "dropped once its animation ended");
        QVERIFY(t.findByText("b"));

        t.pump(100);  // b fully in
        // b and c go out together while d comes in: c (at 0.1) leaves after 10 ms, b (from 1)
        // after 100 ms.
        t.pumpWidget(build("c"));
        t.pump(20);
        t.pumpWidget(build("d"));
        QVERIFY(t.findByText("b") && t.findByText("c") && t.findByText("d"));
        t.pump(5);
        QVERIFY(t.findByText("b") && t.findByText("c"));
        t.pump(10);
        QVERIFY(t.findByText("b") && !t.findByText("c"));
        t.pump(70);
        QVERIFY(!t.findByText("b") && t.findByText("d"));
        t.pump(200);

        // Same type and key: updated in place, no second entry.
        t.pumpWidget(build("d", QStringLiteral("d2")));
        QVERIFY(!t.findByText("d") && t.findByText("d2"));
        QCOMPARE(opacityOf("d2"), 1.0);
        QCOMPARE(int(t.renderBoxesOfType<RenderOpacity>().size()), 1);
    }

    // The ready-made scale and rotation transitions, and the layout builder's view of the children.
    void switcherTransitionBuilders() {
        WidgetTester t;
        int layouts = 0;
        size_t previousSeen = 0;
        const auto build = [&](const char* key, AnimatedSwitcher::TransitionBuilder builder) {
            return frame(make<AnimatedSwitcher>(
                {.child = make<SizedBox>({.key = ValueKey(key), .width = 20.0, .height = 20.0}),
                 .transitionBuilder = std::move(builder),
                 .layoutBuilder = [&](WidgetPtr current, const WidgetList& previous) {
                     ++layouts;
                     previousSeen = previous.size();
                     return AnimatedSwitcher::defaultLayoutBuilder(std::move(current), previous);
                 }}));
        };
        t.pumpWidget(build("a", AnimatedSwitcher::scaleTransition));
        t.pumpWidget(build("b", AnimatedSwitcher::scaleTransition));
        t.pump(50);
        QCOMPARE(previousSeen, size_t(1));
        std::vector<RenderTransform*> transforms = t.renderBoxesOfType<RenderTransform>();
        QCOMPARE(int(transforms.size()), 2);
        QVERIFY(std::abs(transforms[1]->effectiveTransform().m11() - 0.25) < 1e-6);  // incoming
        QVERIFY(std::abs(transforms[0]->effectiveTransform().m11() - 0.75) < 1e-6);  // outgoing
        const int layoutsMidway = layouts;
        t.pump(50);
        QCOMPARE(layouts, layoutsMidway);  // frames do not rebuild the switcher
        t.pump(200);
        QCOMPARE(previousSeen, size_t(0));

        t.pumpWidget(build("c", AnimatedSwitcher::rotationTransition));
        t.pump(100);
        RenderTransform* incoming = t.renderBoxesOfType<RenderTransform>().back();
        QVERIFY(std::abs(rotationOf(incoming->effectiveTransform()) + std::numbers::pi) < 1e-6 ||
                std::abs(rotationOf(incoming->effectiveTransform()) - std::numbers::pi) < 1e-6);
    }

    // The size follows the child's size; a change in mid-flight continues from the size shown.
    void animatedSizeRetargets() {
        WidgetTester t;
        int ends = 0;
        const auto build = [&](double w) {
            return frame(
                make<AnimatedSize>({.duration = 200ms,
                                    .curve = Curves::easeOut,
                                    .alignment = Alignment::topLeft,
                                    .onEnd = [&ends] { ++ends; },
                                    .child = make<SizedBox>({.key = kChild, .width = w, .height = 10.0})}));
        };
        const auto width = [&t] { return t.rectOf(box<RenderAnimatedSize>(t)).width(); };
        t.pumpWidget(build(40));
        QCOMPARE(width(), 40.0);  // the first size is taken at once
        t.pumpWidget(build(140));
        QCOMPARE(width(), 40.0);
        t.pump(100);
        const double mid = 40 + 100 * Curves::easeOut.transform(0.5);
        QVERIFY(std::abs(width() - mid) < 1e-6);
        QVERIFY(box<RenderAnimatedSize>(t)->clip());  // the wider child is clipped meanwhile
        t.pumpWidget(build(20));
        QVERIFY(std::abs(width() - mid) < 1e-6);
        t.pump(100);
        QVERIFY(std::abs(width() - (mid + (20 - mid) * Curves::easeOut.transform(0.5))) < 1e-6);
        t.pump(100);
        QCOMPARE(width(), 20.0);
        QCOMPARE(ends, 1);
        QVERIFY(!box<RenderAnimatedSize>(t)->clip());
    }

    // The cross-fade swaps the children's opacities and moves its height between theirs.
    void crossFadeSizeAndOpacity() {
        WidgetTester t;
        const auto build = [](CrossFadeState s) {
            return frame(make<AnimatedCrossFade>(
                {.firstChild = make<SizedBox>({.key = ValueKey("firstBox"),
                                               .width = 100.0,
                                               .height = 20.0,
                                               .child = make<ColoredBox>({.color = Qt::red})}),
                 // Nothing in the second child takes a pointer: what is below it could be hit.
                 .secondChild =
                     make<SizedBox>({.key = ValueKey("secondBox"), .width = 100.0, .height = 60.0}),
                 .crossFadeState = s,
                 .duration = 200ms,
                 .secondCurve = Curves::easeIn}));
        };
        const auto height = [&t] { return t.rectOf(box<RenderAnimatedSize>(t)).height(); };
        const auto opacity = [&t](const char* key) {
            for (RenderBox* b = t.renderBoxByKey(ValueKey(key)); b; b = b->parentBox())
                if (auto* o = dynamic_cast<RenderOpacity*>(b)) return double(o->opacity());
            return -1.0;
        };
        // Only the child on top hears the pointer, never the one faded out below it.
        const auto hits = [&t](const char* key) {
            const QRectF r = t.rectOf(ValueKey("firstBox"));
            return t.hitTest(r.topLeft() + QPointF(5, 5)).contains(t.renderBoxByKey(ValueKey(key)));
        };
        t.pumpWidget(build(CrossFadeState::showFirst));
        QVERIFY(hits("firstBox"));
        QCOMPARE(height(), 20.0);
        QCOMPARE(opacity("firstBox"), 1.0);
        QCOMPARE(opacity("secondBox"), 0.0);
        t.pumpWidget(build(CrossFadeState::showSecond));
        t.pump(100);
        QVERIFY(std::abs(height() - 40.0) < 1e-6);
        QVERIFY(std::abs(opacity("firstBox") - 0.5) < 1e-6);
        QVERIFY(std::abs(opacity("secondBox") - Curves::easeIn.transform(0.5)) < 1e-6);
        t.pump(100);
        QCOMPARE(height(), 60.0);
        QCOMPARE(opacity("firstBox"), 0.0);
        QCOMPARE(opacity("secondBox"), 1.0);
        // The shown child is on top (painted last) and gives the size.
        QCOMPARE(t.rectOf(ValueKey("secondBox")).height(), 60.0);
        QVERIFY(!hits("firstBox"));
    }
};

KIVO_TEST_MAIN(TestImplicitAnimations)
#include "tst_implicit_animations.moc"
