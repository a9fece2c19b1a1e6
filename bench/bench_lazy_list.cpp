// A lazy list of 100,000 single-line texts scrolled from top to bottom in 200 jumps in a shown
// window: the time our side takes per step (build and layout on the GUI thread, p50 / p99), the
// items alive at most against those visible, and the items built in all. Each step jumps far
// past the items on screen, so every step builds a screenful of new items. For comparison it also
// prints the same figures for 300 small steps (24 pixels, a drag or a fling frame) from the middle.
// Run it in a real X server for the OpenGL renderer:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_lazy_list
#include "ui/foundation/widget_root.h"
#include "ui/rendering/lazy_viewport.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/scroll/list_view.h"
#include "ui/widgets/text.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_support.h"

namespace {

constexpr int kItems = 100000;
constexpr int kSteps = 200;

ui::RenderLazyViewport* findViewport(QQuickItem* item) {
    if (auto* v = dynamic_cast<ui::RenderLazyViewport*>(item)) return v;
    for (QQuickItem* c : item->childItems())
        if (auto* v = findViewport(c)) return v;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(800, 600);
    window.setColor(Qt::white);
    window.show();
    bench::waitForFrame(window);

    int built = 0;
    auto controller = std::make_shared<ui::ScrollController>();
    ui::WidgetRoot root(&window);
    root.setWidget(ui::make<ui::ListView>(
        {.controller = controller,
         .itemCount = kItems,
         .itemBuilder = [&built](ui::BuildContext&, int i) -> ui::WidgetPtr {
             ++built;
             return ui::make<ui::Padding>(
                 {.padding = ui::EdgeInsets::symmetric(12, 6),
                  .child = ui::make<ui::Text>(QStringLiteral("Item number %1").arg(i))});
         }}));
    root.pump();
    bench::waitForFrame(window);
    ui::RenderLazyViewport* viewport = findViewport(window.contentItem());
    if (!viewport || !controller->position()) {
        std::printf("no lazy viewport\n");
        return 1;
    }

    std::vector<double> stepMs;
    int aliveMax = viewport->childCount();
    int visible = viewport->visibleCount();
    QElapsedTimer timer;
    for (int step = 1; step <= kSteps; ++step) {
        timer.start();
        // The end moves as the estimate of unmeasured items improves: aim at the share of it.
        const ui::ScrollPosition& p = *controller->position();
        controller->jumpTo(p.maxScrollExtent() * step / kSteps);
        root.pump();
        stepMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        aliveMax = std::max(aliveMax, viewport->childCount());
        visible = std::max(visible, viewport->visibleCount());
        bench::waitForFrame(window);
    }
    // The last steps may fall short of the end while its estimate moves: finish there.
    for (int i = 0; i < 5 && controller->offset() < controller->position()->maxScrollExtent(); ++i) {
        controller->jumpTo(controller->position()->maxScrollExtent());
        root.pump();
    }
    const bool atEnd = viewport->lastIndex() == kItems - 1;
    const int builtTotal = built;

    // Small steps from the middle: most frames only move items, some build one.
    std::vector<double> smallMs;
    controller->jumpTo(controller->position()->maxScrollExtent() / 2);
    root.pump();
    bench::waitForFrame(window);
    const int builtBefore = built;
    for (int step = 0; step < 300; ++step) {
        timer.start();
        controller->jumpTo(controller->offset() + 24);
        root.pump();
        smallMs.push_back(double(timer.nsecsElapsed()) / 1e6);
        bench::waitForFrame(window);
    }

    const double avgExtent = viewport->contentExtent() / kItems;
    const int cacheItems = static_cast<int>(2 * 250.0 / std::max(1.0, avgExtent) + 0.5);
    std::printf("%d text items, %d jumps from top to bottom, window 800 x 600\n", kItems, kSteps);
    std::printf("  our side per step (build + layout): p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
                bench::percentile(stepMs, 0.5), bench::percentile(stepMs, 0.99),
                bench::percentile(stepMs, 1.0));
    std::printf("  items visible %d, alive at most %d (visible + cache extent = %d), built in all %d\n",
                visible, aliveMax, visible + cacheItems, builtTotal);
    std::printf("  reached the last item: %s\n", atEnd ? "yes" : "no");
    std::printf("  300 steps of 24 px: p50 %.2f ms, p99 %.2f ms, %d items built\n",
                bench::percentile(smallMs, 0.5), bench::percentile(smallMs, 0.99), built - builtBefore);
    std::printf("result: our_p99_ms=%.2f alive_max=%d visible=%d built_total=%d\n",
                bench::percentile(stepMs, 0.99), aliveMax, visible, builtTotal);
    return 0;
}
