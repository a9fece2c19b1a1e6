// Cold start of the packed counter to its first application frame, in phases, against a plain
// Qt Quick window with one text started the same way in the same run. Both are child processes
// timed from their launch; run under xvfb-run with OpenGL:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_startup
#include "ui/foundation/widget_root.h"
#include "ui/widgets/text.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Five cold runs per program, so each median below is the third of the five sorted samples.
constexpr int kRuns = 5;

// The plain window: one text, printed "frame" once its first frame is on screen.
int plainWindow(int argc, char** argv) {
    // This child exists only to print "frame" once. The parent reads its merged output and kills
    // it when that word appears.
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(1024, 720);
    ui::WidgetRoot root(&window);
    root.setWidget(ui::make<ui::Text>(QStringLiteral("0")));
    // frameSwapped fires for every frame. Exiting in the first call makes only the first frame
    // count.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [] {
        std::printf("frame\n");
        // stdout is a pipe to the parent, so it is block-buffered, and std::_Exit skips the normal
        // flush. Without this fflush the parent would never see "frame" and would wait out its
        // minute.
        std::fflush(stdout);
        std::_Exit(0);
    });
    window.show();
    return app.exec();
}

// Starts `program`, returns the milliseconds from launch until its output holds `until` (-1 when
// it never does); the whole output goes to `output`.
double timeUntil(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                 const QByteArray& until, QByteArray* output) {
    QProcess p;
    p.setProcessEnvironment(env);
    // Merged channels make the marker count whether the child writes it to stdout or stderr.
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(program, args);
    QDeadlineTimer deadline(60000);
    double ms = -1;
    // The loop polls in slices of up to 100 ms. It ends on the marker, on the child exiting, or
    // after 60 seconds. In the last two cases ms stays -1.
    while (!deadline.hasExpired() && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(100);
        *output += p.readAll();
        if (output->contains(until)) {
            // The time is read right after the chunk holding the marker arrives, so it includes
            // any delay in delivering that output.
            ms = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
    }
    // The application does not end by itself after its first page frame, so each child is killed
    // here. Its remaining output is collected after the kill.
    p.kill();
    p.waitForFinished(5000);
    *output += p.readAll();
    return ms;
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    // For an even count this picks the upper middle value: with four samples it takes index 2 of
    // the sorted values.
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    // The parent starts this same binary with --plain-window as its baseline child. The check
    // comes before any application object, because the baseline needs a QGuiApplication.
    if (argc > 1 && QByteArray(argv[1]) == "--plain-window") return plainWindow(argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    // The counter is packed once, before any timing, into a directory that lives for all runs.
    QProcess pack;
    pack.start(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(KIVO_SOURCE_DIR "/tools/kivo-pack"),
                QStringLiteral(KIVO_SOURCE_DIR "/examples/counter"), QStringLiteral("-o"),
                work.filePath(QStringLiteral("counter"))});
    if (!pack.waitForFinished(60000) || pack.exitCode() != 0) {
        std::fprintf(stderr, "packing the counter failed: %s\n", pack.readAllStandardError().constData());
        return 1;
    }

    // These names must match the phase words in the "Startup: <phase> <ms> ms" lines that the
    // child prints under --debug.
    const QStringList phases{"window_shown", "unpacked", "python_started", "registered", "first_page_frame"};
    QMap<QString, std::vector<double>> phaseMs;
    std::vector<double> totals, plains, pythons;
    // MultilineOption lets ^ and $ match at each line of the merged output rather than only at its
    // ends.
    const QRegularExpression line(QStringLiteral("^Startup: (\\w+) ([0-9.]+) ms$"),
                                  QRegularExpression::MultilineOption);
    for (int run = 0; run < kRuns; ++run) {
        // A fresh home and fresh XDG directories each run mean nothing unpacked or cached by an
        // earlier run is found again.
        QTemporaryDir home;  // cold: nothing unpacked, no caches
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        // A KIVO_ICON_FONTS_DIR already set by the caller is kept.
        if (!env.contains(QStringLiteral("KIVO_ICON_FONTS_DIR")))
            env.insert(QStringLiteral("KIVO_ICON_FONTS_DIR"),
                       QStringLiteral(KIVO_SOURCE_DIR "/node_modules"));
        QByteArray out;
        const double total = timeUntil(QStringLiteral(KIVO_BINARY),
                                       {work.filePath(QStringLiteral("counter")), QStringLiteral("--debug")},
                                       env, "Startup: first_page_frame", &out);
        QByteArray plainOut;
        // The baseline runs in the same iteration with the same environment, so both programs face
        // the same machine state.
        const double plain = timeUntil(QCoreApplication::applicationFilePath(),
                                       {QStringLiteral("--plain-window")}, env, "frame", &plainOut);
        if (total < 0 || plain < 0) {
            std::fprintf(stderr, "run %d did not reach its first frame\n%s\n", run,
                         out.right(2000).constData());
            return 1;
        }
        QMap<QString, double> seen;
        // If a phase is printed twice, the later value overwrites the earlier one.
        for (auto it = line.globalMatch(QString::fromUtf8(out)); it.hasNext();) {
            const auto m = it.next();
            seen[m.captured(1)] = m.captured(2).toDouble();
        }
        // A phase the child never printed is stored as -1, and that -1 enters its median.
        for (const QString& phase : phases) phaseMs[phase].push_back(seen.value(phase, -1));
        totals.push_back(total);
        plains.push_back(plain);
        // This is the span from the Python start to registration, as the child itself reports it.
        pythons.push_back(seen.value(QStringLiteral("registered")) -
                          seen.value(QStringLiteral("python_started")));
        std::printf("run %d: total %.1f ms, plain window %.1f ms\n", run + 1, total, plain);
    }
    std::printf("phases (median ms since the program's main(), %d cold runs):\n", kRuns);
    for (const QString& phase : phases)
        std::printf("  %-17s %8.1f\n", qPrintable(phase), median(phaseMs[phase]));
    // The phase numbers start at the child's main(), while this figure also includes process
    // launch.
    std::printf("  (process launch to first page frame, measured outside: %.1f)\n", median(totals));
    const double total = median(totals), plain = median(plains);
    std::printf("result: total_ms=%.1f plain_window_ms=%.1f python_ms=%.1f ratio=%.2f\n", total, plain,
                median(pythons), total / plain);
    return 0;
}
