// The values handed to the Python program: the quoted argument vector, the bootstrap script, the
// environment's order, the exit-code text and the command line.
#include "host/app_preparation.h"
#include "host/host_options.h"
#include "host/python_bootstrap.h"
#include "host/python_runner.h"
#include "support/test_main.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

using namespace host;

// Most slots call one host helper with fixed input and compare its result. Only
// scriptRoundTripsThroughPython needs an interpreter, and it skips when none is found.
class TestBootstrap : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void quoting_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        // An empty list still yields one empty string, so the literal is never a bare [].
        QTest::newRow("no arguments: one empty string") << QStringList() << "[\"\"]";
        QTest::newRow("one") << QStringList{"--debug"} << "[\"--debug\"]";
        QTest::newRow("several, joined without spaces") << QStringList{"a", "b c"} << "[\"a\",\"b c\"]";
        // Only the double quote gets a backslash, giving the text ["say \"hi\""].
        QTest::newRow("double quote escaped") << QStringList{"say \"hi\""} << "[\"say \\\"hi\\\"\"]";
        QTest::newRow("backslashes left alone") << QStringList{"C:\\dir\\"} << "[\"C:\\dir\\\"]";
        QTest::newRow("empty argument") << QStringList{""} << "[\"\"]";
    }
    void quoting() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(quotePythonArguments(args), expected);
    }

    // What Python makes of the literal: the argument vector arrives intact (quotes included),
    // and a console path with backslashes reaches it unchanged.
    void scriptRoundTripsThroughPython() {
        const QString python = defaultPythonProgram();
        // The test skips only when the name is neither found on PATH nor executable as a path
        // itself, so a bare name and an absolute path both count.
        if (QStandardPaths::findExecutable(python).isEmpty() && !QFileInfo(python).isExecutable())
            QSKIP("no Python interpreter");
        QTemporaryDir dir;
        // The backslash is part of the file name here, and the path must reach Python unchanged.
        const QString log = dir.filePath("con\\sole.log");
        const QStringList args{"app", "he said \"hi\"", "--debug", "x,y"};
        QString script = buildBootstrapScript(log, "main", args);
        // Only the literals: print them instead of running the bootstrap.
        QVERIFY(script.contains(QStringLiteral("open(\"") + QString(log).replace("\\", "\\\\") + "\""));
        // The probe reuses the same two literals, the quoted argument list and the escaped path,
        // and prints what Python decodes them to as JSON, so they can be compared with what went
        // in.
        const QString probe = QStringLiteral("import json, sys\nprint(json.dumps([%1, \"%2\"]))\n")
                                  .arg(quotePythonArguments(args), QString(log).replace("\\", "\\\\"));
        QProcess p;
        p.start(python, {"-c", probe});
        QVERIFY(p.waitForFinished(20000));
        // The output is expected as one JSON array of two items: the decoded argument list and the
        // decoded path.
        const QJsonArray out = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
        QCOMPARE(out.size(), 2);
        QStringList seen;
        for (const QJsonValue& v : out[0].toArray()) seen.push_back(v.toString());
        QCOMPARE(seen, args);
        QCOMPARE(out[1].toString(), log);
    }

    void scriptPlaceholdersFilled() {
        // An empty argument list, so the script must hold sys.argv = [""] as the quoting rows
        // predict.
        const QString script = buildBootstrapScript("/tmp/c.log", "main", {});
        QVERIFY(!script.contains("{outLogFilename}"));
        QVERIFY(!script.contains("{module_name}"));
        QVERIFY(!script.contains("{argv}"));
        QVERIFY(script.contains("sys.argv = [\"\"]"));
        QVERIFY(script.contains("runpy.run_module(\"main\", run_name=\"__main__\")"));
        // certifi is optional: its import is guarded.
        QVERIFY(script.contains("except ImportError:"));
        // No line may begin with a bare import certifi; the import sits in a try block instead.
        QVERIFY(!script.contains("\nimport certifi"));
    }

    void environmentInItsOrder() {
        QTemporaryDir dir;
        PreparedApp app;
        // The cache directory comes first and the documents directory second, as the expected
        // paths below show.
        const StorageDirectories dirs{dir.filePath("cache"), dir.filePath("docs")};
        QCOMPARE(fillEnvironment(app, dirs, "counter", 41234), QString());
        // names() must give the variables in the order fillEnvironment set them, not sorted.
        QCOMPARE(app.environment.names(),
                 (QStringList{"KIVO_APP_STORAGE_DATA", "KIVO_APP_STORAGE_TEMP", "KIVO_APP_CONSOLE",
                              "KIVO_PLATFORM", "KIVO_SERVER_PORT"}));
        // Data storage is <documents>/kivo/<app name> and must exist as a directory afterwards,
        // while the console log sits directly in the cache directory.
        QCOMPARE(app.environment.value("KIVO_APP_STORAGE_DATA"), dir.filePath("docs/kivo/counter"));
        QVERIFY(QFileInfo(dir.filePath("docs/kivo/counter")).isDir());
        QCOMPARE(app.environment.value("KIVO_APP_CONSOLE"), dir.filePath("cache/console.log"));
        QCOMPARE(app.environment.value("KIVO_SERVER_PORT"), QStringLiteral("41234"));
        QCOMPARE(app.serverUrl, QStringLiteral("tcp://localhost:41234"));
#ifdef Q_OS_LINUX
        QCOMPARE(app.environment.value("KIVO_PLATFORM"), QStringLiteral("linux"));
#endif
        // A later value keeps the name's place.
        app.environment.set("KIVO_APP_STORAGE_TEMP", "/else");
        // Index 1 is the second slot, where KIVO_APP_STORAGE_TEMP was first placed.
        QCOMPARE(app.environment.names().indexOf("KIVO_APP_STORAGE_TEMP"), 1);
    }

    void unusedPortIsFree() {
        const int port = getUnusedPort();
        QVERIFY(port > 0);
        QTcpServer again;
        // Listening again on the returned port must succeed, so whatever getUnusedPort opened to
        // find it is closed by the time it returns.
        QVERIFY(again.listen(QHostAddress("127.0.0.1"), quint16(port)));
    }

    void exitCodeText_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("digits") << QByteArray("3") << 3;
        QTest::newRow("trailing newline") << QByteArray("100\n") << 100;
        // Blanks and line ends on both sides are ignored. Empty or non-numeric text gives 0, while
        // a minus sign is kept, so "-1" gives -1.
        QTest::newRow("surrounding blanks") << QByteArray("  7 \r\n") << 7;
        QTest::newRow("nothing received") << QByteArray() << 0;
        QTest::newRow("not a number") << QByteArray("None") << 0;
        QTest::newRow("negative") << QByteArray("-1") << -1;
    }
    void exitCodeText() {
        QFETCH(QByteArray, text);
        QFETCH(int, code);
        QCOMPARE(parseExitCode(text), code);
    }

    void commandLine_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("env");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("serverUrl");
        QTest::addColumn<bool>("watch");
        QTest::addColumn<bool>("valid");
        // Columns: the arguments, the server URL passed as the second argument, then the expected
        // target, server URL, watch flag and whether parsing succeeds.
        QTest::newRow("nothing: the bundle beside") << QStringList() << ""
                                                    << ""
                                                    << "" << false << true;
        QTest::newRow("folder") << QStringList{"apps/counter", "--debug"} << ""
                                << "apps/counter"
                                << "" << false << true;
        QTest::newRow("watch") << QStringList{"--watch", "apps/x"} << ""
                               << "apps/x"
                               << "" << true << true;
        // --watch alone sets watch yet fails, because watching needs a folder.
        QTest::newRow("watch needs a folder") << QStringList{"--watch"} << ""
                                              << ""
                                              << "" << true << false;
        QTest::newRow("server from the environment") << QStringList() << "tcp://h:1"
                                                     << ""
                                                     << "tcp://h:1" << false << true;
        // --server-url wins over the environment's value.
        QTest::newRow("option over environment") << QStringList{"--server-url", "tcp://a:2"} << "tcp://h:1"
                                                 << ""
                                                 << "tcp://a:2" << false << true;
        // --screenshot without its FILE value makes parsing fail.
        QTest::newRow("option without value") << QStringList{"--screenshot"} << ""
                                              << ""
                                              << "" << false << false;
    }
    void commandLine() {
        QFETCH(QStringList, args);
        QFETCH(QString, env);
        const HostOptions o = parseHostOptions(args, env);
        QTEST(o.target, "target");
        QTEST(o.serverUrl, "serverUrl");
        QTEST(o.watch, "watch");
        // Validity is judged only by an empty error text; target, server URL and watch are still
        // compared on invalid rows.
        QTEST(o.error.isEmpty(), "valid");
    }

    void sources() {
        QTemporaryDir dir;
        // Empty files are enough, since only the presence of main.py in a folder and of
        // app/app.zip in a bundle matters here.
        QDir(dir.path()).mkpath("app1");
        QFile(dir.filePath("app1/main.py")).open(QIODevice::WriteOnly);
        QDir(dir.path()).mkpath("bundle/app");
        QFile(dir.filePath("bundle/app/app.zip")).open(QIODevice::WriteOnly);
        QString error;
        // A folder holding main.py is a plain source: no archive, and the package name comes from
        // the folder name.
        AppSource s = resolveAppSource(dir.filePath("app1"), dir.path(), &error);
        QCOMPARE(error, QString());
        QVERIFY(!s.archive);
        QCOMPARE(s.packageName, QStringLiteral("app1"));
        s = resolveAppSource(dir.filePath("bundle"), dir.path(), &error);
        QVERIFY(s.archive);
        // The hash path is the archive path with .hash appended.
        QCOMPARE(s.archive->hashPath, dir.filePath("bundle/app/app.zip.hash"));
        // With no target, the second argument is examined. The bundle gives an archive, but app1
        // yields the no application error even though it holds main.py.
        s = resolveAppSource(QString(), dir.filePath("bundle"), &error);
        QVERIFY(s.archive);
        s = resolveAppSource(QString(), dir.filePath("app1"), &error);
        QVERIFY(error.contains("no application"));
    }
};

KIVO_TEST_GUILESS_MAIN(TestBootstrap)
#include "tst_bootstrap.moc"
