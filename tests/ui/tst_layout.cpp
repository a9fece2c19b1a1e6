// Single-child sizing and placement: aspect ratio, padding, alignment, size limits, unconstrained,
// fractional and intrinsic sizes, and relayout of only what changed.
#include "support/layout_fixtures.h"
#include "support/test_main.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/fixed_ratio_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/fractionally_sized_box.h"
#include "ui/widgets/intrinsic.h"
#include "ui/widgets/limited_box.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/unconstrained_box.h"

#include <QtTest>
#include <cmath>

using namespace ui;
using fixtures::box;

// Each slot builds its own 300 x 200 WidgetTester, so no layout state carries over between tests
// or data rows.
class TestLayout : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aspectRatio_data();
    void aspectRatio();
    void paddingAndAlignFollowDirection();
    void sizeLimits();
    void fractionalAndIntrinsicSizes();
    void unchangedSubtreeIsNotLaidOutAgain();
};

// Each row gives the AspectRatio's ratio, the wrapper that aspectRatio() picks by name, and the
// size that both the AspectRatio and its child must get. For example, ratio 2 under Center's loose
// 300 x 200 takes the full width 300 and a height of 300 / 2 = 150.
void TestLayout::aspectRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QSizeF>("size");
    // Window 300 x 200.
    QTest::newRow("wide in loose") << 2.0 << "center" << QSizeF(300, 150);
    // Ratio 0.5 at full width would need a height of 600, so the height 200 decides instead: 200 x
    // 0.5 = 100 wide.
    QTest::newRow("tall in loose") << 0.5 << "center" << QSizeF(100, 200);
    // "none" leaves the AspectRatio as the root, where the window's tight 300 x 200 overrides the
    // ratio.
    QTest::newRow("tight wins") << 2.0 << "none" << QSizeF(300, 200);
    // Inside a Column the height is unbounded, so the width 300 decides: 300 / 3 = 100.
    QTest::newRow("unbounded height (column)") << 3.0 << "column" << QSizeF(300, 100);
    // In a Row with start cross alignment the width is unbounded and the height is at most 200, so
    // the result is 200 x 0.5 = 100 wide.
    QTest::newRow("unbounded width (row)") << 0.5 << "row" << QSizeF(100, 200);
    // The expected 200 x 50 fits a fixed width of 200 and a height of at most 100: 200 / 4 = 50
    // stays under 100.
    QTest::newRow("min width wins") << 4.0 << "min width 200" << QSizeF(200, 50);
}

void TestLayout::aspectRatio() {
    QFETCH(double, ratio);
    QFETCH(QString, parent);
    QFETCH(QSizeF, size);
    testing::WidgetTester t({300, 200});
    // The child box asks for only 1 x 1, so the expected child size can only come from the
    // AspectRatio passing its own size down.
    WidgetPtr a = make<AspectRatio>({.key = ValueKey("ar"), .aspectRatio = ratio, .child = box("c", 1, 1)});
    WidgetPtr tree = a;
    if (parent == "center") tree = make<Center>({.child = a});
    if (parent == "column") tree = make<Column>({.children = {a}});
    if (parent == "row")
        tree = make<Row>({.settings = {.crossAxisAlignment = CrossAxisAlignment::start}, .children = {a}});
    // Align topLeft loosens the window's tight constraints, so the ConstrainedBox's limits are the
    // ones that apply.
    if (parent == "min width 200")
        tree = make<Align>({.alignment = Alignment::topLeft,
                            .child = make<ConstrainedBox>({.constraints = {200, 200, 0, 100}, .child = a})});
    t.pumpWidget(tree);
    QCOMPARE(t.sizeOf(ValueKey("ar")), size);
    QCOMPARE(t.sizeOf(ValueKey("c")), size);  // the child is given exactly that size
    // No layout errors are expected, not even under the unbounded axes of Column and Row.
    QVERIFY(t.errorMessages().isEmpty());
}

void TestLayout::paddingAndAlignFollowDirection() {
    // The expected rects mirror horizontally under rtl, where start is the right edge and end is
    // the left.
    for (TextDirection dir : {TextDirection::ltr, TextDirection::rtl}) {
        const bool rtl = dir == TextDirection::rtl;
        testing::WidgetTester t({300, 200});
        t.pumpWidget(
            make<Column>({.settings = {.crossAxisAlignment = CrossAxisAlignment::stretch},
                          .children = {make<Padding>({.padding = EdgeInsetsDirectional::only(10, 5, 20, 0),
                                                      .child = box("p", 1, 10)}),
                                       make<Align>({.alignment = AlignmentDirectional::bottomEnd,
                                                    .widthFactor = 2.0,
                                                    .heightFactor = 1.5,
                                                    .child = box("a", 50, 20)})}}),
            dir);
        // The start 10 and end 20 insets take 30 of the 300 width, leaving 270, and start is 10
        // from the left in ltr but 20 in rtl. The padded block is 5 + 10 = 15 high, so the Align
        // below begins at y 15 and its child at 15 + 30 - 20 = 25.
        QCOMPARE(t.rectOf(ValueKey("p")), QRectF(rtl ? 20 : 10, 5, 270, 10));
        // Align in a stretched column: full width; height 1.5 x 20; child at the bottom end.
        QCOMPARE(t.rectOf(ValueKey("a")), QRectF(rtl ? 0 : 250, 15 + 10, 50, 20));
    }
    // Under Center the Align gets loose constraints and sizes itself from its factors: 2 x 50 =
    // 100 wide and 1.5 x 20 = 30 high.
    testing::WidgetTester t({300, 200});
    t.pumpWidget(make<Center>({.child = make<Align>({.key = ValueKey("align"),
                                                     .alignment = Alignment::bottomRight,
                                                     .widthFactor = 2.0,
                                                     .heightFactor = 1.5,
                                                     .child = box("a", 50, 20)})}));
    // Centred in 300 x 200: x = (300 - 100) / 2 = 100 and y = (200 - 30) / 2 = 85.
    QCOMPARE(t.rectOf(ValueKey("align")), QRectF(100, 85, 100, 30));
    // bottomRight puts the 50 x 20 child at x = 100 + 100 - 50 = 150 and y = 85 + 30 - 20 = 95.
    QCOMPARE(t.rectOf(ValueKey("a")), QRectF(150, 95, 50, 20));
}

// The start-aligned Column gives each child a width of up to 300 and an unbounded height, so each
// box shows which limit wins; they stack at y 0, 30, 40 and 48.
void TestLayout::sizeLimits() {
    testing::WidgetTester t({300, 200});
    t.pumpWidget(make<Column>(
        {.settings = {.crossAxisAlignment = CrossAxisAlignment::start},
         .children = {
             make<LimitedBox>(
                 {.maxWidth = 10, .maxHeight = 30, .child = SizedBox::expand(nullptr, ValueKey("l"))}),
             make<ConstrainedBox>({.constraints = {100, kInfinity, 0, 10}, .child = box("c", 50, 20)}),
             make<SizedBox>({.key = ValueKey("s"), .width = 70.0, .child = box("sc", 10, 8)}),
             make<SizedBox>({.key = ValueKey("empty"), .height = 4.0})}}));
    // Width is bounded by the column (300), so only the height limit applies.
    QCOMPARE(t.sizeOf(ValueKey("l")), QSizeF(300, 30));
    // The minimum width of 100 widens the 50-wide box, and the maximum height of 10 cuts its 20
    // down; it sits below the 30-high LimitedBox.
    QCOMPARE(t.rectOf(ValueKey("c")), QRectF(0, 30, 100, 10));
    // The SizedBox fixes the width at 70, and the height it leaves unset comes from its child's 8.
    QCOMPARE(t.sizeOf(ValueKey("s")), QSizeF(70, 8));
    // With no child and no width, the SizedBox is 0 wide.
    QCOMPARE(t.sizeOf(ValueKey("empty")), QSizeF(0, 4));
    // Unconstrained: the child keeps its natural size beyond the window and is centred.
    t.pumpWidget(make<UnconstrainedBox>({.key = ValueKey("u"), .child = box("wide", 500, 20)}));
    // The 500-wide child overflows the 300 window equally on both sides: x = (300 - 500) / 2 =
    // -100 and y = (200 - 20) / 2 = 90.
    QCOMPARE(t.rectOf(ValueKey("wide")), QRectF(-100, 90, 500, 20));
    // The UnconstrainedBox itself still takes the window's tight size.
    QCOMPARE(t.sizeOf(ValueKey("u")), QSizeF(300, 200));
    t.pumpWidget(
        make<UnconstrainedBox>({.constrainedAxis = Axis::horizontal, .child = box("wide", 500, 20)}));
    // Keeping the horizontal constraint clamps the child's width to 300, so it spans x 0..300 and
    // only its height stays natural.
    QCOMPARE(t.rectOf(ValueKey("wide")), QRectF(0, 90, 300, 20));
}

void TestLayout::fractionalAndIntrinsicSizes() {
    testing::WidgetTester t({300, 200});
    t.pumpWidget(make<FractionallySizedBox>({.key = ValueKey("f"),
                                             .alignment = Alignment::centerRight,
                                             .widthFactor = 0.5,
                                             .child = box("c", 10, 10)}));
    // The root FractionallySizedBox takes the tight window size; only its child is scaled.
    QCOMPARE(t.rectOf(ValueKey("f")), QRectF(0, 0, 300, 200));
    // widthFactor 0.5 gives 150. With no heightFactor the child gets the full 200, and centerRight
    // places it at 300 - 150 = 150.
    QCOMPARE(t.rectOf(ValueKey("c")), QRectF(150, 0, 150, 200));
    t.pumpWidget(make<Center>(
        {.child = make<FractionallySizedBox>(
             {.key = ValueKey("f"), .widthFactor = 0.5, .heightFactor = 0.25, .child = box("c", 10, 10)})}));
    // Under Center both factors apply to the window: 0.5 x 300 = 150 and 0.25 x 200 = 50, which
    // centre at (75, 75).
    QCOMPARE(t.rectOf(ValueKey("c")), QRectF(75, 75, 150, 50));
    // Intrinsic width: a stretched column is as wide as its widest child (stepped to 32s).
    const auto column = [](std::optional<double> step) {
        // The same tree is built for both pumps, so only stepWidth differs between them.
        return make<Center>(
            {.child = make<IntrinsicWidth>(
                 {.stepWidth = step,
                  .child = make<Column>({.key = ValueKey("col"),
                                         .settings = {.mainAxisSize = MainAxisSize::min,
                                                      .crossAxisAlignment = CrossAxisAlignment::stretch},
                                         .children = {box("a", 40, 10), box("b", 70, 10)}})})});
    };
    t.pumpWidget(column(std::nullopt));
    // The widest child is 70, and the two 10-high children give a height of 20.
    QCOMPARE(t.sizeOf(ValueKey("col")), QSizeF(70, 20));
    // Stretch gives the 40-wide child the column's full 70.
    QCOMPARE(t.sizeOf(ValueKey("a")), QSizeF(70, 10));
    t.pumpWidget(column(32.0));
    // A step of 32 rounds 70 up to the next multiple, 3 x 32 = 96, which then reaches the
    // stretched child.
    QCOMPARE(t.sizeOf(ValueKey("a")).width(), 96.0);
    // Intrinsic height: a stretched row is as tall as its tallest child.
    t.pumpWidget(make<Center>(
        {.child = make<IntrinsicHeight>(
             {.child = make<Row>({.key = ValueKey("row"),
                                  .settings = {.mainAxisSize = MainAxisSize::min,
                                               .crossAxisAlignment = CrossAxisAlignment::stretch},
                                  .children = {box("a", 40, 20), box("b", 70, 50)}})})}));
    // The Row's minimal main size is 40 + 70 = 110, and its tallest child is 50.
    QCOMPARE(t.sizeOf(ValueKey("row")), QSizeF(110, 50));
    // Stretch raises the 20-high child to the row's 50.
    QCOMPARE(t.sizeOf(ValueKey("a")), QSizeF(40, 50));
}

void TestLayout::unchangedSubtreeIsNotLaidOutAgain() {
    testing::WidgetTester t({300, 200});
    // Created once and reused by both trees below, so the second pump meets the same widget object
    // in the same slot.
    auto stable = box("stable", 50, 20);
    const auto tree = [&](double w) { return make<Row>({.children = {stable, box("changing", w, 20)}}); };
    t.pumpWidget(tree(10));
    // The casts assume that box() is backed by fixtures::RenderFixedBox, whose layoutCount counts
    // layout passes.
    auto* s = static_cast<fixtures::RenderFixedBox*>(t.renderBoxByKey(ValueKey("stable")));
    auto* c = static_cast<fixtures::RenderFixedBox*>(t.renderBoxByKey(ValueKey("changing")));
    QCOMPARE(s->layoutCount, 1);
    t.pumpWidget(tree(30));
    // Changing the width from 10 to 30 lays out the changing box a second time.
    QCOMPARE(c->layoutCount, 2);
    QCOMPARE(s->layoutCount, 1);  // same constraints, not dirty
    // The changing box follows the 50-wide stable box in the Row.
    QCOMPARE(t.topLeftOf(ValueKey("changing")).x(), 50.0);
    // A pump with no new widget must not lay out anything again.
    t.pump();
    QCOMPARE(c->layoutCount, 2);
}

KIVO_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
