// Boxes that change how their child is painted and hit: transforms, fractional translation,
// offstage, coloured boxes, opacity, clips, and the hit-test behaviours.
#include "support/layout_fixtures.h"
#include "support/test_main.h"
#include "ui/rendering/proxy_box.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/fractional_translation.h"
#include "ui/widgets/offstage.h"
#include "ui/widgets/opacity.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/transform.h"
#include "ui/widgets/unconstrained_box.h"

#include <QtTest>
#include <cmath>

using namespace ui;
using fixtures::box;

// Registering these types lets QTest data columns and QFETCH carry them; addColumn<T> needs a
// known metatype.
Q_DECLARE_METATYPE(ui::TextDirection)
Q_DECLARE_METATYPE(ui::AlignmentGeometry)
Q_DECLARE_METATYPE(ui::HitTestBehavior)

namespace {

// Compares each of x, y, width and height within 1e-3, because rotating by M_PI / 2 leaves tiny
// floating-point remainders (the cosine is not exactly zero), so exact QRectF equality would fail.
bool fuzzyRect(const QRectF& a, const QRectF& b) {
    return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3 &&
           std::abs(a.width() - b.width()) < 1e-3 && std::abs(a.height() - b.height()) < 1e-3;
}

// Formats a rectangle for the QVERIFY2 failure message, so a mismatch prints the rectangle
// actually painted.
QString str(const QRectF& r) {
    return QString("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A box with a hit-test behaviour (the gesture widgets of later work use the same render box).
class HitBox : public SingleChildRenderObjectWidget {
  public:
    // The behaviour is fixed when the widget is built and passed once to the render box in
    // createRenderObject.
    HitBox(Key key, HitTestBehavior b, WidgetPtr child)
        : SingleChildRenderObjectWidget(std::move(key), std::move(child)), behavior(b) {}
    const HitTestBehavior behavior;
    RenderBox* createRenderObject(BuildContext&) const override {
        // The render box keeps the behaviour it was given here; the widget keeps its own copy in
        // the const field.
        return new RenderProxyBoxWithHitTestBehavior(behavior);
    }
};

// The key sits on the SizedBox, so lookups by key find the sized box whose size w x h the
// ColoredBox fills.
WidgetPtr colored(const char* key, QColor c, double w, double h) {
    return make<SizedBox>(
        {.key = ValueKey(key), .width = w, .height = h, .child = make<ColoredBox>({.color = c})});
}

// True when the box is anywhere on the hit path, not only when it is the deepest target.
bool pathHas(const HitTestResult& r, RenderBox* b) {
    return r.contains(b);
}

}  // namespace

// Each private slot runs as one test; a slot ending in _data supplies rows to the slot of the same
// name.
class TestPaintAndHit : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void transformAboutAlignment_data();
    void transformAboutAlignment();
    void transformedBoxesHitWherePainted();
    void offstageChildIsLaidOutButNotShown();
    void colouredBoxOpacityAndClipPaint();
    void shapedClipsLimitHits();
    void hitTestBehaviours_data();
    void hitTestBehaviours();
};

void TestPaintAndHit::transformAboutAlignment_data() {
    QTest::addColumn<double>("rotation");
    QTest::addColumn<double>("scale");
    QTest::addColumn<AlignmentGeometry>("alignment");
    QTest::addColumn<TextDirection>("dir");
    QTest::addColumn<QRectF>("painted");  // bounding rectangle of the painted 100 x 50 box at (0, 0)
    const auto ltr = TextDirection::ltr, rtl = TextDirection::rtl;
    // The 100 x 50 box turns about its centre (50, 25), so its extents swap to 50 x 100 around
    // that point: x 25..75, y -25..75.
    QTest::newRow("quarter turn about centre")
        << M_PI / 2 << 1.0 << AlignmentGeometry(Alignment::center) << ltr << QRectF(25, -25, 50, 100);
    // A positive angle turns clockwise on screen: about (0, 0) a point (x, y) goes to (-y, x), so
    // x 0..100, y 0..50 becomes x -50..0, y 0..100.
    QTest::newRow("quarter turn about top left")
        << M_PI / 2 << 1.0 << AlignmentGeometry(Alignment::topLeft) << ltr << QRectF(-50, 0, 50, 100);
    // A half turn about (100, 50) sends (x, y) to (200 - x, 100 - y), giving x 100..200, y
    // 50..100.
    QTest::newRow("half turn about bottom right")
        << M_PI << 1.0 << AlignmentGeometry(Alignment::bottomRight) << ltr << QRectF(100, 50, 100, 50);
    // Scaling by 2 about (100, 50) sends x to 100 + 2(x - 100), so x spans -100..100 and y spans
    // -50..50.
    QTest::newRow("double about bottom right")
        << 0.0 << 2.0 << AlignmentGeometry(Alignment::bottomRight) << ltr << QRectF(-100, -50, 200, 100);
    QTest::newRow("half about centre")
        << 0.0 << 0.5 << AlignmentGeometry(Alignment::center) << ltr << QRectF(25, 12.5, 50, 25);
    // Under rtl, centerStart resolves to the right edge's middle (100, 25), so halving pulls x to
    // 50..100; under ltr it is (0, 25) and x becomes 0..50.
    QTest::newRow("half about start, rtl")
        << 0.0 << 0.5 << AlignmentGeometry(AlignmentDirectional::centerStart) << rtl
        << QRectF(50, 12.5, 50, 25);
    QTest::newRow("half about start, ltr")
        << 0.0 << 0.5 << AlignmentGeometry(AlignmentDirectional::centerStart) << ltr
        << QRectF(0, 12.5, 50, 25);
}

// Every row checks two things: the transform leaves layout size alone, and the painted rectangle
// matches the row's expected bounding box.
void TestPaintAndHit::transformAboutAlignment() {
    QFETCH(double, rotation);
    QFETCH(double, scale);
    QFETCH(AlignmentGeometry, alignment);
    QFETCH(TextDirection, dir);
    QFETCH(QRectF, painted);
    testing::WidgetTester t({300, 300});
    // The top-left Align loosens the constraints, so the child keeps its own 100 x 50 at the
    // origin; dir resolves the directional alignments.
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

void TestPaintAndHit::transformedBoxesHitWherePainted() {
    testing::WidgetTester t({300, 300});
    // The column fills the window, so positions beyond a child's layout box are still inside it.
    t.pumpWidget(make<Column>({.settings = {.crossAxisAlignment = CrossAxisAlignment::start},
                               .children = {Transform::rotate(M_PI / 2, box("r", 100, 50)),
                                            make<FractionalTranslation>(
                                                {.translation = {0.5, 0.0}, .child = box("f", 100, 50)})}}));
    RenderBox* r = t.renderBoxByKey(ValueKey("r"));
    RenderBox* f = t.renderBoxByKey(ValueKey("f"));
    // Rotated about its centre (50, 25): it now covers x 25..75, y -25..75.
    QVERIFY(pathHas(t.hitTest({50, 45}), r));
    // The point (90, 10) is 40 from the centre in x, beyond the rotated half-width of 25.
    QVERIFY(!pathHas(t.hitTest({90, 10}), r));  // inside the unrotated box, outside the rotated one
    // The local position is in the child's own (unrotated) coordinates.
    const HitTestResult rotatedHit = t.hitTest({50, 45});
    // The front entry is the deepest one, here the rotated box itself.
    const HitTestEntry& e = rotatedHit.path().front();
    QCOMPARE(e.target, r);
    // (50, 45) is (0, 20) from the centre (50, 25); undoing the quarter turn maps (x, y) to (y,
    // -x), giving (20, 0), and adding the centre back gives (70, 25).
    QVERIFY(std::abs(e.localPosition.x() - 70) < 1e-6 && std::abs(e.localPosition.y() - 25) < 1e-6);
    // Translated by half its width: hit at x 120 (beyond the layout box), not at x 20.
    QCOMPARE(t.rectOf(f), QRectF(50, 50, 100, 50));
    QVERIFY(pathHas(t.hitTest({120, 60}), f));
    // x 20 lies in f's layout box but not where it is painted, so it misses.
    QVERIFY(!pathHas(t.hitTest({20, 60}), f));
}

void TestPaintAndHit::offstageChildIsLaidOutButNotShown() {
    testing::WidgetTester t({200, 200});
    // Building the same tree with only the flag changed lets the second pumpWidget update the
    // existing boxes in place.
    const auto tree = [](bool offstage) {
        return make<Column>(
            {.settings = {.crossAxisAlignment = CrossAxisAlignment::start},
             .children = {make<Offstage>({.offstage = offstage, .child = box("hidden", 50, 20)}),
                          box("next", 50, 20)}});
    };
    t.pumpWidget(tree(true));
    RenderBox* hidden = t.renderBoxByKey(ValueKey("hidden"));
    QCOMPARE(hidden->size(), QSizeF(50, 20));  // laid out
    // An offstage child takes no room in the column, so the next box starts at the top.
    QCOMPARE(t.topLeftOf(ValueKey("next")), QPointF(0, 0));
    // The hidden box is laid out yet is not hit, even at a point inside its 50 x 20 area.
    QVERIFY(!pathHas(t.hitTest({10, 5}), hidden));
    t.pumpWidget(tree(false));
    // Once onstage it pushes the next box down by its own height of 20.
    QCOMPARE(t.topLeftOf(ValueKey("next")), QPointF(0, 20));
    QVERIFY(pathHas(t.hitTest({10, 5}), hidden));
}

void TestPaintAndHit::colouredBoxOpacityAndClipPaint() {
    // The row places its 40-wide children at x 0..40, 40..80, 80..120 and 120..160, all at the top
    // because of the start cross alignment.
    testing::WidgetTester t({200, 100});
    const QColor red(255, 0, 0);
    t.pumpWidget(make<Row>(
        {.settings = {.crossAxisAlignment = CrossAxisAlignment::start},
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
    // The pixel checks below read from the image made by this grab.
    t.grab();
    QCOMPARE(t.pixel({20, 20}, false), red);
    const QColor half = t.pixel({60, 20}, false);
    // Half-opaque red over white keeps red at 255 and blends green to about 255 * 0.5, roughly
    // 128, allowed 3 either way for rounding.
    QVERIFY2(std::abs(half.green() - 128) <= 3 && half.red() == 255, qPrintable(half.name()));
    // Zero opacity paints nothing, so the white background shows.
    QCOMPARE(t.pixel({100, 20}, false), QColor(Qt::white));
    QCOMPARE(t.pixel({130, 20}, false), red);
    // The big box would reach x 220, but the clip stops it at 160.
    QCOMPARE(t.pixel({170, 20}, false), QColor(Qt::white));  // clipped
    // At y 60 every child, all 40 high, is above the point.
    QCOMPARE(t.pixel({20, 60}, false), QColor(Qt::white));
}

void TestPaintAndHit::shapedClipsLimitHits() {
    testing::WidgetTester t({200, 100});
    // The row places the oval box at x 0..100 and the rounded box at x 100..200.
    t.pumpWidget(
        make<Row>({.settings = {.crossAxisAlignment = CrossAxisAlignment::start},
                   .children = {make<ClipOval>({.child = box("oval", 100, 100)}),
                                make<ClipRRect>({.borderRadius = BorderRadius::only(Radius::circular(30)),
                                                 .child = box("rrect", 100, 100)})}}));
    RenderBox* oval = t.renderBoxByKey(ValueKey("oval"));
    RenderBox* rrect = t.renderBoxByKey(ValueKey("rrect"));
    QVERIFY(pathHas(t.hitTest({50, 50}), oval));
    // (5, 5) is about 63.6 from the centre (50, 50), outside the inscribed circle of radius 50;
    // (95, 95) is the same distance away.
    QVERIFY(!pathHas(t.hitTest({5, 5}), oval));
    QVERIFY(!pathHas(t.hitTest({95, 95}), oval));
    // Only the top-left corner is rounded.
    QVERIFY(!pathHas(t.hitTest({103, 3}), rrect));
    // Local (97, 3) and (3, 97) are in unrounded square corners, so both hit.
    QVERIFY(pathHas(t.hitTest({197, 3}), rrect));
    QVERIFY(pathHas(t.hitTest({103, 97}), rrect));
    auto* clip = t.renderBoxOfType<RenderClipPath>();
    // The clip shape's bounding rectangle still spans the whole 100 x 100 box even though corners
    // are cut from it.
    QCOMPARE(clip->clipPath().boundingRect(), QRectF(0, 0, 100, 100));
}

void TestPaintAndHit::hitTestBehaviours_data() {
    QTest::addColumn<HitTestBehavior>("behavior");
    // Each row gives the expected presence of the top and bottom boxes in the hit path at an empty
    // point and over the child.
    QTest::addColumn<bool>("topHitOnEmpty");     // the top box is in the path where it has no child
    QTest::addColumn<bool>("bottomHitOnEmpty");  // ...and the box below it too
    QTest::addColumn<bool>("bottomHitOnChild");  // where the top box's child is
    // deferToChild counts only hits inside the child, so at an empty point the hit falls through
    // to the bottom box.
    QTest::newRow("defer to child") << HitTestBehavior::deferToChild << false << true << false;
    // opaque takes the hit over its whole area and hides the bottom box.
    QTest::newRow("opaque") << HitTestBehavior::opaque << true << false << false;
    // translucent joins the path at an empty point yet lets the stack keep looking below; over the
    // child the child's hit ends the search, so the bottom box is still missed.
    QTest::newRow("translucent") << HitTestBehavior::translucent << true << true << false;
}

void TestPaintAndHit::hitTestBehaviours() {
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
    // (50, 50) lies inside the 100 x 100 top box but outside its 20 x 20 child.
    const HitTestResult empty = t.hitTest({50, 50});
    QCOMPARE(pathHas(empty, top), topHitOnEmpty);
    QCOMPARE(pathHas(empty, bottom), bottomHitOnEmpty);
    const HitTestResult onChild = t.hitTest({10, 10});
    QVERIFY(pathHas(onChild, child));
    // The top box is on the path above its child for all three behaviours.
    QVERIFY(pathHas(onChild, top));
    QCOMPARE(pathHas(onChild, bottom), bottomHitOnChild);
    // Deepest first.
    QCOMPARE(onChild.path().front().target, child);
    // Outside the top box only the bottom one is hit.
    const HitTestResult outside = t.hitTest({150, 150});
    QVERIFY(!pathHas(outside, top));
    // (150, 150) is covered only by the full-size bottom box.
    QVERIFY(pathHas(outside, bottom));
}

KIVO_TEST_MAIN(TestPaintAndHit)
#include "tst_paint_and_hit.moc"
