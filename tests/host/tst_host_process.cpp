// The kivo program end to end, as a process: a packed application starts and draws its page, the
// exit code of the Python side becomes the program's, failures end on the error screen (never a
// blank window), and unpacking happens once per archive hash and never outside its directory.
#include "host/support/kivo_process.h"
#include "host/support/zip_writer.h"
#include "support/test_main.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using host_testing::KivoProcess;
using host_testing::writeApp;

// Each slot runs the real kivo binary under a fresh temporary home and judges it only by its
// printed lines, its exit code and the files it leaves on disk.
class TestHostProcess : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        // A missing binary fails the run and prints the path looked for. A missing interpreter
        // only skips it: /usr/bin/python3.11 or KIVO_PYTHON must be present.
        QVERIFY2(QFileInfo(host_testing::kivoBinary()).isExecutable(),
                 qPrintable(host_testing::kivoBinary()));
        if (!QFileInfo("/usr/bin/python3.11").isExecutable() && qEnvironmentVariableIsEmpty("KIVO_PYTHON"))
            QSKIP("no Python 3.11 to run applications with");
    }

    // --help answers without a display and names every form of the command line.
    void helpWithoutDisplay() {
        QTemporaryDir home;
        KivoProcess kivo(home.path());
        // Forcing xcb while DISPLAY is removed leaves no display to connect to, so a zero exit
        // shows --help answers before one is needed.
        kivo.setEnv("QT_QPA_PLATFORM", "xcb");
        kivo.unsetEnv("DISPLAY");
        kivo.start({"--help"});
        QVERIFY(kivo.waitForExit());
        QCOMPARE(kivo.exitCode(), 0);
        for (const char* form :
             {"kivo APP_DIR", "kivo --watch APP_DIR", "kivo APP.zip", "kivo BUNDLE_DIR",
              "kivo --server-url ADDRESS", "KIVO_SERVER_URL", "--screenshot FILE [--after MS]"})
            QVERIFY2(kivo.output().contains(form), form);
    }

    // The counter, packed by kivo-pack, starts and draws its text; a second start with the same
    // archive hash does not unpack again.
    void packedCounterStarts() {
        QTemporaryDir home;
        QProcess pack;
        // kivo-pack is run by the system python3 and writes a bundle directory at dist/counter,
        // allowing up to a minute.
        pack.start("/usr/bin/python3",
                   {host_testing::sourceDir() + "/tools/kivo-pack",
                    host_testing::sourceDir() + "/examples/counter", "-o", home.filePath("dist/counter")});
        QVERIFY(pack.waitForFinished(60000));
        QCOMPARE(pack.exitCode(), 0);
        const QString bundle = home.filePath("dist/counter");
        {
            KivoProcess kivo(home.path());
            kivo.start({bundle, "--debug"});
            // Lines are awaited in order: unpacking starts, a text is built, the first page frame
            // is drawn. Registered is then only looked for in the output already gathered.
            QVERIFY2(kivo.waitForOutput("Start unpacking archive: app/app.zip"), qPrintable(kivo.output()));
            QVERIFY2(kivo.waitForOutput("Text build: "), qPrintable(kivo.output()));
            QVERIFY2(kivo.waitForOutput("Startup: first_page_frame"), qPrintable(kivo.output()));
            QVERIFY(kivo.output().contains("Startup: registered"));
            // The unpacked directory holds the compiled main.pyc, and the documents folder is
            // named after the package, counter.
            QVERIFY(QFileInfo::exists(kivo.unpackDirectory() + "/main.pyc"));
            QVERIFY(QFileInfo::exists(home.filePath("Documents/kivo/counter")));
        }
        KivoProcess again(home.path());
        again.start({bundle, "--debug"});
        QVERIFY2(again.waitForOutput("Text build: "), qPrintable(again.output()));
        // The second start must report the same directory as already unpacked and print no
        // start-of-unpacking line.
        QVERIFY(
            again.output().contains("Application archive already unpacked to " + again.unpackDirectory()));
        QVERIFY(!again.output().contains("Start unpacking archive"));
    }

    // sys.exit(n) anywhere in the program ends the host with n; 100 is the error screen instead.
    void exitCodes_data() {
        QTest::addColumn<QString>("mainPy");
        QTest::addColumn<int>("code");
        QTest::newRow("sys.exit(3)") << "import sys\nsys.exit(3)\n" << 3;
        QTest::newRow("ends normally") << "x = 1\n" << 0;
        // The exit in setup, run from kivo.run, shows the code still travels back once the page
        // server is running.
        QTest::newRow("from a running server's setup")
            << "import sys, kivo\n\ndef setup(page):\n    sys.exit(5)\n\nkivo.run(setup)\n"
            << 5;
    }
    void exitCodes() {
        QFETCH(QString, mainPy);
        QFETCH(int, code);
        QTemporaryDir home;
        KivoProcess kivo(home.path());
        // writeApp places the folder under the home; its path is the only argument.
        kivo.start({writeApp(home.path(), "app", mainPy)});
        QVERIFY2(kivo.waitForExit(), qPrintable(kivo.output()));
        QCOMPARE(kivo.exitCode(), code);
    }

    // Every way the Python side can fail ends on "Error running app" with what is known.
    void runFailures_data() {
        QTest::addColumn<QString>("mainPy");
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("shadowModule");  // a module of the bootstrap that fails to import
        QTest::addColumn<QString>("expected");
        QTest::newRow("raises: the traceback") << "def f():\n    return 1 / 0\nf()\n"
                                               << ""
                                               << ""
                                               << "ZeroDivisionError: division by zero";
        QTest::newRow("syntax error") << "def (:\n"
                                      << ""
                                      << ""
                                      << "SyntaxError";
        QTest::newRow("bootstrap cannot import") << "x = 1\n"
                                                 << ""
                                                 << "traceback"
                                                 << "No module named 'nowhere'";
        QTest::newRow("interpreter does not start") << "x = 1\n"
                                                    << "/nonexistent/python3.11"
                                                    << ""
                                                    << "could not start /nonexistent/python3.11";
        QTest::newRow("interpreter ends without a word") << "x = 1\n"
                                                         << "/bin/false"
                                                         << ""
                                                         << "ended without reporting an exit code";
    }
    void runFailures() {
        QFETCH(QString, mainPy);
        QFETCH(QString, python);
        QFETCH(QString, shadowModule);
        QFETCH(QString, expected);
        QTemporaryDir home;
        KivoProcess kivo(home.path());
        if (!python.isEmpty()) kivo.setEnv("KIVO_PYTHON", python);
        if (!shadowModule.isEmpty()) {
            const QString dir = home.filePath("shadow");
            QDir().mkpath(dir);
            QFile f(dir + "/" + shadowModule + ".py");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("import nowhere\n");
            f.close();
            // PYTHONPATH entries come before the standard library, so the shadow module wins the
            // import.
            kivo.setEnv("PYTHONPATH", dir);
        }
        kivo.start({writeApp(home.path(), "app", mainPy), "--debug"});
        // The error screen line is awaited first; the detail then gets 5 seconds more.
        QVERIFY2(kivo.waitForOutput("ErrorScreen: Error running app"), qPrintable(kivo.output()));
        QVERIFY2(kivo.waitForOutput(expected, 5000), qPrintable(kivo.output()));
        // The window stays, on the error screen.
        QVERIFY(!kivo.waitForExit(300));
    }

    void startFailures_data() {
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QString>("expected");
        // Only a few leading bytes and some text, so reading fails with not a ZIP archive.
        QTest::newRow("corrupt archive") << QByteArray("PK\x03\x04 not really") << "not a ZIP archive";
        QTest::newRow("entry leaving the directory")
            << host_testing::makeZip({{"main.py", "x = 1\n"}, {"../escaped.py", "x = 2\n"}})
            << "entry path leaves the directory: ../escaped.py";
        QTest::newRow("absolute entry")
            << host_testing::makeZip({{"main.py", "x = 1\n"}, {"/tmp/kivo-absolute.py", "x = 2\n"}})
            << "absolute entry path: /tmp/kivo-absolute.py";
    }
    void startFailures() {
        QFETCH(QByteArray, archive);
        QFETCH(QString, expected);
        QTemporaryDir home;
        const QString zip = home.filePath("broken.zip");
        QFile f(zip);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(archive);
        f.close();
        KivoProcess kivo(home.path());
        kivo.start({zip, "--debug"});
        QVERIFY2(kivo.waitForOutput("ErrorScreen: Error starting app"), qPrintable(kivo.output()));
        QVERIFY(kivo.output().contains("Error unpacking archive: " + expected));
        // After a refusal, neither the unpack directory nor a file written by either bad entry may
        // exist.
        QVERIFY(!QFileInfo::exists(kivo.unpackDirectory()));
        // escaped.py would land in the unpack directory's parent if the ../ were followed.
        QVERIFY(!QFileInfo::exists(QFileInfo(kivo.unpackDirectory()).absolutePath() + "/escaped.py"));
        QVERIFY(!QFileInfo::exists("/tmp/kivo-absolute.py"));
    }

    // A Python without certifi (Debian's, unless python3-certifi is installed) starts the
    // application all the same.
    void startsWithoutCertifi() {
        QTemporaryDir home;
        const QString shadow = home.filePath("shadow");
        QDir().mkpath(shadow);
        QFile f(shadow + "/certifi.py");
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Importing this certifi raises ImportError, as a missing package would.
        f.write("raise ImportError('no certifi here')\n");
        f.close();
        KivoProcess kivo(home.path());
        kivo.setEnv("PYTHONPATH", shadow);
        // SSL_CERT_FILE is removed first, so exit 4 means nothing set it during start-up and 9
        // means something did.
        kivo.unsetEnv("SSL_CERT_FILE");
        kivo.start({writeApp(home.path(), "app",
                             "import os, sys\nsys.exit(4 if 'SSL_CERT_FILE' not in os.environ else 9)\n")});
        QVERIFY2(kivo.waitForExit(), qPrintable(kivo.output()));
        QCOMPARE(kivo.exitCode(), 4);
    }

    // The Python program sees every argument (quotes intact) and the environment of its start.
    void argumentsAndEnvironmentReachPython() {
        QTemporaryDir home;
        const QString app =
            writeApp(home.path(), "app",
                     "import json, os, sys\n"
                     "names = ['KIVO_APP_STORAGE_DATA', 'KIVO_APP_STORAGE_TEMP', 'KIVO_APP_CONSOLE',\n"
                     "         'KIVO_PLATFORM', 'KIVO_SERVER_PORT', 'KIVO_PYTHON_CALLBACK_SOCKET_ADDR']\n"
                     "out = {'argv': sys.argv, 'cwd': os.getcwd(),\n"
                     "       'env': {n: os.environ.get(n) for n in names}}\n"
                     "open(os.path.join(os.environ['KIVO_APP_STORAGE_DATA'], 'seen.json'), 'w')"
                     ".write(json.dumps(out))\n"
                     "sys.exit(7)\n");
        KivoProcess kivo(home.path());
        // A raw literal with embedded double quotes, passed as the single extra argument.
        kivo.start({app, R"(he said "hi")"});
        QVERIFY(kivo.waitForExit());
        QCOMPARE(kivo.exitCode(), 7);
        // The app writes seen.json into its data directory, which for the folder app is
        // <home>/Documents/kivo/app.
        QFile seen(home.filePath("Documents/kivo/app/seen.json"));
        QVERIFY(seen.open(QIODevice::ReadOnly));
        const QJsonObject out = QJsonDocument::fromJson(seen.readAll()).object();
        // argv[0] is the app folder path as given; argv[1] is the quoted argument, unchanged.
        QCOMPARE(out["argv"].toArray().at(0).toString(), app);
        QCOMPARE(out["argv"].toArray().at(1).toString(), QStringLiteral(R"(he said "hi")"));
        // Both paths are canonicalised so that symlinks in the temporary path don't break the
        // comparison.
        QCOMPARE(QFileInfo(out["cwd"].toString()).canonicalFilePath(), QFileInfo(app).canonicalFilePath());
        const QJsonObject env = out["env"].toObject();
        QCOMPARE(env["KIVO_PLATFORM"].toString(), QStringLiteral("linux"));
        QVERIFY(env["KIVO_SERVER_PORT"].toString().toInt() > 0);
        // The callback address is on the IPv4 loopback; only that prefix is checked, since the
        // port varies.
        QVERIFY(env["KIVO_PYTHON_CALLBACK_SOCKET_ADDR"].toString().startsWith("127.0.0.1:"));
        // The console log lives under <home>/cache/kivo.
        QCOMPARE(env["KIVO_APP_CONSOLE"].toString(), home.filePath("cache/kivo/console.log"));
    }

    // --watch: a save restarts the program in the same window; a syntax error shows the error
    // screen until the next save mends it.
    void watchRestartsOnSave() {
        QTemporaryDir home;
        const QString good =
            "import kivo\nfrom kivo.controls import Text\n\n"
            "def setup(page):\n    page.add(Text('%1'))\n\nkivo.run(setup)\n";
        const QString app = writeApp(home.path(), "app", good.arg("first"));
        KivoProcess kivo(home.path());
        kivo.start({"--watch", app, "--debug"});
        QVERIFY2(kivo.waitForOutput("Text build: "), qPrintable(kivo.output()));
        // Overwriting main.py with a syntax error must cause a restart and then the run error
        // screen.
        writeApp(home.path(), "app", "def (:\n");
        QVERIFY2(kivo.waitForOutput("Source changed: restarting"), qPrintable(kivo.output()));
        QVERIFY2(kivo.waitForOutput("ErrorScreen: Error running app"), qPrintable(kivo.output()));
        QVERIFY(kivo.output().contains("SyntaxError"));
        // The Text build lines are counted before the mending save, so waiting for one more proves
        // a fresh build rather than an old line.
        const qsizetype before = kivo.output().count("Text build: ");
        writeApp(home.path(), "app", good.arg("second"));
        QVERIFY2(kivo.waitForOutputCount("Text build: ", before + 1), qPrintable(kivo.output()));
    }
};

KIVO_TEST_GUILESS_MAIN(TestHostProcess)
#include "tst_host_process.moc"
