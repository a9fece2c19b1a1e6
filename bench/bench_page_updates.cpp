// A page of 10,000 controls (100 columns of 100 texts) served by an in-process server over a real
// local TCP socket, shown in a window. Measures:
//   - the first frame: from the registration answer's arrival at the transport to the frame
//     swapped on screen that shows the page;
//   - 1,000 updates of one text's "value", one at a time: from the message's arrival at the
//     transport to the frame swapped on screen (total), and to the end of the scene-graph
//     synchronisation (our side: decoding, reducer, store, rebuild, layout and node updates);
//   - the GUI thread's CPU time from the arrival to the frame on screen (our work without the
//     wait for the next frame: decoding, reducer, store, rebuilds, layout, polish);
//   - the number of controls rebuilt per update.
// Run it in a real X server for the OpenGL renderer:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_page_updates
#include "kivo/app/kivo_app.h"
#include "kivo/controls/create_control.h"
#include "kivo/kivo_server_protocol.h"
#include "kivo/platform_services.h"
#include "ui/foundation/debug.h"
#include "ui/foundation/widget_root.h"

#include "bench_server.h"
#include "bench_support.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

namespace {

constexpr int kColumns = 100;
constexpr int kTextsPerColumn = 100;
constexpr int kUpdates = 1000;

QElapsedTimer gClock;
double nowMs() {
    return double(gClock.nsecsElapsed()) / 1e6;
}

std::atomic<double> gArrivalMs{0};  // when the last message reached the transport
double gArrivalCpuMs = 0;           // the GUI thread's CPU time then

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
std::atomic<double> gSyncedMs{0};  // end of the last scene-graph synchronisation

QString textId(int column, int row) {
    return QStringLiteral("t%1_%2").arg(column).arg(row);
}

// 100 columns of 100 texts in a scrolling view.
QJsonObject pageControls() {
    using bench::record;
    QJsonObject controls;
    QStringList columns;
    for (int c = 0; c < kColumns; ++c) {
        const QString columnId = QStringLiteral("c%1").arg(c);
        columns.append(columnId);
        QStringList texts;
        for (int r = 0; r < kTextsPerColumn; ++r) {
            texts.append(textId(c, r));
            controls.insert(textId(c, r), record(textId(c, r), columnId, QStringLiteral("text"), {},
                                                 {{"value", QStringLiteral("Text %1.%2").arg(c).arg(r)}}));
        }
        controls.insert(columnId, record(columnId, QStringLiteral("view"), QStringLiteral("column"), texts,
                                         {{"spacing", "0"}}));
    }
    controls.insert(QStringLiteral("view"), record(QStringLiteral("view"), QStringLiteral("page"),
                                                   QStringLiteral("view"), columns, {{"scroll", "auto"}}));
    controls.insert(QStringLiteral("page"), record(QStringLiteral("page"), QString(), QStringLiteral("page"),
                                                   {QStringLiteral("view")}));
    return controls;
}

QString updateMessage(int n) {
    const int column = (n * 7) % kColumns, row = (n * 13) % kTextsPerColumn;
    QJsonObject prop{{"i", textId(column, row)}, {"value", QStringLiteral("Updated %1").arg(n)}};
    return bench::jsonText(
        QJsonObject{{"action", "updateControlProps"}, {"payload", QJsonObject{{"props", QJsonArray{prop}}}}});
}

// The real transport, with the arrival time of every message noted before it is handled.
kivo::KivoServerProtocolPtr timedProtocol(const QString& address,
                                          kivo::KivoServerProtocol::DisconnectCallback onDisconnect,
                                          kivo::KivoServerProtocol::MessageCallback onMessage) {
    return kivo::createKivoServerProtocol(address, std::move(onDisconnect),
                                          [onMessage = std::move(onMessage)](const QString& message) {
                                              gArrivalMs = nowMs();
                                              gArrivalCpuMs = threadCpuMs();
                                              onMessage(message);
                                          });
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ui::configureDebugPrint({});  // as the program runs without --debug
    gClock.start();

    bench::LocalServer server;
    if (!server.listen()) return 1;

    QQuickWindow window;
    window.resize(1280, 900);
    ui::WidgetRoot root(&window);
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window, [] { gSyncedMs = nowMs(); },
        Qt::DirectConnection);

    root.setWidget(ui::make<kivo::KivoApp>(
        {.config = {.serverUrl = server.address(),
                    .hideLoadingPage = true,
                    .platformServices = std::make_shared<kivo::QtPlatformServices>(&window),
                    .protocolFactory = timedProtocol}}));
    window.show();

    enum class Phase { registering, firstFrame, updating, done } phase = Phase::registering;
    double firstFrameMs = 0;
    int sent = 0;
    quint64 buildsBefore = 0;
    std::vector<double> totals, ours, oursCpu, rebuilt;

    server.onRegister = [&] { return bench::registrationAnswer(pageControls()); };
    server.onSending = [&] { phase = Phase::firstFrame; };
    auto sendNext = [&] {
        buildsBefore = kivo::controls::controlBuildCount();
        gArrivalMs = 0;
        server.send(updateMessage(sent++));
    };
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        const double swapped = nowMs();
        if (phase == Phase::firstFrame && kivo::controls::controlBuildCount() >= kColumns * kTextsPerColumn) {
            firstFrameMs = swapped - gArrivalMs;
            phase = Phase::updating;
            QTimer::singleShot(200, &app, sendNext);
            return;
        }
        if (phase != Phase::updating || gArrivalMs == 0) return;
        const quint64 builds = kivo::controls::controlBuildCount() - buildsBefore;
        if (builds == 0) return;  // a frame from before the update was handled
        totals.push_back(swapped - gArrivalMs);
        ours.push_back(std::max(0.0, double(gSyncedMs) - gArrivalMs));
        oursCpu.push_back(threadCpuMs() - gArrivalCpuMs);
        rebuilt.push_back(double(builds));
        if (sent >= kUpdates) {
            phase = Phase::done;
            app.quit();
            return;
        }
        QTimer::singleShot(0, &app, sendNext);
    });
    QTimer::singleShot(300000, &app, [&] {
        std::fprintf(stderr, "timed out after %d updates\n", sent);
        app.quit();
    });
    app.exec();

    const char* api =
        window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL ? "opengl" : "other";
    double rebuiltMean = 0;
    for (double r : rebuilt) rebuiltMean += r;
    if (!rebuilt.empty()) rebuiltMean /= double(rebuilt.size());
    std::printf("renderer: %s\ncontrols: %d\nupdates measured: %zu\n", api,
                kColumns * kTextsPerColumn + kColumns + 2, totals.size());
    std::printf("first frame: %.1f ms\n", firstFrameMs);
    std::printf("update to frame on screen: p50 %.2f ms, p99 %.2f ms\n", bench::percentile(totals, 0.5),
                bench::percentile(totals, 0.99));
    std::printf("our side (arrival to end of sync): p50 %.2f ms, p99 %.2f ms\n", bench::percentile(ours, 0.5),
                bench::percentile(ours, 0.99));
    std::printf("our GUI-thread CPU per update: p50 %.2f ms, p99 %.2f ms\n", bench::percentile(oursCpu, 0.5),
                bench::percentile(oursCpu, 0.99));
    std::printf("controls rebuilt per update: %.2f (the text and its column)\n", rebuiltMean);
    std::printf(
        "result: first_frame_ms=%.1f p50_ms=%.2f p99_ms=%.2f our_p99_ms=%.2f our_cpu_p99_ms=%.2f "
        "rebuilt_per_update=%.2f\n",
        firstFrameMs, bench::percentile(totals, 0.5), bench::percentile(totals, 0.99),
        bench::percentile(ours, 0.99), bench::percentile(oursCpu, 0.99), rebuiltMean);
    return totals.size() == size_t(kUpdates) ? 0 : 1;
}
