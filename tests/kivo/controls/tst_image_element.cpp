// The image element from every kind of source (Base64 raster and SVG, inline SVG markup, asset
// files, network addresses served by a local HTTP server), checked on the rendered pixels.
#include "kivo/controls/error_control.h"
#include "kivo/controls/image_element.h"
#include "kivo/support/http_server.h"
#include "support/test_main.h"
#include "ui/painting/image_cache.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/image.h"
#include "ui/widgets/sized_box.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

using namespace kivo;
using ui::testing::WidgetTester;

// Registers std::optional<QString> with the meta-type system so that QTest data columns can hold
// it; the errorControls and defaultsPerSource rows use it to tell an absent source from an empty
// one.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// A 20x10 PNG: left half red, right half blue.
QByteArray pngBytes() {
    QImage img(20, 10, QImage::Format_ARGB32);
    img.fill(Qt::red);
    // The temporary QPainter is destroyed at the end of this statement, which ends painting before
    // the image is saved; columns 0..9 stay red and 10..19 turn blue.
    QPainter(&img).fillRect(10, 0, 10, 10, Qt::blue);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    // The PNG is written through the buffer straight into the bytes array, so the encoded file
    // never touches disk.
    img.save(&buf, "PNG");
    return bytes;
}

// A 40x20 SVG: left half green, right half blue; with or without the namespace declaration.
QByteArray svgBytes(bool withNamespace = true) {
    // The namespace declaration decides how the bytes are taken: with it they are read as an SVG
    // picture, and without it base64SvgWithoutNamespaceIsRaster expects the raster path.
    return QByteArray("<svg") + (withNamespace ? " xmlns=\"http://www.w3.org/2000/svg\"" : "") +
           " width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
           "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#00ff00\"/>"
           "<rect x=\"20\" y=\"0\" width=\"20\" height=\"20\" fill=\"#0000ff\"/></svg>";
}

QString base64(const QByteArray& bytes) {
    // Base64 output is plain ASCII, so Latin-1 converts it without loss.
    return QString::fromLatin1(bytes.toBase64());
}

// Alpha is ignored and each RGB channel may differ by up to tol, which allows for anti-aliased
// edges and tint blending; for example (250, 5, 0) is near red, while (230, 0, 0) is not, since 25
// > 16.
bool near(QColor a, QColor b, int tol = 16) {
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

const QColor green(0, 255, 0);
const QColor magenta(255, 0, 255);

// Where the probes land in a 100x100 image box at the top left: an SVG (fit contain) fills
// x 0..100, y 25..75; a raster (its own size) sits at x 40..60, y 45..55.
const QPointF svgLeft(10, 50), svgRight(90, 50), rasterLeft(43, 50), rasterRight(57, 50);

}  // namespace

// Qt Test runs each private slot as a test function; a slot with a _data twin runs once per row
// that the twin adds.
class TestImageElement : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Qt Test calls init before every test function, so each one starts with an empty image cache,
    // a new server and freshly written asset files.
    void init();
    // Runs after each test function and drops the tester, so no widget tree outlives its test.
    void cleanup() { tester_.reset(); }

    void base64Images_data();
    void base64Images();
    void base64SvgWithoutNamespaceIsRaster();
    void errorControls_data();
    void errorControls();
    void inlineSvgNeedsNoAccess();
    void files_data();
    void files();
    void network_data();
    void network();
    void errorContent_data();
    void errorContent();
    void defaultsPerSource_data();
    void defaultsPerSource();
    void svgFromFile();

  private:
    // Each call replaces tester_, so a reference returned earlier must not be used after the next
    // pump. The 120x120 window is larger than the 100x100 box, so pixels past 100 show the
    // background, and top-left alignment puts the box at 0..100 on both axes, which is what the
    // probe points assume.
    WidgetTester& pump(const std::optional<QString>& src, const std::optional<QString>& srcBase64,
                       ImageOptions options = {}, ui::WidgetPtr errorContent = nullptr) {
        tester_ = std::make_unique<WidgetTester>(QSize(120, 120));
        // Width and height are forced on every call, overriding whatever the caller put in
        // options.
        options.width = 100.0;
        options.height = 100.0;
        tester_->pumpWidget(ui::make<ui::Align>(
            {.alignment = ui::Alignment::topLeft,
             .child = buildImage(std::move(errorContent), args_, std::nullopt, src, srcBase64, options)}));
        return *tester_;
    }

    // Holds the asset files; init writes them into the same directory before every test.
    QTemporaryDir assets_;
    // Page arguments built from the server root and the assets path; network() clears the assets
    // path to make relative sources resolve against the server.
    PageArgsModel args_;
    // Recreated in init, so totalRequests counts only the requests made by the current test
    // function.
    std::unique_ptr<test::HttpServer> server_;
    std::unique_ptr<WidgetTester> tester_;
};

void TestImageElement::init() {
    // Without clearing, an image cached by an earlier test could be shown without any request and
    // break the request counts.
    ui::ImageCache::clear();
    server_ = std::make_unique<test::HttpServer>();
    server_->routes["/a.png"] = {200, pngBytes(), "image/png"};
    server_->routes["/pic.svg"] = {200, svgBytes(), "image/svg+xml"};
    // Built after the server exists, because the page base address comes from the server's own
    // URL.
    args_ = PageArgsModel{QUrl(server_->url("/")), assets_.path()};
    auto write = [this](const QString& name, const QByteArray& bytes) {
        QFile f(assets_.filePath(name));
        // QVERIFY returns from the lambda only, so a failed open is recorded but the remaining
        // files are still written.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    write(QStringLiteral("a.png"), pngBytes());
    write(QStringLiteral("pic.svg"), svgBytes());
    // Same SVG bytes under an upper-case extension, used by files() to check that extension
    // matching is case-sensitive.
    write(QStringLiteral("logo.SVG"), svgBytes());
}

void TestImageElement::base64Images_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QColor>("tint");  // invalid: none
    QTest::addColumn<QPointF>("probe");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QPointF>("emptyProbe");
    QTest::newRow("raster left") << pngBytes() << QColor() << rasterLeft << QColor(Qt::red) << svgLeft;
    QTest::newRow("raster right") << pngBytes() << QColor() << rasterRight << QColor(Qt::blue) << svgLeft;
    QTest::newRow("raster tinted") << pngBytes() << magenta << rasterRight << magenta << svgLeft;
    QTest::newRow("svg left") << svgBytes() << QColor() << svgLeft << green << QPointF(50, 10);
    QTest::newRow("svg right") << svgBytes() << QColor() << svgRight << QColor(Qt::blue) << QPointF(50, 90);
    QTest::newRow("svg tinted") << svgBytes() << magenta << svgLeft << magenta << QPointF(50, 10);
}

void TestImageElement::base64Images() {
    QFETCH(QByteArray, bytes);
    QFETCH(QColor, tint);
    QFETCH(QPointF, probe);
    QFETCH(QColor, expected);
    QFETCH(QPointF, emptyProbe);
    ImageOptions o;
    // Only a valid tint is set, so rows with QColor() keep the option unset rather than passing an
    // invalid colour.
    if (tint.isValid()) o.color = tint;
    // Base64 wins over src (which would stretch an SVG over the box).
    WidgetTester& t = pump(QStringLiteral("pic.svg"), base64(bytes), o);
    QVERIFY2(near(t.pixel(probe), expected), qPrintable(t.pixel(probe).name()));
    QVERIFY2(near(t.pixel(emptyProbe, false), Qt::white), qPrintable(t.pixel(emptyProbe, false).name()));
    // Neither source is fetched over HTTP, so the server sees no request.
    QCOMPARE(server_->totalRequests(), 0);
}

void TestImageElement::base64SvgWithoutNamespaceIsRaster() {
    WidgetTester& t = pump(std::nullopt, base64(svgBytes(false)));
    const ui::Element* e = t.findByType<ui::Image>();
    QVERIFY(e);
    // The markup has no namespace declaration, so the element passes it on as raster data.
    QCOMPARE(static_cast<const ui::Image&>(e->widget()).args.source.format, ui::ImageSource::Format::raster);
    // Not stretched over the box as an SVG picture would be.
    QVERIFY2(near(t.pixel(svgLeft), Qt::white), qPrintable(t.pixel(svgLeft).name()));
    // Only when Qt has an SVG image reader: the 40x20 image is centred at x 30..70, y 40..60, and
    // (35, 50) falls in its green left half.
    if (QImageReader::supportedImageFormats().contains("svg")) QVERIFY(near(t.pixel({35, 50}, false), green));
}

void TestImageElement::errorControls_data() {
    QTest::addColumn<std::optional<QString>>("src");
    QTest::addColumn<std::optional<QString>>("srcBase64");
    QTest::addColumn<QString>("message");
    const QString missing = QStringLiteral("A valid src or src_base64 must be specified.");
    QTest::newRow("neither") << std::optional<QString>() << std::optional<QString>() << missing;
    // Empty strings count as missing, just like absent ones.
    QTest::newRow("both empty") << std::optional<QString>(u""_qs) << std::optional<QString>(u""_qs)
                                << missing;
    QTest::newRow("bad character") << std::optional<QString>() << std::optional<QString>(u"ab!d"_qs)
                                   << "Error decoding base64: Invalid character";
    // A Base64 decoding error is reported even though src names a readable file.
    QTest::newRow("bad character wins over src")
        << std::optional<QString>(u"a.png"_qs) << std::optional<QString>(u"a$cd"_qs)
        << "Error decoding base64: Invalid character";
    // Valid Base64 whose bytes decode to no image format gives a separate message.
    QTest::newRow("not an image") << std::optional<QString>() << std::optional<QString>(base64("plain text"))
                                  << "Error decoding base64: Could not decode the image";
    // The namespace sends the bytes down the SVG path, yet they hold no svg element, so the SVG
    // reader reports the failure.
    QTest::newRow("svg namespace but no document")
        << std::optional<QString>()
        << std::optional<QString>(base64("<p xmlns=\"http://www.w3.org/2000/svg\">no</p>"))
        << "Error decoding base64: Could not read the SVG document";
}

void TestImageElement::errorControls() {
    QFETCH(std::optional<QString>, src);
    QFETCH(std::optional<QString>, srcBase64);
    QFETCH(QString, message);
    WidgetTester& t = pump(src, srcBase64);
    const ui::Element* e = t.findByType<ErrorControl>();
    QVERIFY(e);
    // Checks both the message on the error control and, on the next line, that the same text is
    // actually rendered.
    QCOMPARE(static_cast<const ErrorControl&>(e->widget()).message, message);
    QVERIFY(t.findByText(message));
}

void TestImageElement::inlineSvgNeedsNoAccess() {
    // Markup that names the namespace is drawn from its own bytes, tinted like any SVG.
    WidgetTester& t = pump(QString::fromUtf8(svgBytes()), std::nullopt, {.color = magenta});
    QVERIFY(near(t.pixel(svgLeft), magenta));
    // Both halves turn magenta because the tint replaces the picture's own colours (the blend mode
    // is srcIn, as defaultsPerSource checks).
    QVERIFY(near(t.pixel(svgRight, false), magenta));
    QCOMPARE(server_->totalRequests(), 0);
}

void TestImageElement::files_data() {
    QTest::addColumn<QString>("src");
    QTest::addColumn<QPointF>("probe");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QPointF>("emptyProbe");
    QTest::newRow("raster") << "a.png" << rasterLeft << QColor(Qt::red) << svgLeft;
    // A leading slash is still resolved in the assets directory; files() checks that no network
    // request is made.
    QTest::newRow("raster, leading slash") << "/a.png" << rasterRight << QColor(Qt::blue) << svgLeft;
    QTest::newRow("svg") << "pic.svg" << svgLeft << green << QPointF(50, 10);
    // Only a lower-case ".svg" makes a file a vector picture: this one goes to the raster
    // decoders, which do not stretch it to the box.
    QTest::newRow(".SVG is not svg") << "logo.SVG" << QPointF(50, 10) << QColor(Qt::white) << svgLeft;
}

void TestImageElement::files() {
    QFETCH(QString, src);
    QFETCH(QPointF, probe);
    QFETCH(QColor, expected);
    QFETCH(QPointF, emptyProbe);
    // No Base64 source is given, so src alone selects the file.
    WidgetTester& t = pump(src, std::nullopt);
    QVERIFY2(near(t.pixel(probe), expected), qPrintable(t.pixel(probe).name()));
    // No row may show a stretched green SVG at the empty probe.
    QVERIFY2(!near(t.pixel(emptyProbe, false), green), qPrintable(t.pixel(emptyProbe, false).name()));
    // Skipped for the .SVG row, whose expected colour is white.
    if (expected != Qt::white) QVERIFY(near(t.pixel(emptyProbe, false), Qt::white));
    // Where the raster decoders read SVG, the image keeps its own 40x20 size in the middle.
    if (src == u"logo.SVG" && QImageReader::supportedImageFormats().contains("svg"))
        QVERIFY(near(t.pixel({35, 50}, false), green));
    QCOMPARE(server_->totalRequests(), 0);
}

void TestImageElement::network_data() {
    QTest::addColumn<QString>("path");
    // absolute rows pass the server's full URL; the relative row passes the bare path.
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QPointF>("probe");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("raster") << "/a.png" << true << QColor() << rasterLeft << QColor(Qt::red);
    QTest::newRow("raster tinted") << "/a.png" << true << magenta << rasterLeft << magenta;
    QTest::newRow("svg") << "/pic.svg" << true << QColor() << svgRight << QColor(Qt::blue);
    QTest::newRow("svg tinted") << "/pic.svg" << true << magenta << svgLeft << magenta;
    // Without an assets directory a relative source is an address of the page's server.
    QTest::newRow("relative to the page") << "a.png" << false << QColor() << rasterRight << QColor(Qt::blue);
}

void TestImageElement::network() {
    QFETCH(QString, path);
    QFETCH(bool, absolute);
    QFETCH(QColor, tint);
    QFETCH(QPointF, probe);
    QFETCH(QColor, expected);
    // With no assets directory, the relative path resolves against the page's server address.
    if (!absolute) args_.assetsDir.clear();
    ImageOptions o;
    if (tint.isValid()) o.color = tint;
    // server_->url takes a C string, hence the Latin-1 conversion.
    WidgetTester& t = pump(absolute ? server_->url(path.toLatin1().constData()) : path, std::nullopt, o);
    // Loading is asynchronous, so the tree is pumped on each poll until the pixel matches, for at
    // most 10 seconds.
    QTRY_VERIFY_WITH_TIMEOUT((t.pump(), near(t.pixel(probe), expected)), 10000);
    // Exactly one fetch, since init cleared the cache and the element asks only once.
    QCOMPARE(server_->totalRequests(), 1);
}

void TestImageElement::errorContent_data() {
    QTest::addColumn<QString>("src");
    QTest::addColumn<bool>("network");
    QTest::newRow("missing file") << "missing.png" << false;
    // The server has no route for this path, so the request fails over HTTP rather than on disk.
    QTest::newRow("address answering 404") << "/missing.png" << true;
}

void TestImageElement::errorContent() {
    QFETCH(QString, src);
    QFETCH(bool, network);
    // The key lets the test find the fallback widget once the failure has been handled.
    const ui::ValueKey key(QStringLiteral("fallback"));
    const QString source = network ? server_->url(src.toLatin1().constData()) : src;
    // The fallback is a 30x30 magenta square at the top left, so (15, 15) falls inside it.
    WidgetTester& t = pump(
        source, std::nullopt, {},
        ui::make<ui::SizedBox>(
            {.key = key, .width = 30, .height = 30, .child = ui::make<ui::ColoredBox>({.color = magenta})}));
    // Failure is also reported asynchronously, so the tree is pumped on each poll until the keyed
    // fallback is present.
    QTRY_VERIFY_WITH_TIMEOUT((t.pump(), t.findByKey(key) != nullptr), 10000);
    QVERIFY(near(t.pixel({15, 15}), magenta));
    // Without error content the failed image is simply empty, not an error control (the failed
    // entry is still cached, so the second element sees the failure at once).
    WidgetTester& plain = pump(source, std::nullopt);
    plain.pump();
    QVERIFY(!plain.findByType<ErrorControl>());
    // (15, 15) shows the background because nothing is drawn in place of the failed image.
    QVERIFY(near(plain.pixel({15, 15}), Qt::white));
}

void TestImageElement::defaultsPerSource_data() {
    QTest::addColumn<std::optional<QString>>("src");
    QTest::addColumn<std::optional<QString>>("srcBase64");
    // gapless, repeats and passesFilterAndSemantics give the expected values of the matching
    // ui::Image arguments for each kind of source.
    QTest::addColumn<bool>("gapless");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<bool>("passesFilterAndSemantics");
    using S = std::optional<QString>;
    QTest::newRow("base64 raster") << S() << S(base64(pngBytes())) << true << true << false;
    QTest::newRow("base64 svg") << S() << S(base64(svgBytes())) << false << false << false;
    QTest::newRow("raster file") << S(u"a.png"_qs) << S() << false << true << true;
    QTest::newRow("svg file") << S(u"pic.svg"_qs) << S() << false << false << false;
}

void TestImageElement::defaultsPerSource() {
    QFETCH(std::optional<QString>, src);
    QFETCH(std::optional<QString>, srcBase64);
    QFETCH(bool, gapless);
    QFETCH(bool, repeats);
    QFETCH(bool, passesFilterAndSemantics);
    // Every row sets the same non-default options, so each check shows whether a given source
    // passes that option on to ui::Image or drops it.
    WidgetTester& t = pump(src, srcBase64,
                           {.excludeFromSemantics = true,
                            .filterQuality = ui::FilterQuality::high,
                            .repeat = ui::ImageRepeat::repeatX});
    const ui::Element* e = t.findByType<ui::Image>();
    QVERIFY(e);
    const ui::Image::Args& a = static_cast<const ui::Image&>(e->widget()).args;
    QCOMPARE(a.gaplessPlayback, gapless);
    QCOMPARE(a.repeat == ui::ImageRepeat::repeatX, repeats);
    QCOMPARE(a.filterQuality == ui::FilterQuality::high, passesFilterAndSemantics);
    QCOMPARE(a.excludeFromSemantics, passesFilterAndSemantics);
    // Every source ends up with the srcIn blend mode, which lets a tint colour replace the
    // picture's colours.
    QCOMPARE(a.colorBlendMode, ui::BlendMode::srcIn);
}

void TestImageElement::svgFromFile() {
    // Built directly rather than through pump, because this test calls the SVG-file helper itself
    // with BoxFit::fill.
    WidgetTester t({120, 120});
    t.pumpWidget(ui::make<ui::Align>(
        {.alignment = ui::Alignment::topLeft,
         .child = getSvgPictureFromFile(ui::BlendMode::srcIn, magenta, ui::BoxFit::fill, 100.0, std::nullopt,
                                        assets_.filePath(QStringLiteral("pic.svg")), 100.0)}));
    // Filled, not contained: the top rows are drawn too.
    QVERIFY(near(t.pixel({10, 10}), magenta));
    QVERIFY(near(t.pixel({90, 90}, false), magenta));
    // (110, 110) lies outside the 100x100 box and keeps the background.
    QVERIFY(near(t.pixel({110, 110}, false), Qt::white));
}

KIVO_TEST_MAIN(TestImageElement)
#include "tst_image_element.moc"
