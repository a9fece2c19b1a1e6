#pragma once

// Helpers shared by the rendering benchmarks.

#include <QEventLoop>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <vector>

namespace bench {

// The value below which the fraction `p` (0 to 1) of the samples lie (nearest rank); 0 without
// samples.
inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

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
