// Taps: a press and release that stays within the touch slop, per mouse button.
#pragma once

#include "ui/gestures/gesture_details.h"
#include "ui/gestures/recognizer.h"

#include <functional>

namespace ui {

// Recognises taps of the primary (left / touch), secondary (right) and tertiary (middle) button.
// Down is reported once the tap wins its arena or the press lasted 100 ms, whichever is first;
// up and tap when the pointer is released and the tap has won; cancel when a tap that reported
// down loses (the pointer moved beyond the slop, another gesture won, or the pointer was
// cancelled). Only buttons with a callback are recognised.
class TapGestureRecognizer : public PrimaryPointerGestureRecognizer {
  public:
    TapGestureRecognizer();

    std::function<void(const TapDownDetails&)> onTapDown, onSecondaryTapDown, onTertiaryTapDown;
    std::function<void(const TapUpDetails&)> onTapUp, onSecondaryTapUp, onTertiaryTapUp;
    std::function<void()> onTap, onSecondaryTap, onTertiaryTap;
    std::function<void()> onTapCancel, onSecondaryTapCancel, onTertiaryTapCancel;

    void acceptGesture(int pointer) override;
    void rejectGesture(int pointer) override;

  protected:
    bool isPointerAllowed(const PointerEvent& down) const override;
    void addAllowedPointer(const PointerEvent& down) override;
    void handlePrimaryPointer(const PointerEvent& event) override;
    void didExceedDeadline() override;

  private:
    enum class Button { primary, secondary, tertiary, none };
    static Button buttonOf(Qt::MouseButtons buttons);
    bool hasCallbacksFor(Button button) const;
    void checkDown();
    void checkUp();
    void checkCancel();
    void reset();

    std::optional<PointerEvent> down_;
    std::optional<PointerEvent> up_;
    Button button_ = Button::none;
    bool sentTapDown_ = false;
    bool wonArena_ = false;
};

}  // namespace ui
