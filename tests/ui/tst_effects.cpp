// The effect layers: shader masks and colour filters over a subtree, and the backdrop blur. The
// pixel tests need a GPU scene graph (run under xvfb with OpenGL) and compare with the toolkit's
// reference pixel formulas (blendPixel, ColorFilter::apply); under the software renderer the
// effects draw their content unfiltered, which is tested there.
#include "support/test_main.h"
#include "ui/effects/effect_layer.h"
#include "ui/painting/scene_graph.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/effect_layers.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"

#include <QtTest>
#include <cmath>

using namespace ui;

// Lets QTest data columns hold BlendMode and ColorFilter values.
Q_DECLARE_METATYPE(ui::BlendMode)
Q_DECLARE_METATYPE(ui::ColorFilter)

namespace {

// Opaque backdrop that scene draws and overBackground composites onto, so expected and real pixels
// share the same base.
const QColor background(40, 60, 80);

// `effect` made of `child` placed at (20, 20), 100 x 80, over the background colour.
WidgetPtr scene(const std::function<WidgetPtr(WidgetPtr)>& effect, WidgetPtr child) {
    // The effect box covers window x 20..120 and y 20..100, so (70, 60) is its centre and (10, 10)
    // lies outside it.
    return make<ColoredBox>(
        {.color = background,
         .child = make<Stack>({.children = {make<Positioned>({.left = 20,
                                                              .top = 20,
                                                              .width = 100,
                                                              .height = 80,
                                                              .child = effect(std::move(child))})}})});
}

// The premultiplied pixel of a colour.
QRgb premultiplied(const QColor& c) {
    // Turns the colour's straight-alpha value into the premultiplied pixel that the tests pass to
    // blendPixel and ColorFilter::apply.
    return qPremultiply(c.rgba());
}

// `pm` painted over the opaque background.
QColor overBackground(QRgb pm) {
    // Composites with srcOver onto the opaque background, which gives the colour the window should
    // show at that point.
    return QColor::fromRgba(blendPixel(pm, premultiplied(background), BlendMode::srcOver));
}

// Largest difference over red, green and blue, with alpha ignored. Every tolerance below is
// measured against this maximum.
int distance(const QColor& a, const QColor& b) {
    return std::max(
        {std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

QString str(const QColor& c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Skips the calling test when the window uses the software renderer. It has to come after the
// tester is created because it asks the tester's window.
#define SKIP_WITHOUT_GPU(tester)                                                                    \
    if (usesSoftwareRenderer((tester).window()))                                                    \
        QSKIP(                                                                                      \
            "The effects draw only on a GPU scene graph; this run uses the software renderer (the " \
            "OpenGL run under xvfb covers it)");

// Content whose top half is `color` and bottom half empty: tells the layer's orientation apart.
WidgetPtr topHalf(const QColor& color) {
    // A band 40 high in the 80-high effect box, so window rows 20..60 hold the colour and rows
    // 60..100 are empty.
    return make<Stack>(
        {.children = {make<Positioned>(
             {.left = 0, .top = 0, .right = 0, .height = 40, .child = make<ColoredBox>({.color = color})})}});
}

}  // namespace

class TestEffects : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void shaderMaskBlendsTheGradientOverTheContent_data();
    void shaderMaskBlendsTheGradientOverTheContent();
    void shaderMaskFollowsTheGradientAcrossTheBox();
    void colorFilterFiltersEachPixel_data();
    void colorFilterFiltersEachPixel();
    void backdropBlurSpreadsAnEdgeBehindTheBox();
    void backdropExcludesTheBoxsOwnContent();
    void nestedEffectsCompose();
    void effectsUpdateInPlace();
    void softwareRendererDrawsTheContentUnfiltered();
};

// Each of the 16 named modes is run with the same translucent source and content, so the alpha
// terms of every formula are exercised.
void TestEffects::shaderMaskBlendsTheGradientOverTheContent_data() {
    QTest::addColumn<BlendMode>("mode");
    QTest::addColumn<QColor>("source");
    QTest::addColumn<QColor>("content");
    const QColor src(220, 120, 40, 180), dst(30, 150, 210, 200);
    for (auto [name, mode] :
         std::initializer_list<std::pair<const char*, BlendMode>>{{"modulate", BlendMode::modulate},
                                                                  {"srcIn", BlendMode::srcIn},
                                                                  {"dstIn", BlendMode::dstIn},
                                                                  {"srcATop", BlendMode::srcATop},
                                                                  {"dstOut", BlendMode::dstOut},
                                                                  {"srcOver", BlendMode::srcOver},
                                                                  {"xor", BlendMode::xor_},
                                                                  {"plus", BlendMode::plus},
                                                                  {"multiply", BlendMode::multiply},
                                                                  {"screen", BlendMode::screen},
                                                                  {"overlay", BlendMode::overlay},
                                                                  {"colorDodge", BlendMode::colorDodge},
                                                                  {"softLight", BlendMode::softLight},
                                                                  {"difference", BlendMode::difference},
                                                                  {"hue", BlendMode::hue},
                                                                  {"luminosity", BlendMode::luminosity}})
        QTest::newRow(name) << mode << src << dst;
    // With an opaque source, dstIn multiplies the content by alpha 1 and so leaves the content
    // unchanged.
    QTest::newRow("dstIn with an opaque source keeps the content")
        << BlendMode::dstIn << QColor(0, 0, 0, 255) << QColor(200, 30, 90, 255);
    // Content with alpha 0 leaves srcIn nothing to keep, so the expected pixel is the plain
    // background.
    QTest::newRow("srcIn over empty content is empty") << BlendMode::srcIn << src << QColor(0, 0, 0, 0);
}

void TestEffects::shaderMaskBlendsTheGradientOverTheContent() {
    QFETCH(BlendMode, mode);
    QFETCH(QColor, source);
    QFETCH(QColor, content);
    testing::WidgetTester t;
    SKIP_WITHOUT_GPU(t);
    // A gradient with two equal stops is a flat colour, so one expected value holds across the
    // whole box.
    t.pumpWidget(scene(
        [&](WidgetPtr c) {
            return make<ShaderMask>(
                {.gradient = Gradient::linear({source, source}), .blendMode = mode, .child = std::move(c)});
        },
        make<ColoredBox>({.color = content})));
    // Blends source onto content with the mode, then composites the result over the background.
    // The window centre must match this within 3 per channel.
    const QColor expected = overBackground(blendPixel(premultiplied(source), premultiplied(content), mode));
    const QColor got = t.pixel({70, 60});
    QVERIFY2(distance(got, expected) <= 3, qPrintable(str(got) + " != " + str(expected)));
    // Outside the box the background stays.
    QCOMPARE(t.pixel({10, 10}, false), background);
}

void TestEffects::shaderMaskFollowsTheGradientAcrossTheBox() {
    testing::WidgetTester t;
    SKIP_WITHOUT_GPU(t);
    // A red-to-blue gradient kept where the content (its top half) is opaque.
    t.pumpWidget(scene(
        [](WidgetPtr c) {
            return make<ShaderMask>({.gradient = Gradient::linear({QColor(255, 0, 0), QColor(0, 0, 255)}),
                                     .blendMode = BlendMode::srcIn,
                                     .child = std::move(c)});
        },
        topHalf(Qt::white)));
    // x = 22 is 2 px inside the box's left edge, 118 is 2 px inside its right edge, and 70 is its
    // centre, so they sample the gradient's ends and middle.
    const QColor left = t.pixel({22, 30}), right = t.pixel({118, 30}, false);
    QVERIFY2(left.red() > 240 && left.blue() < 15, qPrintable(str(left)));
    QVERIFY2(right.blue() > 240 && right.red() < 15, qPrintable(str(right)));
    const QColor middle = t.pixel({70, 30}, false);
    // At the centre, red and blue must be nearly equal and both above 100, which is the midpoint
    // of the red-to-blue gradient.
    QVERIFY2(std::abs(middle.red() - middle.blue()) < 12 && middle.red() > 100, qPrintable(str(middle)));
    // Below the content's top half there is nothing to keep.
    QCOMPARE(t.pixel({30, 90}, false), background);
}

void TestEffects::colorFilterFiltersEachPixel_data() {
    QTest::addColumn<ColorFilter>("filter");
    QTest::addColumn<QColor>("content");
    const QColor content(90, 180, 30, 220);
    QTest::newRow("mode srcIn tints")
        << ColorFilter::mode(QColor(255, 0, 128, 200), BlendMode::srcIn) << content;
    QTest::newRow("mode multiply") << ColorFilter::mode(QColor(100, 200, 250), BlendMode::multiply)
                                   << content;
    QTest::newRow("mode saturation") << ColorFilter::mode(QColor(128, 128, 128), BlendMode::saturation)
                                     << content;
    // Rows of five give red, green, blue and alpha outputs: red takes blue, green keeps green plus
    // an offset of 40, blue takes red, and alpha is halved.
    QTest::newRow("matrix swaps red and blue, offsets green, halves alpha")
        << ColorFilter::fromMatrix({0, 0, 1, 0, 0, 0, 1, 0, 0, 40, 1, 0, 0, 0, 0, 0, 0, 0, 0.5, 0})
        << content;
    // All three colour rows use the same luma weights, so red, green and blue come out equal while
    // alpha is kept.
    QTest::newRow("matrix greyscale")
        << ColorFilter::fromMatrix({0.2126, 0.7152, 0.0722, 0, 0, 0.2126, 0.7152, 0.0722, 0, 0,
                                    0.2126, 0.7152, 0.0722, 0, 0, 0,      0,      0,      1, 0})
        << QColor(200, 40, 90);
    // Opaque content, so the gamma conversions are checked without any alpha scaling.
    QTest::newRow("linear to sRGB") << ColorFilter::linearToSrgb() << QColor(40, 100, 200, 255);
    QTest::newRow("sRGB to linear") << ColorFilter::srgbToLinear() << QColor(40, 100, 200, 255);
}

void TestEffects::colorFilterFiltersEachPixel() {
    QFETCH(ColorFilter, filter);
    QFETCH(QColor, content);
    testing::WidgetTester t;
    SKIP_WITHOUT_GPU(t);
    t.pumpWidget(scene(
        [&](WidgetPtr c) { return make<ColorFiltered>({.colorFilter = filter, .child = std::move(c)}); },
        make<ColoredBox>({.color = content})));
    // The toolkit's ColorFilter::apply on the premultiplied content, composited over the
    // background, gives the reference pixel.
    const QColor expected = overBackground(filter.apply(premultiplied(content)));
    const QColor got = t.pixel({70, 60});
    QVERIFY2(distance(got, expected) <= 3, qPrintable(str(got) + " != " + str(expected)));
}

void TestEffects::backdropBlurSpreadsAnEdgeBehindTheBox() {
    testing::WidgetTester t({200, 100});
    SKIP_WITHOUT_GPU(t);
    // The same sigma is used on both axes. The row at y = 50 lies far enough from the box's top
    // and bottom edges that only the horizontal profile matters.
    const double sigma = 4;
    // Black on the left of x = 100, white on the right; the blur covers 40..160.
    t.pumpWidget(make<Stack>(
        {.children = {
             make<Positioned>({.left = 0,
                               .top = 0,
                               .width = 100,
                               .height = 100,
                               .child = make<ColoredBox>({.color = Qt::black})}),
             make<Positioned>({.left = 100,
                               .top = 0,
                               .width = 100,
                               .height = 100,
                               .child = make<ColoredBox>({.color = Qt::white})}),
             make<Positioned>({.left = 40,
                               .top = 10,
                               .width = 120,
                               .height = 80,
                               .child = make<BackdropFilter>({.filter = ImageFilter::blur(sigma, sigma),
                                                              .child = make<SizedBox>({})})})}}));
    // Renders a frame before the pixel reads that pass false.
    t.grab();
    // The edge profile of a Gaussian: 255 * Phi(d / sigma) at distance d from the edge.
    auto expected = [&](double d) { return 255.0 * 0.5 * std::erfc(-d / (sigma * std::sqrt(2.0))); };
    for (double d : {-8.0, -4.0, -2.0, 0.0, 2.0, 4.0, 8.0}) {
        // Pixel 100 + d covers [100 + d, 101 + d), so its centre is 100 + d + 0.5. For d = 0 that
        // gives x = 100.5 and an expected value of 255·Φ(0.125) ≈ 140.
        const double x = 100 + d + 0.5;  // pixel centres
        const QColor got = t.pixel({x, 50}, false);
        // A tolerance of 14 out of 255 leaves room for the blur's approximation while still
        // telling the curve's shape apart.
        QVERIFY2(
            std::abs(got.red() - expected(d + 0.5)) <= 14,
            qPrintable(
                QStringLiteral("at %1: %2, expected about %3").arg(d).arg(got.red()).arg(expected(d + 0.5))));
    }
    // Outside the box the edge stays sharp.
    QCOMPARE(t.pixel({99, 5}, false), QColor(Qt::black));
    // Row 5 is above the box's top at 10, so the step between x = 99 and x = 100 stays unblurred.
    QCOMPARE(t.pixel({100, 5}, false), QColor(Qt::white));
    // Far from the edge inside the box nothing changes.
    QVERIFY(t.pixel({45, 50}, false).red() <= 2);
}

void TestEffects::backdropExcludesTheBoxsOwnContent() {
    testing::WidgetTester t({200, 100});
    SKIP_WITHOUT_GPU(t);
    // A red square as the filter's own content over a white backdrop.
    t.pumpWidget(make<Stack>(
        {.children = {
             make<Positioned>({.left = 0,
                               .top = 0,
                               .width = 200,
                               .height = 100,
                               .child = make<ColoredBox>({.color = Qt::white})}),
             make<Positioned>(
                 {.left = 20,
                  .top = 10,
                  .width = 160,
                  .height = 80,
                  .child = make<BackdropFilter>(
                      {.filter = ImageFilter::blur(6, 6),
                       .child = make<Stack>({.children = {make<Positioned>(
                                                 {.left = 70,
                                                  .top = 30,
                                                  .width = 20,
                                                  .height = 20,
                                                  .child = make<ColoredBox>({.color = Qt::red})})}})})})}}));
    // The content is drawn sharp on top, and it does not bleed into the blurred backdrop.
    QCOMPARE(t.pixel({100, 50}), QColor(Qt::red));
    // The red square covers window x 90..110 and y 40..60, so (100, 50) is its centre and x = 90
    // is its first column.
    QCOMPARE(t.pixel({90, 50}, false), QColor(Qt::red));
    // x = 87 is 3 px from the square, well within a blur of sigma 6, so a near-white pixel there
    // shows that the square was not part of the blurred backdrop.
    const QColor beside = t.pixel({87, 50}, false);
    QVERIFY2(distance(beside, Qt::white) <= 2, qPrintable(str(beside)));
    // A second frame looks the same (no feedback of the previous frame).
    t.pump(16);
    QVERIFY2(distance(t.pixel({87, 50}), Qt::white) <= 2, qPrintable(str(t.pixel({87, 50}, false))));
}

void TestEffects::nestedEffectsCompose() {
    testing::WidgetTester t({200, 100});
    SKIP_WITHOUT_GPU(t);
    // A colour filter inside a backdrop blur inside a shader mask: the filter tints the content red,
    // the blur leaves the uniform backdrop as it is, the mask fades the whole to the right.
    t.pumpWidget(make<ColoredBox>(
        {.color = Qt::white,
         .child =
             make<Stack>({.children = {make<Positioned>(
                              {.left = 0,
                               .top = 0,
                               .width = 200,
                               .height = 100,
                               .child = make<ShaderMask>(
                                   {.gradient = Gradient::linear({QColor(0, 0, 0, 255), QColor(0, 0, 0, 0)}),
                                    .blendMode = BlendMode::dstIn,
                                    .child = make<BackdropFilter>(
                                        {.filter = ImageFilter::blur(3, 3),
                                         .child = make<ColorFiltered>(
                                             {.colorFilter = ColorFilter::mode(Qt::red, BlendMode::srcIn),
                                              .child = make<ColoredBox>({.color = Qt::blue})})})})})}})}));
    // At x = 1 the mask is nearly opaque and the tinted content shows red. At the centre, alpha is
    // about one half, and red over white gives (255, 128, 128). At the right, the mask's alpha is
    // near 0 and white shows.
    const QColor left = t.pixel({1, 50});
    QVERIFY2(distance(left, QColor(255, 0, 0)) <= 4, qPrintable(str(left)));
    const QColor middle = t.pixel({100, 50}, false);
    QVERIFY2(distance(middle, QColor(255, 128, 128)) <= 6, qPrintable(str(middle)));
    const QColor right = t.pixel({198, 50}, false);
    QVERIFY2(distance(right, QColor(255, 255, 255)) <= 4, qPrintable(str(right)));
}

void TestEffects::effectsUpdateInPlace() {
    testing::WidgetTester t;
    SKIP_WITHOUT_GPU(t);
    auto build = [](BlendMode mode, QColor content) {
        return scene(
            [mode](WidgetPtr c) {
                return make<ShaderMask>({.gradient = Gradient::linear({QColor(255, 0, 0), QColor(255, 0, 0)}),
                                         .blendMode = mode,
                                         .child = std::move(c)});
            },
            make<ColoredBox>({.color = content}));
    };
    t.pumpWidget(build(BlendMode::srcIn, Qt::white));
    // The effect's render box is kept so that the next pump can check that the same object is
    // reused.
    auto* box = t.renderBoxOfType<RenderEffectLayer>();
    QVERIFY(box);
    // srcIn with opaque white content keeps the red source as it is.
    QCOMPARE(t.pixel({70, 60}), QColor(255, 0, 0));
    // A new mode and new content reach the same box and show in the next frame.
    t.pumpWidget(build(BlendMode::dstIn, QColor(0, 255, 0)));
    // The rebuilt widget updates the existing render box instead of creating a new one, and its
    // blend mode changes to dstIn.
    QCOMPARE(t.renderBoxOfType<RenderEffectLayer>(), box);
    QCOMPARE(box->maskBlendMode(), BlendMode::dstIn);
    // dstIn with an opaque red source keeps the content, so the centre turns green.
    QCOMPARE(t.pixel({70, 60}), QColor(0, 255, 0));
}

void TestEffects::softwareRendererDrawsTheContentUnfiltered() {
    testing::WidgetTester t;
    // Runs only under the software renderer, the reverse of SKIP_WITHOUT_GPU.
    if (!usesSoftwareRenderer(t.window())) QSKIP("Tests the software renderer's fallback only");
    t.pumpWidget(make<Stack>(
        {.children = {
             make<Positioned>({.left = 0,
                               .top = 0,
                               .width = 100,
                               .height = 50,
                               .child = make<ShaderMask>({.gradient = Gradient::linear({Qt::red, Qt::red}),
                                                          .blendMode = BlendMode::srcIn,
                                                          .child = make<ColoredBox>({.color = Qt::green})})}),
             make<Positioned>(
                 {.left = 0,
                  .top = 50,
                  .width = 100,
                  .height = 50,
                  .child = make<ColorFiltered>({.colorFilter = ColorFilter::mode(Qt::red, BlendMode::src),
                                                .child = make<ColoredBox>({.color = Qt::blue})})}),
             make<Positioned>(
                 {.left = 100,
                  .top = 0,
                  .width = 100,
                  .height = 100,
                  .child = make<BackdropFilter>({.filter = ImageFilter::blur(5, 5),
                                                 .child = make<ColoredBox>({.color = Qt::yellow})})})}}));
    // Each effect's own content is drawn with no mask, tint or blur: green stays green, blue stays
    // blue and yellow stays yellow.
    QCOMPARE(t.pixel({50, 25}), QColor(Qt::green));
    QCOMPARE(t.pixel({50, 75}, false), QColor(Qt::blue));
    QCOMPARE(t.pixel({150, 50}, false), QColor(Qt::yellow));
    // Under the software renderer, every layered render box reports that it does not draw through
    // a layer.
    for (RenderLayeredBox* b : t.renderBoxesOfType<RenderLayeredBox>()) QVERIFY(!b->drawsThroughLayer());
}

KIVO_TEST_MAIN(TestEffects)
#include "tst_effects.moc"
