// The effect layers in a shown 800 x 600 window: a 400 x 300 region of a busy scene (300 coloured
// boxes, one of which changes colour every frame) drawn plain, under a shader mask, through a
// colour matrix, and under backdrop blurs of sigma 4 and 20 (the latter rendered at reduced
// resolution).
//
// Per frame: the render thread's time from beforeRendering to afterRendering (recording the
// frame's commands, the layers' passes included; the GPU runs them later) and the time from the
// change to the shown frame (which includes the GPU's work). Run it in a real X server for
// the OpenGL renderer:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_effects
#include "ui/foundation/widget_root.h"
#include "ui/painting/scene_graph.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/effect_layers.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_support.h"

namespace {

constexpr int kWarmup = 10;
constexpr int kFrames = 120;

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

using Effect = std::function<ui::WidgetPtr(ui::WidgetPtr)>;

// 20 x 15 boxes of 40 x 40 over the window; box `changing` gets a colour of frame `frame`.
ui::WidgetPtr scene(int frame, const Effect& effect) {
    ui::WidgetList tiles;
    for (int i = 0; i < 300; ++i) {
        const QColor c = i == 137 ? QColor::fromHsv((frame * 7) % 360, 200, 230)
                                  : QColor::fromHsv((i * 37) % 360, 120 + (i % 5) * 25, 200);
        tiles.push_back(ui::make<ui::Positioned>({.left = double(i % 20) * 40,
                                                  .top = double(i / 20) * 40,
                                                  .width = 40,
                                                  .height = 40,
                                                  .child = ui::make<ui::ColoredBox>({.color = c})}));
    }
    ui::WidgetPtr region = ui::make<ui::SizedBox>({});
    if (effect) region = effect(ui::make<ui::ColoredBox>({.color = QColor(255, 255, 255, 60)}));
    tiles.push_back(
        ui::make<ui::Positioned>({.left = 200, .top = 150, .width = 400, .height = 300, .child = region}));
    return ui::make<ui::Stack>({.children = std::move(tiles)});
}

struct Figures {
    double renderMs, frameMs;
};

Figures run(QQuickWindow& window, ui::WidgetRoot& root, const Effect& effect) {
    std::atomic<double> start{0}, renderMs{0};
    auto before = QObject::connect(
        &window, &QQuickWindow::beforeRendering, &window, [&] { start = nowMs(); }, Qt::DirectConnection);
    auto after = QObject::connect(
        &window, &QQuickWindow::afterRendering, &window, [&] { renderMs = nowMs() - start; },
        Qt::DirectConnection);
    std::vector<double> render, frame;
    for (int i = 0; i < kWarmup + kFrames; ++i) {
        const double t0 = nowMs();
        root.setWidget(scene(i, effect));
        root.pump();
        bench::waitForFrame(window);
        if (i >= kWarmup) {
            render.push_back(renderMs);
            frame.push_back(nowMs() - t0);
        }
    }
    QObject::disconnect(before);
    QObject::disconnect(after);
    return {median(render), median(frame)};
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(800, 600);
    window.setColor(Qt::white);
    window.show();
    bench::waitForFrame(window);
    ui::WidgetRoot root(&window);
    if (ui::usesSoftwareRenderer(&window)) {
        std::printf("the software renderer draws no effects; run with OpenGL\n");
        return 0;
    }

    const ui::Gradient fade = ui::Gradient::linear({QColor(0, 0, 0, 255), QColor(0, 0, 0, 0)});
    const ui::ColorFilter grey =
        ui::ColorFilter::fromMatrix({0.2126, 0.7152, 0.0722, 0, 0, 0.2126, 0.7152, 0.0722, 0, 0,
                                     0.2126, 0.7152, 0.0722, 0, 0, 0,      0,      0,      1, 0});
    struct Case {
        const char* name;
        const char* key;
        Effect effect;
    };
    const std::vector<Case> cases = {
        {"plain", "plain", nullptr},
        {"shader mask (dstIn)", "mask",
         [&](ui::WidgetPtr c) {
             return ui::make<ui::ShaderMask>(
                 {.gradient = fade, .blendMode = ui::BlendMode::dstIn, .child = std::move(c)});
         }},
        {"colour matrix", "matrix",
         [&](ui::WidgetPtr c) {
             return ui::make<ui::ColorFiltered>({.colorFilter = grey, .child = std::move(c)});
         }},
        {"backdrop blur sigma 4", "blur4",
         [](ui::WidgetPtr c) {
             return ui::make<ui::BackdropFilter>(
                 {.filter = ui::ImageFilter::blur(4, 4), .child = std::move(c)});
         }},
        {"backdrop blur sigma 20", "blur20",
         [](ui::WidgetPtr c) {
             return ui::make<ui::BackdropFilter>(
                 {.filter = ui::ImageFilter::blur(20, 20), .child = std::move(c)});
         }},
    };
    std::printf("effects over a 400 x 300 region, %d frames each; median ms per frame\n", kFrames);
    std::printf("  %-24s %10s %10s\n", "", "record", "frame");
    QString result = QStringLiteral("result:");
    for (const Case& c : cases) {
        const Figures f = run(window, root, c.effect);
        std::printf("  %-24s %10.2f %10.2f\n", c.name, f.renderMs, f.frameMs);
        result += QStringLiteral(" %1_record_ms=%2 %1_frame_ms=%3")
                      .arg(QLatin1String(c.key))
                      .arg(f.renderMs, 0, 'f', 2)
                      .arg(f.frameMs, 0, 'f', 2);
    }
    std::printf("%s\n", qPrintable(result));
    return 0;
}
