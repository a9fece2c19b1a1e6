/*
 * Turns a held pointer into long-press callbacks, using the primary-pointer recogniser's deadline.
 * A down is taken only while no press is followed and only if its button has a callback. The
 * deadline sets accepted_ and claims the arena; the start report waits for acceptGesture while the
 * arena is undecided. Moves before that only feed the velocity tracker. Up, cancel or a lost arena
 * reset the state so the next down can be taken.
 */
#include "ui/gestures/long_press.h"

namespace ui {

using namespace gesture_constants;

LongPressGestureRecognizer::LongPressGestureRecognizer(double durationMs)
    : PrimaryPointerGestureRecognizer({.deadlineMs = durationMs, .preAcceptSlop = touchSlop}) {}

bool LongPressGestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
    // One press at a time: another down is refused while one is held.
    if (origin_) return false;
    if (down.buttons & Qt::LeftButton) {
        if (!onLongPressStart && !onLongPressMoveUpdate && !onLongPressEnd && !onLongPress && !onLongPressUp)
            return false;
    } else if (down.buttons & Qt::RightButton) {
        if (!onSecondaryLongPressStart && !onSecondaryLongPressMoveUpdate && !onSecondaryLongPressEnd)
            return false;
    } else {
        return false;
    }
    return GestureRecognizer::isPointerAllowed(down);
}

void LongPressGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
    // Only a fresh recogniser records the down; the base class hears of the pointer either way.
    if (state() == State::ready) {
        origin_ = down;
        // With both buttons down the left one wins, so the press counts as primary.
        secondary_ = !(down.buttons & Qt::LeftButton);
        velocity_.reset();
        velocity_.addPosition(down.timeStampMs, down.position);
    }
    PrimaryPointerGestureRecognizer::addAllowedPointer(down);
}

void LongPressGestureRecognizer::didExceedDeadline() {
    accepted_ = true;
    // Claim the arena; start is reported when it is granted (at once when it was won already).
    if (inArena(primaryPointer()))
        resolvePointer(primaryPointer(), GestureDisposition::accepted);
    else
        reportStart();
}

void LongPressGestureRecognizer::acceptGesture(int pointer) {
    PrimaryPointerGestureRecognizer::acceptGesture(pointer);
    // accepted_ separates a win after the deadline from one before it; an early win reports
    // nothing here, and didExceedDeadline reports start itself.
    if (origin_ && pointer == origin_->pointer && accepted_) reportStart();
}

void LongPressGestureRecognizer::reportStart() {
    const LongPressStartDetails d{origin_->position, origin_->localPosition()};
    if (secondary_) {
        if (onSecondaryLongPressStart) onSecondaryLongPressStart(d);
    } else {
        if (onLongPressStart) onLongPressStart(d);
        if (onLongPress) onLongPress();
    }
}

void LongPressGestureRecognizer::rejectGesture(int pointer) {
    PrimaryPointerGestureRecognizer::rejectGesture(pointer);
    if (!origin_ || pointer != origin_->pointer) return;
    // Cancel is only heard by a press that already started.
    if (accepted_ && onLongPressCancel) onLongPressCancel();
    reset();
}

void LongPressGestureRecognizer::handlePrimaryPointer(const PointerEvent& event) {
    if (!origin_) return;
    if (event.isMove()) {
        velocity_.addPosition(event.timeStampMs, event.position);
        if (!accepted_) return;
        const LongPressMoveUpdateDetails d{event.position, event.localPosition(),
                                           event.position - origin_->position};
        if (secondary_) {
            if (onSecondaryLongPressMoveUpdate) onSecondaryLongPressMoveUpdate(d);
        } else if (onLongPressMoveUpdate) {
            onLongPressMoveUpdate(d);
        }
    } else if (event.isUp()) {
        // Released before the deadline: give up the arena so a competing tap can win.
        if (!accepted_) {
            resolve(GestureDisposition::rejected);
            reset();
            return;
        }
        velocity_.addPosition(event.timeStampMs, event.position);
        const LongPressEndDetails d{event.position, event.localPosition(), velocity_.velocity()};
        // State is cleared before the callbacks so they see no press in progress; the button kind
        // is kept in a local.
        const bool secondary = secondary_;
        reset();
        if (secondary) {
            if (onSecondaryLongPressEnd) onSecondaryLongPressEnd(d);
        } else {
            if (onLongPressEnd) onLongPressEnd(d);
            if (onLongPressUp) onLongPressUp();
        }
    } else if (event.isCancel()) {
        resolve(GestureDisposition::rejected);
        reset();
    }
}

void LongPressGestureRecognizer::reset() {
    accepted_ = false;
    origin_.reset();
}

}  // namespace ui
