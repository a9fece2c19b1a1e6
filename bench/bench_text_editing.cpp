// Typing into editable text in a shown window: a 1,000-line field (30 lines shown, typing in the
// middle line) and a long single-line field (typing at its end, scrolled).
//
// Per keystroke, the toolkit's side: the key's handling with the builds and layout it causes (GUI
// thread), plus the scene-graph synchronisation of the frame that shows it (updatePaintNode of
// every box, between the window's beforeSynchronizing and afterSynchronizing). The whole time
// from the key to the shown frame is printed beside it. Run it in a real X server for the OpenGL
// renderer:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_text_editing
#include "ui/focus/focus_manager.h"
#include "ui/foundation/widget_root.h"
#include "ui/widgets/align.h"
#include "ui/widgets/editable_text.h"
#include "ui/widgets/sized_box.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_support.h"

namespace {

constexpr int kWarmup = 10;
constexpr int kKeys = 200;

double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

struct Figures {
    std::vector<double> ours, frame;
};

Figures typeInto(QQuickWindow& window, ui::WidgetRoot& root, const QString& text, int caret,
                 std::optional<int> maxLines, double width) {
    auto controller = std::make_shared<ui::TextEditingController>();
    controller->setValue({text, ui::TextSelection::collapsed(caret), {}});
    auto node = std::make_shared<ui::FocusNode>();
    root.setWidget(ui::make<ui::Align>(
        {.alignment = ui::Alignment::topLeft,
         .child = ui::make<ui::SizedBox>({.width = width,
                                          .child = ui::make<ui::EditableText>({.controller = controller,
                                                                               .focusNode = node,
                                                                               .minLines = maxLines,
                                                                               .maxLines = maxLines})})}));
    root.pump();
    node->requestFocus();
    root.pump();
    bench::waitForFrame(window);

    // the synchronisations of the frames a key causes add up (the GUI thread waits meanwhile)
    std::atomic<double> syncStart{0}, syncMs{0};
    auto before = QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window, [&] { syncStart = nowMs(); },
        Qt::DirectConnection);
    auto after = QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window, [&] { syncMs = syncMs + (nowMs() - syncStart); },
        Qt::DirectConnection);
    // Keys go to the window's focus item; a window the X server never activated has none, then
    // they go to the root box that would have it.
    QObject* target = window.activeFocusItem()
                          ? static_cast<QObject*>(&window)
                          : static_cast<QObject*>(window.contentItem()->childItems().value(0));
    Figures f;
    for (int i = 0; i < kWarmup + kKeys; ++i) {
        const QString typed(QChar(u'a' + i % 26));
        const Qt::Key key = Qt::Key(Qt::Key_A + i % 26);
        syncMs = 0;
        const double t0 = nowMs();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
        root.pump();
        const double handled = nowMs() - t0;
        bench::waitForFrame(window);
        const double frame = nowMs() - t0;
        if (i < kWarmup) continue;
        f.ours.push_back(handled + syncMs);
        f.frame.push_back(frame);
    }
    QObject::disconnect(before);
    QObject::disconnect(after);
    if (controller->text().size() != text.size() + kWarmup + kKeys)
        std::printf("warning: not every key was typed\n");
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickWindow window;
    window.resize(900, 800);
    window.setColor(Qt::white);
    window.show();
    window.requestActivate();
    bench::waitForFrame(window);
    ui::WidgetRoot root(&window);

    QString many;
    for (int i = 0; i < 1000; ++i)
        many += QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog\n").arg(i);
    const int middle = int(many.indexOf(QStringLiteral("Line 500:"))) + 9;
    const Figures multi = typeInto(window, root, many, middle, 30, 800);

    QString longLine;
    while (longLine.size() < 5000) longLine += QStringLiteral("the quick brown fox jumps over the lazy dog ");
    const Figures single = typeInto(window, root, longLine, int(longLine.size()), 1, 800);

    std::printf("typing, %d keys each; ms per key: toolkit (key, layout, sync) and key to shown frame\n",
                kKeys);
    std::printf("  %-34s %8s %8s %10s %10s\n", "", "p50", "p99", "frame p50", "frame p99");
    std::printf("  %-34s %8.2f %8.2f %10.2f %10.2f\n", "1,000 lines, 30 shown, middle",
                bench::percentile(multi.ours, 0.5), bench::percentile(multi.ours, 0.99),
                bench::percentile(multi.frame, 0.5), bench::percentile(multi.frame, 0.99));
    std::printf("  %-34s %8.2f %8.2f %10.2f %10.2f\n", "one line of 5,000 characters, end",
                bench::percentile(single.ours, 0.5), bench::percentile(single.ours, 0.99),
                bench::percentile(single.frame, 0.5), bench::percentile(single.frame, 0.99));
    std::vector<double> all = multi.ours;
    all.insert(all.end(), single.ours.begin(), single.ours.end());
    std::printf(
        "result: type_p50_ms=%.2f type_p99_ms=%.2f multiline_p50_ms=%.2f multiline_p99_ms=%.2f "
        "single_line_p50_ms=%.2f single_line_p99_ms=%.2f\n",
        bench::percentile(all, 0.5), bench::percentile(all, 0.99), bench::percentile(multi.ours, 0.5),
        bench::percentile(multi.ours, 0.99), bench::percentile(single.ours, 0.5),
        bench::percentile(single.ours, 0.99));
    return 0;
}
