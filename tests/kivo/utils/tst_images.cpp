// Image references read as text: the picture of an image element (its source kind, format and
// location, or why there is none) and the tests that classify image references.
#include "kivo/utils/images.h"
#include "support/test_main.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QtTest>

using namespace kivo;
using Kind = ui::ImageSource::Kind;
using Format = ui::ImageSource::Format;

// Registering std::optional<QString> lets the src and srcBase64 columns tell "not given" apart
// from empty text, which the "neither" and "both empty" rows rely on.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// A 20x10 PNG: left half red, right half blue.
QByteArray pngBytes() {
    // ARGB32 is filled red, then the ten columns from x = 10 are painted blue. The QPainter is a
    // temporary, so it finishes painting at the end of that statement, before save reads the
    // image.
    QImage img(20, 10, QImage::Format_ARGB32);
    img.fill(Qt::red);
    QPainter(&img).fillRect(10, 0, 10, 10, Qt::blue);
    QByteArray bytes;
    // The buffer writes straight into bytes. It must be opened for writing before QImage::save can
    // encode the PNG into it.
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// A small SVG document, with or without the namespace declaration.
QByteArray svgBytes(bool withNamespace = true) {
    // The variant without the namespace is what the rows expect to be classified as raster bytes
    // or as a path rather than as SVG.
    return QByteArray("<svg") + (withNamespace ? " xmlns=\"http://www.w3.org/2000/svg\"" : "") +
           " width=\"40\" height=\"20\"><rect width=\"20\" height=\"20\" fill=\"#00ff00\"/></svg>";
}

// Standard base64 from QByteArray::toBase64, using '+', '/' and '=' padding. The output is pure
// ASCII, so reading it as Latin-1 loses nothing.
QString base64(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

// The asset root handed to the page arguments in rows whose withAssets is true. Expected file
// locations are built under it by inAssets.
const QString assetsDir = QStringLiteral("/srv/kivo-assets");

QString inAssets(const QString& relative) {
    // The root and the relative text are joined with '/', then converted to native separators so
    // the expected path matches what the code produces on each platform.
    return QDir::toNativeSeparators(assetsDir + u'/' + relative);
}

// The expected outcome of one row: a source, or the error text when `kind` is none.
struct Expected {
    // none marks an error row. The test then checks only that no source came back and what error
    // says.
    Kind kind = Kind::none;
    // detect is only the default. Every success row sets its format explicitly.
    Format format = Format::detect;
    QString location;
    // Only bytes sources fill this. File and network rows leave it empty, and the test compares it
    // on every success row, so those sources must carry no bytes.
    QByteArray bytes;
    QString error;
};

}  // namespace

// Declared after the anonymous namespace closes, so QTest can hold Expected values in a data
// column.
Q_DECLARE_METATYPE(Expected)

class TestImages : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void imageElementSources_data();
    void imageElementSources();
    void base64ImageStrings_data();
    void base64ImageStrings();
    void urlsAndPaths_data();
    void urlsAndPaths();
};

void TestImages::imageElementSources_data() {
    QTest::addColumn<std::optional<QString>>("src");
    QTest::addColumn<std::optional<QString>>("srcBase64");
    QTest::addColumn<bool>("withAssets");
    QTest::addColumn<Expected>("expected");
    using S = std::optional<QString>;
    // The exact message for rows with no usable value. Both absent and both empty strings produce
    // it.
    const QString missing = QStringLiteral("A valid src or src_base64 must be specified.");
    // The same decoding error is expected whether or not src is also given, so a bad srcBase64 is
    // never skipped in favour of src.
    const QString badCharacter = QStringLiteral("Error decoding base64: Invalid character");
    QTest::newRow("base64 raster") << S() << S(base64(pngBytes())) << true
                                   << Expected{Kind::bytes, Format::raster, {}, pngBytes()};
    QTest::newRow("base64 svg") << S() << S(base64(svgBytes())) << true
                                << Expected{Kind::bytes, Format::svg, {}, svgBytes()};
    // The format comes from the decoded content. SVG bytes without the namespace declaration are
    // reported as raster.
    QTest::newRow("base64 svg without the namespace is raster")
        << S() << S(base64(svgBytes(false))) << true
        << Expected{Kind::bytes, Format::raster, {}, svgBytes(false)};
    // src names an .svg file, but srcBase64 is taken instead, and its PNG content decides the
    // format.
    QTest::newRow("base64 wins over src") << S(u"pic.svg"_qs) << S(base64(pngBytes())) << true
                                          << Expected{Kind::bytes, Format::raster, {}, pngBytes()};
    QTest::newRow("bad base64") << S() << S(u"ab!d"_qs) << true << Expected{.error = badCharacter};
    QTest::newRow("bad base64 wins over src")
        << S(u"a.png"_qs) << S(u"a$cd"_qs) << true << Expected{.error = badCharacter};
    QTest::newRow("neither") << S() << S() << true << Expected{.error = missing};
    // Empty strings count as absent and give the same message as no values at all.
    QTest::newRow("both empty") << S(u""_qs) << S(u""_qs) << true << Expected{.error = missing};
    // Markup with the namespace in src is treated as inline bytes, not as a file name.
    QTest::newRow("inline svg markup") << S(QString::fromUtf8(svgBytes())) << S() << true
                                       << Expected{Kind::bytes, Format::svg, {}, svgBytes()};
    // Without the namespace, the whole markup text is treated as a relative path and appended to
    // the asset root.
    QTest::newRow("markup without the namespace is a path")
        << S(QString::fromUtf8(svgBytes(false))) << S() << true
        << Expected{Kind::file, Format::raster, inAssets(QString::fromUtf8(svgBytes(false)))};
    QTest::newRow("asset raster") << S(u"images/a.png"_qs) << S() << true
                                  << Expected{Kind::file, Format::raster, inAssets(u"images/a.png"_qs)};
    // A leading slash is dropped before joining, so "/a.png" lands directly under the root.
    QTest::newRow("asset, leading slash")
        << S(u"/a.png"_qs) << S() << true << Expected{Kind::file, Format::raster, inAssets(u"a.png"_qs)};
    QTest::newRow("asset svg") << S(u"pic.svg"_qs) << S() << true
                               << Expected{Kind::file, Format::svg, inAssets(u"pic.svg"_qs)};
    // Only a lowercase ".svg" extension gives svg; "logo.SVG" stays raster.
    QTest::newRow(".SVG is raster") << S(u"logo.SVG"_qs) << S() << true
                                    << Expected{Kind::file, Format::raster, inAssets(u"logo.SVG"_qs)};
    // Text with a scheme becomes a network source, kept verbatim, with its format taken from the
    // extension.
    QTest::newRow("address svg") << S(u"https://example.com/pic.svg"_qs) << S() << true
                                 << Expected{Kind::network, Format::svg, u"https://example.com/pic.svg"_qs};
    QTest::newRow("address raster") << S(u"http://example.com/a.png"_qs) << S() << true
                                    << Expected{Kind::network, Format::raster,
                                                u"http://example.com/a.png"_qs};
    // With an empty asset root, a relative src is resolved against the page URL: ".../app/" plus
    // "images/a.png" gives ".../app/images/a.png".
    QTest::newRow("no assets: the page's server")
        << S(u"images/a.png"_qs) << S() << false
        << Expected{Kind::network, Format::raster, u"http://127.0.0.1:8550/app/images/a.png"_qs};
}

void TestImages::imageElementSources() {
    QFETCH(std::optional<QString>, src);
    QFETCH(std::optional<QString>, srcBase64);
    QFETCH(bool, withAssets);
    QFETCH(Expected, expected);
    const PageArgsModel pageArgs{QUrl(QStringLiteral("http://127.0.0.1:8550/app/")),
                                 withAssets ? assetsDir : QString()};
    // A sentinel value: success rows must leave error unchanged, and error rows must overwrite it.
    QString error = QStringLiteral("untouched");
    const std::optional<ui::ImageSource> source = imageElementSource(src, srcBase64, pageArgs, &error);
    if (expected.kind == Kind::none) {
        QVERIFY(!source);
        QCOMPARE(error, expected.error);
        return;
    }
    QVERIFY(source);
    // The enums are cast to int so QCOMPARE can compare and report them as plain numbers.
    QCOMPARE(int(source->kind), int(expected.kind));
    QCOMPARE(int(source->format), int(expected.format));
    QCOMPARE(source->location, expected.location);
    QCOMPARE(source->bytes, expected.bytes);
    QCOMPARE(error, QStringLiteral("untouched"));
}

void TestImages::base64ImageStrings_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // Once the image data-URL prefix is present, the rest is not checked, so even "!!" is
    // accepted.
    QTest::newRow("data prefix") << "data:image/png;base64,iVBORw0K" << true;
    QTest::newRow("data prefix, anything after") << "data:image/svg;base64,!!" << true;
    // The prefix needs a non-empty subtype after "image/".
    QTest::newRow("data prefix without subtype") << "data:image/;base64,AAAA" << false;
    QTest::newRow("plain base64") << base64(pngBytes()) << true;
    QTest::newRow("padding") << "QUI=" << true;
    // Without the prefix, the length must be a multiple of 4 and '=' may appear only at the end.
    QTest::newRow("length not a multiple of 4") << "QUJDR" << false;
    QTest::newRow("misplaced padding") << "Q=JD" << false;
    // The URL-safe letters '-' and '_' are rejected; only the standard alphabet counts.
    QTest::newRow("url-safe letters") << "QU-_" << false;
    QTest::newRow("a path") << "images/a.png" << false;
    // Empty text is rejected even though a length of zero is a multiple of 4.
    QTest::newRow("empty") << "" << false;
}

void TestImages::base64ImageStrings() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(isBase64ImageString(text), expected);
}

void TestImages::urlsAndPaths_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");
    // After an http, https or www start, spaces and a query are accepted.
    QTest::newRow("http") << "http://example.com/a b.png" << true;
    QTest::newRow("https") << "https://example.com/a.png?x=1" << true;
    QTest::newRow("www") << "www.example.com/x y" << true;
    QTest::newRow("relative path") << "images/logo_2-x.png" << true;
    // A drive letter with a colon is rejected, while backslashes alone are accepted.
    QTest::newRow("windows path") << "C:\\images\\logo.png" << false;
    QTest::newRow("backslashes") << "images\\logo.png" << true;
    // Without such a start, a blank or a '?' makes the text neither a URL nor a path.
    QTest::newRow("blank") << "my image.png" << false;
    QTest::newRow("query") << "a.png?x=1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestImages::urlsAndPaths() {
    QFETCH(QString, text);
    QFETCH(bool, expected);
    QCOMPARE(isUrlOrPath(text), expected);
}

KIVO_TEST_MAIN(TestImages)
#include "tst_images.moc"
