// Drags: a pointer that moves beyond the slop along an axis (horizontal, vertical) or in any
// direction (pan), followed until release with a fling velocity at the end.
#pragma once

#include "ui/gestures/gesture_details.h"
#include "ui/gestures/recognizer.h"
#include "ui/gestures/velocity_tracker.h"

#include <functional>

namespace ui {

// A horizontal and a vertical drag on the same pointer each claim the arena once the pointer
// moved beyond the slop along their own axis, so a scrollable and a sideways drag inside it each
// win their own direction. A drag that wins makes a competing tap lose. Start is reported at the
// point where the drag won; updates carry the movement since the previous one; end the release
// velocity (zero below the fling minimum). With several pointers down, each one's moves count.
class DragGestureRecognizer : public GestureRecognizer {
  public:
    enum class Kind { horizontal, vertical, pan };
    explicit DragGestureRecognizer(Kind kind) : kind_(kind) {}

    std::function<void(const DragDownDetails&)> onDown;
    std::function<void(const DragStartDetails&)> onStart;
    std::function<void(const DragUpdateDetails&)> onUpdate;
    std::function<void(const DragEndDetails&)> onEnd;
    std::function<void()> onCancel;
    // The buttons that may start a drag (primary by default).
    Qt::MouseButtons buttons = Qt::LeftButton;

    Kind kind() const { return kind_; }
    void acceptGesture(int pointer) override;
    void rejectGesture(int pointer) override;

  protected:
    bool isPointerAllowed(const PointerEvent& down) const override;
    void addAllowedPointer(const PointerEvent& down) override;
    void handleEvent(const PointerEvent& event) override;
    void didStopTrackingLastPointer(int pointer) override;

  private:
    enum class State { ready, possible, accepted };
    QPointF alongAxis(const QPointF& v) const;
    std::optional<double> primaryValue(const QPointF& v) const;
    bool pastSlop(PointerDeviceKind kind) const;
    void giveUpPointer(int pointer);

    Kind kind_;
    State state_ = State::ready;
    PointerEvent initial_;
    PointerEvent last_;
    QPointF pendingOffset_;  // window movement before the drag won
    std::map<int, VelocityTracker> velocity_;
    std::set<int> acceptedPointers_;
};

}  // namespace ui
