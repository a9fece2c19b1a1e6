// The decoration painter's nodes across frames: kept while the inputs are equal, updated in place
// when the same nodes still serve, rebuilt only when the shape of the subtree changed; and the
// decorated box asks for a repaint only when a paint input changed. Runs under the software
// renderer and under OpenGL.
#include "support/test_main.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/decoration_painter.h"
#include "ui/painting/scene_graph.h"
#include "ui/rendering/decorated_box.h"
#include "ui/support/decoration_window.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/sized_box.h"

#include <QtTest>

using namespace ui;
using namespace ui::test;

class TestDecorationNodes : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // A redraw with unchanged inputs must count exactly one kept node and no other work, keep the
    // same node pointer, and reproduce the picture pixel for pixel.
    void nodeKeptWhileInputsEqual() {
        DecorationWindow w(BoxDecoration{.color = red,
                                         .border = Border::all(BorderSide{blue, 4}),
                                         .boxShadow = {BoxShadow{black, {0, 0}, 10, 0}}});
        QVERIFY(w.exposed);
        const QImage first = w.grab();
        QSGNode* node = w.item->node;
        QVERIFY(node);
        // The stats are running counters; statsSince returns the difference from this snapshot, so
        // only the second frame is counted.
        const DecorationNodeStats before = decorationNodeStats();
        w.item->update();
        const QImage again = w.grab();
        const DecorationNodeStats done = statsSince(before);
        QCOMPARE(int(done.kept), 1);
        QCOMPARE(int(done.total()), 1);
        QCOMPARE(w.item->node, node);
        QCOMPARE(maxDifference(again, first), 0);
    }

    // Each row swaps the decoration and size of a live window in one step. newShape marks the
    // changes that add or drop parts, such as a border or shadow appearing, or the fill switching
    // between a colour and a gradient.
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
        // A 10 px border covers 30..40, so 37 is green and 42 is already the red fill.
        QTest::newRow("border colour and width")
            << BoxDecoration{.color = red, .border = Border::all(BorderSide{blue, 4})}
            << BoxDecoration{.color = red, .border = Border::all(BorderSide{green, 10})} << same << false
            << QList<Probe>{{{80, 37}, green}, {{80, 42}, red}};
        QTest::newRow("corner radius")
            << BoxDecoration{.color = red}
            << BoxDecoration{.color = red, .borderRadius = BorderRadius::circular(30)} << same << false
            << QList<Probe>{{{32, 32}, white}, {{80, 80}, red}};
        // The box shrinks to 60x40, spanning 30..90 by 30..70. The 4 px right border covers 86..90
        // and the bottom border 66..70, so 88 and 68 are blue, while 100 and 80 lie outside the
        // box.
        QTest::newRow("size") << BoxDecoration{.color = red, .border = Border::all(BorderSide{blue, 4})}
                              << BoxDecoration{.color = red, .border = Border::all(BorderSide{blue, 4})}
                              << QSizeF(60, 40) << false
                              << QList<Probe>{{{60, 50}, red},
                                              {{88, 50}, blue},
                                              {{100, 50}, white},
                                              {{60, 68}, blue},
                                              {{60, 80}, white}};
        // Half way through the blur, the blue shadow mixes evenly with the white background, which
        // gives the light blue probe colour.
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
        // The first grab builds the node, and its pointer is kept to check that the change reuses
        // it.
        w.grab();
        QSGNode* node = w.item->node;
        QVERIFY(node);
        const DecorationNodeStats start = decorationNodeStats();
        // Decoration and size both change before a single update, so one frame sees both changes.
        w.item->decoration = after;
        w.item->setSize(afterSize);
        w.item->update();
        const QImage img = w.grab();
        const DecorationNodeStats done = statsSince(start);
        QCOMPARE(int(done.total()), 1);
        QCOMPARE(w.item->node, node);
        // Under the software renderer the node is reused even when newShape is set, so a rebuild
        // is expected only on the scene-graph path.
        const bool rebuilt = newShape && !usesSoftwareRenderer(&w.window);
        QCOMPARE(int(done.rebuilt), rebuilt ? 1 : 0);
        QCOMPARE(int(done.updated), rebuilt ? 0 : 1);
        const QString missed = missedProbe(img, probes, 40);
        QVERIFY2(missed.isEmpty(), qPrintable(missed));
        // Updating in place must produce exactly the pixels of a fresh rendering of the new inputs
        // at the new size.
        QCOMPARE(maxDifference(img, renderDecoration(after, {}, afterSize)), 0);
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

        // Marking layout dirty and pumping the same tree changes nothing that is painted, so no
        // decoration node may be touched.
        DecorationNodeStats start = decorationNodeStats();
        box->markNeedsLayout();
        box->child()->markNeedsLayout();
        t.pump();
        t.pumpWidget(tree(red, 100));
        QVERIFY(near(t.pixel({50, 25}), red, 8));
        QCOMPARE(int(statsSince(start).total()), 0);

        start = decorationNodeStats();
        // Colour is a paint input, so changing it must cause exactly one node operation.
        t.pumpWidget(tree(blue, 100));
        QVERIFY(near(t.pixel({50, 25}), blue, 8));
        QCOMPARE(int(statsSince(start).total()), 1);

        start = decorationNodeStats();
        // A width of 150 resizes the box, so the 2 px black border moves to 148..150. That makes
        // 149 black and 160, beyond the box, white, with one node operation.
        t.pumpWidget(tree(blue, 150));
        QVERIFY(near(t.pixel({125, 25}), blue, 8));
        QVERIFY(near(t.pixel({149, 25}), black, 8));
        QVERIFY(near(t.pixel({160, 25}), white, 8));
        QCOMPARE(int(statsSince(start).total()), 1);
    }
};

KIVO_TEST_MAIN(TestDecorationNodes)
#include "tst_decoration_nodes.moc"
