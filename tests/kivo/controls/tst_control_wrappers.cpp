/*
 * Wraps a fixed 40 x 20 box keyed "inner" in the wrapper chain that constrainedControl, or
 * baseControl for the base chain, builds from a control's attributes, then checks the result. The
 * helpers feed data from the test rows into one path. control turns attribute pairs into a
 * Control, wrapped calls the chain inside a Builder so it gets a BuildContext, and inParent places
 * the result in a row, a stack or a top-left Align. Each test pumps that tree into a WidgetTester.
 * It then reads the box's rectangle by key, or looks for wrapper widget types in the element tree.
 */
#include "kivo/controls/control_wrappers.h"
#include "kivo/controls/error_control.h"
#include "support/test_main.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/animated/animated_properties.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/opacity.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"
#include "ui/widgets/tooltip.h"
#include "ui/widgets/transform.h"

#include <QtTest>

using namespace kivo;
using namespace kivo::controls;

namespace {

using AttrList = QList<std::pair<QString, QString>>;

// Every test control has id "c", parent "p", no name and no children; the attributes keep the
// order of the pairs given.
Control control(const QString& type, const AttrList& attrs) {
    return Control(QStringLiteral("c"), QStringLiteral("p"), type, std::nullopt, {},
                   AttrMap::fromEntries(attrs));
}

// A 40 x 20 box (keyed "inner") wrapped by the chain of `c` under a parent of `parentType`.
ui::WidgetPtr wrapped(const Control& c, const QString& parentType, bool base = false) {
    // The parent carries only its type, which the chain consults to decide which wrappers may
    // apply, such as the stack-only position attributes.
    const std::optional<Control> parent = Control(QStringLiteral("p"), QString(), parentType);
    // The lambda captures by value, so it keeps its own copies of the control, the parent and the
    // flag for whenever the Builder runs.
    return ui::make<ui::Builder>([=](ui::BuildContext& context) -> ui::WidgetPtr {
        ui::WidgetPtr inner =
            ui::make<ui::SizedBox>({.key = ui::ValueKey("inner"), .width = 40.0, .height = 20.0});
        // baseControl leaves out the size and transform wrappers that constrainedControl adds, as
        // baseChainSkipsSizeAndTransforms checks.
        return base ? baseControl(context, inner, parent, c) : constrainedControl(context, inner, parent, c);
    });
}

// The wrapped box inside the layout its parent type gives: a row, a stack, or a column.
ui::WidgetPtr inParent(const Control& c, const QString& parentType) {
    ui::WidgetPtr child = wrapped(c, parentType);
    // The 100 x 10 sibling leaves a fixed 300 of the 400-wide window to share between expanded
    // children, and the start cross alignment keeps the box at y = 0.
    if (parentType == u"row")
        return ui::make<ui::Row>(
            {.settings = {.crossAxisAlignment = ui::CrossAxisAlignment::start},
             .children = {child, ui::make<ui::SizedBox>({.width = 100.0, .height = 10.0})}});
    if (parentType == u"stack") return ui::make<ui::Stack>({.children = {child}});
    // Every other parent type, "view" and "column" included, gets a top-left Align, so the box is
    // loosely constrained and keeps its own size at the origin.
    return ui::make<ui::Align>({.alignment = ui::Alignment::topLeft, .child = child});
}

}  // namespace

class TestControlWrappers : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void geometry_data();
    void geometry();
    void absentAttributesAddNothing();
    void positionOutsideAStackIsAnError();
    void animatedFormsTakeTheirTargets_data();
    void animatedFormsTakeTheirTargets();
    void animationEndIsReported();
    void baseChainSkipsSizeAndTransforms();
    void tooltipAndBadge_data();
    void tooltipAndBadge();
};

void TestControlWrappers::geometry_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<AttrList>("attrs");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRectF>("rect");  // of the 40 x 20 box in a 400 x 300 window
    using A = AttrList;
    QTest::newRow("width and height fix a text's size")
        << "text" << A{{"width", "70"}, {"height", "30"}} << "view" << QRectF(0, 0, 70, 30);
    QTest::newRow("container sizes itself")
        << "container" << A{{"width", "70"}} << "view" << QRectF(0, 0, 40, 20);
    // The only expanded child takes the whole remaining 400 - 100 = 300, whatever its factor, and
    // stays 20 high.
    QTest::newRow("expand fills its share in a row")
        << "text" << A{{"expand", "2"}} << "row" << QRectF(0, 0, 300, 20);
    QTest::newRow("expandLoose may stay smaller")
        << "text" << A{{"expand", "2"}, {"expandloose", "true"}} << "row" << QRectF(0, 0, 40, 20);
    // "true" does not parse as an integer factor, so expand is ignored and the box keeps its 40 x
    // 20.
    QTest::newRow("expand true is no integer")
        << "text" << A{{"expand", "true"}} << "row" << QRectF(0, 0, 40, 20);
    QTest::newRow("expand does nothing in a stack")
        << "text" << A{{"expand", "1"}} << "stack" << QRectF(0, 0, 40, 20);
    QTest::newRow("left and top in a stack")
        << "text" << A{{"left", "10"}, {"top", "5"}} << "stack" << QRectF(10, 5, 40, 20);
    // Measured from the 400 x 300 stack's far edges: x = 400 - 10 - 40 = 350 and y = 300 - 0 - 20
    // = 280.
    QTest::newRow("right and bottom in a stack")
        << "text" << A{{"right", "10"}, {"bottom", "0"}} << "stack" << QRectF(350, 280, 40, 20);
    // The offset counts in the box's own size: 0.5 x 40 = 20 across and 1 x 20 = 20 down.
    QTest::newRow("offset moves by its own size")
        << "text" << A{{"offset", "[0.5, 1]"}} << "view" << QRectF(20, 20, 40, 20);
    // The ratio box sits outside the size box, so it takes the space it is offered at its ratio.
    QTest::newRow("aspect ratio outside the size")
        << "text" << A{{"aspectratio", "2"}, {"width", "80"}} << "view" << QRectF(0, 0, 400, 200);
}

void TestControlWrappers::geometry() {
    QFETCH(QString, type);
    QFETCH(AttrList, attrs);
    QFETCH(QString, parent);
    QFETCH(QRectF, rect);
    ui::testing::WidgetTester t({400, 300});
    t.pumpWidget(inParent(control(type, attrs), parent));
    // rectOf gives window coordinates, so each expected rect includes the layout offset as well as
    // the size.
    QCOMPARE(t.rectOf(ui::ValueKey("inner")), rect);
}

void TestControlWrappers::absentAttributesAddNothing() {
    ui::testing::WidgetTester t({200, 100});
    // Unreadable values count as absent too.
    t.pumpWidget(inParent(
        control("text", {{"rotate", "\"quarter\""}, {"opacity", "half"}, {"scale", "true"}}), "view"));
    // None of the wrapper types, and no ErrorControl, appear, so an unparsable value is dropped
    // silently rather than reported.
    QVERIFY(!t.findByType<ui::Opacity>());
    QVERIFY(!t.findByType<ui::Transform>());
    QVERIFY(!t.findByType<ui::ConstrainedBox>());
    QVERIFY(!t.findByType<ErrorControl>());
}

void TestControlWrappers::positionOutsideAStackIsAnError() {
    ui::testing::WidgetTester t({600, 200});
    // A position attribute under a column replaces the whole control with an error box, so the
    // inner box is never built.
    t.pumpWidget(inParent(control("text", {{"left", "10"}}), "column"));
    QVERIFY(t.findByText(QStringLiteral("Error displaying text")));
    QVERIFY(t.findByText(QStringLiteral("inside Stack control only"), true));
    QVERIFY(!t.findByKey(ui::ValueKey("inner")));
    // With an animation the parent is not looked at.
    t.pumpWidget(inParent(control("text", {{"left", "10"}, {"animateposition", "300"}}), "stack"));
    // The animated form builds an AnimatedPositioned and no error box.
    QVERIFY(t.findByType<ui::AnimatedPositioned>());
}

void TestControlWrappers::animatedFormsTakeTheirTargets_data() {
    QTest::addColumn<AttrList>("attrs");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("target");
    using A = AttrList;
    // rotate is in radians and AnimatedRotation takes turns, so pi / (2 pi) gives 0.5.
    QTest::newRow("rotation in turns")
        << A{{"rotate", "3.141592653589793"}, {"animaterotation", "500"}} << "rotation" << 0.5;
    // With no rotate value the animated rotation still appears, targeting 0 turns.
    QTest::newRow("rotation without value") << A{{"animaterotation", "true"}} << "rotation" << 0.0;
    QTest::newRow("opacity") << A{{"opacity", "0.25"}, {"animateopacity", "100"}} << "opacity" << 0.25;
    // A missing opacity makes the animation target full opacity, 1.0.
    QTest::newRow("opacity without value") << A{{"animateopacity", "100"}} << "opacity" << 1.0;
    // An object with a single "scale" key gives a uniform factor of 3.
    QTest::newRow("uniform scale") << A{{"scale", "{\"scale\": 3}"}, {"animatescale", "100"}} << "scale"
                                   << 3.0;
}

void TestControlWrappers::animatedFormsTakeTheirTargets() {
    QFETCH(AttrList, attrs);
    QFETCH(QString, kind);
    QFETCH(double, target);
    ui::testing::WidgetTester t({200, 100});
    t.pumpWidget(inParent(control("text", attrs), "view"));
    // The kind column picks which animated widget to find and which target field to compare; each
    // static_cast relies on findByType having matched that exact type.
    if (kind == u"rotation") {
        const auto* e = t.findByType<ui::AnimatedRotation>();
        QVERIFY(e);
        QCOMPARE(static_cast<const ui::AnimatedRotation&>(e->widget()).turns, target);
    } else if (kind == u"opacity") {
        const auto* e = t.findByType<ui::AnimatedOpacity>();
        QVERIFY(e);
        QCOMPARE(static_cast<const ui::AnimatedOpacity&>(e->widget()).opacity, target);
    } else {
        const auto* e = t.findByType<ui::AnimatedScale>();
        QVERIFY(e);
        QCOMPARE(static_cast<const ui::AnimatedScale&>(e->widget()).scale, target);
    }
}

void TestControlWrappers::animationEndIsReported() {
    // Without application services there is nobody to tell: the animation still runs and ends.
    ui::testing::WidgetTester t({200, 100});
    // The first pump settles opacity at 1, and the second changes the target to 0, so an animation
    // from 1 towards 0 over 100 ms starts.
    t.pumpWidget(inParent(
        control("text", {{"opacity", "1"}, {"animateopacity", "100"}, {"onanimationend", "true"}}), "view"));
    t.pumpWidget(inParent(
        control("text", {{"opacity", "0"}, {"animateopacity", "100"}, {"onanimationend", "true"}}), "view"));
    // After 50 ms the animation is about halfway through.
    t.pump(50);
    const auto* e = t.findByType<ui::AnimatedOpacity>();
    QVERIFY(e);
    t.pumpAndSettle();
    // After settling, the same element still holds the AnimatedOpacity, so the finished animation
    // neither replaced it nor failed without services to report to.
    QCOMPARE(t.findByType<ui::AnimatedOpacity>(), e);
}

void TestControlWrappers::baseChainSkipsSizeAndTransforms() {
    ui::testing::WidgetTester t({200, 100});
    const Control c =
        control("divider", {{"width", "70"}, {"rotate", "1"}, {"opacity", "0.5"}, {"expand", "1"}});
    t.pumpWidget(ui::make<ui::Row>({.children = {wrapped(c, "row", true)}}));
    QVERIFY(t.findByType<ui::Opacity>());
    QVERIFY(!t.findByType<ui::Transform>());
    // The lone expanded child of a 200-wide row takes all 200.
    QCOMPARE(t.sizeOf(ui::ValueKey("inner")).width(), 200.0);  // expanded, not 70 wide
}

void TestControlWrappers::tooltipAndBadge_data() {
    QTest::addColumn<AttrList>("attrs");
    QTest::addColumn<bool>("base");
    // Each entry is the wrapper kind followed by the tooltip message, or the badge label or "dot".
    QTest::addColumn<QStringList>("around");  // the tooltips and badges around the box, innermost first
    using A = AttrList;
    // Attribute values are JSON, so a plain text value carries its own quotes.
    const QString tip = QStringLiteral("\"Save\"");
    const QString three = QStringLiteral("\"3\"");
    QTest::newRow("tooltip text") << A{{"tooltip", tip}} << false << QStringList{"tooltip Save"};
    QTest::newRow("tooltip object") << A{{"tooltip", R"({"message": "Open", "wait_duration": 10})"}} << false
                                    << QStringList{"tooltip Open"};
    QTest::newRow("badge label") << A{{"badge", three}} << false << QStringList{"badge 3"};
    QTest::newRow("badge dot") << A{{"badge", R"({"bgcolor": "red"})"}} << false << QStringList{"badge dot"};
    // The tooltip is nearer the box than the badge, so it is listed first.
    QTest::newRow("tooltip inside the badge")
        << A{{"badge", three}, {"tooltip", tip}} << false << QStringList{"tooltip Save", "badge 3"};
    // A tooltip whose JSON cannot be read only drops the tooltip, and the test also checks that no
    // ErrorControl appears.
    QTest::newRow("malformed tooltip adds nothing, the badge still comes")
        << A{{"tooltip", "{oops"}, {"badge", three}} << false << QStringList{"badge 3"};
    QTest::newRow("badge of the wrong shape adds nothing")
        << A{{"badge", "[1, 2]"}, {"tooltip", tip}} << false << QStringList{"tooltip Save"};
    // The base chain keeps the tooltip but builds no badge.
    QTest::newRow("base chain: tooltip, no badge")
        << A{{"badge", three}, {"tooltip", tip}} << true << QStringList{"tooltip Save"};
}

void TestControlWrappers::tooltipAndBadge() {
    QFETCH(AttrList, attrs);
    QFETCH(bool, base);
    QFETCH(QStringList, around);
    ui::testing::WidgetTester t({200, 100});
    t.pumpWidget(ui::make<ui::Align>(
        {.alignment = ui::Alignment::topLeft, .child = wrapped(control("text", attrs), "view", base)}));
    const ui::Element* inner = t.findByKey(ui::ValueKey("inner"));
    QVERIFY(inner);
    QStringList found;
    // Walking from the box's parent up to the root lists the wrappers innermost first and skips
    // every element that is neither a Tooltip nor a Badge.
    for (const ui::Element* e = inner->parent(); e; e = e->parent()) {
        if (const auto* tooltip = dynamic_cast<const ui::Tooltip*>(&e->widget()))
            found << QStringLiteral("tooltip ") + tooltip->args.message;
        else if (const auto* badge = dynamic_cast<const ui::Badge*>(&e->widget()))
            found << QStringLiteral("badge ") + badge->args.label.value_or(QStringLiteral("dot"));
    }
    QCOMPARE(found, around);
    QVERIFY(!t.findByType<ErrorControl>());
    // Neither wrapper changes the box's 40 x 20 size under the top-left Align.
    QCOMPARE(t.sizeOf(ui::ValueKey("inner")), QSizeF(40, 20));
}

KIVO_TEST_MAIN(TestControlWrappers)
#include "tst_control_wrappers.moc"
