// Images from bytes, files, SVG and a local HTTP server, the error builder, sizing and tinting.
#include "support/test_main.h"
#include "ui/painting/image_cache.h"
#include "ui/testing/widget_tester.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/image.h"
#include "ui/widgets/sized_box.h"

#include <QBuffer>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

using namespace ui;
using ui::testing::WidgetTester;

namespace {

// A 20x10 PNG: left half red, right half blue.
QByteArray pngBytes(QColor left = Qt::red, QColor right = Qt::blue) {
    QImage img(20, 10, QImage::Format_ARGB32);
    img.fill(left);
    // The temporary QPainter ends its painting when this statement ends, before the image is
    // saved; it covers x 10 to 19 with the right colour.
    QPainter(&img).fillRect(10, 0, 10, 10, right);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

// An SVG whose width and height attributes give 40x20, split at x 20 into green (#00ff00) on the
// left and blue on the right.
const QByteArray svgBytes =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
    "<rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#00ff00\"/>"
    "<rect x=\"20\" y=\"0\" width=\"20\" height=\"20\" fill=\"#0000ff\"/></svg>";

// A minimal HTTP server on 127.0.0.1: /ok.png answers the PNG, /slow.png answers only when
// released, anything else 404.
class HttpServer : public QObject {
  public:
    // Listening on port 0 lets the system pick a free port, which url() reads back.
    QTcpServer server;
    // Counts only complete requests, so network() can prove that a cache hit sent nothing.
    int requests = 0;
    // Sockets asking for /slow.png wait here, still open, until release() answers them.
    QList<QTcpSocket*> held;
    HttpServer() {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray req = s->readAll();
                    // Only a read that holds the blank line ending the headers counts as a
                    // request.
                    if (!req.contains("\r\n\r\n")) return;
                    ++requests;
                    // The request line "GET /ok.png HTTP/1.1" split on spaces gives the path at
                    // index 1; without one, value(1) is empty and the reply is a 404.
                    const QByteArray path = req.split(' ').value(1);
                    if (path == "/slow.png") {
                        held.append(s);
                        return;
                    }
                    answer(s, path == "/ok.png" ? 200 : 404);
                });
                // Each socket deletes itself after the peer or answer() closes it, so held sockets
                // live until released.
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    static void answer(QTcpSocket* s, int status) {
        // A success sends a solid green 20x10 PNG, so a network picture can be told apart from the
        // red and blue memory one; the 404 body is plain text.
        const QByteArray body = status == 200 ? pngBytes(Qt::green, Qt::green) : QByteArray("not found");
        s->write("HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") +
                 "\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
        // The headers say the connection closes, and disconnectFromHost first writes out the
        // pending reply.
        s->disconnectFromHost();
    }
    void release() {
        for (QTcpSocket* s : held) answer(s, 200);
        held.clear();
    }
    QString url(const char* path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server.serverPort()).arg(QLatin1String(path));
    }
};

// Compares red, green and blue each within tol and ignores alpha, so (250, 5, 3) counts as red;
// this absorbs smoothing from scaling.
bool near(QColor a, QColor b, int tol = 12) {
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

// Top-left alignment gives the child loose constraints, so it takes its own size and its pixels
// start at the tester's origin.
WidgetPtr centered(WidgetPtr child) {
    return make<Align>({.alignment = Alignment::topLeft, .child = std::move(child)});
}

}  // namespace

class TestImage : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Runs before every test function, so a picture cached by one test cannot satisfy another.
    void init() { ImageCache::clear(); }

    void fromBytesKeepsItsSize() {
        WidgetTester t({200, 100});
        t.pumpWidget(centered(Image::memory(pngBytes(), {.key = ValueKey(QStringLiteral("img"))})));
        QCOMPARE(t.sizeOf(ValueKey(QStringLiteral("img"))), QSizeF(20, 10));
        // The image spans (0,0) to (20,10): x 3 lies in the red half, x 16 in the blue, and x 30
        // outside it on the white background.
        QVERIFY(near(t.pixel({3, 5}), Qt::red));
        QVERIFY(near(t.pixel({16, 5}), Qt::blue));
        QVERIFY(near(t.pixel({30, 5}), Qt::white));
    }

    // The rows are traced for the 20x10 image: fill stretches it to 100x100, so x below 50 is red;
    // contain scales it by 5 to 100x50 at y 25 to 75, leaving (50,10) white; cover scales it by 10
    // to 200x100 and crops to image x 50 to 150, so (40,10) shows image x 90, red, and (60,90)
    // shows x 110, blue.
    void fit_data() {
        QTest::addColumn<int>("fit");
        QTest::addColumn<QPointF>("probe");
        QTest::addColumn<QColor>("expected");
        // a 20x10 image in a 100x100 box
        QTest::newRow("fill stretches") << int(BoxFit::fill) << QPointF(30, 90) << QColor(Qt::red);
        QTest::newRow("contain letterboxes") << int(BoxFit::contain) << QPointF(50, 10) << QColor(Qt::white);
        QTest::newRow("contain centre") << int(BoxFit::contain) << QPointF(30, 50) << QColor(Qt::red);
        QTest::newRow("cover crops") << int(BoxFit::cover) << QPointF(40, 10) << QColor(Qt::red);
        QTest::newRow("cover right") << int(BoxFit::cover) << QPointF(60, 90) << QColor(Qt::blue);
    }

    void fit() {
        QFETCH(int, fit);
        QFETCH(QPointF, probe);
        QFETCH(QColor, expected);
        WidgetTester t({200, 200});
        // The fit travels through the data table as an int and is cast back here.
        t.pumpWidget(centered(Image::memory(pngBytes(), {.width = 100, .height = 100, .fit = BoxFit(fit)})));
        // On failure the message gives the colour actually found.
        QVERIFY2(near(t.pixel(probe), expected), qPrintable(t.pixel(probe).name()));
    }

    void fromFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.png"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(pngBytes());
        f.close();
        WidgetTester t({200, 100});
        t.pumpWidget(
            centered(Image::file(path, {.key = ValueKey(QStringLiteral("img")), .width = 40, .height = 20})));
        // The 20x10 picture sits centred in 40x20, at x 10 to 30 and y 5 to 15: (25,10) is image x
        // 15, blue, and (5,10) lies outside it.
        QCOMPARE(t.sizeOf(ValueKey(QStringLiteral("img"))), QSizeF(40, 20));
        // without a fit the picture keeps its own size, centred
        QVERIFY(near(t.pixel({25, 10}), Qt::blue));
        QVERIFY(near(t.pixel({5, 10}), Qt::white));
    }

    void svgBytesAndSize() {
        WidgetTester t({200, 100});
        t.pumpWidget(centered(Image::memory(svgBytes, {.key = ValueKey(QStringLiteral("svg"))})));
        // With no size given, the widget takes the SVG's declared 40x20.
        QCOMPARE(t.sizeOf(ValueKey(QStringLiteral("svg"))), QSizeF(40, 20));
        // scaled up, the vector image stays sharp at its split
        t.pumpWidget(centered(Image::memory(svgBytes, {.width = 160, .height = 80})));
        // At 160x80 the scale is 4, so the split falls at x 80 and pixels two either side still
        // hold pure colours.
        QVERIFY(near(t.pixel({78, 40}), Qt::green));
        QVERIFY(near(t.pixel({82, 40}), Qt::blue));
    }

    void tintWithBlendMode() {
        WidgetTester t({100, 100});
        t.pumpWidget(centered(
            Image::memory(pngBytes(), {.color = QColor(255, 255, 0), .colorBlendMode = BlendMode::srcIn})));
        QVERIFY(near(t.pixel({3, 5}), QColor(255, 255, 0)));
        QVERIFY(near(t.pixel({16, 5}), QColor(255, 255, 0)));
        t.pumpWidget(centered(
            Image::memory(pngBytes(), {.color = QColor(0, 255, 0), .colorBlendMode = BlendMode::dst})));
        QVERIFY(near(t.pixel({3, 5}), Qt::red));
    }

    void errorBuilder_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("undecodable bytes") << 0;
        QTest::newRow("missing file") << 1;
    }

    void errorBuilder() {
        QFETCH(int, kind);
        WidgetTester t({100, 100});
        QString seen;
        // The builder records the message and puts a 30x30 magenta box where the picture would be.
        Image::Args a{.errorBuilder = [&](BuildContext&, const QString& error) -> WidgetPtr {
            seen = error;
            return make<SizedBox>({.key = ValueKey(QStringLiteral("error")),
                                   .width = 30,
                                   .height = 30,
                                   .child = make<ColoredBox>({.color = Qt::magenta})});
        }};
        t.pumpWidget(centered(kind == 0 ? Image::memory("not an image", a)
                                        : Image::file(QStringLiteral("/nonexistent/x.png"), a)));
        QCOMPARE(t.sizeOf(ValueKey(QStringLiteral("error"))), QSizeF(30, 30));
        // Only a non-empty message is required, not its wording.
        QVERIFY(!seen.isEmpty());
        QVERIFY(near(t.pixel({10, 10}), Qt::magenta));
    }

    void cacheLoadsFromNetwork() {
        HttpServer server;
        // obtain returns at once with the entry still loading; the reply arrives only while the
        // event loop runs inside spy.wait.
        auto entry = ImageCache::obtain(ImageSource::fromNetwork(server.url("/ok.png")));
        QCOMPARE(entry->status(), ImageEntry::Status::loading);
        QSignalSpy spy(entry.get(), &ImageEntry::changed);
        QVERIFY(spy.wait(10000));
        QCOMPARE(entry->status(), ImageEntry::Status::ready);
        // The server's green PNG is 20x10, like the memory one.
        QCOMPARE(entry->intrinsicSize(), QSize(20, 10));
    }

    void network() {
        HttpServer server;
        WidgetTester t({100, 100});
        bool failed = false;
        t.pumpWidget(
            centered(Image::network(server.url("/ok.png"), {.key = ValueKey(QStringLiteral("img"))})));
        // nothing until the reply arrives
        QCOMPARE(t.sizeOf(ValueKey(QStringLiteral("img"))), QSizeF(0, 0));
        // Each try pumps a frame before measuring; between tries the macro handles events so the
        // socket can deliver, for up to 10 seconds.
        QTRY_VERIFY_WITH_TIMEOUT((t.pump(), t.sizeOf(ValueKey(QStringLiteral("img"))) == QSizeF(20, 10)),
                                 10000);
        QVERIFY(near(t.pixel({5, 5}), Qt::green));
        // a second image of the same address comes from the cache, without a request
        const int before = server.requests;
        t.pumpWidget(centered(make<SizedBox>(
            {.child = Image::network(server.url("/ok.png"), {.key = ValueKey(QStringLiteral("again"))})})));
        // Measured without a pump, so the picture must already be ready in the cache.
        QCOMPARE(t.sizeOf(ValueKey(QStringLiteral("again"))), QSizeF(20, 10));
        QCOMPARE(server.requests, before);
        // a 404 shows the error builder
        t.pumpWidget(centered(Image::network(
            server.url("/missing.png"), {.errorBuilder = [&](BuildContext&, const QString& e) -> WidgetPtr {
                // The message passed to the builder must name the 404 status.
                failed = e.contains(QStringLiteral("404"));
                return make<SizedBox>({.key = ValueKey(QStringLiteral("error")), .width = 7, .height = 7});
            }})));
        QTRY_VERIFY_WITH_TIMEOUT((t.pump(), t.sizeOf(ValueKey(QStringLiteral("error"))) == QSizeF(7, 7)),
                                 10000);
        QVERIFY(failed);
    }

    void gaplessPlayback() {
        HttpServer server;
        WidgetTester t({100, 100});
        t.pumpWidget(centered(
            Image::memory(pngBytes(), {.key = ValueKey(QStringLiteral("img")), .gaplessPlayback = true})));
        QCOMPARE(t.sizeOf(ValueKey(QStringLiteral("img"))), QSizeF(20, 10));
        // the old picture stays while the new one loads
        t.pumpWidget(centered(Image::network(
            server.url("/slow.png"), {.key = ValueKey(QStringLiteral("img")), .gaplessPlayback = true})));
        // Waiting until the server holds the request proves the new picture is still loading.
        QTRY_COMPARE_WITH_TIMEOUT(server.held.size(), 1, 10000);
        t.pump();
        // The red left half of the earlier memory picture is still painted.
        QVERIFY(near(t.pixel({3, 5}), Qt::red));
        server.release();
        // After release the green network picture replaces it.
        QTRY_VERIFY_WITH_TIMEOUT((t.pump(), near(t.pixel({3, 5}), Qt::green)), 10000);
    }
};

KIVO_TEST_MAIN(TestImage)
#include "tst_image.moc"
