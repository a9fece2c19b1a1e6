/*
 * Each test starts a ShellHarness with a page whose view holds wire records made by record(). Most
 * tests pass noPadding() so the first control sits at the origin on white. They then read
 * rectangles by control key, grab the window image for pixel checks with a colour tolerance, hit
 * test render boxes, or read the events and error messages the harness collected. The helpers
 * build container records, rename records, make Base64 PNGs, count painted pixels and crop grabs,
 * so each test only states records and expected numbers.
 */
#include "kivo/support/shell_harness.h"
#include "support/test_main.h"
#include "ui/rendering/image.h"
#include "ui/rendering/render_box.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace kivo;
using namespace kivo::test;

// Icons, images, dividers, progress indicators, avatars, placeholders and the iOS-style activity
// indicator, drawn from wire records: sizes, pixels, events and the error box of malformed values.

namespace {

// The "n" field names a record, so a parent can pick it out as a named child such as "content" or
// "error_content".
QJsonObject named(QJsonObject r, const QString& name) {
    r.insert(QStringLiteral("n"), name);
    return r;
}

// A sized, coloured container with no children, used as known content whose rect and colour can be
// checked.
QJsonObject box(const QString& id, const QString& parent, double w, double h, const QString& color) {
    return record(id, parent, QStringLiteral("container"), {},
                  {{"width", QString::number(w)}, {"height", QString::number(h)}, {"bgcolor", color}});
}

QJsonObject noPadding() {
    // Zero padding and spacing put the first control at (0, 0), and the white background is the
    // colour every "outside" check expects.
    return {{"padding", "0"}, {"spacing", "0"}, {"bgcolor", "#ffffff"}};
}

bool near(const QColor& a, const QColor& b, int tolerance = 24) {
    // Alpha is ignored, and the default tolerance of 24 per channel absorbs antialiased edge
    // pixels.
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QRectF rectOf(ShellHarness& h, const QString& id) {
    return h.tester().rectOf(ui::ValueKey(id));
}

// A PNG of one colour, as Base64.
QString pngBase64(const QColor& color, int size = 20) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(color);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // The PNG is written to the in-memory buffer, never to disk.
    img.save(&buf, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// How many pixels of `rect` in a fresh grab are darker than white.
int paintedPixels(ShellHarness& h, const QRectF& rect) {
    const QImage img = h.tester().grab();
    int n = 0;
    // Left and top edges are included and right and bottom excluded; lightness under 230 counts as
    // painted.
    for (int x = int(rect.left()); x < int(rect.right()); ++x)
        for (int y = int(rect.top()); y < int(rect.bottom()); ++y)
            if (QColor(img.pixel(x, y)).lightness() < 230) ++n;
    return n;
}

QImage crop(ShellHarness& h, const QRectF& rect) {
    // toAlignedRect rounds outwards to whole pixels, so both crops of one rect always have the
    // same size.
    return h.tester().grab().copy(rect.toAlignedRect());
}

const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255);

}  // namespace

class TestDisplayControls : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void iconTakesItsSizeAndColour_data();
    void iconTakesItsSizeAndColour();
    void imageDrawsItsSourceClipped();
    void imageWithoutSourceShowsTheFixedError();
    void imageShowsItsErrorContentWhenLoadingFails();
    void dividersDrawTheirLineInTheirBand_data();
    void dividersDrawTheirLineInTheirBand();
    void progressBarFillsToItsValue_data();
    void progressBarFillsToItsValue();
    void progressRingFillsClockwiseFromTheTop();
    void indeterminateIndicatorsAnimateOnTheClock_data();
    void indeterminateIndicatorsAnimateOnTheClock();
    void circleAvatarDrawsItsCircleAndContent();
    void circleAvatarReportsEachFailedImage_data();
    void circleAvatarReportsEachFailedImage();
    void placeholderTakesFallbackOrChildSize();
    void malformedAttributesShowTheErrorInPlace_data();
    void malformedAttributesShowTheErrorInPlace();
};

void TestDisplayControls::iconTakesItsSizeAndColour_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<double>("size");
    QTest::addColumn<QColor>("colour");
    // With no size attribute the icon takes 24 from the theme.
    QTest::newRow("theme size") << QJsonObject{{"name", "square"}, {"color", "#ff0000"}} << 24.0 << red;
    QTest::newRow("own size") << QJsonObject{{"name", "square"}, {"color", "#0000ff"}, {"size", "60"}} << 60.0
                              << blue;
    QTest::newRow("iOS-style glyph") << QJsonObject{{"name", "cupertino_square_fill"},
                                                    {"color", "#00ff00"},
                                                    {"size", "48"}}
                                     << 48.0 << green;
}

void TestDisplayControls::iconTakesItsSizeAndColour() {
    QFETCH(QJsonObject, attrs);
    QFETCH(double, size);
    QFETCH(QColor, colour);
    ShellHarness h;
    h.start(pageWithView({record("i", "view", "icon", {}, attrs)}, {}, noPadding()));
    const QRectF r = rectOf(h, "i");
    // The icon's box is square at the origin, with sides equal to the icon size.
    QCOMPARE(r, QRectF(0, 0, size, size));
    // The filled square glyph covers the middle of its box.
    QVERIFY2(near(h.tester().pixel(r.center()), colour), qPrintable(h.tester().pixel(r.center()).name()));
}

void TestDisplayControls::imageDrawsItsSourceClipped() {
    ShellHarness h;
    h.start(pageWithView({record("img", "view", "image", {},
                                 {{"srcbase64", pngBase64(blue)},
                                  {"width", "80"},
                                  {"height", "80"},
                                  {"fit", "fill"},
                                  {"borderradius", "40"}})},
                         {}, noPadding()));
    QCOMPARE(rectOf(h, "img"), QRectF(0, 0, 80, 80));
    QVERIFY(near(h.tester().pixel(QPointF(40, 40)), blue));
    // (40, 2) is near the top of the circle's middle and still inside it.
    QVERIFY(near(h.tester().pixel(QPointF(40, 2)), blue));
    // The corners lie outside the circle the radius makes (the software renderer clips paint to
    // rectangles only, so the shape shows in hit testing).
    const ui::RenderBox* image = h.tester().renderBoxOfType<ui::RenderImage>();
    QVERIFY(image);
    QVERIFY(h.tester().hitTest(QPointF(40, 40)).contains(image));
    // The corner points lie about 52 from the centre (40, 40), beyond the radius of 40.
    QVERIFY(!h.tester().hitTest(QPointF(3, 3)).contains(image));
    QVERIFY(!h.tester().hitTest(QPointF(77, 77)).contains(image));
}

void TestDisplayControls::imageWithoutSourceShowsTheFixedError() {
    ShellHarness h;
    // An empty src and no Base64 source give the fixed message, and the following text is still
    // built.
    h.start(pageWithView({record("img", "view", "image", {}, {{"src", ""}, {"width", "50"}}),
                          record("t", "view", "text", {}, {{"value", "after"}})}));
    QVERIFY(
        h.tester().findByText(QStringLiteral("Image must have either \"src\" or \"src_base64\" specified.")));
    QVERIFY(h.tester().findByText(QStringLiteral("after")));
}

void TestDisplayControls::imageShowsItsErrorContentWhenLoadingFails() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.png"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The bytes are not an image, so loading this file must fail.
    f.write("not a picture");
    f.close();
    ShellHarness h;
    h.start(pageWithView({record("img", "view", "image", {"e"}, {{"src", path}}),
                          named(box("e", "img", 30, 30, "#00ff00"), "error_content")},
                         {}, noPadding()));
    // Settling lets the load fail and the image rebuild with its error content.
    h.settle();
    // The error content sits at the origin at its own 30 x 30.
    QCOMPARE(rectOf(h, "e"), QRectF(0, 0, 30, 30));
    QVERIFY(near(h.tester().pixel(QPointF(15, 15)), green));
}

void TestDisplayControls::dividersDrawTheirLineInTheirBand_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QRectF>("band");
    // For the first row the line is centred in the 20 band at y = (20 - 4) / 2 = 8 and runs from
    // 30 to 200 - 50 = 150, which is 120 long.
    QTest::addColumn<QRectF>("line");  // where the colour is
    // The divider sits in a 200 x 200 row or column at the origin.
    QTest::newRow("divider") << "divider"
                             << QJsonObject{{"height", "20"},
                                            {"thickness", "4"},
                                            {"color", "#ff0000"},
                                            {"leadingindent", "30"},
                                            {"trailingindent", "50"}}
                             << QRectF(0, 0, 200, 20) << QRectF(30, 8, 120, 4);
    // Without a height the theme gives a 16 band, and a thickness of 2 is centred at y = 7.
    QTest::newRow("divider from the theme")
        << "divider" << QJsonObject{{"color", "#ff0000"}, {"thickness", "2"}} << QRectF(0, 0, 200, 16)
        << QRectF(0, 7, 200, 2);
    // Across a 30 band a 6-thick line starts at x = 12; it starts 20 down and runs to the bottom
    // with no trailing indent, so it is 180 long.
    QTest::newRow("vertical divider")
        << "verticaldivider"
        << QJsonObject{{"width", "30"}, {"thickness", "6"}, {"color", "#ff0000"}, {"leadingindent", "20"}}
        << QRectF(0, 0, 30, 200) << QRectF(12, 20, 6, 180);
}

void TestDisplayControls::dividersDrawTheirLineInTheirBand() {
    QFETCH(QString, type);
    QFETCH(QJsonObject, attrs);
    QFETCH(QRectF, band);
    QFETCH(QRectF, line);
    // A divider goes in a column and a vertical divider in a row, so each spans the 200 cross
    // axis.
    const QString parentType = type == "divider" ? "column" : "row";
    ShellHarness h;
    h.start(pageWithView(
        {record("p", "view", parentType, {"d"}, {{"width", "200"}, {"height", "200"}, {"spacing", "0"}}),
         record("d", "p", type, {}, attrs)},
        {}, noPadding()));
    QCOMPARE(rectOf(h, "d"), band);
    const QImage img = h.tester().grab();
    // Inside the line red, just outside it (beyond half a pixel) white.
    QVERIFY(near(img.pixelColor(line.center().toPoint()), red));
    // The probes lie 1.5 beyond each side of the line; probes outside the band are skipped, such
    // as where a line touches the band's edge.
    const QRectF outside = line.adjusted(-1.5, -1.5, 1.5, 1.5);
    for (const QPointF& p :
         {QPointF(outside.left(), line.center().y()), QPointF(outside.right(), line.center().y()),
          QPointF(line.center().x(), outside.top()), QPointF(line.center().x(), outside.bottom())}) {
        if (!band.contains(p)) continue;
        QVERIFY2(near(img.pixelColor(p.toPoint()), white),
                 qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    }
}

void TestDisplayControls::progressBarFillsToItsValue_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("filledTo");  // x where red turns into blue
    // Each bar is 200 wide, so the fill ends at value x 200.
    const QJsonObject colours{{"color", "#ff0000"}, {"bgcolor", "#0000ff"}, {"width", "200"}};
    QJsonObject half = colours;
    half.insert("value", "0.5");
    QJsonObject tall = colours;
    tall.insert("value", "0.25");
    tall.insert("minheight", "12");
    QJsonObject over = colours;
    over.insert("value", "1.5");
    // Half fills to 100, and the theme's bar height is 4.
    QTest::newRow("half, theme height") << half << 4.0 << 100.0;
    // A quarter fills to 50, and minheight 12 replaces the theme height.
    QTest::newRow("quarter, own height") << tall << 12.0 << 50.0;
    // Values above one are clamped, so the bar is red all the way to 200.
    QTest::newRow("over one is full") << over << 4.0 << 200.0;
}

void TestDisplayControls::progressBarFillsToItsValue() {
    QFETCH(QJsonObject, attrs);
    QFETCH(double, height);
    QFETCH(double, filledTo);
    ShellHarness h;
    h.start(pageWithView({record("b", "view", "progressbar", {}, attrs)}, {}, noPadding()));
    QCOMPARE(rectOf(h, "b"), QRectF(0, 0, 200, height));
    const QImage img = h.tester().grab();
    const int y = int(height / 2);
    // The probes lie 2 pixels either side of the boundary; a full bar has no blue to probe.
    QVERIFY(near(img.pixelColor(int(filledTo) - 2, y), red));
    if (filledTo < 200) QVERIFY(near(img.pixelColor(int(filledTo) + 2, y), blue));
}

void TestDisplayControls::progressRingFillsClockwiseFromTheTop() {
    ShellHarness h;
    h.start(pageWithView({record("r", "view", "progressring", {},
                                 {{"value", "0.25"},
                                  {"color", "#ff0000"},
                                  {"bgcolor", "#0000ff"},
                                  {"strokewidth", "8"},
                                  {"strokealign", "-1"},
                                  {"width", "60"},
                                  {"height", "60"}})},
                         {}, noPadding()));
    QCOMPARE(rectOf(h, "r"), QRectF(0, 0, 60, 60));
    const QImage img = h.tester().grab();
    // The ring's centre line has radius 26 about (30, 30): the top-right quarter is red, the rest
    // of the track blue, the middle empty.
    const double d = 26 / std::sqrt(2.0);
    QVERIFY(near(img.pixelColor(QPointF(30 + d, 30 - d).toPoint()), red));
    QVERIFY(near(img.pixelColor(QPointF(30 + d, 30 + d).toPoint()), blue));
    QVERIFY(near(img.pixelColor(QPointF(30 - d, 30 - d).toPoint()), blue));
    QVERIFY(near(img.pixelColor(30, 30), white));
}

void TestDisplayControls::indeterminateIndicatorsAnimateOnTheClock_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<bool>("animates");
    // A bar or ring without a value is indeterminate and changes over time.
    QTest::newRow("bar without value") << "progressbar" << QJsonObject{{"width", "200"}} << true;
    QTest::newRow("ring without value") << "progressring" << QJsonObject{} << true;
    QTest::newRow("bar with value") << "progressbar" << QJsonObject{{"width", "200"}, {"value", "0.3"}}
                                    << false;
    QTest::newRow("activity indicator")
        << "cupertinoactivityindicator" << QJsonObject{{"radius", "20"}} << true;
    QTest::newRow("activity indicator stopped")
        << "cupertinoactivityindicator" << QJsonObject{{"radius", "20"}, {"animating", "false"}} << false;
}

void TestDisplayControls::indeterminateIndicatorsAnimateOnTheClock() {
    QFETCH(QString, type);
    QFETCH(QJsonObject, attrs);
    QFETCH(bool, animates);
    ShellHarness h;
    h.start(pageWithView({record("x", "view", type, {}, attrs)}, {}, noPadding()));
    const QRectF r = rectOf(h, "x");
    // Two crops 450 ms apart differ only if the control animates.
    h.settle(100);
    const QImage before = crop(h, r);
    h.settle(450);
    const QImage after = crop(h, r);
    QCOMPARE(before != after, animates);
    // Something must be painted even when the control is still, so a blank control cannot pass as
    // "not animating".
    QVERIFY(paintedPixels(h, r) > 0);
}

void TestDisplayControls::circleAvatarDrawsItsCircleAndContent() {
    ShellHarness h;
    h.start(
        pageWithView({record("a", "view", "circleavatar", {"c"}, {{"radius", "30"}, {"bgcolor", "#0000ff"}}),
                      named(box("c", "a", 10, 10, "#ff0000"), "content"),
                      record("d", "view", "circleavatar", {}, {{"maxradius", "12"}})},
                     {}, noPadding()));
    // A radius of 30 gives a 60 x 60 box.
    QCOMPARE(rectOf(h, "a"), QRectF(0, 0, 60, 60));
    // The content is centred on the circle.
    QCOMPARE(rectOf(h, "c"), QRectF(25, 25, 10, 10));
    QVERIFY(near(h.tester().pixel(QPointF(30, 30)), red));
    // (30, 5) is inside the circle and above the content.
    QVERIFY(near(h.tester().pixel(QPointF(30, 5)), blue));
    // Outside the circle, in the corner of its box.
    QVERIFY(near(h.tester().pixel(QPointF(3, 3)), white));
    // With only a largest radius and no content it grows to that radius.
    QCOMPARE(rectOf(h, "d").size(), QSizeF(24, 24));
}

void TestDisplayControls::circleAvatarReportsEachFailedImage_data() {
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QStringList>("reported");
    // Each imageError event's data names the failing image, "background" or "foreground".
    QTest::newRow("background only, by its url")
        << QJsonObject{{"backgroundimageurl", "BROKEN"}} << QStringList{"background"};
    // For the foreground, the src is used rather than the url, so only its failure is reported.
    QTest::newRow("foreground wins over its url")
        << QJsonObject{{"foregroundimagesrc", "BROKEN"}, {"foregroundimageurl", "GOOD"}}
        << QStringList{"foreground"};
    QTest::newRow("both") << QJsonObject{{"foregroundimagesrc", "BROKEN"}, {"backgroundimagesrc", "BROKEN"}}
                          << QStringList{"background", "foreground"};
    QTest::newRow("good images") << QJsonObject{{"foregroundimagesrc", "GOOD"},
                                                {"backgroundimageurl", "GOOD"}}
                                 << QStringList{};
}

void TestDisplayControls::circleAvatarReportsEachFailedImage() {
    QFETCH(QJsonObject, attrs);
    QFETCH(QStringList, reported);
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    const QString good = dir.filePath(QStringLiteral("good.png"));
    QFile f(broken);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    QImage img(8, 8, QImage::Format_ARGB32);
    img.fill(Qt::green);
    QVERIFY(img.save(good, "PNG"));
    for (auto it = attrs.begin(); it != attrs.end(); ++it) it.value() = it.value() == "GOOD" ? good : broken;
    // radius 20 puts the avatar's centre at (20, 20) for the pixel check below.
    attrs.insert("radius", "20");
    ShellHarness h;
    h.start(pageWithView({record("a", "view", "circleavatar", {}, attrs)}, {}, noPadding()));
    h.settle();
    h.settle();
    QStringList got;
    for (const ShellHarness::Event& e : h.events(QStringLiteral("imageError"))) {
        QCOMPARE(e.target, QStringLiteral("a"));
        got.append(e.data);
    }
    // Sorting makes the comparison independent of report order; the expected lists are in
    // alphabetical order.
    got.sort();
    QCOMPARE(got, reported);
    // A rebuild with the same images reports nothing again.
    h.updateProps("a", {{"bgcolor", "#ff0000"}});
    h.settle();
    QCOMPARE(h.events(QStringLiteral("imageError")).size(), reported.size());
    // With both images loaded, the avatar's centre shows the green test image.
    if (reported.isEmpty()) QVERIFY(near(h.tester().pixel(QPointF(20, 20)), green));
}

void TestDisplayControls::placeholderTakesFallbackOrChildSize() {
    ShellHarness h;
    h.start(pageWithView({record("p", "view", "placeholder", {},
                                 {{"fallbackheight", "50"}, {"color", "#ff0000"}, {"strokewidth", "4"}}),
                          record("q", "view", "placeholder", {"a", "b"}, {{"color", "#0000ff"}}),
                          box("a", "q", 40, 30, "#00000000"), box("b", "q", 90, 90, "#00000000")},
                         {}, noPadding()));
    // Unbounded downwards: the fallback height, and the whole width across.
    QCOMPARE(rectOf(h, "p"), QRectF(0, 0, 800, 50));
    // One grab serves the probes for both placeholders.
    const QImage img = h.tester().grab();
    QVERIFY(near(img.pixelColor(400, 1), red));     // top edge
    // On the 800 x 50 diagonal from the top left, x = 80 gives y = 80 x 50 / 800 = 5.
    QVERIFY(near(img.pixelColor(80, 5), red));      // the diagonal from the top left
    // At x = 400 both diagonals cross at y = 25, so y = 10 lies between the lines and the top
    // edge.
    QVERIFY(near(img.pixelColor(400, 10), white));  // between the lines
    // The first child sizes it and lies over the cross.
    QCOMPARE(rectOf(h, "q"), QRectF(0, 50, 40, 30));
    // The transparent child lets q's blue top edge show.
    QVERIFY(near(img.pixelColor(20, 51), blue));
}

void TestDisplayControls::malformedAttributesShowTheErrorInPlace_data() {
    // Each row carries exactly one malformed value, and the attribute column names it.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QJsonObject>("attrs");
    QTest::addColumn<QString>("attribute");
    QTest::newRow("icon colour") << "icon" << QJsonObject{{"name", "add"}, {"color", "#zz"}} << "color";
    QTest::newRow("icon shadows") << "icon" << QJsonObject{{"name", "add"}, {"shadows", "{"}} << "shadows";
    QTest::newRow("image radius") << "image" << QJsonObject{{"src", "a.png"}, {"borderradius", "[1"}}
                                  << "borderradius";
    QTest::newRow("divider colour") << "divider" << QJsonObject{{"color", "#zz0000"}} << "color";
    QTest::newRow("vertical divider colour") << "verticaldivider" << QJsonObject{{"color", "#1g"}} << "color";
    QTest::newRow("bar radius") << "progressbar" << QJsonObject{{"borderradius", "{x"}} << "borderradius";
    QTest::newRow("ring track") << "progressring" << QJsonObject{{"bgcolor", "#q1"}} << "bgcolor";
    QTest::newRow("avatar colour") << "circleavatar" << QJsonObject{{"color", "#g00000"}} << "color";
    QTest::newRow("placeholder colour") << "placeholder" << QJsonObject{{"color", "#12345g"}} << "color";
    QTest::newRow("activity indicator colour")
        << "cupertinoactivityindicator" << QJsonObject{{"color", "#xyz"}} << "color";
}

void TestDisplayControls::malformedAttributesShowTheErrorInPlace() {
    QFETCH(QString, type);
    QFETCH(QJsonObject, attrs);
    QFETCH(QString, attribute);
    ShellHarness h;
    h.start(pageWithView(
        {record("x", "view", type, {}, attrs), record("t", "view", "text", {}, {{"value", "after"}})}));
    const QStringList errors = h.tester().errorMessages();
    // Exactly one error is reported, it names the bad attribute, and the text after the control is
    // still built.
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.front().contains(attribute), qPrintable(errors.front()));
    QVERIFY(h.tester().findByText(QStringLiteral("after")));
}

KIVO_TEST_MAIN(TestDisplayControls)
#include "tst_display_controls.moc"
