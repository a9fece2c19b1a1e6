/*
 * Measures startup phases against a clock the caller started, marking each phase once. The debug
 * printer is wrapped, so every line still reaches the previous printer and is then checked for the
 * registration message and the first page build. Swapped frames mark the window shown and, once a
 * page was built, the first page frame.
 */
#include "host/startup_timeline.h"

#include "ui/foundation/debug.h"

#include <QQuickWindow>

namespace host {

StartupTimeline::StartupTimeline(QQuickWindow* window, QElapsedTimer clock, QObject* parent)
    : QObject(parent), clock_(clock) {
    // Direct connection: the slot runs on the render thread and only queues work back to this
    // object's thread.
    connect(window, &QQuickWindow::frameSwapped, this, &StartupTimeline::frameSwapped, Qt::DirectConnection);
    ui::DebugPrinter previous = ui::setDebugPrinter({});
    ui::setDebugPrinter([this, previous](const QString& line) {
        if (previous) previous(line);
        observeLine(line);
    });
}

StartupTimeline::~StartupTimeline() {
    ui::setDebugPrinter(ui::stdoutDebugPrinter());
}

void StartupTimeline::mark(const QString& phase) {
    if (!marked_.insert(phase).second) return;
    const double ms = double(clock_.nsecsElapsed()) / 1e6;
    ui::debugPrint(QStringLiteral("Startup: %1 %2 ms").arg(phase).arg(ms, 0, 'f', 1));
}

void StartupTimeline::observeLine(const QString& line) {
    // Its own lines also pass through the printer and are skipped.
    if (line.startsWith(QLatin1String("Startup: "))) return;
    if (!registered_ && line.startsWith(QLatin1String("WS message: ")) &&
        line.contains(QLatin1String("\"registerWebClient\""))) {
        registered_ = true;
        mark(QStringLiteral("registered"));
    } else if (registered_ && !pageBuilt_ && line.startsWith(QLatin1String("Page build: "))) {
        pageBuilt_ = true;
    }
}

void StartupTimeline::frameSwapped() {
    // Frames are swapped on the render thread; the marks go back to the UI thread.
    QMetaObject::invokeMethod(this, [this] {
        if (!windowShown_) {
            windowShown_ = true;
            mark(QStringLiteral("window_shown"));
        } else if (pageBuilt_ && !firstPageFrame_) {
            firstPageFrame_ = true;
            mark(QStringLiteral("first_page_frame"));
        }
    });
}

}  // namespace host
