/*
 * Counts downs toward requiredTouches: with 2, the second down reports true and resets the count;
 * any up or cancel reports false.
 */
#include "ui/gestures/multi_touch.h"

namespace ui {

void MultiTouchRecognizer::addAllowedPointer(const PointerEvent& down) {
    startTracking(down.pointer, down.toLocal, false);
    ++down_;
    if (requiredTouches > 0 && down_ >= requiredTouches) {
        down_ = 0;
        if (onMultiTouch) onMultiTouch(true);
    }
}

void MultiTouchRecognizer::handleEvent(const PointerEvent& event) {
    if (!event.isUp() && !event.isCancel()) return;
    stopTracking(event.pointer);
    down_ = 0;
    if (onMultiTouch) onMultiTouch(false);
}

}  // namespace ui
