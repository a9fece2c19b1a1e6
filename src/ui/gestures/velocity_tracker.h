// Estimates a pointer's velocity from its recent positions.
#pragma once

#include <QPointF>
#include <array>

namespace ui {

// Fits a straight line through the positions of the last 100 ms (at most 20 samples) and returns
// its slope in pixels per second. A pointer that rested 40 ms before the last sample has no
// velocity.
class VelocityTracker {
  public:
    void addPosition(double timeMs, const QPointF& position);
    QPointF velocity() const;
    void reset() { count_ = 0; }

  private:
    struct Sample {
        double timeMs;
        QPointF position;
    };
    static constexpr int capacity = 20;
    std::array<Sample, capacity> samples_{};
    int head_ = 0;  // index of the newest sample
    int count_ = 0;
};

// `velocity` with its length clamped to [minFling, maxFling]; zero below minFling.
QPointF clampFlingVelocity(const QPointF& velocity, double minFling, double maxFling);

}  // namespace ui
