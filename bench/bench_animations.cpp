// 1,000 AnimatedContainers in a grid, all animating colour and size at once in a shown window.
// Every frame retargets a twentieth of them (each cell gets a new colour and size every 20
// frames, in mid-flight), so all 1,000 animations keep running for the whole measurement.
//
// Measured over 600 frames: the interval between shown frames (frameSwapped, render thread) and
// the toolkit's own CPU time per frame on the GUI thread: the retargeting builds, every ticker's
// tick, the builds and layout that follow (from the start of the window's afterAnimating to the
// end of the toolkit's frame work), without the render thread: the GUI thread's CPU time (the
// figure in the result line; on a shared machine the wall time also counts other processes). Run it in a real
// X server for the OpenGL renderer:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_animations
#include "ui/animation/curves.h"
#include "ui/animation/ticker.h"
#include "ui/foundation/widget_root.h"
#include "ui/widgets/align.h"
#include "ui/widgets/animated/animated_container.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/wrap.h"

#include <time.h>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <vector>

#include "bench_support.h"

namespace {

using namespace std::chrono_literals;

constexpr int kCells = 1000;
constexpr int kWarmupFrames = 30;
constexpr int kFrames = 600;
constexpr int kRetargetPeriod = 20;  // frames between two retargets of one cell
constexpr double kCellSize = 30.0;

class Cell;

// The states of the cells, so that the driver can retarget them.
std::vector<ui::StateBase*> gCells;

class Cell : public ui::StatefulWidget {
  public:
    explicit Cell(int index) : index(index) {}
    const int index;
    std::unique_ptr<ui::StateBase> createState() const override;
};

class CellState : public ui::State<Cell> {
  public:
    void initState() override {
        generation_ = widget().index;
        gCells[size_t(widget().index)] = this;
    }
    void dispose() override { gCells[size_t(widget().index)] = nullptr; }
    void retarget() {
        setState([this] { ++generation_; });
    }
    ui::WidgetPtr build(ui::BuildContext&) override {
        const int i = widget().index, g = generation_;
        const double w = 8.0 + double((i * 7 + g * 13) % 22);
        const double h = 8.0 + double((i * 11 + g * 5) % 22);
        const QColor color = QColor::fromHsv((i * 5 + g * 47) % 360, 200, 230);
        return ui::make<ui::SizedBox>(
            {.width = kCellSize,
             .height = kCellSize,
             .child = ui::make<ui::Center>(
                 {.child = ui::make<ui::AnimatedContainer>({.color = color,
                                                            .width = w,
                                                            .height = h,
                                                            .duration = 1000ms,
                                                            .curve = ui::Curves::easeInOut})})});
    }

  private:
    int generation_ = 0;
};

std::unique_ptr<ui::StateBase> Cell::createState() const {
    return std::make_unique<CellState>();
}

// CPU time of the calling thread (the GUI thread), in nanoseconds.
qint64 threadCpuNs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void printDistribution(const char* name, const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    std::printf("  %-28s n=%zu mean=%.2f p50=%.2f p90=%.2f p99=%.2f max=%.2f ms\n", name, v.size(),
                v.empty() ? 0.0 : sum / double(v.size()), bench::percentile(v, 0.5),
                bench::percentile(v, 0.9), bench::percentile(v, 0.99), bench::percentile(v, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(1280, 1000);
    window.setColor(Qt::white);

    gCells.assign(kCells, nullptr);
    QElapsedTimer clock;
    clock.start();
    int frame = 0;
    bool measuring = false;
    qint64 frameStartNs = 0, frameStartCpuNs = 0;
    std::vector<double> ours, oursWall, intervals;
    ours.reserve(kFrames + 64);
    oursWall.reserve(kFrames + 64);
    // Written on the render thread, read after the loop ends.
    std::vector<qint64> swaps(kWarmupFrames + kFrames + 256, 0);
    std::atomic<int> swapCount{0};

    // Connected before the toolkit's root, so it runs first in each frame: the retargets of this
    // frame, and the start of our side's time.
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&] {
        frameStartNs = clock.nsecsElapsed();
        frameStartCpuNs = threadCpuNs();
        ++frame;
        for (int i = frame % kRetargetPeriod; i < kCells; i += kRetargetPeriod)
            if (gCells[size_t(i)]) static_cast<CellState*>(gCells[size_t(i)])->retarget();
    });
    ui::WidgetRoot root(&window);
    // After the toolkit's own frame work (ticks, builds, layout).
    QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&] {
        if (measuring) {
            ours.push_back(double(threadCpuNs() - frameStartCpuNs) / 1e6);
            oursWall.push_back(double(clock.nsecsElapsed() - frameStartNs) / 1e6);
        }
        window.update();  // keep frames coming even between retargets
    });
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&] {
            const int n = swapCount.load(std::memory_order_relaxed);
            if (n < int(swaps.size())) swaps[size_t(n)] = clock.nsecsElapsed();
            swapCount.store(n + 1, std::memory_order_relaxed);
        },
        Qt::DirectConnection);

    ui::WidgetList cells;
    cells.reserve(kCells);
    for (int i = 0; i < kCells; ++i) cells.push_back(std::make_shared<const Cell>(i));
    root.setWidget(ui::make<ui::Wrap>({.children = std::move(cells)}));
    window.show();

    QTimer poll;
    poll.setInterval(5);
    int measureFrom = -1;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const int swapped = swapCount.load(std::memory_order_relaxed);
        if (!measuring && swapped >= kWarmupFrames) {
            measuring = true;
            measureFrom = swapped;
        }
        if (measuring && int(ours.size()) >= kFrames) app.quit();
    });
    poll.start();
    QTimer::singleShot(120000, &app, &QCoreApplication::quit);
    app.exec();
    const int swapped = std::min(swapCount.load(), int(swaps.size()));
    for (int i = std::max(1, measureFrom + 1); i < swapped; ++i)
        intervals.push_back(double(swaps[size_t(i)] - swaps[size_t(i - 1)]) / 1e6);

    const bool openGl = window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL;
    std::printf("%d AnimatedContainers (colour and size), %d retargeted per frame, %s\n", kCells,
                kCells / kRetargetPeriod, openGl ? "OpenGL" : "not OpenGL (figures not comparable)");
    std::printf("  running tickers at the end: %d\n", ui::TickerScheduler::instance().activeCount());
    printDistribution("frame interval (swap)", intervals);
    printDistribution("our side per frame, CPU", ours);
    printDistribution("our side per frame, wall", oursWall);
    std::printf("result: p50_ms=%.2f p99_ms=%.2f our_p99_ms=%.2f\n", bench::percentile(intervals, 0.5),
                bench::percentile(intervals, 0.99), bench::percentile(ours, 0.99));
    return 0;
}
