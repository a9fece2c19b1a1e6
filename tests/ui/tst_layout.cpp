// Single- and multi-child layout beyond flex: stack, wrap, aspect ratio, transforms, padding,
// alignment, size limits, offstage, clips, opacity and hit testing.
#include "support/layout_fixtures.h"
#include "ui/rendering/proxy_box.h"
#include "ui/rendering/wrap.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/fractional_translation.h"
#include "ui/widgets/fractionally_sized_box.h"
#include "ui/widgets/intrinsic.h"
#include "ui/widgets/limited_box.h"
#include "ui/widgets/offstage.h"
#include "ui/widgets/opacity.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/ratio_box.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/transform.h"
#include "ui/widgets/unconstrained_box.h"
#include "ui/widgets/wrap.h"

#include <QtTest>
#include <cmath>

using namespace ui;
using fixtures::box;

Q_DECLARE_METATYPE(ui::StackFit)
Q_DECLARE_METATYPE(ui::TextDirection)
Q_DECLARE_METATYPE(ui::AlignmentGeometry)
Q_DECLARE_METATYPE(ui::WrapAlignment)
Q_DECLARE_METATYPE(ui::WrapCrossAlignment)
Q_DECLARE_METATYPE(ui::HitTestBehavior)
Q_DECLARE_METATYPE(ui::Axis)

namespace {

using Opt = std::optional<double>;

bool fuzzyRect(const QRectF& a, const QRectF& b) {
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3 &&
           std::abs(a.width() - b.width()) < 1e-3 && std::abs(a.height() - b.height()) < 1e-3;
}

QString str(const QRectF& r) {
    return QString("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A box with a hit-test behaviour (the gesture widgets of later work use the same render box).
class HitBox : public SingleChildRenderObjectWidget {
  public:
    HitBox(Key key, HitTestBehavior b, WidgetPtr child)
        : SingleChildRenderObjectWidget(std::move(key), std::move(child)), behavior(b) {}
    const HitTestBehavior behavior;
    RenderBox* createRenderObject(BuildContext&) const override {
        return new RenderProxyBoxWithHitTestBehavior(behavior);
    }
};

WidgetPtr colored(const char* key, QColor c, double w, double h) {
    return make<SizedBox>(
        {.key = ValueKey(key), .width = w, .height = h, .child = make<ColoredBox>({.color = c})});
}

bool pathHas(const HitTestResult& r, RenderBox* b) {
    return r.contains(b);
}

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void stackPositionedChildren_data();
    void stackPositionedChildren();
    void stackFit_data();
    void stackFit();
    void wrapRuns_data();
    void wrapRuns();
    void aspectRatio_data();
    void aspectRatio();
    void transformAboutAlignment_data();
    void transformAboutAlignment();
    void transformedBoxesHitWherePainted();
    void paddingAndAlignFollowDirection();
    void sizeLimits();
    void offstageChildIsLaidOutButNotShown();
    void fractionalAndIntrinsicSizes();
    void colouredBoxOpacityAndClipPaint();
    void shapedClipsLimitHits();
    void hitTestBehaviours_data();
    void hitTestBehaviours();
    void unchangedSubtreeIsNotLaidOutAgain();
};

// ---------------------------------------------------------------- stack

void TestLayout::stackPositionedChildren_data() {
    QTest::addColumn<Opt>("left");
    QTest::addColumn<Opt>("top");
    QTest::addColumn<Opt>("right");
    QTest::addColumn<Opt>("bottom");
    QTest::addColumn<Opt>("width");
    QTest::addColumn<Opt>("height");
    QTest::addColumn<TextDirection>("dir");
    QTest::addColumn<QRectF>("rect");
    const Opt n;
    const auto ltr = TextDirection::ltr, rtl = TextDirection::rtl;
    // Stack 300 x 200, child wants 50 x 20; non-set edges follow the stack's top-start alignment.
    QTest::newRow("left top") << Opt(10) << Opt(20) << n << n << n << n << ltr << QRectF(10, 20, 50, 20);
    QTest::newRow("right bottom") << n << n << Opt(10) << Opt(20) << n << n << ltr
                                  << QRectF(240, 160, 50, 20);
    QTest::newRow("left right stretch")
        << Opt(10) << n << Opt(20) << n << n << n << ltr << QRectF(10, 0, 270, 20);
    QTest::newRow("top bottom stretch")
        << n << Opt(5) << n << Opt(5) << n << n << ltr << QRectF(0, 5, 50, 190);
    QTest::newRow("width from the right")
        << n << n << Opt(0) << n << Opt(100) << n << ltr << QRectF(200, 0, 100, 20);
    QTest::newRow("height only") << n << n << n << n << n << Opt(50) << ltr << QRectF(0, 0, 50, 50);
    QTest::newRow("top only, right-to-left")
        << n << Opt(7) << n << n << n << n << rtl << QRectF(250, 7, 50, 20);
    QTest::newRow("left wins over rtl") << Opt(3) << n << n << n << n << n << rtl << QRectF(3, 0, 50, 20);
}

void TestLayout::stackPositionedChildren() {
    QFETCH(Opt, left);
    QFETCH(Opt, top);
    QFETCH(Opt, right);
    QFETCH(Opt, bottom);
    QFETCH(Opt, width);
    QFETCH(Opt, height);
    QFETCH(TextDirection, dir);
    QFETCH(QRectF, rect);
    testing::WidgetTester t({300, 200});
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
    QCOMPARE(hit.path().front().target, t.renderBoxByKey(ValueKey("p")));
}

void TestLayout::stackFit_data() {
    QTest::addColumn<StackFit>("fit");
    QTest::addColumn<bool>("centered");  // inside a Center (loose constraints) or directly (tight)
    QTest::addColumn<QRectF>("stack");
    QTest::addColumn<QRectF>("child");
    QTest::newRow("loose, loose constraints")
        << StackFit::loose << true << QRectF(125, 90, 50, 20) << QRectF(125, 90, 50, 20);
    QTest::newRow("expand, loose constraints")
        << StackFit::expand << true << QRectF(0, 0, 300, 200) << QRectF(0, 0, 300, 200);
    QTest::newRow("passthrough, loose constraints")
        << StackFit::passthrough << true << QRectF(125, 90, 50, 20) << QRectF(125, 90, 50, 20);
    QTest::newRow("loose, tight constraints")
        << StackFit::loose << false << QRectF(0, 0, 300, 200) << QRectF(125, 90, 50, 20);
    QTest::newRow("passthrough, tight constraints")
        << StackFit::passthrough << false << QRectF(0, 0, 300, 200) << QRectF(0, 0, 300, 200);
}

void TestLayout::stackFit() {
    QFETCH(StackFit, fit);
    QFETCH(bool, centered);
    QFETCH(QRectF, stack);
    QFETCH(QRectF, child);
    testing::WidgetTester t({300, 200});
    WidgetPtr s = make<Stack>({.key = ValueKey("stack"),
                               .alignment = Alignment::center,
                               .fit = fit,
                               .children = {box("c", 50, 20)}});
    t.pumpWidget(centered ? make<Center>({.child = s}) : s);
    QCOMPARE(t.rectOf(ValueKey("stack")), stack);
    QCOMPARE(t.rectOf(ValueKey("c")), child);
}

// ---------------------------------------------------------------- wrap

void TestLayout::wrapRuns_data() {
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
    QTest::newRow("cross center") << h << W::start << W::start << X::center << ltr << false << 2
                                  << QList<QPointF>{{0, 5}, {50, 0}, {0, 25}, {50, 25}};
    QTest::newRow("cross end") << h << W::start << W::start << X::end << ltr << false << 2
                               << QList<QPointF>{{0, 10}, {50, 0}, {0, 25}, {50, 25}};
    QTest::newRow("runs at end") << h << W::start << W::end << X::start << ltr << true << 2
                                 << QList<QPointF>{{0, 65}, {50, 65}, {0, 90}, {50, 90}};
    QTest::newRow("runs space between") << h << W::start << W::spaceBetween << X::start << ltr << true << 2
                                        << QList<QPointF>{{0, 0}, {50, 0}, {0, 90}, {50, 90}};
    QTest::newRow("space evenly in runs")
        << h << W::spaceEvenly << W::start << X::start << ltr << true << 2
        << QList<QPointF>{{10.0 / 3, 0}, {20.0 / 3 + 50, 0}, {20.0 / 3, 25}, {40.0 / 3 + 50, 25}};
    QTest::newRow("right-to-left") << h << W::start << W::start << X::start << rtl << true << 2
                                   << QList<QPointF>{{60, 0}, {10, 0}, {60, 25}, {20, 25}};
    // Vertical within 100 x 100 tight... main limit 100 fits all four: 10+10+20+10+10+10+10 = 80.
    QTest::newRow("vertical, one run") << v << W::start << W::start << X::start << ltr << true << 1
                                       << QList<QPointF>{{0, 0}, {0, 20}, {0, 50}, {0, 70}};
}

void TestLayout::wrapRuns() {
    QFETCH(Axis, direction);
    QFETCH(WrapAlignment, alignment);
    QFETCH(WrapAlignment, runAlignment);
    QFETCH(WrapCrossAlignment, cross);
    QFETCH(TextDirection, dir);
    QFETCH(bool, tight);
    QFETCH(int, runs);
    QFETCH(QList<QPointF>, positions);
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
    if (tight) parent = make<SizedBox>({.width = 100.0, .height = 100.0, .child = wrap});
    t.pumpWidget(make<Align>({.alignment = Alignment::topLeft, .child = parent}), dir);
    auto* render = dynamic_cast<RenderWrap*>(t.renderBoxByKey(ValueKey("wrap")));
    QCOMPARE(render->runCount(), runs);
    const char* keys[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
        const QPointF p = t.topLeftOf(ValueKey(keys[i]));
        QVERIFY2(std::abs(p.x() - positions[i].x()) < 1e-6 && std::abs(p.y() - positions[i].y()) < 1e-6,
                 qPrintable(QString("%1 at %2,%3").arg(keys[i]).arg(p.x()).arg(p.y())));
    }
    if (!tight && direction == Axis::horizontal) QCOMPARE(t.sizeOf(ValueKey("wrap")), QSizeF(90, 35));
}

// ---------------------------------------------------------------- aspect ratio

void TestLayout::aspectRatio_data() {
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QSizeF>("size");
    // Window 300 x 200.
    QTest::newRow("wide in loose") << 2.0 << "center" << QSizeF(300, 150);
    QTest::newRow("tall in loose") << 0.5 << "center" << QSizeF(100, 200);
    QTest::newRow("tight wins") << 2.0 << "none" << QSizeF(300, 200);
    QTest::newRow("unbounded height (column)") << 3.0 << "column" << QSizeF(300, 100);
    QTest::newRow("unbounded width (row)") << 0.5 << "row" << QSizeF(100, 200);
    QTest::newRow("min width wins") << 4.0 << "min width 200" << QSizeF(200, 50);
}

void TestLayout::aspectRatio() {
    QFETCH(double, ratio);
    QFETCH(QString, parent);
    QFETCH(QSizeF, size);
    testing::WidgetTester t({300, 200});
    WidgetPtr a = make<AspectRatio>({.key = ValueKey("ar"), .aspectRatio = ratio, .child = box("c", 1, 1)});
    WidgetPtr tree = a;
    if (parent == "center") tree = make<Center>({.child = a});
    if (parent == "column") tree = make<Column>({.children = {a}});
    if (parent == "row") tree = make<Row>({.crossAxisAlignment = CrossAxisAlignment::start, .children = {a}});
    if (parent == "min width 200")
        tree = make<Align>({.alignment = Alignment::topLeft,
                            .child = make<ConstrainedBox>({.constraints = {200, 200, 0, 100}, .child = a})});
    t.pumpWidget(tree);
    QCOMPARE(t.sizeOf(ValueKey("ar")), size);
    QCOMPARE(t.sizeOf(ValueKey("c")), size);  // the child is given exactly that size
    QVERIFY(t.errorMessages().isEmpty());
}

// ---------------------------------------------------------------- transforms

void TestLayout::transformAboutAlignment_data() {
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("scale");
    QTest::addColumn<AlignmentGeometry>("alignment");
    QTest::addColumn<TextDirection>("dir");
    QTest::addColumn<QRectF>("painted");  // bounding rectangle of the painted 100 x 50 box at (0, 0)
    const auto ltr = TextDirection::ltr, rtl = TextDirection::rtl;
    QTest::newRow("quarter turn about centre")
        << M_PI / 2 << 1.0 << AlignmentGeometry(Alignment::center) << ltr << QRectF(25, -25, 50, 100);
    QTest::newRow("quarter turn about top left")
        << M_PI / 2 << 1.0 << AlignmentGeometry(Alignment::topLeft) << ltr << QRectF(-50, 0, 50, 100);
    QTest::newRow("half turn about bottom right")
        << M_PI << 1.0 << AlignmentGeometry(Alignment::bottomRight) << ltr << QRectF(100, 50, 100, 50);
    QTest::newRow("double about bottom right")
        << 0.0 << 2.0 << AlignmentGeometry(Alignment::bottomRight) << ltr << QRectF(-100, -50, 200, 100);
    QTest::newRow("half about centre")
        << 0.0 << 0.5 << AlignmentGeometry(Alignment::center) << ltr << QRectF(25, 12.5, 50, 25);
    QTest::newRow("half about start, rtl")
        << 0.0 << 0.5 << AlignmentGeometry(AlignmentDirectional::centerStart) << rtl
        << QRectF(50, 12.5, 50, 25);
    QTest::newRow("half about start, ltr")
        << 0.0 << 0.5 << AlignmentGeometry(AlignmentDirectional::centerStart) << ltr
        << QRectF(0, 12.5, 50, 25);
}

void TestLayout::transformAboutAlignment() {
    QFETCH(double, rotation);
    QFETCH(double, scale);
    QFETCH(AlignmentGeometry, alignment);
    QFETCH(TextDirection, dir);
    QFETCH(QRectF, painted);
    testing::WidgetTester t({300, 300});
    t.pumpWidget(make<Align>({.alignment = Alignment::topLeft,
                              .child = make<Transform>({.key = ValueKey("t"),
                                                        .rotation = rotation,
                                                        .scale = scale,
                                                        .alignment = alignment,
                                                        .child = box("c", 100, 50)})}),
                 dir);
    // Layout is not affected...
    QCOMPARE(t.renderBoxByKey(ValueKey("t"))->size(), QSizeF(100, 50));
    // ...painting is.
    const QRectF r = t.rectOf(ValueKey("c"));
    QVERIFY2(fuzzyRect(r, painted), qPrintable(str(r)));
}

void TestLayout::transformedBoxesHitWherePainted() {
    testing::WidgetTester t({300, 300});
    // The column fills the window, so positions beyond a child's layout box are still inside it.
    t.pumpWidget(make<Column>({.crossAxisAlignment = CrossAxisAlignment::start,
                               .children = {Transform::rotate(M_PI / 2, box("r", 100, 50)),
                                            make<FractionalTranslation>(
                                                {.translation = {0.5, 0.0}, .child = box("f", 100, 50)})}}));
    RenderBox* r = t.renderBoxByKey(ValueKey("r"));
    RenderBox* f = t.renderBoxByKey(ValueKey("f"));
    // Rotated about its centre (50, 25): it now covers x 25..75, y -25..75.
    QVERIFY(pathHas(t.hitTest({50, 45}), r));
    QVERIFY(!pathHas(t.hitTest({90, 10}), r));  // inside the unrotated box, outside the rotated one
    // The local position is in the child's own (unrotated) coordinates.
    const HitTestResult rotatedHit = t.hitTest({50, 45});
    const HitTestEntry& e = rotatedHit.path().front();
    QCOMPARE(e.target, r);
    QVERIFY(std::abs(e.localPosition.x() - 70) < 1e-6 && std::abs(e.localPosition.y() - 25) < 1e-6);
    // Translated by half its width: hit at x 120 (beyond the layout box), not at x 20.
    QCOMPARE(t.rectOf(f), QRectF(50, 50, 100, 50));
    QVERIFY(pathHas(t.hitTest({120, 60}), f));
    QVERIFY(!pathHas(t.hitTest({20, 60}), f));
}

// ---------------------------------------------------------------- padding, align, limits

void TestLayout::paddingAndAlignFollowDirection() {
    for (TextDirection dir : {TextDirection::ltr, TextDirection::rtl}) {
        const bool rtl = dir == TextDirection::rtl;
        testing::WidgetTester t({300, 200});
        t.pumpWidget(
            make<Column>({.crossAxisAlignment = CrossAxisAlignment::stretch,
                          .children = {make<Padding>({.padding = EdgeInsetsDirectional::only(10, 5, 20, 0),
                                                      .child = box("p", 1, 10)}),
                                       make<Align>({.alignment = AlignmentDirectional::bottomEnd,
                                                    .widthFactor = 2.0,
                                                    .heightFactor = 1.5,
                                                    .child = box("a", 50, 20)})}}),
            dir);
        QCOMPARE(t.rectOf(ValueKey("p")), QRectF(rtl ? 20 : 10, 5, 270, 10));
        // Align in a stretched column: full width; height 1.5 x 20; child at the bottom end.
        QCOMPARE(t.rectOf(ValueKey("a")), QRectF(rtl ? 0 : 250, 15 + 10, 50, 20));
    }
    testing::WidgetTester t({300, 200});
    t.pumpWidget(make<Center>({.child = make<Align>({.key = ValueKey("align"),
                                                     .alignment = Alignment::bottomRight,
                                                     .widthFactor = 2.0,
                                                     .heightFactor = 1.5,
                                                     .child = box("a", 50, 20)})}));
    QCOMPARE(t.rectOf(ValueKey("align")), QRectF(100, 85, 100, 30));
    QCOMPARE(t.rectOf(ValueKey("a")), QRectF(150, 95, 50, 20));
}

void TestLayout::sizeLimits() {
    testing::WidgetTester t({300, 200});
    t.pumpWidget(make<Column>(
        {.crossAxisAlignment = CrossAxisAlignment::start,
         .children = {
             make<LimitedBox>(
                 {.maxWidth = 10, .maxHeight = 30, .child = SizedBox::expand(nullptr, ValueKey("l"))}),
             make<ConstrainedBox>({.constraints = {100, kInfinity, 0, 10}, .child = box("c", 50, 20)}),
             make<SizedBox>({.key = ValueKey("s"), .width = 70.0, .child = box("sc", 10, 8)}),
             make<SizedBox>({.key = ValueKey("empty"), .height = 4.0})}}));
    // Width is bounded by the column (300), so only the height limit applies.
    QCOMPARE(t.sizeOf(ValueKey("l")), QSizeF(300, 30));
    QCOMPARE(t.rectOf(ValueKey("c")), QRectF(0, 30, 100, 10));
    QCOMPARE(t.sizeOf(ValueKey("s")), QSizeF(70, 8));
    QCOMPARE(t.sizeOf(ValueKey("empty")), QSizeF(0, 4));
    // Unconstrained: the child keeps its natural size beyond the window and is centred.
    t.pumpWidget(make<UnconstrainedBox>({.key = ValueKey("u"), .child = box("wide", 500, 20)}));
    QCOMPARE(t.rectOf(ValueKey("wide")), QRectF(-100, 90, 500, 20));
    QCOMPARE(t.sizeOf(ValueKey("u")), QSizeF(300, 200));
    t.pumpWidget(
        make<UnconstrainedBox>({.constrainedAxis = Axis::horizontal, .child = box("wide", 500, 20)}));
    QCOMPARE(t.rectOf(ValueKey("wide")), QRectF(0, 90, 300, 20));
}

void TestLayout::offstageChildIsLaidOutButNotShown() {
    testing::WidgetTester t({200, 200});
    const auto tree = [](bool offstage) {
        return make<Column>(
            {.crossAxisAlignment = CrossAxisAlignment::start,
             .children = {make<Offstage>({.offstage = offstage, .child = box("hidden", 50, 20)}),
                          box("next", 50, 20)}});
    };
    t.pumpWidget(tree(true));
    RenderBox* hidden = t.renderBoxByKey(ValueKey("hidden"));
    QCOMPARE(hidden->size(), QSizeF(50, 20));  // laid out
    QCOMPARE(t.topLeftOf(ValueKey("next")), QPointF(0, 0));
    QVERIFY(!pathHas(t.hitTest({10, 5}), hidden));
    t.pumpWidget(tree(false));
    QCOMPARE(t.topLeftOf(ValueKey("next")), QPointF(0, 20));
    QVERIFY(pathHas(t.hitTest({10, 5}), hidden));
}

void TestLayout::fractionalAndIntrinsicSizes() {
    testing::WidgetTester t({300, 200});
    t.pumpWidget(make<FractionallySizedBox>({.key = ValueKey("f"),
                                             .alignment = Alignment::centerRight,
                                             .widthFactor = 0.5,
                                             .child = box("c", 10, 10)}));
    QCOMPARE(t.rectOf(ValueKey("f")), QRectF(0, 0, 300, 200));
    QCOMPARE(t.rectOf(ValueKey("c")), QRectF(150, 0, 150, 200));
    t.pumpWidget(make<Center>(
        {.child = make<FractionallySizedBox>(
             {.key = ValueKey("f"), .widthFactor = 0.5, .heightFactor = 0.25, .child = box("c", 10, 10)})}));
    QCOMPARE(t.rectOf(ValueKey("c")), QRectF(75, 75, 150, 50));
    // Intrinsic width: a stretched column is as wide as its widest child (stepped to 32s).
    const auto column = [](std::optional<double> step) {
        return make<Center>(
            {.child = make<IntrinsicWidth>(
                 {.stepWidth = step,
                  .child = make<Column>({.key = ValueKey("col"),
                                         .mainAxisSize = MainAxisSize::min,
                                         .crossAxisAlignment = CrossAxisAlignment::stretch,
                                         .children = {box("a", 40, 10), box("b", 70, 10)}})})});
    };
    t.pumpWidget(column(std::nullopt));
    QCOMPARE(t.sizeOf(ValueKey("col")), QSizeF(70, 20));
    QCOMPARE(t.sizeOf(ValueKey("a")), QSizeF(70, 10));
    t.pumpWidget(column(32.0));
    QCOMPARE(t.sizeOf(ValueKey("a")).width(), 96.0);
    // Intrinsic height: a stretched row is as tall as its tallest child.
    t.pumpWidget(
        make<Center>({.child = make<IntrinsicHeight>(
                          {.child = make<Row>({.key = ValueKey("row"),
                                               .mainAxisSize = MainAxisSize::min,
                                               .crossAxisAlignment = CrossAxisAlignment::stretch,
                                               .children = {box("a", 40, 20), box("b", 70, 50)}})})}));
    QCOMPARE(t.sizeOf(ValueKey("row")), QSizeF(110, 50));
    QCOMPARE(t.sizeOf(ValueKey("a")), QSizeF(40, 50));
}

// ---------------------------------------------------------------- painting

void TestLayout::colouredBoxOpacityAndClipPaint() {
    testing::WidgetTester t({200, 100});
    const QColor red(255, 0, 0);
    t.pumpWidget(make<Row>(
        {.crossAxisAlignment = CrossAxisAlignment::start,
         .children = {
             colored("solid", red, 40, 40),
             make<Opacity>({.opacity = 0.5, .child = colored("half", red, 40, 40)}),
             make<Opacity>({.opacity = 0.0, .child = colored("none", red, 40, 40)}),
             // A 100-wide red child in a 40-wide clip: nothing beyond 40.
             make<SizedBox>({.width = 40.0,
                             .height = 40.0,
                             .child = make<ClipRect>({.child = make<UnconstrainedBox>(
                                                          {.alignment = Alignment::topLeft,
                                                           .child = colored("big", red, 100, 40)})})})}}));
    t.grab();
    QCOMPARE(t.pixel({20, 20}, false), red);
    const QColor half = t.pixel({60, 20}, false);
    QVERIFY2(std::abs(half.green() - 128) <= 3 && half.red() == 255, qPrintable(half.name()));
    QCOMPARE(t.pixel({100, 20}, false), QColor(Qt::white));
    QCOMPARE(t.pixel({130, 20}, false), red);
    QCOMPARE(t.pixel({170, 20}, false), QColor(Qt::white));  // clipped
    QCOMPARE(t.pixel({20, 60}, false), QColor(Qt::white));
}

void TestLayout::shapedClipsLimitHits() {
    testing::WidgetTester t({200, 100});
    t.pumpWidget(
        make<Row>({.crossAxisAlignment = CrossAxisAlignment::start,
                   .children = {make<ClipOval>({.child = box("oval", 100, 100)}),
                                make<ClipRRect>({.borderRadius = BorderRadius::only(Radius::circular(30)),
                                                 .child = box("rrect", 100, 100)})}}));
    RenderBox* oval = t.renderBoxByKey(ValueKey("oval"));
    RenderBox* rrect = t.renderBoxByKey(ValueKey("rrect"));
    QVERIFY(pathHas(t.hitTest({50, 50}), oval));
    QVERIFY(!pathHas(t.hitTest({5, 5}), oval));
    QVERIFY(!pathHas(t.hitTest({95, 95}), oval));
    // Only the top-left corner is rounded.
    QVERIFY(!pathHas(t.hitTest({103, 3}), rrect));
    QVERIFY(pathHas(t.hitTest({197, 3}), rrect));
    QVERIFY(pathHas(t.hitTest({103, 97}), rrect));
    auto* clip = t.renderBoxOfType<RenderClipPath>();
    QCOMPARE(clip->clipPath().boundingRect(), QRectF(0, 0, 100, 100));
}

// ---------------------------------------------------------------- hit testing

void TestLayout::hitTestBehaviours_data() {
    QTest::addColumn<HitTestBehavior>("behavior");
    QTest::addColumn<bool>("topHitOnEmpty");     // the top box is in the path where it has no child
    QTest::addColumn<bool>("bottomHitOnEmpty");  // ...and the box below it too
    QTest::addColumn<bool>("bottomHitOnChild");  // where the top box's child is
    QTest::newRow("defer to child") << HitTestBehavior::deferToChild << false << true << false;
    QTest::newRow("opaque") << HitTestBehavior::opaque << true << false << false;
    QTest::newRow("translucent") << HitTestBehavior::translucent << true << true << false;
}

void TestLayout::hitTestBehaviours() {
    QFETCH(HitTestBehavior, behavior);
    QFETCH(bool, topHitOnEmpty);
    QFETCH(bool, bottomHitOnEmpty);
    QFETCH(bool, bottomHitOnChild);
    testing::WidgetTester t({200, 200});
    // A full-size box below; on top a 100 x 100 box with the behaviour, holding a 20 x 20 child.
    t.pumpWidget(make<Stack>(
        {.children = {
             box("bottom", 200, 200),
             make<Positioned>({.left = 0.0,
                               .top = 0.0,
                               .width = 100.0,
                               .height = 100.0,
                               .child = make<HitBox>(ValueKey("top"), behavior,
                                                     make<Align>({.alignment = Alignment::topLeft,
                                                                  .child = box("child", 20, 20)}))})}}));
    RenderBox* top = t.renderBoxByKey(ValueKey("top"));
    RenderBox* bottom = t.renderBoxByKey(ValueKey("bottom"));
    RenderBox* child = t.renderBoxByKey(ValueKey("child"));
    const HitTestResult empty = t.hitTest({50, 50});
    QCOMPARE(pathHas(empty, top), topHitOnEmpty);
    QCOMPARE(pathHas(empty, bottom), bottomHitOnEmpty);
    const HitTestResult onChild = t.hitTest({10, 10});
    QVERIFY(pathHas(onChild, child));
    QVERIFY(pathHas(onChild, top));
    QCOMPARE(pathHas(onChild, bottom), bottomHitOnChild);
    // Deepest first.
    QCOMPARE(onChild.path().front().target, child);
    // Outside the top box only the bottom one is hit.
    const HitTestResult outside = t.hitTest({150, 150});
    QVERIFY(!pathHas(outside, top));
    QVERIFY(pathHas(outside, bottom));
}

void TestLayout::unchangedSubtreeIsNotLaidOutAgain() {
    testing::WidgetTester t({300, 200});
    auto stable = box("stable", 50, 20);
    const auto tree = [&](double w) { return make<Row>({.children = {stable, box("changing", w, 20)}}); };
    t.pumpWidget(tree(10));
    auto* s = static_cast<fixtures::RenderFixedBox*>(t.renderBoxByKey(ValueKey("stable")));
    auto* c = static_cast<fixtures::RenderFixedBox*>(t.renderBoxByKey(ValueKey("changing")));
    QCOMPARE(s->layoutCount, 1);
    t.pumpWidget(tree(30));
    QCOMPARE(c->layoutCount, 2);
    QCOMPARE(s->layoutCount, 1);  // same constraints, not dirty
    QCOMPARE(t.topLeftOf(ValueKey("changing")).x(), 50.0);
    t.pump();
    QCOMPARE(c->layoutCount, 2);
}

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
