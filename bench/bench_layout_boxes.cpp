// Time to first frame and memory per box for 10,000 small coloured boxes in a wrapping layout:
// the toolkit's SizedBox + ColoredBox in a Wrap against plain Qt Quick Rectangles in a Flow
// (Qt's own item classes, created from C++).
// Also times a relayout after one box changes size, the repaint after one box changes colour
// (from the change to the next shown frame) and unmounting the whole tree. A third variant paints
// the boxes with DecoratedBox and counts the decoration nodes a one-colour repaint touched.
//
// Each variant runs in a child process of its own (memory deltas do not mix); the parent prints
// the medians of a few runs and the ratios. Run it in a real X server for the OpenGL renderer:
//   xvfb-run -a build/bench/bench_layout_boxes
#include "ui/foundation/widget_root.h"
#include "ui/painting/decoration_painter.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/decorated_box.h"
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

// The boxes; the first one `firstWidth` wide and, when `recolored`, in another colour.
ui::WidgetPtr boxes(double firstWidth, bool recolored = false, bool decorated = false) {
    ui::WidgetList children;
    children.reserve(kBoxes);
    for (int i = 0; i < kBoxes; ++i) {
        const QColor color = i == 0 && recolored ? QColor(Qt::black) : colorFor(i);
        ui::WidgetPtr fill = decorated
                                 ? ui::WidgetPtr(ui::make<ui::DecoratedBox>({.decoration = {.color = color}}))
                                 : ui::WidgetPtr(ui::make<ui::ColoredBox>({.color = color}));
        children.push_back(ui::make<ui::SizedBox>(
            {.width = i == 0 ? firstWidth : 8.0, .height = 8.0, .child = std::move(fill)}));
    }
    return ui::make<ui::Wrap>({.spacing = 1, .runSpacing = 1, .children = std::move(children)});
}

// Milliseconds from giving `root` a tree with one box recoloured to the next shown frame.
double repaintOne(ui::WidgetRoot& root, QQuickWindow& window, bool decorated) {
    QElapsedTimer t;
    t.start();
    root.setWidget(boxes(8, true, decorated));
    root.pump();
    waitForFrame(window);
    return t.nsecsElapsed() / 1e6;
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
    double relayoutMs = -1, unmountMs = -1, repaintMs = -1, nodesTouched = -1;
    if (mode == QLatin1String("toolkit") || mode == QLatin1String("decorated")) {
        const bool decorated = mode == QLatin1String("decorated");
        auto root = std::make_unique<ui::WidgetRoot>(&window);
        root->setWidget(boxes(8, false, decorated));
        waitForFrame(window);
        const double firstFrame = timer.nsecsElapsed() / 1e6;
        const double after = rssKb();
        // One box changes colour: one box repaints, the others keep their nodes.
        const ui::DecorationNodeStats start = ui::decorationNodeStats();
        repaintMs = repaintOne(*root, window, decorated);
        const ui::DecorationNodeStats done = ui::decorationNodeStats();
        nodesTouched = double(done.updated - start.updated + done.rebuilt - start.rebuilt);
        // One box grows: the wrap lays out again, the other boxes keep their layout.
        QElapsedTimer t2;
        t2.start();
        root->setWidget(boxes(30, true, decorated));
        root->pump();
        relayoutMs = t2.nsecsElapsed() / 1e6;
        t2.restart();
        root.reset();
        unmountMs = t2.nsecsElapsed() / 1e6;
        std::printf("%f %f %f %f %f %f\n", firstFrame, (after - before) * 1024.0 / kBoxes, relayoutMs,
                    unmountMs, repaintMs, nodesTouched);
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
    std::printf("%f %f %f %f %f %f\n", firstFrame, (after - before) * 1024.0 / kBoxes, relayoutMs, unmountMs,
                repaintMs, nodesTouched);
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
        for (const QString& mode :
             {QStringLiteral("quick"), QStringLiteral("toolkit"), QStringLiteral("decorated")}) {
            QProcess p;
            p.start(QCoreApplication::applicationFilePath(), {mode});
            p.waitForFinished(120000);
            const QList<QByteArray> f = p.readAllStandardOutput().trimmed().split(' ');
            if (f.size() < 6) {
                std::fprintf(stderr, "%s failed: %s\n", qPrintable(mode),
                             p.readAllStandardError().constData());
                return 1;
            }
            QList<double> row;
            for (const QByteArray& v : f) row << v.toDouble();
            results[mode].append(row);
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
    std::printf("  toolkit repaint after one box changed colour: %.1f ms\n", col("toolkit", 4));
    std::printf(
        "  DecoratedBox variant: first frame %.1f ms, memory/box %.0f B, repaint after one colour change "
        "%.1f ms, decoration nodes updated or built %.0f\n",
        col("decorated", 0), col("decorated", 1), col("decorated", 4), col("decorated", 5));
    std::printf(
        "result: first_frame_ms=%.1f quick_first_frame_ms=%.1f memory_per_box_b=%.0f "
        "quick_memory_per_box_b=%.0f "
        "relayout_one_ms=%.1f unmount_ms=%.1f repaint_one_ms=%.1f decorated_first_frame_ms=%.1f "
        "decorated_repaint_one_ms=%.1f decorated_nodes_touched=%.0f\n",
        col("toolkit", 0), col("quick", 0), col("toolkit", 1), col("quick", 1), col("toolkit", 2),
        col("toolkit", 3), col("toolkit", 4), col("decorated", 0), col("decorated", 4), col("decorated", 5));
    return 0;
}
