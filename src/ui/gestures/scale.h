// Scale: pointers that move apart, together, around or along, reported as a focal point, scale
// factors and a rotation; also ctrl + wheel zooms and trackpad pinches.
#pragma once

#include "ui/gestures/gesture_details.h"
#include "ui/gestures/recognizer.h"
#include "ui/gestures/velocity_tracker.h"

#include <functional>

namespace ui {

// The focal point is the average of the pointers down; the span their average distance from it
// (horizontal and vertical spans likewise per axis); the rotation the turn of the line through the
// first two pointers. Scales are relative to the start and stay continuous when pointers join or
// leave. It claims the arena once the span changed or the focal point moved beyond the slop.
// Ctrl + wheel gives one start / update / end with that step's scale; a trackpad pinch gives
// start, updates with the pinch's scale and rotation, and end.
class ScaleGestureRecognizer : public GestureRecognizer {
  public:
    ScaleGestureRecognizer() = default;

    std::function<void(const ScaleStartDetails&)> onStart;
    std::function<void(const ScaleUpdateDetails&)> onUpdate;
    std::function<void(const ScaleEndDetails&)> onEnd;

    void addPointerSignal(const PointerEvent& event) override;
    void addPointerPanZoom(const PointerEvent& event) override;
    void acceptGesture(int pointer) override;
    void rejectGesture(int pointer) override;

  protected:
    void addAllowedPointer(const PointerEvent& down) override;
    void handleEvent(const PointerEvent& event) override;
    void didStopTrackingLastPointer(int pointer) override;

  private:
    enum class State { ready, possible, accepted, started };
    struct Point {
        QPointF position;
        int order = 0;  // for the rotation line: the two earliest pointers
    };
    void update();       // focal point and spans from the pointers
    void reconfigure();  // keeps scales continuous when the pointer set changed
    void advance(const PointerEvent& event);
    void handlePanZoom(const PointerEvent& event);
    void dispatchStart();
    void dispatchUpdate();
    double scaleOf(double current, double initial) const;
    double rotation() const;

    State state_ = State::ready;
    std::map<int, Point> points_;
    int nextOrder_ = 0;
    QTransform toLocal_;
    QPointF focal_, initialFocal_, previousFocal_;
    double span_ = 0, initialSpan_ = 0, hSpan_ = 0, initialHSpan_ = 0, vSpan_ = 0, initialVSpan_ = 0;
    double scaleBase_ = 1, hScaleBase_ = 1, vScaleBase_ = 1, rotationBase_ = 0;
    QPointF initialLine_;
    std::optional<std::pair<int, int>> linePointers_;
    VelocityTracker velocity_;
    // trackpad pinch
    std::optional<PointerEvent> panZoom_;
};

}  // namespace ui
