/*
 * Keeps the last 20 positions in a ring buffer and estimates velocity from a least-squares line
 * through the recent ones, in pixels per second.
 */
#include "ui/gestures/velocity_tracker.h"

#include <cmath>

namespace ui {
namespace {
constexpr double horizonMs = 100.0;
constexpr double assumeStoppedMs = 40.0;
}  // namespace

void VelocityTracker::addPosition(double timeMs, const QPointF& position) {
    // head_ moves on before the write, so it always indexes the newest sample; once the buffer is
    // full, the oldest sample is overwritten.
    head_ = (head_ + 1) % capacity;
    samples_[head_] = {timeMs, position};
    if (count_ < capacity) ++count_;
}

QPointF VelocityTracker::velocity() const {
    if (count_ < 2) return {};
    const Sample& newest = samples_[head_];
    // Least squares over (t, x) and (t, y) with t relative to the newest sample.
    double n = 0, st = 0, stt = 0, sx = 0, sy = 0, stx = 0, sty = 0;
    double previousTime = newest.timeMs;
    for (int i = 0; i < count_; ++i) {
        const Sample& s = samples_[(head_ - i + capacity) % capacity];
        const double age = newest.timeMs - s.timeMs;
        // Stops at a sample older than 100 ms or at a gap over 40 ms from the next sample, so a
        // pause keeps earlier motion out of the fit.
        if (age > horizonMs || previousTime - s.timeMs > assumeStoppedMs) break;
        previousTime = s.timeMs;
        const double t = -age;
        n += 1;
        st += t;
        stt += t * t;
        sx += s.position.x();
        sy += s.position.y();
        stx += t * s.position.x();
        sty += t * s.position.y();
    }
    // Example: samples at -20, -10 and 0 ms with x = 0, 5 and 10 give a denominator of 600 and vx
    // = 300 / 600 = 0.5 px/ms, which is 500 px/s.
    const double denominator = n * stt - st * st;
    // Fewer than two usable samples, or samples that all share one time, give zero.
    if (n < 2 || std::abs(denominator) < 1e-9) return {};
    const double vx = (n * stx - st * sx) / denominator;  // pixels per millisecond
    const double vy = (n * sty - st * sy) / denominator;
    return QPointF(vx, vy) * 1000.0;
}

QPointF clampFlingVelocity(const QPointF& velocity, double minFling, double maxFling) {
    const double length = std::hypot(velocity.x(), velocity.y());
    if (length < minFling) return {};
    // Keeps the direction and scales only the length: (3000, 4000) with maxFling 4000 has length
    // 5000 and becomes (2400, 3200).
    if (length > maxFling) return velocity * (maxFling / length);
    return velocity;
}

}  // namespace ui
