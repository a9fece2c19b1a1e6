#pragma once

// Helpers shared by the rendering benchmarks.

#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <unistd.h>

namespace bench {

// Resident memory of this process in KiB.
inline double rssKb() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// Asks for a frame and returns once it was shown (or after a minute).
inline void waitForFrame(QQuickWindow& window) {
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    window.update();
    loop.exec();
}

}  // namespace bench
