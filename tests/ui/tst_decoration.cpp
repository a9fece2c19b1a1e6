// Pixel probes for the decoration painter, through the scene graph of a real window, and checks
// that its nodes are kept or updated in place across frames. The test runs under whichever
// renderer the environment selects (CTest runs it with the software renderer and with OpenGL
// under xvfb-run).
#include "ui/painting/box_decoration.h"
#include "ui/painting/decoration_painter.h"
#include "ui/painting/scene_graph.h"
#include "ui/rendering/decorated_box.h"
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

Q_DECLARE_METATYPE(ui::BoxDecoration)

namespace {

class DecorationItem : public QQuickItem {
  public:
    BoxDecoration decoration;
    std::optional<ShapeDecoration> shapeDecoration;  // painted instead of `decoration` when set
    QImage image;
    QSGNode* node = nullptr;  // the node of the last frame
    DecorationItem() { setFlag(ItemHasContents, true); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        DecorationPaint p;
        p.rect = QRectF(0, 0, width(), height());
        p.decoration = &decoration;
        p.shapeDecoration = shapeDecoration ? &*shapeDecoration : nullptr;
        p.image = image;
        p.devicePixelRatio = window()->effectiveDevicePixelRatio();
        node = updateDecorationNode(old, this, p);
        return node;
    }
};

// A window showing one decoration item at (30, 30), 100 x 100 unless told otherwise.
struct DecorationWindow {
    QQuickWindow window;
    DecorationItem* item = new DecorationItem;
    bool exposed = false;

    explicit DecorationWindow(const BoxDecoration& d, QSizeF size = {100, 100}, const QImage& image = {},
                              const std::optional<ShapeDecoration>& shape = {}) {
        window.setColor(Qt::white);
        window.resize(160, 160);
        item->decoration = d;
        item->shapeDecoration = shape;
        item->image = image;
        item->setParentItem(window.contentItem());
        item->setPosition(QPointF(30, 30));
        item->setSize(size);
        window.show();
        // Grabbing a window that is not exposed renders a throwaway scene graph each time.
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    QImage grab() { return window.grabWindow().convertToFormat(QImage::Format_ARGB32); }
};

// The largest difference of a colour channel between two images of the same size.
int maxDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 256;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

DecorationNodeStats statsSince(const DecorationNodeStats& before) {
    const DecorationNodeStats now = decorationNodeStats();
    return {now.kept - before.kept, now.updated - before.updated, now.rebuilt - before.rebuilt};
}

struct Probe {
    QPoint at;
    QColor expected;
};

bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

const QColor white(255, 255, 255), red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0), black(0, 0, 0);

// The first probe that `img` misses, described; empty when every probe matches.
QString missedProbe(const QImage& img, const QList<Probe>& probes, int tolerance) {
    for (const Probe& p : probes) {
        const QColor got = img.pixelColor(p.at);
        if (!near(got, p.expected, tolerance))
            return QStringLiteral("at (%1,%2): got %3, expected %4")
                .arg(p.at.x())
                .arg(p.at.y())
                .arg(got.name(), p.expected.name());
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(QList<Probe>)

class TestDecoration : public QObject {
    Q_OBJECT

    QImage render(const BoxDecoration& d, const QImage& image = {}, QSizeF size = {100, 100}) {
        DecorationWindow w(d, size, image);
        return w.grab();
    }

  private Q_SLOTS:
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

        Border sides;
        sides.top = BorderSide{blue, 6};
        sides.left = BorderSide{green, 10};
        QTest::newRow("border sides inside")
            << BoxDecoration{.color = red, .border = sides}
            << QList<Probe>{{{80, 32}, blue}, {{34, 80}, green}, {{80, 40}, red},
                            {{128, 80}, red}, {{80, 128}, red},  {{80, 27}, white}}
            << 8;

        BoxDecoration outside{.color = red,
                              .border = Border::all(BorderSide{blue, 8, BorderStyle::solid, 1.0})};
        QTest::newRow("border outside")
            << outside << QList<Probe>{{{80, 25}, blue}, {{25, 80}, blue}, {{80, 33}, red}, {{80, 20}, white}}
            << 8;

        QTest::newRow("border centre")
            << BoxDecoration{.color = red,
                             .border = Border::all(BorderSide{blue, 10, BorderStyle::solid, 0.0})}
            << QList<Probe>{{{80, 27}, blue}, {{80, 33}, blue}, {{80, 37}, red}, {{80, 23}, white}} << 8;

        QTest::newRow("radius")
            << BoxDecoration{.color = red, .borderRadius = BorderRadius::circular(30)}
            << QList<Probe>{{{32, 32}, white}, {{80, 31}, red}, {{31, 80}, red}, {{80, 80}, red}} << 8;

        QTest::newRow("per-corner radius")
            << BoxDecoration{.color = red,
                             .borderRadius =
                                 BorderRadius::only(Radius::circular(40), {}, {}, Radius::circular(0))}
            << QList<Probe>{{{34, 34}, white}, {{128, 31}, red}, {{31, 128}, red}, {{128, 128}, red}} << 8;

        QTest::newRow("circle")
            << BoxDecoration{.color = blue, .shape = BoxShape::circle}
            << QList<Probe>{{{34, 34}, white}, {{80, 80}, blue}, {{80, 32}, blue}, {{126, 126}, white}} << 8;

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

        QTest::newRow("radial gradient")
            << BoxDecoration{.gradient = Gradient::radialGradient({red, blue}, Alignment::center, 0.5)}
            << QList<Probe>{{{80, 80}, red}, {{31, 31}, blue}, {{80, 31}, blue}} << 16;

        Gradient stops =
            Gradient::linear({red, red, blue}, Alignment::centerLeft, Alignment::centerRight, {0, 0.5, 1});
        QTest::newRow("gradient stops")
            << BoxDecoration{.gradient = stops} << QList<Probe>{{{70, 80}, red}, {{129, 80}, blue}} << 12;

        Gradient repeated =
            Gradient::linear({red, blue}, Alignment::centerLeft, Alignment::center, {}, TileMode::repeated);
        QTest::newRow("gradient repeated")
            << BoxDecoration{.gradient = repeated} << QList<Probe>{{{81, 80}, red}, {{31, 80}, red}} << 20;

        Gradient mirror =
            Gradient::linear({red, blue}, Alignment::centerLeft, Alignment::center, {}, TileMode::mirror);
        QTest::newRow("gradient mirror")
            << BoxDecoration{.gradient = mirror} << QList<Probe>{{{81, 80}, blue}, {{129, 80}, red}} << 20;

        Gradient sweep = Gradient::sweep({red, blue});
        QTest::newRow("sweep gradient")
            << BoxDecoration{.gradient = sweep} << QList<Probe>{{{125, 82}, red}, {{125, 77}, blue}} << 30;

        QTest::newRow("shadow spread")
            << BoxDecoration{.color = red, .boxShadow = {BoxShadow{black, {0, 0}, 0, 6}}}
            << QList<Probe>{{{26, 80}, black}, {{80, 134}, black}, {{22, 80}, white}, {{80, 80}, red}} << 8;

        QTest::newRow("shadow offset")
            << BoxDecoration{.color = red, .boxShadow = {BoxShadow{black, {10, 10}, 0, 0}}}
            << QList<Probe>{{{135, 135}, black}, {{135, 35}, white}, {{35, 135}, white}} << 8;

        QTest::newRow("blurred shadow")
            << BoxDecoration{.color = red, .boxShadow = {BoxShadow{black, {0, 0}, 10, 0}}}
            << QList<Probe>{{{80, 131}, QColor(128, 128, 128)}, {{80, 145}, white}, {{80, 80}, red}} << 40;

        QTest::newRow("outer blur leaves the inside")
            << BoxDecoration{.boxShadow = {BoxShadow{black, {0, 0}, 10, 0, BlurStyle::outer}}}
            << QList<Probe>{{{80, 80}, white}, {{80, 131}, QColor(128, 128, 128)}} << 40;

        ShapeBorder bevel = ShapeBorder::beveledRectangle(BorderRadius::circular(30));
        Q_UNUSED(bevel);
    }

    void probes() {
        QFETCH(BoxDecoration, decoration);
        QFETCH(QList<Probe>, probes);
        QFETCH(int, tolerance);
        const QImage img = render(decoration);
        if (qEnvironmentVariableIsSet("KIVO_TEST_SAVE"))
            img.save(QStringLiteral("/tmp/deco_%1.png")
                         .arg(QString::fromLatin1(QTest::currentDataTag())
                                  .replace(QLatin1Char(' '), QLatin1Char('_'))));
        const QString missed = missedProbe(img, probes, tolerance);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
    }

    void shapes_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<Probe>>("probes");
        // point inside the box near the top-left corner, middle of the top edge
        QTest::newRow("rectangle") << int(ShapeKind::rectangle)
                                   << QList<Probe>{{{31, 31}, red}, {{80, 31}, red}};
        QTest::newRow("rounded") << int(ShapeKind::roundedRectangle)
                                 << QList<Probe>{{{33, 33}, white}, {{80, 31}, red}};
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

    void decorationImage_data() {
        QTest::addColumn<int>("fit");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<QList<Probe>>("probes");
        // a 20x20 image: left half red, right half blue
        QTest::newRow("fill") << int(BoxFit::fill) << int(ImageRepeat::noRepeat)
                              << QList<Probe>{{{40, 80}, red}, {{120, 80}, blue}};
        QTest::newRow("none centred") << int(BoxFit::none) << int(ImageRepeat::noRepeat)
                                      << QList<Probe>{{{75, 80}, red}, {{85, 80}, blue}, {{40, 80}, white}};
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
        di.image = ImageSource::fromBytes("x");
        di.fit = BoxFit(fit);
        di.repeat = ImageRepeat(repeat);
        const QImage out = render(BoxDecoration{.image = di}, img);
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
        di.centerSlice = QRectF(10, 10, 10, 10);
        const QImage out = render(BoxDecoration{.image = di}, img);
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
        auto hits = [&](QPointF p) { return t.hitTest(p).contains(box); };
        QVERIFY(hits({50, 50}));
        QVERIFY(!hits({5, 5}));
    }

    void decorationImageLoads() {
        QImage img(10, 10, QImage::Format_ARGB32);
        img.fill(blue);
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
        QVERIFY(near(t.pixel({50, 50}), blue, 8));
        QVERIFY(near(t.pixel({3, 3}), white, 8));  // clipped to the rounded outline
    }

    void colorFilterAndInvert() {
        QImage img(10, 10, QImage::Format_ARGB32);
        img.fill(red);
        const QImage tinted =
            processDecorationImage(img, ColorFilter::mode(blue, BlendMode::srcIn), false, 1.0);
        QCOMPARE(tinted.pixelColor(5, 5), blue);
        const QImage inverted = processDecorationImage(img, std::nullopt, true, 1.0);
        QCOMPARE(inverted.pixelColor(5, 5), QColor(0, 255, 255));
        const QImage half = processDecorationImage(img, std::nullopt, false, 0.5);
        QVERIFY(std::abs(half.pixelColor(5, 5).alpha() - 128) <= 1);
    }

    // ---- nodes across frames ----

    void nodeKeptWhileInputsEqual() {
        DecorationWindow w(BoxDecoration{.color = red,
                                         .border = Border::all(BorderSide{blue, 4}),
                                         .boxShadow = {BoxShadow{black, {0, 0}, 10, 0}}});
        QVERIFY(w.exposed);
        const QImage first = w.grab();
        QSGNode* node = w.item->node;
        QVERIFY(node);
        const DecorationNodeStats before = decorationNodeStats();
        w.item->update();
        const QImage again = w.grab();
        const DecorationNodeStats done = statsSince(before);
        QCOMPARE(int(done.kept), 1);
        QCOMPARE(int(done.total()), 1);
        QCOMPARE(w.item->node, node);
        QCOMPARE(maxDifference(again, first), 0);
    }

    void inputChanges_data() {
        QTest::addColumn<BoxDecoration>("before");
        QTest::addColumn<BoxDecoration>("after");
        QTest::addColumn<QSizeF>("afterSize");
        // whether the scene-graph path needs other child nodes (the software node is always reused)
        QTest::addColumn<bool>("newShape");
        QTest::addColumn<QList<Probe>>("probes");
        const QSizeF same(100, 100);
        const Gradient redToBlue = Gradient::linear({red, blue});
        const BoxShadow blurred{black, {0, 0}, 10, 0};

        QTest::newRow("fill colour") << BoxDecoration{.color = red} << BoxDecoration{.color = blue} << same
                                     << false << QList<Probe>{{{80, 80}, blue}, {{31, 31}, blue}};
        QTest::newRow("border colour and width")
            << BoxDecoration{.color = red, .border = Border::all(BorderSide{blue, 4})}
            << BoxDecoration{.color = red, .border = Border::all(BorderSide{green, 10})} << same << false
            << QList<Probe>{{{80, 37}, green}, {{80, 42}, red}};
        QTest::newRow("corner radius")
            << BoxDecoration{.color = red}
            << BoxDecoration{.color = red, .borderRadius = BorderRadius::circular(30)} << same << false
            << QList<Probe>{{{32, 32}, white}, {{80, 80}, red}};
        QTest::newRow("size") << BoxDecoration{.color = red, .border = Border::all(BorderSide{blue, 4})}
                              << BoxDecoration{.color = red, .border = Border::all(BorderSide{blue, 4})}
                              << QSizeF(60, 40) << false
                              << QList<Probe>{{{60, 50}, red},
                                              {{88, 50}, blue},
                                              {{100, 50}, white},
                                              {{60, 68}, blue},
                                              {{60, 80}, white}};
        QTest::newRow("shadow colour")
            << BoxDecoration{.color = red, .boxShadow = {blurred}}
            << BoxDecoration{.color = red, .boxShadow = {BoxShadow{blue, {0, 0}, 10, 0}}} << same << false
            << QList<Probe>{{{80, 131}, QColor(128, 128, 255)}, {{80, 80}, red}};
        QTest::newRow("gradient colours") << BoxDecoration{.gradient = redToBlue}
                                          << BoxDecoration{.gradient = Gradient::linear({blue, red})} << same
                                          << false << QList<Probe>{{{30, 80}, blue}, {{129, 80}, red}};
        QTest::newRow("gradient to colour")
            << BoxDecoration{.gradient = redToBlue} << BoxDecoration{.color = green} << same << true
            << QList<Probe>{{{30, 80}, green}, {{129, 80}, green}};
        QTest::newRow("colour to gradient")
            << BoxDecoration{.color = green} << BoxDecoration{.gradient = redToBlue} << same << true
            << QList<Probe>{{{30, 80}, red}, {{129, 80}, blue}};
        QTest::newRow("border removed")
            << BoxDecoration{.color = red, .border = Border::all(BorderSide{blue, 6})}
            << BoxDecoration{.color = red} << same << true
            << QList<Probe>{{{80, 32}, red}, {{80, 28}, white}};
        QTest::newRow("shadow added")
            << BoxDecoration{.color = red} << BoxDecoration{.color = red, .boxShadow = {blurred}} << same
            << true << QList<Probe>{{{80, 131}, QColor(128, 128, 128)}, {{80, 80}, red}};
    }

    // After any change the picture equals a fresh one; the node is kept, its children updated in
    // place unless other children are needed.
    void inputChanges() {
        QFETCH(BoxDecoration, before);
        QFETCH(BoxDecoration, after);
        QFETCH(QSizeF, afterSize);
        QFETCH(bool, newShape);
        QFETCH(QList<Probe>, probes);
        DecorationWindow w(before);
        QVERIFY(w.exposed);
        w.grab();
        QSGNode* node = w.item->node;
        QVERIFY(node);
        const DecorationNodeStats start = decorationNodeStats();
        w.item->decoration = after;
        w.item->setSize(afterSize);
        w.item->update();
        const QImage img = w.grab();
        const DecorationNodeStats done = statsSince(start);
        QCOMPARE(int(done.total()), 1);
        QCOMPARE(w.item->node, node);
        const bool rebuilt = newShape && !usesSoftwareRenderer(&w.window);
        QCOMPARE(int(done.rebuilt), rebuilt ? 1 : 0);
        QCOMPARE(int(done.updated), rebuilt ? 0 : 1);
        const QString missed = missedProbe(img, probes, 40);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
        QCOMPARE(maxDifference(img, render(after, {}, afterSize)), 0);
    }

    // The render box asks for a repaint only when something it paints from changed.
    void decoratedBoxRepaintsOnlyOnChange() {
        ui::testing::WidgetTester t({200, 200});
        auto tree = [](QColor color, double width) {
            return make<Align>(
                {.alignment = Alignment::topLeft,
                 .child = make<DecoratedBox>(
                     {.decoration = {.color = color, .border = Border::all(BorderSide{black, 2})},
                      .child = make<SizedBox>({.width = width, .height = 50})})});
        };
        // shown, so that grabs render the window's own scene graph
        t.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window()));
        t.pumpWidget(tree(red, 100));
        QVERIFY(near(t.pixel({50, 25}), red, 8));
        auto* box = t.renderBoxOfType<RenderDecoratedBox>();
        QVERIFY(box);

        DecorationNodeStats start = decorationNodeStats();
        box->markNeedsLayout();
        box->child()->markNeedsLayout();
        t.pump();
        t.pumpWidget(tree(red, 100));
        QVERIFY(near(t.pixel({50, 25}), red, 8));
        QCOMPARE(int(statsSince(start).total()), 0);

        start = decorationNodeStats();
        t.pumpWidget(tree(blue, 100));
        QVERIFY(near(t.pixel({50, 25}), blue, 8));
        QCOMPARE(int(statsSince(start).total()), 1);

        start = decorationNodeStats();
        t.pumpWidget(tree(blue, 150));
        QVERIFY(near(t.pixel({125, 25}), blue, 8));
        QVERIFY(near(t.pixel({149, 25}), black, 8));
        QVERIFY(near(t.pixel({160, 25}), white, 8));
        QCOMPARE(int(statsSince(start).total()), 1);
    }
};

QTEST_MAIN(TestDecoration)
#include "tst_decoration.moc"
