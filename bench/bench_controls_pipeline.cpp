// The whole pipeline for big pages, against plain Qt Quick building the same items:
//   - text: 10,000 text controls in a column inside a list view; JSON written to the socket ->
//     first frame on screen (our transport, decoding, reducer, store, controls, layout, nodes),
//     against Qt Quick Text items in a Column created directly;
//   - grid: 10,000 containers in a grid view, against Qt Quick Rectangles in a Grid;
//   - scroll: the text list scrolled from top to bottom by wheel steps. Our side of each frame is
//     the work our code does for it on the GUI thread: handling the wheel event (hit testing,
//     scrolling), the window's polish (build, layout, paint) and the scene-graph synchronisation
//     (our nodes' updates). Also printed: the latency from the wheel event to the end of the
//     synchronisation, which adds the platform's wait before it asks for the frame (a 5 ms timer
//     on X11) and the render thread finishing the previous frame (llvmpipe under Xvfb).
// Each variant runs in a child process of its own; first frames are medians of three runs.
// Run it in a real X server for the OpenGL renderer:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_controls_pipeline
#include "bench_server.h"
#include "bench_support.h"
#include "kivo/app/kivo_app.h"
#include "kivo/controls/create_control.h"
#include "kivo/platform_services.h"
#include "ui/foundation/debug.h"
#include "ui/foundation/widget_root.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QWheelEvent>
// Qt's private headers still say `emit`, which the build's QT_NO_KEYWORDS switches off.
#ifndef emit
#define emit
#endif
#include <QtQuick/private/qquickpositioners_p.h>
#include <QtQuick/private/qquickrectangle_p.h>
#include <QtQuick/private/qquicktext_p.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kItems = 10000;
constexpr int kGridColumns = 20;
constexpr int kRuns = 3;
constexpr int kScrollSteps = 300;
constexpr double kScrollStepPx = 800;

QElapsedTimer gClock;
double nowMs() {
    return double(gClock.nsecsElapsed()) / 1e6;
}

QJsonObject textPage() {
    using bench::record;
    QJsonObject controls;
    QStringList texts;
    for (int i = 0; i < kItems; ++i) {
        const QString id = QStringLiteral("t%1").arg(i);
        texts.append(id);
        controls.insert(id, record(id, QStringLiteral("col"), QStringLiteral("text"), {},
                                   {{"value", QStringLiteral("Text number %1").arg(i)}}));
    }
    controls.insert("col", record("col", "list", "column", texts, {{"spacing", "0"}}));
    controls.insert("list", record("list", "view", "listview", {"col"}, {{"expand", "1"}}));
    controls.insert("view", record("view", "page", "view", {"list"}, {{"padding", "0"}}));
    controls.insert("page", record("page", QString(), "page", {"view"}));
    return controls;
}

QJsonObject gridPage() {
    using bench::record;
    static const char* colours[] = {"#e57373", "#64b5f6", "#81c784", "#ffd54f"};
    QJsonObject controls;
    QStringList boxes;
    for (int i = 0; i < kItems; ++i) {
        const QString id = QStringLiteral("b%1").arg(i);
        boxes.append(id);
        controls.insert(id, record(id, QStringLiteral("grid"), QStringLiteral("container"), {},
                                   {{"bgcolor", QString::fromLatin1(colours[i % 4])}}));
    }
    controls.insert("grid", record("grid", "view", "gridview", boxes,
                                   {{"runscount", QString::number(kGridColumns)}, {"expand", "1"}}));
    controls.insert("view", record("view", "page", "view", {"grid"}, {{"padding", "0"}}));
    controls.insert("page", record("page", QString(), "page", {"view"}));
    return controls;
}

// Our client showing the page; prints "ttff_ms=..." and, with `scroll`, "scroll_p50_ms=...
// scroll_p99_ms=... latency_p50_ms=... latency_p99_ms=...".
int runOurs(QGuiApplication& app, const QJsonObject& page, int expectedBuilds, bool scroll) {
    bench::LocalServer server;
    if (!server.listen()) return 1;
    const QString answer = bench::registrationAnswer(page);
    double sentMs = 0;
    server.onRegister = [&] { return answer; };
    server.onSending = [&] { sentMs = nowMs(); };

    QQuickWindow window;
    window.resize(1280, 900);
    // The moments of a frame: the window's update request arrives, polish ends (the window then
    // emits afterAnimating and hands over to the render thread), synchronisation begins and ends.
    double updateRequestMs = 0, polishedMs = 0, syncStartMs = 0, syncedMs = 0;
    struct UpdateRequestSpy : QObject {
        double* at;
        explicit UpdateRequestSpy(double* a) : at(a) {}
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::UpdateRequest) *at = nowMs();
            return false;
        }
    } spy(&updateRequestMs);
    window.installEventFilter(&spy);
    QObject::connect(
        &window, &QQuickWindow::afterAnimating, &window, [&] { polishedMs = nowMs(); }, Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window, [&] { syncStartMs = nowMs(); },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window, [&] { syncedMs = nowMs(); },
        Qt::DirectConnection);
    ui::WidgetRoot root(&window);
    root.setWidget(ui::make<kivo::KivoApp>(
        {.config = {.serverUrl = server.address(),
                    .hideLoadingPage = true,
                    .platformServices = std::make_shared<kivo::QtPlatformServices>(&window)}}));
    window.show();

    double firstFrameMs = 0;
    bool shown = false;
    int steps = 0;
    double wheelMs = 0, handledMs = 0;
    std::vector<double> scrollOurs, latency;
    auto wheel = [&] {
        const QPointF at(640, 450);
        QWheelEvent e(at, window.mapToGlobal(at), QPoint(0, -int(kScrollStepPx)), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        wheelMs = nowMs();
        QCoreApplication::sendEvent(&window, &e);
        handledMs = nowMs();
        window.update();
    };
    QObject::connect(&window, &QQuickWindow::frameSwapped, &app, [&] {
        const double swapped = nowMs();
        if (!shown) {
            if (sentMs == 0 || kivo::controls::controlBuildCount() < quint64(expectedBuilds)) return;
            shown = true;
            firstFrameMs = swapped - sentMs;
            if (!scroll) {
                app.quit();
                return;
            }
            QTimer::singleShot(200, &app, wheel);
            return;
        }
        if (wheelMs == 0) return;
        scrollOurs.push_back((handledMs - wheelMs) + std::max(0.0, polishedMs - updateRequestMs) +
                             std::max(0.0, syncedMs - syncStartMs));
        latency.push_back(std::max(0.0, syncedMs - wheelMs));
        wheelMs = 0;
        if (++steps >= kScrollSteps) {
            app.quit();
            return;
        }
        QTimer::singleShot(0, &app, wheel);
    });
    QTimer::singleShot(300000, &app, [&] {
        std::fprintf(stderr, "timed out\n");
        app.quit();
    });
    app.exec();
    std::printf("ttff_ms=%.1f", firstFrameMs);
    if (scroll)
        std::printf(
            " scroll_p50_ms=%.2f scroll_p99_ms=%.2f latency_p50_ms=%.2f latency_p99_ms=%.2f "
            "scroll_frames=%zu",
            bench::percentile(scrollOurs, 0.5), bench::percentile(scrollOurs, 0.99),
            bench::percentile(latency, 0.5), bench::percentile(latency, 0.99), scrollOurs.size());
    std::printf("\n");
    return shown ? 0 : 1;
}

// The same items made directly as Qt Quick items; prints "ttff_ms=...".
int runQuick(const QString& kind) {
    QQuickWindow window;
    window.resize(1280, 900);
    window.setColor(Qt::white);
    window.show();
    bench::waitForFrame(window);
    QElapsedTimer timer;
    timer.start();
    if (kind == u"text") {
        QFont font(QStringLiteral("Roboto"));
        font.setPixelSize(14);
        auto* column = new QQuickColumn(window.contentItem());
        column->setParentItem(window.contentItem());
        for (int i = 0; i < kItems; ++i) {
            auto* text = new QQuickText(column);
            text->setFont(font);
            text->setText(QStringLiteral("Text number %1").arg(i));
            text->setParentItem(column);
        }
    } else {
        static const QColor colours[] = {QColor("#e57373"), QColor("#64b5f6"), QColor("#81c784"),
                                         QColor("#ffd54f")};
        auto* grid = new QQuickGrid(window.contentItem());
        grid->setParentItem(window.contentItem());
        grid->setColumns(kGridColumns);
        const double side = 1280.0 / kGridColumns;
        for (int i = 0; i < kItems; ++i) {
            auto* r = new QQuickRectangle(grid);
            r->setSize(QSizeF(side, side));
            r->setColor(colours[i % 4]);
            r->setParentItem(grid);
        }
    }
    bench::waitForFrame(window);
    std::printf("ttff_ms=%.1f\n", double(timer.nsecsElapsed()) / 1e6);
    return 0;
}

struct Figures {
    double ttff = 0, scrollP50 = 0, scrollP99 = 0, latencyP50 = 0, latencyP99 = 0;
};

Figures runChild(const QString& variant) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--variant=") + variant});
    p.waitForFinished(600000);
    Figures f;
    for (const QString& part : QString::fromUtf8(p.readAllStandardOutput()).simplified().split(u' ')) {
        const QString value = part.section(u'=', 1);
        if (part.startsWith(u"ttff_ms=")) f.ttff = value.toDouble();
        if (part.startsWith(u"scroll_p50_ms=")) f.scrollP50 = value.toDouble();
        if (part.startsWith(u"scroll_p99_ms=")) f.scrollP99 = value.toDouble();
        if (part.startsWith(u"latency_p50_ms=")) f.latencyP50 = value.toDouble();
        if (part.startsWith(u"latency_p99_ms=")) f.latencyP99 = value.toDouble();
    }
    return f;
}

double medianFirstFrame(const QString& variant) {
    std::vector<double> v;
    for (int i = 0; i < kRuns; ++i) v.push_back(runChild(variant).ttff);
    return bench::percentile(v, 0.5);
}

}  // namespace

int main(int argc, char** argv) {
    gClock.start();
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (!a.startsWith(u"--variant=")) continue;
        const QString variant = a.mid(10);
        QGuiApplication app(argc, argv);
        ui::configureDebugPrint({});  // as the program runs without --debug
        if (variant == u"quick-text") return runQuick(QStringLiteral("text"));
        if (variant == u"quick-grid") return runQuick(QStringLiteral("grid"));
        if (variant == u"ours-grid") return runOurs(app, gridPage(), 50, false);  // the visible tiles
        // the column and its 10,000 texts are built once the page shows
        return runOurs(app, textPage(), kItems, variant == u"ours-scroll");
    }
    QCoreApplication app(argc, argv);
    const double quickText = medianFirstFrame(QStringLiteral("quick-text"));
    const double oursText = medianFirstFrame(QStringLiteral("ours-text"));
    const double quickGrid = medianFirstFrame(QStringLiteral("quick-grid"));
    const double oursGrid = medianFirstFrame(QStringLiteral("ours-grid"));
    const Figures scroll = runChild(QStringLiteral("ours-scroll"));
    const double textRatio = quickText > 0 ? oursText / quickText : 0;
    const double gridRatio = quickGrid > 0 ? oursGrid / quickGrid : 0;
    std::printf("first frame, median of %d runs (ms)\n", kRuns);
    std::printf("  %-44s %10.1f\n", "Qt Quick: 10,000 Text in a Column", quickText);
    std::printf("  %-44s %10.1f\n", "ours: 10,000 texts, column in a list view", oursText);
    std::printf("  %-44s %10.1f\n", "Qt Quick: 10,000 Rectangles in a Grid", quickGrid);
    std::printf("  %-44s %10.1f\n", "ours: 10,000 containers in a grid view", oursGrid);
    std::printf(
        "scrolling the text list by %d wheel steps of %.0f px, our side per frame: p50 %.2f ms, p99 %.2f "
        "ms\n",
        kScrollSteps, kScrollStepPx, scroll.scrollP50, scroll.scrollP99);
    std::printf(
        "  wheel event to end of synchronisation (with the platform's and the renderer's waits): p50 %.2f "
        "ms, "
        "p99 %.2f ms\n",
        scroll.latencyP50, scroll.latencyP99);
    std::printf("result: text_ratio=%.2f grid_ratio=%.2f scroll_our_p99_ms=%.2f\n", textRatio, gridRatio,
                scroll.scrollP99);
    return 0;
}
