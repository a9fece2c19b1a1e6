// Multi-child layouts beyond flex: stacks (positioned children, fit) and wraps (runs, alignments,
// directions).
#include "support/layout_fixtures.h"
#include "support/test_main.h"
#include "ui/rendering/wrap.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/wrap.h"

#include <QtTest>
#include <cmath>

using namespace ui;
using fixtures::box;

Q_DECLARE_METATYPE(ui::StackFit)
Q_DECLARE_METATYPE(ui::TextDirection)
Q_DECLARE_METATYPE(ui::WrapAlignment)
Q_DECLARE_METATYPE(ui::WrapCrossAlignment)
Q_DECLARE_METATYPE(ui::Axis)

namespace {

using Opt = std::optional<double>;

}  // namespace

class TestStackWrap : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void stackPositionedChildren_data();
    void stackPositionedChildren();
    void stackFit_data();
    void stackFit();
    void wrapRuns_data();
    void wrapRuns();
};

// Each expected rect follows from the 300 x 200 stack and the 50 x 20 child. For example, "right
// bottom" gives x = 300 - 10 - 50 = 240 and y = 200 - 20 - 20 = 160. "left right stretch" gives
// width 300 - 10 - 20 = 270. "width from the right" gives x = 300 - 0 - 100 = 200.
void TestStackWrap::stackPositionedChildren_data() {
    QTest::addColumn<Opt>("left");
    QTest::addColumn<Opt>("top");
    QTest::addColumn<Opt>("right");
    QTest::addColumn<Opt>("bottom");
    QTest::addColumn<Opt>("width");
    QTest::addColumn<Opt>("height");
    QTest::addColumn<TextDirection>("dir");
    QTest::addColumn<QRectF>("rect");
    // n is the empty optional: that edge or size is left unset for the row.
    const Opt n;
    const auto ltr = TextDirection::ltr, rtl = TextDirection::rtl;
    // Stack 300 x 200, child wants 50 x 20; non-set edges follow the stack's top-start alignment.
    QTest::newRow("left top") << Opt(10) << Opt(20) << n << n << n << n << ltr << QRectF(10, 20, 50, 20);
    QTest::newRow("right bottom") << n << n << Opt(10) << Opt(20) << n << n << ltr
                                  << QRectF(240, 160, 50, 20);
    // With both horizontal edges set, the width comes from them and the child's own 50 is
    // overridden. The unset vertical edges keep it at the top.
    QTest::newRow("left right stretch")
        << Opt(10) << n << Opt(20) << n << n << n << ltr << QRectF(10, 0, 270, 20);
    QTest::newRow("top bottom stretch")
        << n << Opt(5) << n << Opt(5) << n << n << ltr << QRectF(0, 5, 50, 190);
    QTest::newRow("width from the right")
        << n << n << Opt(0) << n << Opt(100) << n << ltr << QRectF(200, 0, 100, 20);
    // Only the height is set, so the child keeps its width of 50, is forced to 50 tall, and sits
    // at the top-start corner.
    QTest::newRow("height only") << n << n << n << n << n << Opt(50) << ltr << QRectF(0, 0, 50, 50);
    // In right-to-left the start side is the right, so x = 300 - 50 = 250. The next row shows that
    // an explicit left still places the child at 3 regardless of direction.
    QTest::newRow("top only, right-to-left")
        << n << Opt(7) << n << n << n << n << rtl << QRectF(250, 7, 50, 20);
    QTest::newRow("left wins over rtl") << Opt(3) << n << n << n << n << n << rtl << QRectF(3, 0, 50, 20);
}

void TestStackWrap::stackPositionedChildren() {
    QFETCH(Opt, left);
    QFETCH(Opt, top);
    QFETCH(Opt, right);
    QFETCH(Opt, bottom);
    QFETCH(Opt, width);
    QFETCH(Opt, height);
    QFETCH(TextDirection, dir);
    QFETCH(QRectF, rect);
    // The 300 x 200 surface gives the stack the size that the expected rects are measured against.
    testing::WidgetTester t({300, 200});
    // "under" is listed first, so it is painted below the positioned child. dir reaches the stack
    // to resolve start and end.
    t.pumpWidget(
        make<Stack>({.children = {box("under", 10, 10), make<Positioned>({.left = left,
                                                                          .top = top,
                                                                          .right = right,
                                                                          .bottom = bottom,
                                                                          .width = width,
                                                                          .height = height,
                                                                          .child = box("p", 50, 20)})}}),
        dir);
    QCOMPARE(t.rectOf(ValueKey("p")), rect);
    // Later children are on top: the positioned child is hit first where both overlap.
    const QPointF inside = rect.topLeft() + QPointF(1, 1);
    const HitTestResult hit = t.hitTest(inside);
    QVERIFY(!hit.isEmpty());
    // The front of the hit path is the frontmost, deepest box hit, and it must be the render box
    // of "p", not "under".
    QCOMPARE(hit.path().front().target, t.renderBoxByKey(ValueKey("p")));
}

void TestStackWrap::stackFit_data() {
    QTest::addColumn<StackFit>("fit");
    // Center hands the stack loose constraints of 0..300 x 0..200. Without it, the surface's 300 x
    // 200 is tight.
    QTest::addColumn<bool>("centered");  // inside a Center (loose constraints) or directly (tight)
    QTest::addColumn<QRectF>("stack");
    QTest::addColumn<QRectF>("child");
    // Under loose constraints, loose and passthrough stacks hug the 50 x 20 child. Center then
    // places them at ((300 - 50) / 2, (200 - 20) / 2) = (125, 90). Expand forces 300 x 200 on both
    // the stack and the child.
    QTest::newRow("loose, loose constraints")
        << StackFit::loose << true << QRectF(125, 90, 50, 20) << QRectF(125, 90, 50, 20);
    QTest::newRow("expand, loose constraints")
        << StackFit::expand << true << QRectF(0, 0, 300, 200) << QRectF(0, 0, 300, 200);
    QTest::newRow("passthrough, loose constraints")
        << StackFit::passthrough << true << QRectF(125, 90, 50, 20) << QRectF(125, 90, 50, 20);
    // Under tight constraints the stack must be 300 x 200. A loose fit frees the child to stay 50
    // x 20, and the stack's center alignment puts it at (125, 90). Passthrough hands the tight
    // constraints on, so the child fills 300 x 200.
    QTest::newRow("loose, tight constraints")
        << StackFit::loose << false << QRectF(0, 0, 300, 200) << QRectF(125, 90, 50, 20);
    QTest::newRow("passthrough, tight constraints")
        << StackFit::passthrough << false << QRectF(0, 0, 300, 200) << QRectF(0, 0, 300, 200);
}

void TestStackWrap::stackFit() {
    QFETCH(StackFit, fit);
    QFETCH(bool, centered);
    QFETCH(QRectF, stack);
    QFETCH(QRectF, child);
    testing::WidgetTester t({300, 200});
    // The key lets rectOf find the stack itself. Its center alignment is what moves the child in
    // the tight rows.
    WidgetPtr s = make<Stack>({.key = ValueKey("stack"),
                               .alignment = Alignment::center,
                               .fit = fit,
                               .children = {box("c", 50, 20)}});
    // The same widget s is used either as the root or as Center's child, so only the incoming
    // constraints differ between rows.
    t.pumpWidget(centered ? make<Center>({.child = s}) : s);
    QCOMPARE(t.rectOf(ValueKey("stack")), stack);
    QCOMPARE(t.rectOf(ValueKey("c")), child);
}

// Horizontally, a + 10 + b = 90 fits in 100, but adding 10 + c gives 140, so c opens run two,
// where c + 10 + d = 80. Run one is 20 tall because of b, so run two starts at 20 + 5 = 25. A
// loose wrap hugs its widest run of 90. That leaves run two 90 - 80 = 10 free: end puts c at 10,
// and center puts c at 5.
void TestStackWrap::wrapRuns_data() {
    QTest::addColumn<Axis>("direction");
    QTest::addColumn<WrapAlignment>("alignment");
    QTest::addColumn<WrapAlignment>("runAlignment");
    QTest::addColumn<WrapCrossAlignment>("cross");
    QTest::addColumn<TextDirection>("dir");
    QTest::addColumn<bool>("tight");  // 100 x 100 tight, or loose within 100 wide
    QTest::addColumn<int>("runs");
    QTest::addColumn<QList<QPointF>>("positions");
    using W = WrapAlignment;
    using X = WrapCrossAlignment;
    const auto h = Axis::horizontal, v = Axis::vertical;
    const auto ltr = TextDirection::ltr, rtl = TextDirection::rtl;
    // Children 40x10, 40x20, 40x10, 30x10; spacing 10, run spacing 5. Horizontal: runs [a b] [c d].
    QTest::newRow("start") << h << W::start << W::start << X::start << ltr << false << 2
                           << QList<QPointF>{{0, 0}, {50, 0}, {0, 25}, {50, 25}};
    QTest::newRow("end") << h << W::end << W::start << X::start << ltr << false << 2
                         << QList<QPointF>{{0, 0}, {50, 0}, {10, 25}, {60, 25}};
    QTest::newRow("center") << h << W::center << W::start << X::start << ltr << false << 2
                            << QList<QPointF>{{0, 0}, {50, 0}, {5, 25}, {55, 25}};
    // Cross alignment works within run one's height of 20. a, which is 10 tall, moves to (20 - 10)
    // / 2 = 5 for center and to 10 for end. Run two is all 10 tall, so it does not change.
    QTest::newRow("cross center") << h << W::start << W::start << X::center << ltr << false << 2
                                  << QList<QPointF>{{0, 5}, {50, 0}, {0, 25}, {50, 25}};
    QTest::newRow("cross end") << h << W::start << W::start << X::end << ltr << false << 2
                               << QList<QPointF>{{0, 10}, {50, 0}, {0, 25}, {50, 25}};
    // Tight 100 x 100: the runs take 20 + 5 + 10 = 35, leaving 65. End puts run one at 65 and run
    // two at 65 + 25 = 90. spaceBetween puts all 65 into the single gap, so run two sits at 20 + 5
    // + 65 = 90.
    QTest::newRow("runs at end") << h << W::start << W::end << X::start << ltr << true << 2
                                 << QList<QPointF>{{0, 65}, {50, 65}, {0, 90}, {50, 90}};
    QTest::newRow("runs space between") << h << W::start << W::spaceBetween << X::start << ltr << true << 2
                                        << QList<QPointF>{{0, 0}, {50, 0}, {0, 90}, {50, 90}};
    // spaceEvenly uses the full 100. Run one has 10 free over three gaps, so b sits at 10/3 + 40 +
    // 10 + 10/3. Run two has 20 free, so its gaps are 20/3.
    QTest::newRow("space evenly in runs")
        << h << W::spaceEvenly << W::start << X::start << ltr << true << 2
        << QList<QPointF>{{10.0 / 3, 0}, {20.0 / 3 + 50, 0}, {20.0 / 3, 25}, {40.0 / 3 + 50, 25}};
    // Right-to-left fills each run from the right: a at 100 - 40 = 60, b at 60 - 10 - 40 = 10, c
    // at 60, d at 60 - 10 - 30 = 20.
    QTest::newRow("right-to-left") << h << W::start << W::start << X::start << rtl << true << 2
                                   << QList<QPointF>{{60, 0}, {10, 0}, {60, 25}, {20, 25}};
    // Vertical within 100 x 100 tight... main limit 100 fits all four: 10+10+20+10+10+10+10 = 80.
    QTest::newRow("vertical, one run") << v << W::start << W::start << X::start << ltr << true << 1
                                       << QList<QPointF>{{0, 0}, {0, 20}, {0, 50}, {0, 70}};
}

void TestStackWrap::wrapRuns() {
    QFETCH(Axis, direction);
    QFETCH(WrapAlignment, alignment);
    QFETCH(WrapAlignment, runAlignment);
    QFETCH(WrapCrossAlignment, cross);
    QFETCH(TextDirection, dir);
    QFETCH(bool, tight);
    QFETCH(int, runs);
    QFETCH(QList<QPointF>, positions);
    // The 100 width is the horizontal main-axis limit. The 200 height leaves room across runs in
    // the loose rows.
    testing::WidgetTester t({100, 200});
    auto wrap =
        make<Wrap>({.key = ValueKey("wrap"),
                    .direction = direction,
                    .alignment = alignment,
                    .spacing = 10,
                    .runAlignment = runAlignment,
                    .runSpacing = 5,
                    .crossAxisAlignment = cross,
                    .children = {box("a", 40, 10), box("b", 40, 20), box("c", 40, 10), box("d", 30, 10)}});
    WidgetPtr parent = wrap;
    // The tight rows get a fixed 100 x 100, so free space exists on both axes. Otherwise Align's
    // loose constraints let the wrap shrink to its runs.
    if (tight) parent = make<SizedBox>({.width = 100.0, .height = 100.0, .child = wrap});
    t.pumpWidget(make<Align>({.alignment = Alignment::topLeft, .child = parent}), dir);
    // The run count is read from the render object because it cannot be told from the positions
    // alone in every row.
    auto* render = dynamic_cast<RenderWrap*>(t.renderBoxByKey(ValueKey("wrap")));
    QCOMPARE(render->runCount(), runs);
    const char* keys[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        const QPointF p = t.topLeftOf(ValueKey(keys[i]));
        // A tolerance is needed because the spaceEvenly positions are thirds and not exact in
        // floating point.
        QVERIFY2(std::abs(p.x() - positions[i].x()) < 1e-6 && std::abs(p.y() - positions[i].y()) < 1e-6,
                 qPrintable(QString("%1 at %2,%3").arg(keys[i]).arg(p.x()).arg(p.y())));
    }
    // Only loose horizontal rows have a size worked out here: width 90 from the widest run, and
    // height 20 + 5 + 10 = 35.
    if (!tight && direction == Axis::horizontal) QCOMPARE(t.sizeOf(ValueKey("wrap")), QSizeF(90, 35));
}

KIVO_TEST_MAIN(TestStackWrap)
#include "tst_stack_wrap.moc"
