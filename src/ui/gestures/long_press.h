// Long presses: a pointer held still for 500 ms, then moved and released.
#pragma once

#include "ui/gestures/gesture_details.h"
#include "ui/gestures/recognizer.h"
#include "ui/gestures/velocity_tracker.h"

#include <functional>

namespace ui {

// Recognises a press of the primary or secondary button held within the touch slop for the long
// press time. When the time is up it claims the arena (a competing tap loses) and reports start;
// later moves report move-update (they may go anywhere); the release reports end with the
// velocity, then up. A release or a move beyond the slop before the time is up is no long press.
class LongPressGestureRecognizer : public PrimaryPointerGestureRecognizer {
  public:
    explicit LongPressGestureRecognizer(double durationMs = gesture_constants::longPressTimeoutMs);

    std::function<void(const LongPressStartDetails&)> onLongPressStart, onSecondaryLongPressStart;
    std::function<void(const LongPressMoveUpdateDetails&)> onLongPressMoveUpdate,
        onSecondaryLongPressMoveUpdate;
    std::function<void(const LongPressEndDetails&)> onLongPressEnd, onSecondaryLongPressEnd;
    std::function<void()> onLongPress, onLongPressUp, onLongPressCancel;

    void acceptGesture(int pointer) override;
    void rejectGesture(int pointer) override;

  protected:
    bool isPointerAllowed(const PointerEvent& down) const override;
    void addAllowedPointer(const PointerEvent& down) override;
    void handlePrimaryPointer(const PointerEvent& event) override;
    void didExceedDeadline() override;

  private:
    void reportStart();
    void reset();

    bool accepted_ = false;
    bool secondary_ = false;
    std::optional<PointerEvent> origin_;
    VelocityTracker velocity_;
};

}  // namespace ui
