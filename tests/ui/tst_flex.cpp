// Flex layout (rows and columns): main- and cross-axis alignment, spacing, directions, flexible
// children, and the unbounded-flex error.
#include "support/layout_fixtures.h"
#include "support/test_main.h"
#include "ui/rendering/flex.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/unconstrained_box.h"

#include "ui/widgets/constrained_box.h"

#include <QtTest>

using namespace ui;
using fixtures::box;

// Registering these enums lets QTest::addColumn and QFETCH carry them in the data-driven tables
// below; without it those columns would not compile.
Q_DECLARE_METATYPE(ui::MainAxisAlignment)
Q_DECLARE_METATYPE(ui::CrossAxisAlignment)
Q_DECLARE_METATYPE(ui::TextDirection)
Q_DECLARE_METATYPE(ui::VerticalDirection)
Q_DECLARE_METATYPE(ui::FlexFit)
Q_DECLARE_METATYPE(ui::Axis)

namespace {

// This uses an absolute tolerance of 1e-6, so expected positions built from fractions such as
// 200.0 / 6 or 250.0 / 3 still match layout results that round slightly differently.
bool fuzzyEqual(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

// Three children of widths 50, 30, 20 and heights 20, 40, 10 (baselines 15, 30, none).
WidgetList threeBoxes() {
    // The third argument is the baseline. "c" gets none, and the baseline alignment row relies on
    // that: a child without a baseline is placed at the cross-axis start.
    return {box("a", 50, 20, 15.0), box("b", 30, 40, 30.0), box("c", 20, 10)};
}

}  // namespace

// Each private slot is a test function that QtTest runs. A slot ending in _data fills the row
// table that its same-named test reads through QFETCH, so the test body runs once per row.
class TestFlex : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void mainAxisAlignment_data();
    void mainAxisAlignment();
    void crossAxisAlignment_data();
    void crossAxisAlignment();
    void columnFollowsDirections_data();
    void columnFollowsDirections();
    void minimalMainAxisSizeShrinkWraps();
    void flexibleChildren_data();
    void flexibleChildren();
    void flexibleUnderUnboundedConstraintsIsAnErrorInPlace_data();
    void flexibleUnderUnboundedConstraintsIsAnErrorInPlace();
    void expandingBoxInAColumnIsAnErrorInPlace();
    void overflowIsMeasuredNotFatal();
    void intrinsicSizes();
    void textDirectionScopeIsFollowedAndTracked();
    void settingsReachTheRenderBoxWhole_data();
    void settingsReachTheRenderBoxWhole();
    void hitsTheChildUnderThePointer_data();
    void hitsTheChildUnderThePointer();
};

// The expected x values are for left-to-right only; the test mirrors them for right-to-left.
// Spacing adds to the children's 100 before free space is computed, so "start, spacing 10" places
// b at 50 + 10 = 60 and c at 60 + 30 + 10 = 100.
void TestFlex::mainAxisAlignment_data() {
    QTest::addColumn<MainAxisAlignment>("alignment");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<QList<double>>("xs");  // left-to-right; right-to-left mirrors them
    using M = MainAxisAlignment;
    // Row 300 wide, children 50 + 30 + 20 = 100: 200 free.
    QTest::newRow("start") << M::start << 0.0 << QList<double>{0, 50, 80};
    // All 200 of free space goes before the first child: a at 200, b at 250, c at 280.
    QTest::newRow("end") << M::end << 0.0 << QList<double>{200, 250, 280};
    QTest::newRow("center") << M::center << 0.0 << QList<double>{100, 150, 180};
    QTest::newRow("spaceBetween") << M::spaceBetween << 0.0 << QList<double>{0, 150, 280};
    // The 200 free is split into three shares of 66.67, with half a share at each end. So a is at
    // 33.33, b at 33.33 + 50 + 66.67 = 150, and c at 150 + 30 + 66.67 = 246.67, which is 280 -
    // 200/6.
    QTest::newRow("spaceAround") << M::spaceAround << 0.0 << QList<double>{200.0 / 6, 150, 280 - 200.0 / 6};
    // Four equal gaps of 200 / 4 = 50: a at 50, b at 50 + 50 + 50 = 150, c at 150 + 30 + 50 = 230.
    QTest::newRow("spaceEvenly") << M::spaceEvenly << 0.0 << QList<double>{50, 150, 230};
    QTest::newRow("start, spacing 10") << M::start << 10.0 << QList<double>{0, 60, 100};
    // Children plus two gaps take 120, which leaves 180 free, so the run starts at 90: a at 90, b
    // at 90 + 50 + 10 = 150, c at 150 + 30 + 10 = 190.
    QTest::newRow("center, spacing 10") << M::center << 10.0 << QList<double>{90, 150, 190};
    // The spacing is taken out of the free space first: (200 - 20) / 2 = 90 per gap, plus 10 of
    // spacing, equals 100. The positions therefore equal the zero-spacing row.
    QTest::newRow("spaceBetween, spacing 10") << M::spaceBetween << 10.0 << QList<double>{0, 150, 280};
}

void TestFlex::mainAxisAlignment() {
    QFETCH(MainAxisAlignment, alignment);
    QFETCH(double, spacing);
    QFETCH(QList<double>, xs);
    const QList<double> widths{50, 30, 20};
    const char* keys[] = {"a", "b", "c"};
    for (TextDirection dir : {TextDirection::ltr, TextDirection::rtl}) {
        // A fresh tester is made for each direction, so nothing laid out in the left-to-right pass
        // carries into the right-to-left check.
        testing::WidgetTester t({300, 100});
        t.pumpWidget(make<Row>({.settings = {.mainAxisAlignment = alignment, .spacing = spacing},
                                .children = threeBoxes()}),
                     dir);
        for (int i = 0; i < 3; ++i) {
            // The mirror of a box at x with width w in a 300-wide row is 300 - x - w. For example,
            // "start" puts a at 300 - 0 - 50 = 250 right to left.
            const double expected = dir == TextDirection::ltr ? xs[i] : 300 - xs[i] - widths[i];
            const double actual = t.topLeftOf(ValueKey(keys[i])).x();
            QVERIFY2(fuzzyEqual(actual, expected),
                     qPrintable(QString("%1 %2: x %3, expected %4")
                                    .arg(dir == TextDirection::ltr ? "ltr" : "rtl", keys[i])
                                    .arg(actual)
                                    .arg(expected)));
        }
    }
}

// The expected y and height of each child follow from a 100-high row. "center" gives (100 - 20) /
// 2 = 40, (100 - 40) / 2 = 30 and (100 - 10) / 2 = 45. With upwards direction, start means the
// bottom, so "start, upwards" equals "end" downwards.
void TestFlex::crossAxisAlignment_data() {
    QTest::addColumn<CrossAxisAlignment>("alignment");
    QTest::addColumn<VerticalDirection>("vertical");
    QTest::addColumn<QList<double>>("ys");
    QTest::addColumn<QList<double>>("heights");
    using C = CrossAxisAlignment;
    const auto down = VerticalDirection::down, up = VerticalDirection::up;
    // Row 100 high; children 20, 40, 10 high.
    QTest::newRow("start") << C::start << down << QList<double>{0, 0, 0} << QList<double>{20, 40, 10};
    QTest::newRow("end") << C::end << down << QList<double>{80, 60, 90} << QList<double>{20, 40, 10};
    QTest::newRow("center") << C::center << down << QList<double>{40, 30, 45} << QList<double>{20, 40, 10};
    // Stretch forces each child to the full cross extent of 100, whatever height the box asked
    // for.
    QTest::newRow("stretch") << C::stretch << down << QList<double>{0, 0, 0} << QList<double>{100, 100, 100};
    // Baselines 15 and 30 line up at 30; the child without a baseline sits at the start.
    QTest::newRow("baseline") << C::baseline << down << QList<double>{15, 0, 0} << QList<double>{20, 40, 10};
    QTest::newRow("start, upwards") << C::start << up << QList<double>{80, 60, 90}
                                    << QList<double>{20, 40, 10};
    QTest::newRow("end, upwards") << C::end << up << QList<double>{0, 0, 0} << QList<double>{20, 40, 10};
}

void TestFlex::crossAxisAlignment() {
    QFETCH(CrossAxisAlignment, alignment);
    QFETCH(VerticalDirection, vertical);
    QFETCH(QList<double>, ys);
    QFETCH(QList<double>, heights);
    // No text direction is passed here. Vertical placement in a row does not depend on it, so each
    // row checks vertical direction alone.
    testing::WidgetTester t({300, 100});
    t.pumpWidget(make<Row>({.settings = {.crossAxisAlignment = alignment, .verticalDirection = vertical},
                            .children = threeBoxes()}));
    const char* keys[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        const QRectF r = t.rectOf(ValueKey(keys[i]));
        QCOMPARE(r.y(), ys[i]);
        QCOMPARE(r.height(), heights[i]);
    }
}

// The rows check a column in a 200-wide window. The cross axis now follows text direction, so
// "start rtl" right-aligns the children: 200 - 50 = 150, 200 - 30 = 170 and 200 - 20 = 180.
void TestFlex::columnFollowsDirections_data() {
    QTest::addColumn<CrossAxisAlignment>("alignment");
    QTest::addColumn<TextDirection>("direction");
    QTest::addColumn<VerticalDirection>("vertical");
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<double>>("ys");
    using C = CrossAxisAlignment;
    const auto ltr = TextDirection::ltr, rtl = TextDirection::rtl;
    const auto down = VerticalDirection::down, up = VerticalDirection::up;
    // Column 200 wide, 300 high; children 50x20, 30x40, 20x10.
    QTest::newRow("start ltr") << C::start << ltr << down << QList<double>{0, 0, 0}
                               << QList<double>{0, 20, 60};
    QTest::newRow("start rtl") << C::start << rtl << down << QList<double>{150, 170, 180}
                               << QList<double>{0, 20, 60};
    // Right to left, end is the left edge, so every child has x 0.
    QTest::newRow("end rtl") << C::end << rtl << down << QList<double>{0, 0, 0} << QList<double>{0, 20, 60};
    // Centring gives (200 - 50) / 2 = 75, (200 - 30) / 2 = 85 and (200 - 20) / 2 = 90. These would
    // be the same left to right, so the direction does not matter here.
    QTest::newRow("center") << C::center << rtl << down << QList<double>{75, 85, 90}
                            << QList<double>{0, 20, 60};
    // Upwards, the first child sits at the bottom: a at 300 - 20 = 280, b at 280 - 40 = 240, c at
    // 240 - 10 = 230.
    QTest::newRow("start upwards") << C::start << ltr << up << QList<double>{0, 0, 0}
                                   << QList<double>{280, 240, 230};
}

void TestFlex::columnFollowsDirections() {
    QFETCH(CrossAxisAlignment, alignment);
    QFETCH(TextDirection, direction);
    QFETCH(VerticalDirection, vertical);
    QFETCH(QList<double>, xs);
    QFETCH(QList<double>, ys);
    testing::WidgetTester t({200, 300});
    t.pumpWidget(make<Column>({.settings = {.crossAxisAlignment = alignment, .verticalDirection = vertical},
                               .children = threeBoxes()}),
                 direction);
    const char* keys[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) QCOMPARE(t.topLeftOf(ValueKey(keys[i])), QPointF(xs[i], ys[i]));
}

// The row is 50 + 30 + 20 + 2 * 5 = 110 wide and 40 high (its tallest child). Center places it at
// ((300 - 110) / 2, (100 - 40) / 2) = (95, 30). Then c is at 95 + 50 + 5 + 30 + 5 = 185.
void TestFlex::minimalMainAxisSizeShrinkWraps() {
    testing::WidgetTester t({300, 100});
    t.pumpWidget(make<Center>({.child = make<Row>({.key = ValueKey("row"),
                                                   .settings = {.mainAxisAlignment = MainAxisAlignment::end,
                                                                .mainAxisSize = MainAxisSize::min,
                                                                .spacing = 5},
                                                   .children = threeBoxes()})}));
    // 100 of children + 2 gaps; centred in the window; alignment has no free space to use.
    QCOMPARE(t.rectOf(ValueKey("row")), QRectF(95, 30, 110, 40));
    QCOMPARE(t.topLeftOf(ValueKey("a")).x(), 95.0);
    QCOMPARE(t.topLeftOf(ValueKey("c")).x(), 185.0);
    // Maximal size under loose constraints takes the whole width.
    t.pumpWidget(make<Center>({.child = make<Row>({.key = ValueKey("row"), .children = threeBoxes()})}));
    // With the default main-axis size, the row fills the 300 Center allows. Its height still
    // shrinks to the 40 of its tallest child.
    QCOMPARE(t.rectOf(ValueKey("row")), QRectF(0, 30, 300, 40));
}

// Free space is split in proportion to flex. In "loose smaller than share", b's share is 250 / 3 =
// 83.3, but a loose fit lets it keep its wanted 30, while c takes 166.7. "Loose larger than share"
// caps b at 83.3. With end alignment, the 300 - 246.7 = 53.3 left over goes first, giving a at
// 53.3, b at 103.3 and c at 133.3.
void TestFlex::flexibleChildren_data() {
    QTest::addColumn<FlexFit>("fit1");
    QTest::addColumn<int>("flex1");
    QTest::addColumn<double>("want1");
    QTest::addColumn<int>("flex2");
    QTest::addColumn<MainAxisAlignment>("alignment");
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<double>>("widths");
    using F = FlexFit;
    using M = MainAxisAlignment;
    // Row 300: a fixed 50 box, a flexible box (fit1, flex1, wants want1), an expanded box (flex2).
    // 250 is shared by flex factor.
    QTest::newRow("tight 1:1") << F::tight << 1 << 30.0 << 1 << M::start << QList<double>{0, 50, 175}
                               << QList<double>{50, 125, 125};
    // Flex 3:1 splits 250 into 187.5 and 62.5, so c starts at 50 + 187.5 = 237.5.
    QTest::newRow("tight 3:1") << F::tight << 3 << 30.0 << 1 << M::start << QList<double>{0, 50, 237.5}
                               << QList<double>{50, 187.5, 62.5};
    QTest::newRow("loose smaller than share")
        << F::loose << 1 << 30.0 << 2 << M::start << QList<double>{0, 50, 80}
        << QList<double>{50, 30, 250.0 * 2 / 3};
    QTest::newRow("loose larger than share")
        << F::loose << 1 << 200.0 << 2 << M::start << QList<double>{0, 50, 50 + 250.0 / 3}
        << QList<double>{50, 250.0 / 3, 250.0 * 2 / 3};
    // The space a loose child leaves is free for the alignment.
    QTest::newRow("loose leftover, end") << F::loose << 1 << 30.0 << 2 << M::end
                                         << QList<double>{250.0 / 3 - 30, 250.0 / 3 + 20, 50 + 250.0 / 3}
                                         << QList<double>{50, 30, 250.0 * 2 / 3};
}

void TestFlex::flexibleChildren() {
    QFETCH(FlexFit, fit1);
    QFETCH(int, flex1);
    QFETCH(double, want1);
    QFETCH(int, flex2);
    QFETCH(MainAxisAlignment, alignment);
    QFETCH(QList<double>, xs);
    QFETCH(QList<double>, widths);
    testing::WidgetTester t({300, 100});
    // c's own width of 10 has no effect: Expanded gives it its whole share, as the widths column
    // expects.
    t.pumpWidget(
        make<Row>({.settings = {.mainAxisAlignment = alignment},
                   .children = {box("a", 50, 10),
                                make<Flexible>({.flex = flex1, .fit = fit1, .child = box("b", want1, 10)}),
                                make<Expanded>({.flex = flex2, .child = box("c", 10, 10)})}}));
    const char* keys[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        const QRectF r = t.rectOf(ValueKey(keys[i]));
        QVERIFY2(fuzzyEqual(r.x(), xs[i]), qPrintable(QString("%1: x %2").arg(keys[i]).arg(r.x())));
        QVERIFY2(fuzzyEqual(r.width(), widths[i]),
                 qPrintable(QString("%1: width %2").arg(keys[i]).arg(r.width())));
    }
    // Changing only the flex factor relays out.
    t.pumpWidget(
        make<Row>({.settings = {.mainAxisAlignment = alignment},
                   .children = {box("a", 50, 10),
                                make<Flexible>({.flex = flex1, .fit = fit1, .child = box("b", want1, 10)}),
                                make<Expanded>({.flex = flex2 * 4, .child = box("c", 10, 10)})}}));
    // Multiplying c's flex by 4 always raises its share. For example, tight 1:1 becomes 1:4,
    // taking c from 125 to 200, so a width still at the old value would mean the new flex factor
    // never reached layout.
    QVERIFY(t.sizeOf(ValueKey("c")).width() > widths[2]);
}

// Exactly one error message is expected. The box standing in for the failed child must have a
// finite, positive height that fits within the window.
void TestFlex::expandingBoxInAColumnIsAnErrorInPlace() {
    testing::WidgetTester t({300, 300});
    // The box asks for infinite height: no size fits, and the error box must not fail in turn.
    t.pumpWidget(make<Column>({.children = {make<ConstrainedBox>({.key = ValueKey("expand"),
                                                                  .constraints = BoxConstraints::expand(),
                                                                  .child = box("inner", 10, 10)}),
                                            box("after", 20, 20)}}));
    QCOMPARE(t.errorMessages().size(), 1);
    const QRectF r = t.rectOf(ValueKey("expand"));
    QVERIFY(std::isfinite(r.height()) && r.height() > 0 && r.height() <= 300);
}

// Each row names the axis on which the inner flex is unbounded. The test requires this phrase to
// appear in the error text.
void TestFlex::flexibleUnderUnboundedConstraintsIsAnErrorInPlace_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<QString>("names");
    QTest::newRow("row in a row") << Axis::horizontal << "a row with unbounded width";
    QTest::newRow("column in a column") << Axis::vertical << "a column with unbounded height";
}

// Outer and inner flex share one axis, so the outer one lays the inner out with an infinite main
// extent. The inner one's Expanded child then cannot be given a share.
void TestFlex::flexibleUnderUnboundedConstraintsIsAnErrorInPlace() {
    QFETCH(Axis, axis);
    QFETCH(QString, names);
    testing::WidgetTester t({300, 300});
    // The inner flex is laid out with an unbounded main axis by its parent flex.
    auto inner = make<Flex>({.key = ValueKey("inner"),
                             .settings = {.direction = axis},
                             .children = {make<Expanded>({.child = box("flexible", 10, 10)})}});
    t.pumpWidget(make<Flex>({.settings = {.direction = axis, .crossAxisAlignment = CrossAxisAlignment::start},
                             .children = {box("before", 20, 20), inner, box("after", 20, 20)}}));
    // Only one error is expected, even though the outer flex keeps laying out its other children.
    const QStringList errors = t.errorMessages();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(names), qPrintable(errors[0]));
    QVERIFY(errors[0].contains("flex"));
    // The error takes the inner flex's place, with a modest size along the unbounded axis.
    const QRectF r = t.rectOf(ValueKey("inner"));
    QVERIFY(r.width() > 0 && r.height() > 0 && r.width() <= 300 && r.height() <= 300);
    const QPointF after = t.topLeftOf(ValueKey("after"));
    // "after" must follow straight on from the error box along the main axis, which shows that the
    // error box's size was used for layout.
    if (axis == Axis::horizontal)
        QCOMPARE(after.x(), r.right());
    else
        QCOMPARE(after.y(), r.bottom());
    // Cross-axis start alignment keeps "before" at the origin on both axes.
    QCOMPARE(t.topLeftOf(ValueKey("before")), QPointF(0, 0));
    QVERIFY(t.debugLines().join('\n').contains("unbounded"));
    // Fixing the tree clears the error.
    t.pumpWidget(make<Flex>({.settings = {.direction = axis}, .children = {box("before", 20, 20)}}));
    QVERIFY(t.errorMessages().isEmpty());
}

// Children of 80 + 60 = 140 in a 100-wide row overflow by 40. The overflow is reported through
// overflow(), b is not squeezed and stays at x 80, and no error message is raised.
void TestFlex::overflowIsMeasuredNotFatal() {
    testing::WidgetTester t({100, 50});
    t.pumpWidget(make<Row>({.key = ValueKey("row"), .children = {box("a", 80, 10), box("b", 60, 10)}}));
    auto* flex = dynamic_cast<RenderFlex*>(t.renderBoxByKey(ValueKey("row")));
    QVERIFY(flex);
    QCOMPARE(flex->overflow(), 40.0);
    QCOMPARE(t.topLeftOf(ValueKey("b")).x(), 80.0);
    QVERIFY(t.errorMessages().isEmpty());
}

// The row's max intrinsic width sums the fixed children. Its flexible child needs 10 at flex 2,
// which is 5 per flex unit, times the total flex 2, giving 10. Two gaps of 4 add 8, for 98 in all.
// The height is the tallest child, 40.
void TestFlex::intrinsicSizes() {
    testing::WidgetTester t({300, 300});
    t.pumpWidget(make<Center>(
        {.child = make<Row>({.key = ValueKey("row"),
                             .settings = {.spacing = 4},
                             .children = {box("a", 50, 20), box("b", 30, 40),
                                          make<Expanded>({.flex = 2, .child = box("c", 10, 5)})}})}));
    RenderBox* row = t.renderBoxByKey(ValueKey("row"));
    // 50 + 30 inflexible, the flex-2 child needs 10 -> 5 per flex unit -> 10; plus two gaps.
    QCOMPARE(row->getMaxIntrinsicWidth(kInfinity), 50.0 + 30 + 10 + 8);
    QCOMPARE(row->getMaxIntrinsicHeight(kInfinity), 40.0);
    auto column = make<Column>({.key = ValueKey("col"),
                                .settings = {.spacing = 1},
                                .children = {box("a", 50, 20), box("b", 30, 40)}});
    t.pumpWidget(make<Center>({.child = column}));
    RenderBox* col = t.renderBoxByKey(ValueKey("col"));
    // The column's min intrinsic height is 20 + 40 plus one gap of 1, which is 61. Its min width
    // is the widest child, 50.
    QCOMPARE(col->getMinIntrinsicHeight(kInfinity), 61.0);
    QCOMPARE(col->getMinIntrinsicWidth(kInfinity), 50.0);
}

// The same row widget object is pumped twice. The second pump only changes the ambient direction,
// so a row that cached the direction would leave a at 0 instead of 300 - 50 = 250.
void TestFlex::textDirectionScopeIsFollowedAndTracked() {
    testing::WidgetTester t({300, 100});
    auto row = make<Row>({.children = {box("a", 50, 10)}});
    t.pumpWidget(row, TextDirection::ltr);
    QCOMPARE(t.topLeftOf(ValueKey("a")).x(), 0.0);
    // Same row widget, new scope: the row depends on the scope and follows it.
    t.pumpWidget(row, TextDirection::rtl);
    QCOMPARE(t.topLeftOf(ValueKey("a")).x(), 250.0);
    // An explicit direction wins over the scope.
    t.pumpWidget(
        make<Row>({.settings = {.textDirection = TextDirection::ltr}, .children = {box("a", 50, 10)}}),
        TextDirection::rtl);
    QCOMPARE(t.topLeftOf(ValueKey("a")).x(), 0.0);
}

// Row and Column fix their own axis, whatever direction the settings carry. Only Flex takes the
// direction from the settings.
void TestFlex::settingsReachTheRenderBoxWhole_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Axis>("asked");     // the direction in the settings
    QTest::addColumn<Axis>("expected");  // the direction the render box lays out along
    QTest::newRow("row ignores a vertical direction") << "row" << Axis::vertical << Axis::horizontal;
    QTest::newRow("column ignores a horizontal direction") << "column" << Axis::horizontal << Axis::vertical;
    QTest::newRow("flex follows its direction") << "flex" << Axis::vertical << Axis::vertical;
}

// The settings go through unchanged except for the forced axis and textDirection. textDirection is
// left unset and is expected to come back as rtl, taken from the pump's ambient direction.
void TestFlex::settingsReachTheRenderBoxWhole() {
    QFETCH(QString, kind);
    QFETCH(Axis, asked);
    QFETCH(Axis, expected);
    const FlexSettings settings{.direction = asked,
                                .mainAxisAlignment = MainAxisAlignment::spaceEvenly,
                                .mainAxisSize = MainAxisSize::min,
                                .crossAxisAlignment = CrossAxisAlignment::end,
                                .verticalDirection = VerticalDirection::up,
                                .textBaseline = TextBaseline::ideographic,
                                .spacing = 3,
                                .clipBehavior = Clip::hardEdge};
    const Flex::Args args{.key = ValueKey("flex"), .settings = settings, .children = threeBoxes()};
    // One Args value builds whichever widget the row names, so any field lost on the way to
    // RenderFlex shows up as a failed == on the whole struct.
    WidgetPtr flex = kind == "row"      ? make<Row>(args)
                     : kind == "column" ? make<Column>(args)
                                        : make<Flex>(args);
    testing::WidgetTester t({300, 300});
    t.pumpWidget(make<Center>({.child = flex}), TextDirection::rtl);
    auto* box = dynamic_cast<RenderFlex*>(t.renderBoxByKey(ValueKey("flex")));
    QVERIFY(box);
    FlexSettings want = settings;
    want.direction = expected;
    want.textDirection = TextDirection::rtl;  // resolved from the ambient scope
    QVERIFY(box->settings() == want);
    // clipBehavior hardEdge in the settings is expected to turn clipping on in the render box.
    QVERIFY(box->clip());
    // Shrink-wrapped along the main axis: 50 + 30 + 20 wide or 20 + 40 + 10 tall, plus two gaps.
    const QSizeF size = t.sizeOf(ValueKey("flex"));
    // With minimal main-axis size, the horizontal case is 50 + 30 + 20 + 2 * 3 = 106 wide, and the
    // vertical case is 20 + 40 + 10 + 6 = 76 tall. spaceEvenly then has no free space to spread.
    QCOMPARE(expected == Axis::horizontal ? size.width() : size.height(),
             (expected == Axis::horizontal ? 100.0 : 70.0) + 6);
}

// Each probe is "position:key". Children cover the half-open span [start, end), so 49.9 hits a and
// 50 hits b. Reversed, a spans 250 to 300, b 220 to 250 and c 200 to 220.
void TestFlex::hitsTheChildUnderThePointer_data() {
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<MainAxisAlignment>("alignment");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<bool>("reversed");  // right to left, or upwards
    // Positions along the main axis and the child hit there ("-": none), children a 50, b 30, c 20
    // long in a 300 x 300 window.
    QTest::addColumn<QString>("probes");
    using M = MainAxisAlignment;
    const QString forward = "0:a 49.9:a 50:b 79.9:b 80:c 99.9:c 100:- 299:-";
    const QString backward = "299:a 250:a 249.9:b 220:b 219.9:c 200:c 199.9:- 0:-";
    // The boxes are square, so their lengths along the main axis are the same for rows and
    // columns. One probe string therefore serves both axes.
    for (Axis axis : {Axis::horizontal, Axis::vertical}) {
        const char* name = axis == Axis::horizontal ? "row" : "column";
        // For spaceBetween, the 200 free splits into two gaps of 100, giving a 0 to 50, b 150 to
        // 180 and c 280 to 300.
        QTest::addRow("%s, start", name) << axis << M::start << 0.0 << false << forward;
        QTest::addRow("%s, reversed", name) << axis << M::start << 0.0 << true << backward;
        // a at 0, b at 150, c at 280: the gaps hit nothing.
        QTest::addRow("%s, gaps between", name)
            << axis << M::spaceBetween << 0.0 << false << "25:a 100:- 150:b 179.9:b 180:- 290:c";
        // a 0..50, b 40..70, c 60..80: where they overlap the later child is on top.
        QTest::addRow("%s, overlapping", name)
            << axis << M::start << -10.0 << false << "5:a 45:b 65:c 75:c 85:-";
        // Reversed with spacing -10, a spans 250 to 300, b 230 to 260 and c 220 to 240. At 255 and
        // 235 the later child wins.
        QTest::addRow("%s, overlapping reversed", name)
            << axis << M::start << -10.0 << true << "295:a 255:b 235:c 225:c 215:-";
    }
}

void TestFlex::hitsTheChildUnderThePointer() {
    QFETCH(Axis, axis);
    QFETCH(MainAxisAlignment, alignment);
    QFETCH(double, spacing);
    QFETCH(bool, reversed);
    QFETCH(QString, probes);
    testing::WidgetTester t({300, 300});
    const bool horizontal = axis == Axis::horizontal;
    // Stretch makes every child span the full 300 across, so the cross coordinate of 150 used by
    // each probe always lies inside a child.
    const FlexSettings settings{
        .direction = axis,
        .mainAxisAlignment = alignment,
        .crossAxisAlignment = CrossAxisAlignment::stretch,
        .verticalDirection = reversed && !horizontal ? VerticalDirection::up : VerticalDirection::down,
        .spacing = spacing};
    WidgetList children{box("a", 50, 50), box("b", 30, 30), box("c", 20, 20)};
    // Packed without spacing, a zero-length child between b and c moves nothing and hides nothing.
    if (alignment == MainAxisAlignment::start && spacing == 0)
        children.insert(children.begin() + 2, box("empty", 0, 0));
    t.pumpWidget(make<Flex>({.settings = settings, .children = std::move(children)}),
                 reversed ? TextDirection::rtl : TextDirection::ltr);
    for (const QString& probe : probes.split(' ')) {
        const double main = probe.section(':', 0, 0).toDouble();
        const QString expected = probe.section(':', 1);
        // A row is probed at (main, 150) and a column at (150, main), so the same probe positions
        // work on both axes.
        const HitTestResult hit = t.hitTest(horizontal ? QPointF(main, 150) : QPointF(150, main));
        QString actual = "-";
        // When more than one child is in the result, the key checked last wins. The overlap rows
        // therefore also require that only the topmost child is reported.
        for (const char* key : {"a", "b", "c", "empty"})
            if (hit.contains(t.renderBoxByKey(ValueKey(key)))) actual = key;
        QVERIFY2(actual == expected,
                 qPrintable(QString("at %1: %2, expected %3").arg(main).arg(actual, expected)));
    }
}

// TestFlex declares Q_OBJECT in this .cpp, so the moc output for it must be included in this file
// after the class is defined.
KIVO_TEST_MAIN(TestFlex)
#include "tst_flex.moc"
