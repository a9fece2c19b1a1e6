// Unpacking the application archive: safe entry names only, a failed unpack leaves nothing behind,
// the hash decides whether to unpack again, and each step prints its line.
#include "host/app_unpacker.h"
#include "host/support/zip_writer.h"
#include "host/zip_archive.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace host;
using host_testing::makeZip;

namespace {

// Parent directories are made first. A failed open fails the slot through QVERIFY, which returns
// only from this helper.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A missing or unreadable file gives empty bytes, which differ from any expected content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class TestUnpacking : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void entryNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "main.pyc" << true;
        QTest::newRow("nested") << "assets/img/logo.svg" << true;
        // Two dots count only as a whole path component, so a..b is an ordinary name.
        QTest::newRow("dots inside a name") << "a..b/c" << true;
        QTest::newRow("parent") << "../evil.py" << false;
        QTest::newRow("parent in the middle") << "assets/../../evil.py" << false;
        // Backslashes count as separators too, so this climbs out just like the slash form.
        QTest::newRow("parent with backslashes") << R"(assets\..\..\evil.py)" << false;
        QTest::newRow("absolute") << "/etc/evil" << false;
        // A drive letter is refused as absolute, even on Linux.
        QTest::newRow("drive letter") << "C:/evil" << false;
        QTest::newRow("empty") << "" << false;
    }
    void entryNames() {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        // An empty reason means the name is safe; any text is the reason for refusing it.
        QCOMPARE(ZipArchive::unsafeNameReason(name).isEmpty(), safe);
    }

    void extractsNestedEntries() {
        QTemporaryDir dir;
        const ZipArchive zip(
            makeZip({{"main.py", "print(1)\n"}, {"assets/", ""}, {"assets/a/b.txt", "bee"}}));
        QVERIFY2(zip.isValid(), qPrintable(zip.error()));
        QCOMPARE(zip.extractTo(dir.path()), QString());
        QCOMPARE(readFile(dir.filePath("assets/a/b.txt")), QByteArray("bee"));
        QCOMPARE(readFile(dir.filePath("main.py")), QByteArray("print(1)\n"));
    }

    // An unsafe entry anywhere refuses the whole archive before a byte is written, and the
    // directory is gone afterwards; nothing lands beside it.
    void refusesEscapingEntries() {
        QTemporaryDir root;
        const QString zipPath = root.filePath("app.zip");
        writeFile(zipPath, makeZip({{"main.py", "x"}, {"../evil.py", "bad"}}));
        writeFile(zipPath + ".hash", "abc\n");
        const QString target = root.filePath("unpack/app");
        QStringList lines;
        // The arguments are the archive and its hash file, the target directory, and a callback
        // for each printed line.
        const UnpackResult r =
            extractAssetOrFile({zipPath, zipPath + ".hash"}, target, [&](const QString& l) { lines << l; });
        QVERIFY(r.directory.isEmpty());
        QVERIFY(r.error.contains("../evil.py"));
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!QFileInfo::exists(root.filePath("unpack/evil.py")));
        // The last printed line reports the error.
        QVERIFY(lines.last().startsWith("Error unpacking archive: "));
    }

    void corruptArchives_data() {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray flipped = makeZip({{"main.py", "print('hello')"}});
        // Byte 40 lies in the data because the header is 30 bytes and main.py 7, so the 14 data
        // bytes span offsets 37 to 50.
        flipped[40] = flipped[40] ^ 0x55;  // inside the stored data: the checksum no longer matches
        QTest::newRow("not a zip") << QByteArray("this is not an archive at all, not even close");
        QTest::newRow("checksum mismatch") << flipped;
        // The first 30 bytes are exactly the first header, with no name or data after it.
        QTest::newRow("truncated") << makeZip({{"main.py", "print('hello')"}}).left(30);
    }
    void corruptArchives() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir root;
        writeFile(root.filePath("app.zip"), bytes);
        const QString target = root.filePath("app");
        // A directory left without a hash file must be removed too when unpacking fails.
        QDir().mkpath(target);  // a previous unpacking without a hash file
        // The hash path names a file that does not exist.
        const UnpackResult r = extractAssetOrFile({root.filePath("app.zip"), root.filePath("none")}, target,
                                                  [](const QString&) {});
        QVERIFY(!r.error.isEmpty());
        QVERIFY(!QFileInfo::exists(target));
    }

    void hashDecidesUnpacking() {
        QTemporaryDir root;
        const QString zipPath = root.filePath("app.zip");
        const QString target = root.filePath("app");
        writeFile(zipPath, makeZip({{"main.py", "one"}, {"old.py", "old"}}));
        writeFile(zipPath + ".hash", "h1\n");
        QStringList lines;
        auto log = [&](const QString& l) { lines << l; };
        QCOMPARE(extractAssetOrFile({zipPath, zipPath + ".hash"}, target, log).directory, target);
        // A fresh unpack prints three lines: the target, the start of unpacking, and the elapsed
        // time.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], "extractAssetOrFile directory: " + target);
        QCOMPARE(lines[1], QStringLiteral("Start unpacking archive: app/app.zip"));
        QVERIFY(lines[2].startsWith("Finished unpacking application archive in 0:00:0"));
        // The trailing newline of h1 is dropped when the hash is stored in <target>/.hash.
        QCOMPARE(readFile(target + "/.hash"), QByteArray("h1"));

        // Same hash: nothing unpacked, even if the archive changed on disk.
        lines.clear();
        // The archive changes but the hash does not, so main.py keeps its old content, one.
        writeFile(zipPath, makeZip({{"main.py", "two"}}));
        QCOMPARE(extractAssetOrFile({zipPath, zipPath + ".hash"}, target, log).directory, target);
        QCOMPARE(lines, QStringList{"Application archive already unpacked to " + target});
        QCOMPARE(readFile(target + "/main.py"), QByteArray("one"));

        // A new hash: the old directory goes, with the files the new archive no longer holds.
        writeFile(zipPath + ".hash", "h2");
        QCOMPARE(extractAssetOrFile({zipPath, zipPath + ".hash"}, target, log).directory, target);
        QCOMPARE(readFile(target + "/main.py"), QByteArray("two"));
        // old.py is gone, so the target is cleared before the new archive is written, not merged
        // into.
        QVERIFY(!QFileInfo::exists(target + "/old.py"));

        // No hash at all: unpacked every time.
        QFile::remove(zipPath + ".hash");
        lines.clear();
        // With no hash file there is nothing to compare, so every call unpacks.
        extractAssetOrFile({zipPath, zipPath + ".hash"}, target, log);
        QVERIFY(lines.contains("Start unpacking archive: app/app.zip"));
    }

    void elapsedFormat_data() {
        QTest::addColumn<qint64>("us");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0:00:00.000000";
        // 1250000 µs is 1.25 s.
        QTest::newRow("fraction") << qint64(1250000) << "0:00:01.250000";
        // 3723000001 µs is 3600 s + 120 s + 3 s + 1 µs, printed as 1:02:03.000001 with six
        // fraction digits.
        QTest::newRow("hours") << qint64(3723000001) << "1:02:03.000001";
    }
    void elapsedFormat() {
        QFETCH(qint64, us);
        QTEST(formatElapsed(us), "text");
    }
};

KIVO_TEST_GUILESS_MAIN(TestUnpacking)
#include "tst_unpacking.moc"
