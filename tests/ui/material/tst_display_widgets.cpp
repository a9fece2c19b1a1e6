// The linear progress indicator's motion and shape, the circle avatar's sizing and its image
// error reports, and the dividers' theme values.
#include "support/test_main.h"
#include "ui/material/circle_avatar.h"
#include "ui/material/divider.h"
#include "ui/material/progress_indicator.h"
#include "ui/material/theme.h"
#include "ui/rendering/path_box.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/sized_box.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace ui;
using namespace ui::material;

namespace {

// Checks display widgets by rendering them in a WidgetTester and reading pixels, sizes and render
// boxes. page puts a child at the top left of a white ColoredBox under a Theme, and bar fixes a
// LinearProgressIndicator's colours to red on blue so that fill and track can be told apart in
// samples. The indeterminate test checks the static indeterminateSpans function first and then the
// painted bar at the same clock times. The avatar tests drive CircleAvatar through radius
// combinations and a file that cannot be decoded as an image, and the divider test overrides theme
// values and reads back the divider's size and pixels.
const QColor kWhite(255, 255, 255), kRed(255, 0, 0), kBlue(0, 0, 255);

// Only red, green and blue are compared and alpha is ignored; the default tolerance of 24 per
// channel absorbs antialiasing near painted edges.
bool near(const QColor& a, const QColor& b, int tolerance = 24) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// `child` at the top left of a white page under `theme`.
WidgetPtr page(WidgetPtr child, ThemeData theme = ThemeData::light()) {
    // The theme is moved into a shared const pointer, so the caller's copy is not used afterwards.
    return make<Theme>(
        {.data = std::make_shared<const ThemeData>(std::move(theme)),
         .child = make<ColoredBox>(
             {.color = kWhite, .child = make<Align>({.alignment = Alignment::topLeft, .child = child})})});
}

// The colours in a are always overwritten, so callers set only value, height or radius; the pixel
// positions in the tests assume the default width of 200.
WidgetPtr bar(LinearProgressIndicator::Args a, double width = 200) {
    a.color = kRed;
    a.backgroundColor = kBlue;
    return make<SizedBox>({.width = width, .child = make<LinearProgressIndicator>(std::move(a))});
}

}  // namespace

// Each private slot is run as one test, and each slot ending in _data supplies rows for the slot
// of the same name.
class TestDisplayWidgets : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void indeterminateBarsSweepAcross();
    void determinateBarFillsFromTheStartEdge_data();
    void determinateBarFillsFromTheStartEdge();
    void barIsClippedToItsRadius();
    void avatarSizesByItsRadii_data();
    void avatarSizesByItsRadii();
    void avatarReportsAFailedImageOnceOnALaterTurn();
    void dividerTakesTheThemeValues();
};

// Each span is a pair whose .first trails and .second leads, read here as fractions of the track,
// so second minus first is the visible length of that bar.
void TestDisplayWidgets::indeterminateBarsSweepAcross() {
    using L = LinearProgressIndicator;
    // The first bar runs ahead of its tail across the first part of a pass; the second starts
    // later; at the end of a pass both have left.
    const auto [first0, second0] = L::indeterminateSpans(0);
    QCOMPARE(first0.second - first0.first, 0.0);
    QCOMPARE(second0.second - second0.first, 0.0);
    const auto [first, second] = L::indeterminateSpans(500);
    QVERIFY(first.second > first.first + 0.3);
    // At 500 ms the second bar's leading end is still at 0, so it has not entered the track yet.
    QCOMPARE(second.second, 0.0);
    const L::Span later = L::indeterminateSpans(1400).second;
    QVERIFY(later.second > later.first);
    // kPeriodMs - 1 is the last millisecond of a pass; both trailing ends past 0.99 means both
    // bars have almost left the track.
    const auto [firstEnd, secondEnd] = L::indeterminateSpans(L::kPeriodMs - 1);
    QVERIFY(firstEnd.first > 0.99 && secondEnd.first > 0.99);
    // The motion repeats every pass.
    const auto again = L::indeterminateSpans(500 + L::kPeriodMs).first;
    QVERIFY(std::abs(again.first - first.first) < 1e-9 && std::abs(again.second - first.second) < 1e-9);

    // The bar occupies x 0 to 200 at the top of the 300 x 50 surface.
    testing::WidgetTester t({300, 50});
    t.pumpWidget(page(bar({})));
    // The clock now stands at 500 ms, the time checked above; x = 100 is halfway along the
    // 200-wide bar, inside the first span, which is longer than 0.3 at that time.
    t.pump(500);
    // At 500 ms the first bar covers the middle of the track.
    const QColor middle = t.pixel(QPointF(100, 2));
    QVERIFY2(near(middle, kRed), qPrintable(middle.name()));
    // This brings the clock to kPeriodMs - 5, just before the pass ends, when neither bar covers x
    // = 100 any longer and the blue track shows.
    t.pump(L::kPeriodMs - 500 - 5);
    QVERIFY(near(t.pixel(QPointF(100, 2)), kBlue));
}

void TestDisplayWidgets::determinateBarFillsFromTheStartEdge_data() {
    QTest::addColumn<TextDirection>("direction");
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");
    // Each row gives the colour expected just left and just right of the fill edge; right to left,
    // the fill sits on the right, so the left side shows the track.
    QTest::newRow("left to right") << TextDirection::ltr << kRed << kBlue;
    QTest::newRow("right to left") << TextDirection::rtl << kBlue << kRed;
}

void TestDisplayWidgets::determinateBarFillsFromTheStartEdge() {
    QFETCH(TextDirection, direction);
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    testing::WidgetTester t({300, 50});
    t.pumpWidget(page(make<Directionality>({.textDirection = direction, .child = bar({.value = 0.3})})));
    const QImage img = t.grab();
    // Right to left the bar is at the right: 30% of 200 is 60.
    const int edge = direction == TextDirection::ltr ? 60 : 140;
    // The samples are taken 3 px from the edge to avoid the antialiased boundary, at y = 2, inside
    // the 4 px bar; right to left, the fill covers 140 to 200 because 200 - 60 = 140.
    QVERIFY(near(img.pixelColor(edge - 3, 2), left));
    QVERIFY(near(img.pixelColor(edge + 3, 2), right));
    // The theme's height.
    QCOMPARE(t.renderBoxOfType<RenderPathBox>()->size(), QSizeF(200, 4));
}

void TestDisplayWidgets::barIsClippedToItsRadius() {
    testing::WidgetTester t({300, 50});
    // A height of 20 with a radius of 10 turns both ends into semicircles; value 0.5 fills x 0 to
    // 100.
    t.pumpWidget(page(bar({.value = 0.5, .minHeight = 20, .borderRadius = BorderRadius::circular(10)})));
    const QImage img = t.grab();
    // These are the middle of the fill and the middle of the track, at half height.
    QVERIFY(near(img.pixelColor(50, 10), kRed));
    QVERIFY(near(img.pixelColor(150, 10), kBlue));
    // Both ends round off: the corners show the page.
    QVERIFY(near(img.pixelColor(1, 1), kWhite));
    // (198, 18) is about 11.3 px from the corner arc's centre (190, 10), outside the radius of 10;
    // (1, 1) is about 12.7 px from (10, 10).
    QVERIFY(near(img.pixelColor(198, 18), kWhite));
}

void TestDisplayWidgets::avatarSizesByItsRadii_data() {
    QTest::addColumn<std::optional<double>>("radius");
    QTest::addColumn<std::optional<double>>("minRadius");
    QTest::addColumn<std::optional<double>>("maxRadius");
    QTest::addColumn<double>("diameter");  // with a 100 x 100 child
    using O = std::optional<double>;
    // With no radii the avatar is 40 across, and the 100 x 100 child does not enlarge it.
    QTest::newRow("default") << O() << O() << O() << 40.0;
    // With both radius and minRadius set, the expected diameter is 2 x 15, so radius takes
    // precedence over minRadius.
    QTest::newRow("radius") << O(15) << O(30) << O() << 30.0;
    // maxRadius 25 caps the diameter at 50 despite the larger child.
    QTest::newRow("largest") << O() << O() << O(25) << 50.0;
    // With only minRadius 70, the expected size is the full 300 x 300 surface rather than 2 x 70 =
    // 140.
    QTest::newRow("smallest, centring its child in all it is given") << O() << O(70) << O() << 300.0;
    // minRadius and maxRadius both 60 give 120, larger than the 100 px child.
    QTest::newRow("smallest above the child") << O() << O(60) << O(60) << 120.0;
}

void TestDisplayWidgets::avatarSizesByItsRadii() {
    QFETCH(std::optional<double>, radius);
    QFETCH(std::optional<double>, minRadius);
    QFETCH(std::optional<double>, maxRadius);
    QFETCH(double, diameter);
    testing::WidgetTester t({300, 300});
    // The ValueKey lets sizeOf find the avatar; the 300 x 300 surface bounds the row that expects
    // 300.
    t.pumpWidget(page(make<CircleAvatar>({.key = ValueKey("a"),
                                          .child = make<SizedBox>({.width = 100, .height = 100}),
                                          .radius = radius,
                                          .minRadius = minRadius,
                                          .maxRadius = maxRadius})));
    QCOMPARE(t.sizeOf(ValueKey("a")), QSizeF(diameter, diameter));
}

void TestDisplayWidgets::avatarReportsAFailedImageOnceOnALaterTurn() {
    // The directory and its file are removed when dir is destroyed; the bytes "garbage" cannot be
    // decoded as a PNG, so the background image fails to load.
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("garbage");
    f.close();
    QStringList reports;
    // Only the background colour varies between builds, so every rebuild keeps the same image
    // source; reports is declared before t, so it is destroyed after the tester and its callbacks.
    const auto avatar = [&](QColor background) {
        return page(make<CircleAvatar>({.backgroundColor = background,
                                        .backgroundImage = ImageSource::fromFile(broken),
                                        .onBackgroundImageError = [&](const QString&) { reports << "bg"; },
                                        .onForegroundImageError = [&](const QString&) { reports << "fg"; },
                                        .radius = 20}));
    };
    testing::WidgetTester t({100, 100});
    // Building and pumping through root() leaves the error report pending, which the next check
    // relies on.
    t.root().setWidget(avatar(kRed));
    t.root().pump();
    // Not while building.
    QVERIFY(reports.isEmpty());
    // t.pump delivers the pending report; only "bg" arrives, because no foreground image is given.
    t.pump();
    QCOMPARE(reports, QStringList{"bg"});
    // The background colour shows where the image failed.
    QVERIFY(near(t.pixel(QPointF(20, 20)), kRed));
    // A rebuild with a new colour and the same failing source adds no second report.
    t.pumpWidget(avatar(kBlue));
    t.pump();
    QCOMPARE(reports, QStringList{"bg"});
    // An avatar removed before its report is delivered reports nothing.
    t.pumpWidget(make<SizedBox>({}));
    // A new avatar is built and then replaced before any t.pump, so its failure report is still
    // pending when it is removed.
    t.root().setWidget(avatar(kRed));
    t.root().pump();
    t.root().setWidget(make<SizedBox>({}));
    t.root().pump();
    // This is the turn that would deliver the report, but the list stays unchanged.
    t.pump();
    QCOMPARE(reports, QStringList{"bg"});
}

void TestDisplayWidgets::dividerTakesTheThemeValues() {
    ThemeData theme = ThemeData::light();
    // space sets the divider's height, thickness sets the line, and color sets the line colour.
    theme.dividerTheme.space = 30;
    theme.dividerTheme.thickness = 6;
    theme.dividerTheme.color = kRed;
    testing::WidgetTester t({200, 100});
    t.pumpWidget(page(
        make<SizedBox>({.width = 200, .child = make<Divider>({.key = ValueKey("d"), .indent = 20})}), theme));
    // The height comes from space (30) and the width from the enclosing 200-wide SizedBox.
    QCOMPARE(t.sizeOf(ValueKey("d")), QSizeF(200, 30));
    const QImage img = t.grab();
    // A 6 px line centred in 30 px spans y 12 to 18, so y = 15 is on the line and y = 11 is just
    // above it.
    QVERIFY(near(img.pixelColor(100, 15), kRed));
    QVERIFY(near(img.pixelColor(100, 11), kWhite));
    // indent 20 leaves x below 20 unpainted, so x = 18 shows the page.
    QVERIFY(near(img.pixelColor(18, 15), kWhite));
    // Its own colour wins.
    t.pumpWidget(page(make<SizedBox>({.width = 200, .child = make<Divider>({.color = kBlue})}), theme));
    QVERIFY(near(t.pixel(QPointF(100, 15)), kBlue));
}

KIVO_TEST_MAIN(TestDisplayWidgets)
#include "tst_display_widgets.moc"
