/*
 * Checks the layout controls (column, row, wrap, stack, responsive row, safe area, switcher,
 * shader mask, card) by building a page from JSON control records and reading back where and how
 * the shell draws them. Each test creates a ShellHarness and starts it with records from
 * pageWithView. The helpers here build record objects whose id also becomes the ValueKey of the
 * rendered box, so rectOf, pixel and hitTest can find each control by its id. Some tests then
 * change properties through updateProps or deliver and use settle to advance animations before
 * checking again. By default the page puts its content at (10, 10) and spaces controls by 10;
 * noPadding() moves the content to (0, 0).
 */
#include "kivo/support/shell_harness.h"
#include "support/test_main.h"
#include "ui/effects/effect_layer.h"
#include "ui/material/elevation.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/effect_layers.h"
#include "ui/widgets/scroll/single_child_scroll_view.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

// Lets QTest data columns hold ui::BlendMode values for the shader mask rows.
Q_DECLARE_METATYPE(ui::BlendMode)

using namespace kivo;
using namespace kivo::test;

namespace {

QString json(const QJsonValue& v) {
    // Turns structured attribute values (alignments, breakpoint maps, shaders, themes) into
    // compact JSON text, since records carry attributes as strings; any value that is not an
    // object goes through toArray and so comes out as "[]".
    return v.isObject() ? QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact))
                        : QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
}

// A coloured box of a fixed size.
QJsonObject box(const QString& id, const QString& parent, double w, double h, QJsonObject attrs = {}) {
    attrs.insert(QStringLiteral("width"), QString::number(w));
    attrs.insert(QStringLiteral("height"), QString::number(h));
    // A caller's own bgcolor, including a transparent one, is kept; otherwise the box is red so
    // its pixels can be told apart from the white page.
    if (!attrs.contains(u"bgcolor")) attrs.insert(QStringLiteral("bgcolor"), QStringLiteral("#ff0000"));
    return record(id, parent, QStringLiteral("container"), {}, attrs);
}

QJsonObject named(QJsonObject r, const QString& name) {
    // The tests mark a child as "content" this way for controls that take a single content child.
    r.insert(QStringLiteral("n"), name);
    return r;
}

QJsonObject text(const QString& id, const QString& parent, const QString& value, QJsonObject attrs = {}) {
    attrs.insert(QStringLiteral("value"), value);
    return record(id, parent, QStringLiteral("text"), {}, attrs);
}

QPointF topLeft(ShellHarness& h, const QString& id) {
    // Reads the box by the same key the record's id gives it.
    return h.tester().rectOf(ui::ValueKey(id)).topLeft();
}

QJsonObject noPadding() {
    // Page attributes that remove the page padding, so the content starts at (0, 0) instead of
    // (10, 10).
    return {{"padding", "0"}};
}

}  // namespace

class TestLayoutControls : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void columnPlacesChildrenBySpacingAndAlignment_data();
    void columnPlacesChildrenBySpacingAndAlignment();
    void rowPlacesChildrenAcrossAndAlong_data();
    void rowPlacesChildrenAcrossAndAlong();
    void rowShrinksToItsChildrenWhenTight();
    void wrapLaysRunsAndScrollsAcross();
    void stackAlignsFitsAndPositions_data();
    void stackAlignsFitsAndPositions();
    void responsiveRowSizesChildrenByColumns_data();
    void responsiveRowSizesChildrenByColumns();
    void responsiveRowFollowsThePageWidthNotItsOwn();
    void responsiveRowShowsAnUnknownBreakpoint();
    void safeAreaPadsByItsMinimum();
    void requiredContentShowsItsError_data();
    void requiredContentShowsItsError();
    void transparentPointerLetsTheHitThrough_data();
    void transparentPointerLetsTheHitThrough();
    void animatedSwitcherRunsTheTransitionOnANewContent();
    void shaderMaskClipsToItsRadius();
    void shaderMaskMasksItsContent_data();
    void shaderMaskMasksItsContent();
    void cardVariantsDrawTheirSurfaces();
    void cardLookComesFromItselfItsThemeAndItsVariant_data();
    void cardLookComesFromItselfItsThemeAndItsVariant();
    void cardOutlineIsDrawnOverItsContent();
};

void TestLayoutControls::columnPlacesChildrenBySpacingAndAlignment_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QList<double>>("ys");
    QTest::addColumn<double>("x");
    // The column is 200 x 200 at (10, 10); three boxes 20 x 20.
    QTest::newRow("defaults: start, spacing 10") << QJsonObject{} << QList<double>{10, 40, 70} << 10.0;
    QTest::newRow("no spacing") << QJsonObject{{"spacing", "0"}} << QList<double>{10, 30, 50} << 10.0;
    // Contents 3×20 + 2×10 = 80 high, centred in 200 with an offset of 10: 10 + 60 = 70, then 100
    // and 130.
    QTest::newRow("center keeps the spacers")
        << QJsonObject{{"alignment", "center"}} << QList<double>{70, 100, 130} << 10.0;
    // 10 + (200 − 80) = 130, then 160 and 190.
    QTest::newRow("end") << QJsonObject{{"alignment", "end"}} << QList<double>{130, 160, 190} << 10.0;
    // Free space 200 − 60 = 140 is split into two gaps of 70 with no spacing added: 10, 100, 190.
    QTest::newRow("spaceBetween has no spacers")
        << QJsonObject{{"alignment", "spaceBetween"}} << QList<double>{10, 100, 190} << 10.0;
    // camelCase key, lowered by the test: (200 − 20) / 2 + 10 = 100.
    QTest::newRow("horizontal center")
        << QJsonObject{{"horizontalAlignment", "center"}} << QList<double>{10, 40, 70} << 100.0;
    QTest::newRow("horizontal end") << QJsonObject{{"horizontalalignment", "end"}}
                                    << QList<double>{10, 40, 70} << 190.0;
}

void TestLayoutControls::columnPlacesChildrenBySpacingAndAlignment() {
    QFETCH(QJsonObject, attrs);
    QFETCH(QList<double>, ys);
    QFETCH(double, x);
    attrs.insert(QStringLiteral("width"), "200");
    attrs.insert(QStringLiteral("height"), "200");
    QJsonObject lowered;
    // Attribute names are lower-cased before they are sent, so camelCase and lower-case rows reach
    // the control the same way.
    for (auto it = attrs.begin(); it != attrs.end(); ++it) lowered.insert(it.key().toLower(), it.value());
    ShellHarness h;
    h.start(pageWithView({record("col", "view", "column", {"a", "b", "c"}, lowered), box("a", "col", 20, 20),
                          box("b", "col", 20, 20), box("c", "col", 20, 20)}));
    QCOMPARE(topLeft(h, "a"), QPointF(x, ys[0]));
    QCOMPARE(topLeft(h, "b"), QPointF(x, ys[1]));
    QCOMPARE(topLeft(h, "c"), QPointF(x, ys[2]));
}

void TestLayoutControls::rowPlacesChildrenAcrossAndAlong_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QList<double>>("xs");
    // Centred across by default: 10 + (100 − 20) / 2 = 50.
    QTest::addColumn<double>("y");  // of the 20-high boxes in the 100-high row
    // The row is 200 wide at (10, 10); boxes 20, 40 and 20 wide.
    QTest::newRow("defaults: start, spacing 10, centred across")
        << QJsonObject{} << QList<double>{10, 40, 90} << 50.0;
    // Free space 200 − 80 = 120 is split into four gaps of 30: 40, 90, 160.
    QTest::newRow("spaceEvenly has no spacers")
        << QJsonObject{{"alignment", "spaceevenly"}} << QList<double>{40, 90, 160} << 50.0;
    // 20 + 40 + 20 + 2×5 = 90 wide, so the first box starts at 10 + 110 = 120, then 145 and 190.
    QTest::newRow("end") << QJsonObject{{"alignment", "end"}, {"spacing", "5"}}
                         << QList<double>{120, 145, 190} << 50.0;
    QTest::newRow("top") << QJsonObject{{"verticalalignment", "start"}} << QList<double>{10, 40, 90} << 10.0;
    // 10 + 100 − 20 = 90.
    QTest::newRow("bottom") << QJsonObject{{"verticalalignment", "end"}} << QList<double>{10, 40, 90} << 90.0;
}

void TestLayoutControls::rowPlacesChildrenAcrossAndAlong() {
    QFETCH(QJsonObject, attrs);
    QFETCH(QList<double>, xs);
    QFETCH(double, y);
    attrs.insert(QStringLiteral("height"), "100");
    attrs.insert(QStringLiteral("width"), "200");
    ShellHarness h;
    h.start(pageWithView({record("row", "view", "row", {"a", "b", "c"}, attrs), box("a", "row", 20, 20),
                          box("b", "row", 40, 20), box("c", "row", 20, 20)}));
    QCOMPARE(topLeft(h, "a"), QPointF(xs[0], y));
    QCOMPARE(topLeft(h, "b"), QPointF(xs[1], y));
    QCOMPARE(topLeft(h, "c"), QPointF(xs[2], y));
}

void TestLayoutControls::rowShrinksToItsChildrenWhenTight() {
    ShellHarness h;
    h.start(pageWithView(
        {record("outer", "view", "column", {"row"}, {{"horizontalalignment", "center"}, {"width", "300"}}),
         record("row", "outer", "row", {"a", "b"}, {{"tight", "true"}}), box("a", "row", 20, 20),
         box("b", "row", 40, 20)}));
    // 20 + 10 + 40 wide, centred in 300.
    QCOMPARE(h.tester().rectOf(ui::ValueKey("row")), QRectF(10 + 115, 10, 70, 20));
    // Without tight the row takes the column's full 300 width.
    h.updateProps("row", {{"tight", "false"}});
    QCOMPARE(h.tester().rectOf(ui::ValueKey("row")).width(), 300.0);
}

void TestLayoutControls::wrapLaysRunsAndScrollsAcross() {
    QList<QJsonObject> content{
        record("row", "view", "row", {"a", "b", "c"},
               {{"wrap", "true"}, {"width", "250"}, {"spacing", "10"}, {"runspacing", "5"}}),
        record("col", "view", "column", {"d", "e", "f"},
               {{"wrap", "true"}, {"height", "100"}, {"scroll", "auto"}, {"spacing", "0"}})};
    // Three 100-wide boxes in the 250-wide wrapping row.
    for (const char* id : {"a", "b", "c"}) content.append(box(id, "row", 100, 20));
    // Three 40-high boxes in the 100-high wrapping column.
    for (const char* id : {"d", "e", "f"}) content.append(box(id, "col", 30, 40));
    ShellHarness h;
    h.start(pageWithView(content));
    // Two 100-wide boxes fit in 250 with spacing 10; the third starts a run 5 below.
    QCOMPARE(topLeft(h, "b"), QPointF(120, 10));
    // 10 + 20 + runspacing 5 = 35.
    QCOMPARE(topLeft(h, "c"), QPointF(10, 35));
    // The wrapping column puts two 40-high boxes in a 100-high run; the third opens the next run to the
    // right.
    const double colY = topLeft(h, "d").y();
    QCOMPARE(topLeft(h, "e"), QPointF(10, colY + 40));
    // The next run starts one box width (30) plus a gap of 10 to the right.
    QCOMPARE(topLeft(h, "f"), QPointF(10 + 30 + 10, colY));
    // ... and scrolls across its runs.
    auto* scroll = h.tester().findByType<ui::SingleChildScrollView>();
    QVERIFY(scroll);
    // A wrapping column with scroll auto scrolls horizontally, across its runs.
    QCOMPARE(static_cast<const ui::SingleChildScrollView&>(scroll->widget()).args.axis, ui::Axis::horizontal);
}

void TestLayoutControls::stackAlignsFitsAndPositions_data() {
    QTest::addColumn<QJsonObject>("stackAttrs");
    QTest::addColumn<QJsonObject>("childAttrs");
    QTest::addColumn<QRectF>("rect");
    // The stack is 200 x 200 at (10, 10); the child a 20 x 20 box.
    QTest::newRow("top start") << QJsonObject{} << QJsonObject{} << QRectF(10, 10, 20, 20);
    // Alignment (1, 1) puts the child at 10 + 200 − 20 = 190 on both axes.
    QTest::newRow("bottom right") << QJsonObject{{"alignment", json(QJsonObject{{"x", 1}, {"y", 1}})}}
                                  << QJsonObject{} << QRectF(190, 190, 20, 20);
    // Alignment (0, 0) is the centre: 10 + (200 − 20) / 2 = 100.
    QTest::newRow("centre") << QJsonObject{{"alignment", json(QJsonObject{{"x", 0}, {"y", 0}})}}
                            << QJsonObject{} << QRectF(100, 100, 20, 20);
    QTest::newRow("fit expand") << QJsonObject{{"fit", "expand"}} << QJsonObject{}
                                << QRectF(10, 10, 200, 200);
    QTest::newRow("positioned") << QJsonObject{} << QJsonObject{{"left", "30"}, {"top", "40"}}
                                << QRectF(40, 50, 20, 20);
    QTest::newRow("positioned from the end")
        << QJsonObject{} << QJsonObject{{"right", "0"}, {"bottom", "10"}} << QRectF(190, 180, 20, 20);
}

void TestLayoutControls::stackAlignsFitsAndPositions() {
    QFETCH(QJsonObject, stackAttrs);
    QFETCH(QJsonObject, childAttrs);
    QFETCH(QRectF, rect);
    stackAttrs.insert(QStringLiteral("width"), "200");
    stackAttrs.insert(QStringLiteral("height"), "200");
    ShellHarness h;
    h.start(
        pageWithView({record("s", "view", "stack", {"a"}, stackAttrs), box("a", "s", 20, 20, childAttrs)}));
    if (stackAttrs.contains(u"fit")) {
        // The container's own size gives way to the tight constraints of an expanding stack.
        QCOMPARE(h.tester().rectOf(ui::ValueKey("a")), rect);
        return;
    }
    QCOMPARE(h.tester().rectOf(ui::ValueKey("a")), rect);
}

void TestLayoutControls::responsiveRowSizesChildrenByColumns_data() {
    QTest::addColumn<QJsonObject>("rowAttrs");
    QTest::addColumn<QStringList>("cols");
    QTest::addColumn<QList<QRectF>>("rects");
    // The row is 1000 wide at (0, 0); each child a 20-high box.
    QTest::newRow("two halves share the row")
        << QJsonObject{} << QStringList{"6", "6"}
        << QList<QRectF>{QRectF(0, 0, 495, 20), QRectF(505, 0, 495, 20)};
    QTest::newRow("three halves wrap onto two runs")
        << QJsonObject{} << QStringList{"6", "6", "6"}
        << QList<QRectF>{QRectF(0, 0, 495, 20), QRectF(504.9, 0, 495, 20), QRectF(0, 30, 495, 20)};
    QTest::newRow("default span is the whole row")
        << QJsonObject{} << QStringList{QString()} << QList<QRectF>{QRectF(0, 0, 1000, 20)};
    QTest::newRow("four columns, no spacing, centred")
        << QJsonObject{{"columns", "4"}, {"spacing", "0"}, {"alignment", "center"}} << QStringList{"1", "2"}
        << QList<QRectF>{QRectF(125, 0, 250, 20), QRectF(375, 0, 500, 20)};
    QTest::newRow("run spacing by breakpoint")
        << QJsonObject{{"runspacing", json(QJsonObject{{"xs", 2}, {"lg", 40}})}} << QStringList{"12", "12"}
        << QList<QRectF>{QRectF(0, 0, 1000, 20), QRectF(0, 60, 1000, 20)};
}

void TestLayoutControls::responsiveRowSizesChildrenByColumns() {
    QFETCH(QJsonObject, rowAttrs);
    QFETCH(QStringList, cols);
    QFETCH(QList<QRectF>, rects);
    QList<QJsonObject> content;
    QStringList ids;
    for (int i = 0; i < cols.size(); ++i) {
        const QString id = QStringLiteral("c%1").arg(i);
        ids.append(id);
        QJsonObject attrs{{"height", "20"}, {"bgcolor", "#00ff00"}};
        // An empty entry leaves out col so the default span is used.
        if (!cols[i].isEmpty()) attrs.insert(QStringLiteral("col"), cols[i]);
        content.append(record(id, "r", "container", {}, attrs));
    }
    content.prepend(record("r", "view", "responsiverow", ids, rowAttrs));
    ShellHarness h({1000, 600});
    h.start(pageWithView(content, {}, noPadding()));
    for (int i = 0; i < rects.size(); ++i) {
        const QRectF r = h.tester().rectOf(ui::ValueKey(ids[i]));
        // Position and width are compared within 0.01 because column widths are fractions; height
        // must match exactly.
        QVERIFY2(qAbs(r.x() - rects[i].x()) < 0.01 && qAbs(r.y() - rects[i].y()) < 0.01 &&
                     qAbs(r.width() - rects[i].width()) < 0.01 && r.height() == rects[i].height(),
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5")
                                .arg(ids[i])
                                .arg(r.x())
                                .arg(r.y())
                                .arg(r.width())
                                .arg(r.height())));
    }
}

void TestLayoutControls::responsiveRowFollowsThePageWidthNotItsOwn() {
    // "col" {"md": 6}: 6 of 12 columns from a page 768 wide, the whole row below that. The row itself
    // is 300 wide either way.
    for (const auto& [pageWidth, width] :
         {std::pair{800, (300.0 - 110) / 12 * 6 + 50}, std::pair{500, 300.0}}) {
        ShellHarness h({pageWidth, 600});
        h.start(pageWithView(
            {record("r", "view", "responsiverow", {"c"}, {{"width", "300"}}),
             record("c", "r", "container", {}, {{"height", "20"}, {"col", json(QJsonObject{{"md", 6}})}})},
            {}, noPadding()));
        QCOMPARE(h.tester().rectOf(ui::ValueKey("c")).width(), width);
    }
}

void TestLayoutControls::responsiveRowShowsAnUnknownBreakpoint() {
    ShellHarness h;
    h.start(pageWithView(
        {record("r", "view", "responsiverow", {"c"}, {{"columns", json(QJsonObject{{"huge", 3}})}}),
         box("c", "r", 20, 20)}));
    QVERIFY(h.tester().findByText(QStringLiteral("Error displaying ResponsiveRow")));
    QVERIFY(h.tester().findByText(QStringLiteral("huge"), true));
}

void TestLayoutControls::safeAreaPadsByItsMinimum() {
    ShellHarness h;
    // minimumpadding takes per-side values (left 30, top 5), while minimum 7 applies one value,
    // seen on both left and top.
    h.start(pageWithView({record("sa", "view", "safearea", {"a"},
                                 {{"minimumpadding", json(QJsonObject{{"l", 30}, {"t", 5}})}}),
                          named(box("a", "sa", 20, 20), "content"),
                          record("sb", "view", "safearea", {"b"}, {{"minimum", "7"}}),
                          named(box("b", "sb", 20, 20), "content")},
                         {}, noPadding()));
    QCOMPARE(topLeft(h, "a"), QPointF(30, 5));
    // The second area: below the first (5 + 20 + 0 bottom) plus the view's spacing 10.
    QCOMPARE(topLeft(h, "b"), QPointF(7, 25 + 10 + 7));
}

void TestLayoutControls::requiredContentShowsItsError_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QString>("message");
    QTest::newRow("safe area") << "safearea" << QJsonObject{}
                               << "SafeArea.content must be provided and visible";
    QTest::newRow("animated switcher")
        << "animatedswitcher" << QJsonObject{} << "AnimatedSwitcher.content must be provided and visible";
    QTest::newRow("shader mask") << "shadermask" << QJsonObject{} << "ShaderMask.shader must be provided";
}

void TestLayoutControls::requiredContentShowsItsError() {
    QFETCH(QString, type);
    QFETCH(QJsonObject, attrs);
    QFETCH(QString, message);
    ShellHarness h;
    // The only child is invisible (or, for the shader mask, the shader is missing).
    h.start(pageWithView({record("x", "view", type, {"a"}, attrs),
                          named(box("a", "x", 20, 20, {{"visible", "false"}}), "content"),
                          text("ok", "view", "still here")}));
    QVERIFY(h.tester().findByText(message));
    // The following text control is still rendered, so the error stays confined to the failing
    // control.
    QVERIFY(h.tester().findByText(QStringLiteral("still here")));
}

void TestLayoutControls::transparentPointerLetsTheHitThrough_data() {
    QTest::addColumn<QString>("topType");
    QTest::addColumn<bool>("behindHit");
    QTest::newRow("transparent pointer") << "transparentpointer" << true;
    QTest::newRow("plain container") << "container" << false;
}

void TestLayoutControls::transparentPointerLetsTheHitThrough() {
    QFETCH(QString, topType);
    QFETCH(bool, behindHit);
    ShellHarness h;
    // Both children of the stack cover the same 100x100 area, and the wrapped one is on top.
    h.start(
        pageWithView({record("s", "view", "stack", {"under", "top"}, {{"width", "100"}, {"height", "100"}}),
                      box("under", "s", 100, 100), record("top", "s", topType, {"over"}),
                      named(box("over", "top", 100, 100, {{"bgcolor", "#0000ff"}}), "content")}));
    // (50, 50) lies inside both boxes.
    const ui::HitTestResult hit = h.tester().hitTest(QPointF(50, 50));
    QVERIFY(hit.contains(h.tester().renderBoxByKey(ui::ValueKey("over"))));
    // Only the transparent pointer lets the hit reach the box underneath; a plain container stops
    // it.
    QCOMPARE(hit.contains(h.tester().renderBoxByKey(ui::ValueKey("under"))), behindHit);
}

void TestLayoutControls::animatedSwitcherRunsTheTransitionOnANewContent() {
    ShellHarness h;
    // The old content leaves in 200 ms (reverse duration) and the new one enters in 400 ms.
    h.start(pageWithView({record("sw", "view", "animatedswitcher", {"a", "b"},
                                 {{"duration", "400"}, {"reverseduration", "200"}}),
                          named(text("a", "sw", "first"), "content"),
                          named(text("b", "sw", "second", {{"visible", "false"}}), "content")}));
    QVERIFY(h.tester().findByText(QStringLiteral("first")));
    QVERIFY(!h.tester().findByText(QStringLiteral("second")));
    // One message swaps which child is the content.
    h.deliver(QStringLiteral("updateControlProps"),
              QJsonObject{{"props", QJsonArray{QJsonObject{{"i", "a"}, {"visible", "false"}},
                                               QJsonObject{{"i", "b"}, {"visible", "true"}}}}});
    h.settle(100);
    // Both on screen while the old one fades out (200 ms) and the new one in (400 ms).
    QVERIFY(h.tester().findByText(QStringLiteral("first")));
    QVERIFY(h.tester().findByText(QStringLiteral("second")));
    // After 250 ms in total the 200 ms exit has finished while the 400 ms entry is still running.
    h.settle(150);
    QVERIFY(!h.tester().findByText(QStringLiteral("first")));
    QVERIFY(h.tester().findByText(QStringLiteral("second")));
    // The same content updated in place does not animate.
    h.updateProps("b", {{"value", "second changed"}});
    QVERIFY(h.tester().findByText(QStringLiteral("second changed")));
    // The changed text replaces the old one at once, with no transition.
    QVERIFY(!h.tester().findByText(QStringLiteral("second")));
}

void TestLayoutControls::shaderMaskClipsToItsRadius() {
    const QString shader = json(QJsonObject{{"type", "linear"},
                                            {"begin", QJsonObject{{"x", -1}, {"y", 0}}},
                                            {"end", QJsonObject{{"x", 1}, {"y", 0}}},
                                            {"colors", QJsonArray{"#ffffff", "#000000"}}});
    ShellHarness h;
    h.start(
        pageWithView({record("m", "view", "shadermask", {"a"}, {{"shader", shader}, {"borderradius", "30"}}),
                      named(box("a", "m", 100, 100, {{"bgcolor", "#0000ff"}}), "content")},
                     {}, noPadding()));
    // The centre shows the content's own blue, because the software renderer does not apply the
    // gradient.
    QCOMPARE(h.tester().pixel(QPointF(50, 50)), QColor(0, 0, 255));
    // The corner outside the radius is clipped away.
    const ui::RenderBox* content = h.tester().renderBoxByKey(ui::ValueKey("a"));
    QVERIFY(h.tester().hitTest(QPointF(50, 50)).contains(content));
    // (2, 2) is about 39.6 from the corner arc's centre (30, 30), beyond the radius of 30, so the
    // hit misses the content.
    QVERIFY(!h.tester().hitTest(QPointF(2, 2)).contains(content));
}

void TestLayoutControls::shaderMaskMasksItsContent_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<ui::BlendMode>("mode");
    QTest::newRow("modulate by default") << QJsonObject{} << ui::BlendMode::modulate;
    QTest::newRow("dstIn") << QJsonObject{{"blendmode", "dstIn"}} << ui::BlendMode::dstIn;
    QTest::newRow("srcATop") << QJsonObject{{"blendmode", "srcATop"}} << ui::BlendMode::srcATop;
}

void TestLayoutControls::shaderMaskMasksItsContent() {
    QFETCH(QJsonObject, attrs);
    QFETCH(ui::BlendMode, mode);
    // A shader is always added; without one the mask shows its error, as
    // requiredContentShowsItsError checks.
    attrs.insert("shader",
                 json(QJsonObject{{"type", "linear"}, {"colors", QJsonArray{"#ff0000", "#0000ff"}}}));
    ShellHarness h;
    h.start(pageWithView({record("m", "view", "shadermask", {"a"}, attrs),
                          named(box("a", "m", 100, 100, {{"bgcolor", "#00ff00"}}), "content")},
                         {}, noPadding()));
    ui::Element* e = h.tester().findByType<ui::ShaderMask>();
    QVERIFY(e);
    const auto& mask = static_cast<const ui::ShaderMask&>(e->widget());
    // The blend mode from the attributes, or modulate when none is given, reaches the widget
    // unchanged.
    QCOMPARE(mask.blendMode, mode);
    QCOMPARE(mask.gradient.colors, (QList<QColor>{QColor(255, 0, 0), QColor(0, 0, 255)}));
    // The content is drawn through the mask's layer box.
    const ui::RenderBox* layer = h.tester().renderBoxByKey(ui::ValueKey("a"));
    while (layer && !dynamic_cast<const ui::RenderEffectLayer*>(layer)) layer = layer->parentBox();
    QVERIFY(layer);
    QCOMPARE(static_cast<const ui::RenderEffectLayer*>(layer)->maskBlendMode(), mode);
    // The software renderer draws the content unmasked.
    QCOMPARE(h.tester().pixel(QPointF(50, 50)), QColor(0, 255, 0));
}

void TestLayoutControls::cardVariantsDrawTheirSurfaces() {
    QList<QJsonObject> content;
    int i = 0;
    for (const char* variant : {"elevated", "filled", "outlined"}) {
        // The declarators are initialised in order, so id and inner share the same index before i
        // is incremented.
        const QString id = QStringLiteral("card%1").arg(i), inner = QStringLiteral("in%1").arg(i++);
        content.append(record(id, "view", "card", {inner}, {{"variant", variant}}));
        // Transparent content lets the card's own surface show through at its centre.
        content.append(named(box(inner, id, 100, 60, {{"bgcolor", "#00000000"}}), "content"));
    }
    // Margin 0 makes the card's rectangle match its content's rectangle, as checked at the end.
    content.append(record("green", "view", "card", {"in3"}, {{"color", "#00ff00"}, {"margin", "0"}}));
    content.append(named(box("in3", "green", 100, 60, {{"bgcolor", "#00000000"}}), "content"));
    ShellHarness h;
    h.start(pageWithView(content, {}, {{"bgcolor", "#ffffff"}}));
    // The default margin is 4 on every side.
    QCOMPARE(h.tester().rectOf(ui::ValueKey("card0")), QRectF(10, 10, 108, 68));
    QCOMPARE(h.tester().rectOf(ui::ValueKey("in0")), QRectF(14, 14, 100, 60));
    auto centre = [&](const char* id) {
        return h.tester().pixel(h.tester().rectOf(ui::ValueKey(id)).center());
    };
    const QColor elevated = centre("in0"), filled = centre("in1"), outlined = centre("in2");
    QVERIFY(elevated != filled && filled != outlined && elevated != outlined);
    QVERIFY(elevated != QColor(Qt::white) && filled != QColor(Qt::white));
    // The outlined card's edge carries its outline.
    const QRectF o = h.tester().rectOf(ui::ValueKey("in2"));
    // Half a pixel inside the top edge the outline colour differs from the surface at the centre.
    QVERIFY(h.tester().pixel(QPointF(o.center().x(), o.top() + 0.5)) != outlined);
    // The elevated card casts a shadow below it; the filled one does not.
    const QRectF e = h.tester().rectOf(ui::ValueKey("in0")), f = h.tester().rectOf(ui::ValueKey("in1"));
    // 1.5 pixels below the elevated card the shadow darkens the white page.
    QVERIFY(h.tester().pixel(QPointF(e.center().x(), e.bottom() + 1.5)) != QColor(Qt::white));
    QCOMPARE(h.tester().pixel(QPointF(f.center().x(), f.bottom() + 2.5)), QColor(Qt::white));
    QCOMPARE(centre("in3"), QColor(0, 255, 0));
    QCOMPARE(h.tester().rectOf(ui::ValueKey("green")), h.tester().rectOf(ui::ValueKey("in3")));
}

void TestLayoutControls::cardLookComesFromItselfItsThemeAndItsVariant_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QJsonObject>("cardTheme");
    // An invalid colour marks rows where only the shadow is checked.
    QTest::addColumn<QColor>("surface");  // invalid: not checked
    QTest::addColumn<bool>("shadow");
    const QColor blue(0, 0, 255), green(0, 255, 0), white(255, 255, 255);
    const QJsonObject blueTheme{{"color", "#0000ff"}};
    QTest::newRow("the theme's colour") << QJsonObject{} << blueTheme << blue << true;
    QTest::newRow("its own colour over the theme's")
        << QJsonObject{{"color", "#00ff00"}} << blueTheme << green << true;
    QTest::newRow("a filled card takes the theme's colour")
        << QJsonObject{{"variant", "filled"}} << blueTheme << blue << false;
    QTest::newRow("the theme's elevation raises a filled card")
        << QJsonObject{{"variant", "filled"}} << QJsonObject{{"elevation", 6}} << QColor() << true;
    QTest::newRow("its own elevation over the theme's")
        << QJsonObject{{"elevation", "0"}} << QJsonObject{{"elevation", 6}} << QColor() << false;
    // The tint between two elevation levels is interpolated (1: 5 %, 3: 8 %).
    QTest::newRow("surface tint at its elevation")
        << QJsonObject{{"color", "#ffffff"}, {"surfacetintcolor", "#0000ff"}, {"elevation", "2"}}
        << QJsonObject{} << ui::material::surfaceColorAtElevation(white, blue, 2) << true;
}

void TestLayoutControls::cardLookComesFromItselfItsThemeAndItsVariant() {
    QFETCH(QJsonObject, attrs);
    QFETCH(QJsonObject, cardTheme);
    QFETCH(QColor, surface);
    QFETCH(bool, shadow);
    ShellHarness h;
    // The card theme goes in the page's second argument and a white background in its third, so a
    // shadow shows as any pixel that is not white.
    h.start(pageWithView({record("card", "view", "card", {"in"}, attrs),
                          named(box("in", "card", 100, 60, {{"bgcolor", "#00000000"}}), "content")},
                         {{"theme", json(QJsonObject{{"card_theme", cardTheme}})}},
                         {{"bgcolor", "#ffffff"}}));
    const QRectF r = h.tester().rectOf(ui::ValueKey("in"));
    if (surface.isValid()) {
        const QColor shown = h.tester().pixel(r.center());
        // Each channel may differ by at most 1, since an interpolated tint is rounded.
        QVERIFY2(qAbs(shown.red() - surface.red()) <= 1 && qAbs(shown.green() - surface.green()) <= 1 &&
                     qAbs(shown.blue() - surface.blue()) <= 1,
                 qPrintable(shown.name() + QStringLiteral(" != ") + surface.name()));
    }
    // 1.5 pixels below the content, a non-white pixel means a shadow.
    QCOMPARE(h.tester().pixel(QPointF(r.center().x(), r.bottom() + 1.5)) != QColor(Qt::white), shadow);
}

void TestLayoutControls::cardOutlineIsDrawnOverItsContent() {
    for (const bool onTop : {true, false}) {
        ShellHarness h;
        h.start(pageWithView(
            {record("card", "view", "card", {"in"},
                    {{"variant", "outlined"}, {"showborderonforeground", onTop ? "true" : "false"}}),
             named(box("in", "card", 100, 60), "content")},
            {}, {{"bgcolor", "#ffffff"}}));
        const QRectF r = h.tester().rectOf(ui::ValueKey("in"));
        const QColor edge = h.tester().pixel(QPointF(r.center().x(), r.top() + 0.5));
        // The outline covers the red content's top edge only when it is drawn on the foreground.
        QCOMPARE(edge != QColor(255, 0, 0), onTop);
        // The centre stays red either way; only the edge depends on the setting.
        QCOMPARE(h.tester().pixel(r.center()), QColor(255, 0, 0));
    }
}

KIVO_TEST_MAIN(TestLayoutControls)
#include "tst_layout_controls.moc"
