// Several fingers at once: a recogniser that counts the pointers down and reports when the wanted
// number is reached and when any lifts.
#pragma once

#include "ui/gestures/recognizer.h"

#include <functional>

namespace ui {

// Counts pointers as they go down. When the count reaches `requiredTouches` it reports true and
// counts again from zero; any pointer that goes up or is cancelled reports false and resets the
// count. A required count of zero never reports true. It only observes: it never claims a pointer,
// so the other gestures on the same widget go on as usual.
class MultiTouchRecognizer : public GestureRecognizer {
  public:
    int requiredTouches = 0;
    std::function<void(bool)> onMultiTouch;

  protected:
    void addAllowedPointer(const PointerEvent& down) override;
    void handleEvent(const PointerEvent& event) override;

  private:
    int down_ = 0;
};

}  // namespace ui
