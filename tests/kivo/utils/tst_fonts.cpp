// The "fonts" attribute and the user-font registry: one loader per family and source, files read
// asynchronously, addresses fetched from a local HTTP server, failures leaving the family unset.
#include "kivo/errors.h"
#include "kivo/models/control.h"
#include "kivo/support/http_server.h"
#include "kivo/utils/attr_reader.h"
#include "kivo/utils/fonts.h"
#include "support/test_main.h"
#include "ui/foundation/debug.h"
#include "ui/text/font_loader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace kivo;

namespace {

using Status = UserFontLoader::Status;
using FontMap = QMap<QString, QString>;

// Reads the bundled icon font from the Qt resources, or returns an empty array if it cannot be
// opened. initTestCase rejects the empty case, so every later test writes or serves real font
// bytes.
QByteArray fontBytes() {
    QFile f(QStringLiteral(":/ui/icon_fonts/material-icons.woff"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The family a text style naming `family` is drawn with.
QStringList familiesFor(const QString& family) {
    // As the tests below check, a family that is still loading or has failed resolves to itself.
    // Once its loader has loaded, it resolves to the family the font file declares.
    return ui::FontLoader::resolveFamily(family);
}

// The family the bundled font file declares. Every test loads these same bytes, so a loaded user
// family resolves to this name rather than to the name given to the loader.
const QStringList registered = {QStringLiteral("Material Icons")};

}  // namespace

// The UserFonts registry is global and outlives each test. The tests therefore use distinct family
// names and measure count() relative to a value taken at the start. Debug output goes into lines_
// between init and cleanup.
class TestFonts : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void init();
    // Puts back the printer that init replaced, so output after this test no longer lands in
    // lines_.
    void cleanup() { ui::setDebugPrinter(previous_); }

    void fontsAttribute_data();
    void fontsAttribute();
    void fileLoadedOncePerSource();
    void secondSourceForFamily();
    void unreadableFiles_data();
    void unreadableFiles();
    void urlFetchedOnce();
    void urlNot200Fails_data();
    void urlNot200Fails();

  private:
    // Writes into the temporary directory. If the file cannot be opened, the path is still
    // returned with nothing written there.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path;
    }

    QTemporaryDir dir_;
    QStringList lines_;
    ui::DebugPrinter previous_;
    // Serves only the routes set in initTestCase and counts requests per path. The "404" row of
    // urlNot200Fails relies on a path that has no route.
    test::HttpServer server_;
};

void TestFonts::initTestCase() {
    QVERIFY(!fontBytes().isEmpty());
    // Only this route answers 200. The 410 route also carries a real font body, so a failure there
    // can only come from the status code. The 204 route has an empty body.
    server_.routes["/font.woff"] = {200, fontBytes(), "font/woff"};
    server_.routes["/gone.woff"] = {410, fontBytes(), "font/woff"};
    server_.routes["/moved.woff"] = {204, {}, "font/woff"};
}

void TestFonts::init() {
    lines_.clear();
    // setDebugPrinter returns the printer it replaces, which is kept for cleanup. lines_ is
    // cleared first so each test compares only its own lines.
    previous_ = ui::setDebugPrinter([this](const QString& line) { lines_.append(line); });
}

void TestFonts::fontsAttribute_data() {
    QTest::addColumn<QString>("attribute");  // empty: missing
    QTest::addColumn<FontMap>("expected");
    QTest::addColumn<bool>("fails");
    QTest::newRow("missing") << "" << FontMap() << false;
    QTest::newRow("null") << "null" << FontMap() << false;
    QTest::newRow("families")
        << R"({"Pacifico": "fonts/Pacifico.ttf", "Open Sans": "https://example.com/o.ttf"})"
        << FontMap{{"Pacifico", "fonts/Pacifico.ttf"}, {"Open Sans", "https://example.com/o.ttf"}} << false;
    QTest::newRow("a null source is left out")
        << R"({"A": null, "B": "b.ttf"})" << FontMap{{"B", "b.ttf"}} << false;
    QTest::newRow("a value that is not a text") << R"({"A": 3})" << FontMap() << true;
    QTest::newRow("a list") << R"(["a.ttf"])" << FontMap() << true;
    QTest::newRow("not JSON") << "{fonts" << FontMap() << true;
}

void TestFonts::fontsAttribute() {
    QFETCH(QString, attribute);
    QFETCH(FontMap, expected);
    QFETCH(bool, fails);
    AttrMap attrs;
    // An empty row leaves out the "fonts" entry entirely, which is different from the text "null".
    if (!attribute.isEmpty()) attrs.insert(QStringLiteral("fonts"), attribute);
    const AttrReader page(Control("page", QString(), "page", std::nullopt, {}, attrs), AttrScope{});
    if (fails) {
        // Malformed JSON, a list, or a non-text source all raise ParseError instead of yielding an
        // empty map.
        QVERIFY_THROWS_EXCEPTION(ParseError, page.json(u"fonts", fontsFromJson));
        return;
    }
    // value_or turns an absent result, as for a missing or null attribute, into an empty map.
    QCOMPARE(page.json(u"fonts", fontsFromJson).value_or(FontMap()), expected);
}

void TestFonts::fileLoadedOncePerSource() {
    const QString path = writeFile(QStringLiteral("once.woff"), fontBytes());
    const QString family = QStringLiteral("Once From File");
    // Taken before loading because other tests have already added loaders to the shared registry.
    const int before = UserFonts::count();
    UserFontLoader* first = UserFonts::loadFontFromFile(family, path);
    // The file is read asynchronously: nothing is registered yet.
    QCOMPARE(first->status(), Status::loading);
    QCOMPARE(familiesFor(family), QStringList{family});
    // The same family and source give back the existing loader without adding an entry.
    QCOMPARE(UserFonts::loadFontFromFile(family, path), first);
    QCOMPARE(UserFonts::count(), before + 1);
    QCOMPARE(UserFonts::find(family, path), first);
    // Polls, processing events, for up to 10 seconds while the asynchronous read completes.
    QTRY_COMPARE_WITH_TIMEOUT(first->status(), Status::loaded, 10000);
    QCOMPARE(familiesFor(family), registered);

    // Once loaded, the file is not read again: even a vanished file leaves the family as it is.
    QVERIFY(QFile::remove(path));
    QCOMPARE(UserFonts::loadFontFromFile(family, path), first);
    // Gives any queued read a chance to run, so the status check below would catch a second read
    // that changed it.
    QCoreApplication::processEvents();
    QCOMPARE(first->status(), Status::loaded);
    const QString line = QStringLiteral("Load font from file: ") + path;
    // One line per loadFontFromFile call (three calls), including the two that returned the
    // existing loader. find() logs nothing.
    QCOMPARE(lines_, (QStringList{line, line, line}));
}

void TestFonts::secondSourceForFamily() {
    const QString family = QStringLiteral("Two Sources");
    const QString a = writeFile(QStringLiteral("a.woff"), fontBytes());
    const QString b = writeFile(QStringLiteral("b.woff"), fontBytes());
    const int before = UserFonts::count();
    UserFontLoader* first = UserFonts::loadFontFromFile(family, a);
    UserFontLoader* second = UserFonts::loadFontFromFile(family, b);
    UserFontLoader* otherFamily = UserFonts::loadFontFromFile(QStringLiteral("Other Family"), a);
    // Each distinct family-and-source pair gets its own loader, whether the family or the file
    // differs.
    QVERIFY(first != second && first != otherFamily && second != otherFamily);
    QCOMPARE(UserFonts::count(), before + 3);
    QCOMPARE(second->family(), family);
    QCOMPARE(second->source(), b);
    QTRY_VERIFY_WITH_TIMEOUT(first->status() == Status::loaded && second->status() == Status::loaded &&
                                 otherFamily->status() == Status::loaded,
                             10000);
    // Both sources hold the same font, so the family resolves to the registered name once they
    // have loaded.
    QCOMPARE(familiesFor(family), registered);
}

void TestFonts::unreadableFiles_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << false;
    QTest::newRow("not a font") << true;
}

void TestFonts::unreadableFiles() {
    QFETCH(bool, exists);
    // The data tag keeps the two rows apart. With a shared name, the second row would get back the
    // first row's loader from the registry.
    const QString family = QStringLiteral("Unreadable ") + QTest::currentDataTag();
    // One row writes bytes that are not a font; the other names a file in the temporary directory
    // that is never written.
    const QString path = exists ? writeFile(QStringLiteral("junk.ttf"), "not a font at all")
                                : dir_.filePath(QStringLiteral("nowhere.ttf"));
    UserFontLoader* loader = UserFonts::loadFontFromFile(family, path);
    QTRY_COMPARE_WITH_TIMEOUT(loader->status(), Status::failed, 10000);
    // A missing file and a non-font file give the same error text.
    QCOMPARE(loader->error(), QStringLiteral("Failed to load font ") + path);
    // Text naming the family falls back to the default font.
    QCOMPARE(familiesFor(family), QStringList{family});
}

void TestFonts::urlFetchedOnce() {
    const QString url = server_.url("/font.woff");
    const QString family = QStringLiteral("Once From URL");
    const int before = UserFonts::count();
    UserFontLoader* first = UserFonts::loadFontFromUrl(family, url);
    QCOMPARE(first->status(), Status::loading);
    // A second call while the download is still in progress returns the same loader and sends no
    // new request.
    QCOMPARE(UserFonts::loadFontFromUrl(family, url), first);
    QTRY_COMPARE_WITH_TIMEOUT(first->status(), Status::loaded, 10000);
    QCOMPARE(UserFonts::loadFontFromUrl(family, url), first);
    // Three calls, one request: the loader is reused both while loading and after it has loaded.
    QCOMPARE(server_.requests.value("/font.woff"), 1);
    QCOMPARE(UserFonts::count(), before + 1);
    QCOMPARE(familiesFor(family), registered);
    const QString line = QStringLiteral("Load font from URL: ") + url;
    QCOMPARE(lines_, (QStringList{line, line, line}));
}

void TestFonts::urlNot200Fails_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("404") << QByteArray("/missing.woff");
    QTest::newRow("410 with a font body") << QByteArray("/gone.woff");
    QTest::newRow("204") << QByteArray("/moved.woff");
}

void TestFonts::urlNot200Fails() {
    QFETCH(QByteArray, path);
    const QString url = server_.url(path.constData());
    // A separate family per row, so no row reuses another row's failed loader.
    const QString family = QStringLiteral("Fetched ") + QTest::currentDataTag();
    UserFontLoader* loader = UserFonts::loadFontFromUrl(family, url);
    QTRY_COMPARE_WITH_TIMEOUT(loader->status(), Status::failed, 10000);
    QCOMPARE(loader->error(), QStringLiteral("Failed to load font ") + url);
    // The failure text is also printed through the debug printer.
    QVERIFY(lines_.contains(loader->error()));
    // A failed family stays unresolved and falls back to its own name.
    QCOMPARE(familiesFor(family), QStringList{family});
}

KIVO_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
