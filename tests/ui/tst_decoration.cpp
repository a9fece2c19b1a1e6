// Pixel probes for the decoration painter, through the scene graph of a real window. The test runs under
// whichever renderer the environment selects (CTest runs it with the software renderer and with OpenGL under
// xvfb-run).
#include "support/test_main.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/decoration_painter.h"
#include "ui/painting/scene_graph.h"
#include "ui/rendering/decorated_box.h"
#include "ui/support/decoration_window.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"

#include <QBuffer>

#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace ui;
using namespace ui::test;

class TestDecoration : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Each row gives a decoration, probes (a point and the colour expected there) and the
    // tolerance passed to missedProbe. Probes just inside and just outside the edges at 30 and 130
    // check the painted extent as well as the colour.
    void probes_data() {
        QTest::addColumn<BoxDecoration>("decoration");
        QTest::addColumn<QList<Probe>>("probes");
        QTest::addColumn<int>("tolerance");

        // The box spans 30..130 on both axes.
        QTest::newRow("fill") << BoxDecoration{.color = red}
                              << QList<Probe>{{{80, 80}, red},
                                              {{31, 31}, red},
                                              {{128, 128}, red},
                                              {{28, 80}, white},
                                              {{132, 80}, white}}
                              << 8;

        // Only the top and left sides are set, and they sit inside the box. The 6 px top band
        // covers y 30..36, so y 32 is blue, and the 10 px left band covers x 30..40, so x 34 is
        // green. The unset right and bottom sides leave the red fill showing.
        Border sides;
        sides.top = BorderSide{blue, 6};
        sides.left = BorderSide{green, 10};
        QTest::newRow("border sides inside")
            << BoxDecoration{.color = red, .border = sides}
            << QList<Probe>{{{80, 32}, blue}, {{34, 80}, green}, {{80, 40}, red},
                            {{128, 80}, red}, {{80, 128}, red},  {{80, 27}, white}}
            << 8;

        // A stroke alignment of 1.0 puts the whole 8 px band outside the edge, covering 22..30. So
        // 25 reads blue, 20 reads white, and 33 is already the red fill.
        BoxDecoration outside{.color = red,
                              .border = Border::all(BorderSide{blue, 8, BorderStyle::solid, 1.0})};
        QTest::newRow("border outside")
            << outside << QList<Probe>{{{80, 25}, blue}, {{25, 80}, blue}, {{80, 33}, red}, {{80, 20}, white}}
            << 8;

        // An alignment of 0.0 centres the 10 px band on the edge, so it covers 25..35. Both 27 and
        // 33 are blue, 37 is past the band on the fill side, and 23 is past it on the outside.
        QTest::newRow("border centre")
            << BoxDecoration{.color = red,
                             .border = Border::all(BorderSide{blue, 10, BorderStyle::solid, 0.0})}
            << QList<Probe>{{{80, 27}, blue}, {{80, 33}, blue}, {{80, 37}, red}, {{80, 23}, white}} << 8;

        // With radius 30, the top-left arc is centred at (60, 60). (32, 32) is about 39.6 from
        // that centre, beyond the radius, so it stays white, while the edge midpoints stay filled.
        QTest::newRow("radius")
            << BoxDecoration{.color = red, .borderRadius = BorderRadius::circular(30)}
            << QList<Probe>{{{32, 32}, white}, {{80, 31}, red}, {{31, 80}, red}, {{80, 80}, red}} << 8;

        // The probes expect only the top-left corner to be rounded. (34, 34) is about 50.9 from a
        // 40 px arc centred at (70, 70), so it is cut away, while the other three probed corners
        // stay red.
        QTest::newRow("per-corner radius")
            << BoxDecoration{.color = red,
                             .borderRadius =
                                 BorderRadius::only(Radius::circular(40), {}, {}, Radius::circular(0))}
            << QList<Probe>{{{34, 34}, white}, {{128, 31}, red}, {{31, 128}, red}, {{128, 128}, red}} << 8;

        // The circle is inscribed in the box, with centre (80, 80) and radius 50. (34, 34) and
        // (126, 126) are about 65 from the centre, so they are white. (80, 32) is 48 from the
        // centre, so it is blue.
        QTest::newRow("circle")
            << BoxDecoration{.color = blue, .shape = BoxShape::circle}
            << QList<Probe>{{{34, 34}, white}, {{80, 80}, blue}, {{80, 32}, blue}, {{126, 126}, white}} << 8;

        // The default direction runs left to right, so the midpoint expects an even mix of red and
        // blue. The tolerance of 12 allows for rounding in the interpolation.
        QTest::newRow("linear gradient ends")
            << BoxDecoration{.gradient = Gradient::linear({red, blue})}
            << QList<Probe>{{{30, 80}, red}, {{129, 80}, blue}, {{80, 80}, QColor(127, 0, 128)}} << 12;

        Gradient vertical = Gradient::linear({red, blue}, Alignment::topCenter, Alignment::bottomCenter);
        QTest::newRow("linear gradient vertical")
            << BoxDecoration{.gradient = vertical} << QList<Probe>{{{80, 30}, red}, {{80, 129}, blue}} << 12;

        Gradient rotated = Gradient::linear({red, blue});
        rotated.rotation = M_PI / 2;  // left-to-right turned into top-to-bottom
        QTest::newRow("gradient rotation")
            << BoxDecoration{.gradient = rotated} << QList<Probe>{{{80, 30}, red}, {{80, 129}, blue}} << 12;

        // The probes assume the radius reaches about half of the 100 px side. (31, 31) lies beyond
        // it and (80, 31) is about 49 from the centre, so both read as the clamped last colour.
        QTest::newRow("radial gradient")
            << BoxDecoration{.gradient = Gradient::radialGradient({red, blue}, Alignment::center, 0.5)}
            << QList<Probe>{{{80, 80}, red}, {{31, 31}, blue}, {{80, 31}, blue}} << 16;

        // The stops at 0 and 0.5 are both red, so the left half is solid red. x 70, at 0.4 of the
        // width, must be red with no blending.
        Gradient stops =
            Gradient::linear({red, red, blue}, Alignment::centerLeft, Alignment::centerRight, {0, 0.5, 1});
        QTest::newRow("gradient stops")
            << BoxDecoration{.gradient = stops} << QList<Probe>{{{70, 80}, red}, {{129, 80}, blue}} << 12;

        // The gradient spans only from centreLeft to centre, which is 30..80. Repeated tiling
        // restarts at red just past 80, so 81 reads red like 31.
        Gradient repeated =
            Gradient::linear({red, blue}, Alignment::centerLeft, Alignment::center, {}, TileMode::repeated);
        QTest::newRow("gradient repeated")
            << BoxDecoration{.gradient = repeated} << QList<Probe>{{{81, 80}, red}, {{31, 80}, red}} << 20;

        // Mirror tiling runs the second span backwards from blue to red. So 81 is still close to
        // blue, and 129, at the far end, is close to red again.
        Gradient mirror =
            Gradient::linear({red, blue}, Alignment::centerLeft, Alignment::center, {}, TileMode::mirror);
        QTest::newRow("gradient mirror")
            << BoxDecoration{.gradient = mirror} << QList<Probe>{{{81, 80}, blue}, {{129, 80}, red}} << 20;

        // Both probes sit on the right side, one just below and one just above the horizontal line
        // through the centre, where the sweep starts and ends. So one reads red and the other
        // blue, and the wide tolerance covers the steep change there.
        Gradient sweep = Gradient::sweep({red, blue});
        QTest::newRow("sweep gradient")
            << BoxDecoration{.gradient = sweep} << QList<Probe>{{{125, 82}, red}, {{125, 77}, blue}} << 30;

        // A spread of 6, with no offset or blur, grows the shadow to 24..136. So 26 and 134 are
        // black, and 22 is white.
        QTest::newRow("shadow spread")
            << BoxDecoration{.color = red, .boxShadow = {BoxShadow{black, {0, 0}, 0, 6}}}
            << QList<Probe>{{{26, 80}, black}, {{80, 134}, black}, {{22, 80}, white}, {{80, 80}, red}} << 8;

        // An offset of 10 moves the shadow to 40..140. (135, 135) shows it, but (135, 35) and (35,
        // 135) lie above or to the left of it and outside the box.
        QTest::newRow("shadow offset")
            << BoxDecoration{.color = red, .boxShadow = {BoxShadow{black, {10, 10}, 0, 0}}}
            << QList<Probe>{{{135, 135}, black}, {{135, 35}, white}, {{35, 135}, white}} << 8;

        // A blur of 10 fades the shadow across the edge. Just outside, at 131, it is about half
        // grey, and by 145 it is gone. The tolerance of 40 absorbs the shape of the blur profile.
        QTest::newRow("blurred shadow")
            << BoxDecoration{.color = red, .boxShadow = {BoxShadow{black, {0, 0}, 10, 0}}}
            << QList<Probe>{{{80, 131}, QColor(128, 128, 128)}, {{80, 145}, white}, {{80, 80}, red}} << 40;

        // With no fill, the outer blur style must leave the inside of the box white while the
        // half-grey fade still shows outside.
        QTest::newRow("outer blur leaves the inside")
            << BoxDecoration{.boxShadow = {BoxShadow{black, {0, 0}, 10, 0, BlurStyle::outer}}}
            << QList<Probe>{{{80, 80}, white}, {{80, 131}, QColor(128, 128, 128)}} << 40;

        ShapeBorder bevel = ShapeBorder::beveledRectangle(BorderRadius::circular(30));
        Q_UNUSED(bevel);
    }

    // Renders the row's decoration, then asks missedProbe for a description of the first probe
    // outside the tolerance. An empty string means every probe matched, and the description
    // doubles as the failure message.
    void probes() {
        QFETCH(BoxDecoration, decoration);
        QFETCH(QList<Probe>, probes);
        QFETCH(int, tolerance);
        const QImage img = renderDecoration(decoration);
        // When this environment variable is set, each rendering is saved as a PNG named after the
        // row tag, with spaces replaced by underscores.
        if (qEnvironmentVariableIsSet("KIVO_TEST_SAVE"))
            img.save(QStringLiteral("/tmp/deco_%1.png")
                         .arg(QString::fromLatin1(QTest::currentDataTag())
                                  .replace(QLatin1Char(' '), QLatin1Char('_'))));
        const QString missed = missedProbe(img, probes, tolerance);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
    }

    // Every kind is drawn with radius 20 on the box at 30..130. The first probe checks the corner
    // region and the second the middle of the top edge, which stays filled for all kinds.
    void shapes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<Probe>>("probes");
        // point inside the box near the top-left corner, middle of the top edge
        QTest::newRow("rectangle") << int(ShapeKind::rectangle)
                                   << QList<Probe>{{{31, 31}, red}, {{80, 31}, red}};
        // The arc is centred at (50, 50) with radius 20. (33, 33) is about 24 away from that
        // centre, so it falls outside the arc.
        QTest::newRow("rounded") << int(ShapeKind::roundedRectangle)
                                 << QList<Probe>{{{33, 33}, white}, {{80, 31}, red}};
        // A 20 px bevel cuts the corner along the line x + y = 80. (38, 38) sums to 76 and is cut
        // away, while (47, 47) sums to 94 and is filled.
        QTest::newRow("beveled") << int(ShapeKind::beveledRectangle)
                                 << QList<Probe>{{{38, 38}, white}, {{47, 47}, red}, {{80, 31}, red}};
        QTest::newRow("continuous") << int(ShapeKind::continuousRectangle)
                                    << QList<Probe>{{{31, 31}, white}, {{80, 31}, red}};
        QTest::newRow("stadium") << int(ShapeKind::stadium)
                                 << QList<Probe>{{{35, 35}, white}, {{80, 31}, red}};
        QTest::newRow("circle") << int(ShapeKind::circle) << QList<Probe>{{{35, 35}, white}, {{80, 31}, red}};
    }

    void shapes() {
        QFETCH(int, kind);
        QFETCH(QList<Probe>, probes);
        ShapeDecoration sd;
        sd.color = red;
        sd.shape = ShapeBorder{ShapeKind(kind), BorderSide::none(), BorderRadius::circular(20), 0.0};
        DecorationWindow w({}, {100, 100}, {}, sd);
        const QImage img = w.grab();
        const QString missed = missedProbe(img, probes, 10);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
    }

    // The 20 px source image is drawn into the 100 px box at 30..130. Fill stretches it so each
    // half covers 50 px: red over 30..80 and blue over 80..130.
    void decorationImage_data() {
        QTest::addColumn<int>("fit");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QList<Probe>>("probes");
        // a 20x20 image: left half red, right half blue
        QTest::newRow("fill") << int(BoxFit::fill) << int(ImageRepeat::noRepeat)
                              << QList<Probe>{{{40, 80}, red}, {{120, 80}, blue}};
        // Unscaled and centred, the image covers 70..90. So 75 is red, 85 is blue, and 40, outside
        // the image, is white.
        QTest::newRow("none centred") << int(BoxFit::none) << int(ImageRepeat::noRepeat)
                                      << QList<Probe>{{{75, 80}, red}, {{85, 80}, blue}, {{40, 80}, white}};
        // Repeating along x tiles the image every 20 px; for example, the tile at 50..70 has red
        // over 50..60 and blue over 60..70. Nothing repeats vertically, so (80, 40) stays white.
        QTest::newRow("repeat x") << int(BoxFit::none) << int(ImageRepeat::repeatX)
                                  << QList<Probe>{{{75, 80}, red},
                                                  {{55, 80}, red},
                                                  {{65, 80}, blue},
                                                  {{80, 40}, white}};
    }

    void decorationImage() {
        QFETCH(int, fit);
        QFETCH(int, repeat);
        QFETCH(QList<Probe>, probes);
        QImage img(20, 20, QImage::Format_ARGB32);
        img.fill(red);
        QPainter(&img).fillRect(10, 0, 10, 20, blue);
        DecorationImage di;
        // The probes expect the colours of the image passed to renderDecoration below, not
        // anything drawn from these bytes.
        di.image = ImageSource::fromBytes("x");
        di.fit = BoxFit(fit);
        di.repeat = ImageRepeat(repeat);
        const QImage out = renderDecoration(BoxDecoration{.image = di}, img);
        const QString missed = missedProbe(out, probes, 10);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
    }

    void centerSlice() {
        // a 30x30 image: a 10 px red frame around a blue centre
        QImage img(30, 30, QImage::Format_ARGB32);
        img.fill(red);
        QPainter(&img).fillRect(10, 10, 10, 10, blue);
        DecorationImage di;
        di.image = ImageSource::fromBytes("x");
        // The centre slice marks the blue square as the part that stretches, so the frame keeps
        // its size on each side.
        di.centerSlice = QRectF(10, 10, 10, 10);
        // With the box at 30..130, the frame covers 30..40 and 120..130 and the centre stretches
        // over 40..120. So 35 and 125 read red, and 45 and 114 read blue.
        const QImage out = renderDecoration(BoxDecoration{.image = di}, img);
        // the frame keeps its 10 px on the 100 px box, the centre stretches
        const QString missed = missedProbe(out,
                                           {{{35, 80}, red},
                                            {{80, 35}, red},
                                            {{125, 80}, red},
                                            {{45, 80}, blue},
                                            {{80, 80}, blue},
                                            {{114, 114}, blue}},
                                           10);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
    }

    void decoratedBoxPositions() {
        // Aligning top-left places the 100 px box at 0..100. Its 10 px blue border covers x 0..10,
        // so x 5 lies in the border and x 50 in the fill area.
        ui::testing::WidgetTester t({200, 200});
        auto tree = [](DecorationPosition position) {
            return make<Align>(
                {.alignment = Alignment::topLeft,
                 .child = make<DecoratedBox>(
                     {.decoration = {.color = QColor(Qt::red), .border = Border::all(BorderSide{blue, 10})},
                      .position = position,
                      .child = make<SizedBox>(
                          {.width = 100, .height = 100, .child = make<ColoredBox>({.color = green})})})});
        };
        t.pumpWidget(tree(DecorationPosition::background));
        // the child covers the decoration
        QVERIFY(near(t.pixel({5, 50}), green, 8));
        t.pumpWidget(tree(DecorationPosition::foreground));
        // the border paints over the child, the fill too
        QVERIFY(near(t.pixel({5, 50}), blue, 8));
        QVERIFY(near(t.pixel({50, 50}), red, 8));
        // Switching back checks that a change of position takes effect in both directions, not
        // only the first time.
        t.pumpWidget(tree(DecorationPosition::background));
        QVERIFY(near(t.pixel({5, 50}), green, 8));
    }

    void decoratedBoxHitTestFollowsShape() {
        ui::testing::WidgetTester t({200, 200});
        t.pumpWidget(make<Align>(
            {.alignment = Alignment::topLeft,
             .child = make<DecoratedBox>({.key = ValueKey(QStringLiteral("circle")),
                                          .decoration = {.color = red, .shape = BoxShape::circle},
                                          .child = make<SizedBox>({.width = 100, .height = 100})})}));
        RenderBox* box = t.renderBoxByKey(ValueKey(QStringLiteral("circle")));
        QVERIFY(box);
        // Checks whether the hit-test result contains the box's render object. (5, 5) lies inside
        // the bounding square but about 63.6 from the centre of the radius-50 circle, so it must
        // miss.
        auto hits = [&](QPointF p) { return t.hitTest(p).contains(box); };
        QVERIFY(hits({50, 50}));
        QVERIFY(!hits({5, 5}));
    }

    void decorationImageLoads() {
        QImage img(10, 10, QImage::Format_ARGB32);
        img.fill(blue);
        // The image is encoded to PNG in memory, so the decoration has to decode real image bytes.
        QByteArray png;
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        DecorationImage di;
        di.image = ImageSource::fromBytes(png);
        di.fit = BoxFit::cover;
        ui::testing::WidgetTester t({200, 200});
        t.pumpWidget(make<Align>(
            {.alignment = Alignment::topLeft,
             .child = make<DecoratedBox>(
                 {.decoration = {.color = red, .image = di, .borderRadius = BorderRadius::circular(50)},
                  .child = make<SizedBox>({.width = 100, .height = 100})})}));
        // Cover scales the image over the whole box, so blue hides the red fill at the centre.
        QVERIFY(near(t.pixel({50, 50}), blue, 8));
        QVERIFY(near(t.pixel({3, 3}), white, 8));  // clipped to the rounded outline
    }

    void colorFilterAndInvert() {
        QImage img(10, 10, QImage::Format_ARGB32);
        img.fill(red);
        // srcIn keeps the source alpha and takes the filter's colour, so opaque red becomes opaque
        // blue.
        const QImage tinted =
            processDecorationImage(img, ColorFilter::mode(blue, BlendMode::srcIn), false, 1.0);
        QCOMPARE(tinted.pixelColor(5, 5), blue);
        const QImage inverted = processDecorationImage(img, std::nullopt, true, 1.0);
        // Inverting flips each colour channel, so (255, 0, 0) becomes (0, 255, 255).
        QCOMPARE(inverted.pixelColor(5, 5), QColor(0, 255, 255));
        const QImage half = processDecorationImage(img, std::nullopt, false, 0.5);
        // Opacity 0.5 applied to alpha 255 gives 127.5, so either rounding is accepted.
        QVERIFY(std::abs(half.pixelColor(5, 5).alpha() - 128) <= 1);
    }

    // ---- nodes across frames ----
};

KIVO_TEST_MAIN(TestDecoration)
#include "tst_decoration.moc"
