// Time to first frame and memory per box for 10,000 small coloured boxes in a wrapping layout:
// the toolkit's SizedBox + ColoredBox in a Wrap against plain Qt Quick Rectangles in a Flow
// (Qt's own item classes, created from C++).
// Also times a relayout after one box changes size, and unmounting the whole tree.
//
// Each variant runs in a child process of its own (memory deltas do not mix); the parent prints
// the medians of a few runs and the ratios. Run it in a real X server for the OpenGL renderer:
//   xvfb-run -a build/bench/bench_layout_boxes
#include "ui/foundation/widget_root.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/wrap.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
// Qt's private headers use the `emit` keyword, which this project switches off.
#define emit
#include <private/qquickpositioners_p.h>
#include <private/qquickrectangle_p.h>
#undef emit
#include <unistd.h>
#include <algorithm>
#include <cstdio>

#include "bench_support.h"

namespace {

constexpr int kBoxes = 10000;
constexpr int kRuns = 3;

using bench::rssKb;
using bench::waitForFrame;

QColor colorFor(int i) {
    return QColor::fromHsv((i * 7) % 360, 200, 220);
}

ui::WidgetPtr boxes(double firstWidth) {
    ui::WidgetList children;
    children.reserve(kBoxes);
    for (int i = 0; i < kBoxes; ++i)
        children.push_back(
            ui::make<ui::SizedBox>({.width = i == 0 ? firstWidth : 8.0,
                                    .height = 8.0,
                                    .child = ui::make<ui::ColoredBox>({.color = colorFor(i)})}));
    return ui::make<ui::Wrap>({.spacing = 1, .runSpacing = 1, .children = std::move(children)});
}

int runVariant(const QString& mode) {
    QQuickWindow window;
    window.resize(1000, 800);
    window.setColor(Qt::white);
    window.show();
    waitForFrame(window);  // graphics set up before measuring

    const double before = rssKb();
    QElapsedTimer timer;
    timer.start();
    double relayoutMs = -1, unmountMs = -1;
    if (mode == QLatin1String("toolkit")) {
        auto root = std::make_unique<ui::WidgetRoot>(&window);
        root->setWidget(boxes(8));
        waitForFrame(window);
        const double firstFrame = timer.nsecsElapsed() / 1e6;
        const double after = rssKb();
        // One box grows: the wrap lays out again, the other boxes keep their layout.
        QElapsedTimer t2;
        t2.start();
        root->setWidget(boxes(30));
        root->pump();
        relayoutMs = t2.nsecsElapsed() / 1e6;
        t2.restart();
        root.reset();
        unmountMs = t2.nsecsElapsed() / 1e6;
        std::printf("%f %f %f %f\n", firstFrame, (after - before) * 1024.0 / kBoxes, relayoutMs, unmountMs);
        return 0;
    }
    // Qt Quick's own Rectangle and Flow items, made from C++ (no QML modules needed).
    auto* flow = new QQuickFlow();
    flow->setWidth(1000);
    flow->setSpacing(1);
    for (int i = 0; i < kBoxes; ++i) {
        auto* r = new QQuickRectangle(flow);
        r->setSize(QSizeF(8, 8));
        r->setColor(colorFor(i));
        r->setParentItem(flow);
    }
    flow->setParentItem(window.contentItem());
    waitForFrame(window);
    const double firstFrame = timer.nsecsElapsed() / 1e6;
    const double after = rssKb();
    std::printf("%f %f %f %f\n", firstFrame, (after - before) * 1024.0 / kBoxes, relayoutMs, unmountMs);
    delete flow;
    return 0;
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        QGuiApplication app(argc, argv);
        return runVariant(QString::fromLocal8Bit(argv[1]));
    }
    QCoreApplication app(argc, argv);
    QMap<QString, QList<QList<double>>> results;
    for (int run = 0; run < kRuns; ++run) {
        for (const QString& mode : {QStringLiteral("quick"), QStringLiteral("toolkit")}) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {mode});
            p.waitForFinished(120000);
            const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
            if (f.size() < 4) {
                std::fprintf(stderr, "%s failed: %s\n", qPrintable(mode),
                             p.readAllStandardError().constData());
                return 1;
            }
            results[mode].append({f[0].toDouble(), f[1].toDouble(), f[2].toDouble(), f[3].toDouble()});
        }
    }
    const auto col = [&](const QString& mode, int i) {
        QList<double> v;
        for (const auto& r : results[mode]) v << r[i];
        return median(v);
    };
    std::printf(
        "%d coloured boxes (toolkit: SizedBox + ColoredBox = 2 render boxes each; Qt Quick: 1 Rectangle)\n",
        kBoxes);
    std::printf("  first frame   toolkit %8.1f ms   Qt Quick %8.1f ms   ratio %.2f\n", col("toolkit", 0),
                col("quick", 0), col("toolkit", 0) / col("quick", 0));
    std::printf("  memory/box    toolkit %8.0f B    Qt Quick %8.0f B    ratio %.2f\n", col("toolkit", 1),
                col("quick", 1), col("toolkit", 1) / col("quick", 1));
    std::printf("  toolkit relayout after one box changed: %.1f ms; unmount: %.1f ms\n", col("toolkit", 2),
                col("toolkit", 3));
    return 0;
}
