/*
 * Follows presses for the double-tap recogniser. Each allowed press is tracked by pointer. The
 * first release becomes firstTap_, its arena is held and a timeout starts. A later press within
 * doubleTapSlop is tracked as the second tap, and its release accepts both arenas and fires
 * onDoubleTap. Moving past the touch slop, a cancel, a lost arena or the timeout ends the attempt,
 * and reset rejects and releases whatever it still holds.
 */
#include "ui/gestures/double_tap.h"

#include "ui/gestures/gesture_binding.h"

#include <QLineF>

namespace ui {

using namespace gesture_constants;

DoubleTapGestureRecognizer::~DoubleTapGestureRecognizer() {
    // The hold is released so a sweep the arena put off while waiting can still run.
    if (firstTap_) GestureBinding::instance().arena().release(firstTap_->pointer);
}

bool DoubleTapGestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
    if (!(down.buttons & Qt::LeftButton)) return false;
    if (!onDoubleTapDown && !onDoubleTap && !onDoubleTapCancel) return false;
    return GestureRecognizer::isPointerAllowed(down);
}

void DoubleTapGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
    if (firstTap_) {
        // The distance is measured from the first tap's press; for example, a press 150 pixels
        // away with a slop of 100 starts over.
        if (QLineF(firstTap_->initialPosition, down.position).length() > doubleTapSlop) {
            // Too far from the first tap: start over with this one as the first.
            reset();
        } else {
            // The timer stops so the wait cannot expire while the second tap is in progress.
            doubleTapTimer_.cancel();
        }
    }
    track(down);
    // firstTap_ is only still set here when this press is the second one.
    if (firstTap_ && onDoubleTapDown) onDoubleTapDown({down.position, down.localPosition(), down.kind});
}

void DoubleTapGestureRecognizer::track(const PointerEvent& down) {
    startTracking(down.pointer, down.toLocal);
    trackers_[down.pointer] = Tap{down.pointer, down.position, false};
}

void DoubleTapGestureRecognizer::handleEvent(const PointerEvent& event) {
    auto it = trackers_.find(event.pointer);
    if (it == trackers_.end()) return;
    Tap& tap = it->second;
    if (event.isUp()) {
        tap.isUp = true;
        stopTracking(event.pointer);
        if (!firstTap_)
            registerFirstTap(tap);
        else
            registerSecondTap(tap);
    } else if (event.isMove()) {
        // Movement is measured from the press position, not summed from deltas.
        if (QLineF(tap.initialPosition, event.position).length() > doubleTapTouchSlop)
            rejectTap(event.pointer);
    } else if (event.isCancel()) {
        rejectTap(event.pointer);
    }
}

void DoubleTapGestureRecognizer::registerFirstTap(Tap& tap) {
    // tap refers to the map entry that erase destroys, so it is copied first.
    const Tap first = tap;
    trackers_.erase(first.pointer);
    // Keep the arena open for the second tap; a competing single tap waits.
    GestureBinding::instance().arena().hold(first.pointer);
    firstTap_ = first;
    doubleTapTimer_.start(doubleTapTimeoutMs, [this] { reset(); });
}

void DoubleTapGestureRecognizer::registerSecondTap(Tap& tap) {
    const Tap first = *firstTap_;
    const int second = tap.pointer;
    trackers_.erase(second);
    firstTap_.reset();
    doubleTapTimer_.cancel();
    // The first arena is accepted before its hold is released, so a sweep waiting on the release
    // finds the decision already made.
    resolvePointer(first.pointer, GestureDisposition::accepted);
    GestureBinding::instance().arena().release(first.pointer);
    resolvePointer(second, GestureDisposition::accepted);
    // Any other pointers pressed meanwhile are rejected.
    clearTrackers();
    if (onDoubleTap) onDoubleTap();
}

void DoubleTapGestureRecognizer::rejectTap(int pointer) {
    // A stored first tap means this rejection breaks a double tap already under way.
    const bool wasSecond = firstTap_.has_value();
    trackers_.erase(pointer);
    stopTracking(pointer);
    resolvePointer(pointer, GestureDisposition::rejected);
    if (wasSecond && onDoubleTapCancel) onDoubleTapCancel();
    if (firstTap_) reset();
}

void DoubleTapGestureRecognizer::acceptGesture(int pointer) {
    GestureRecognizer::acceptGesture(pointer);
}

void DoubleTapGestureRecognizer::rejectGesture(int pointer) {
    GestureRecognizer::rejectGesture(pointer);
    // Losing a tracked pointer while a first tap waits is a failed double tap, which is reported
    // as a cancel.
    if (trackers_.count(pointer)) {
        trackers_.erase(pointer);
        stopTracking(pointer);
        if (firstTap_ && onDoubleTapCancel) onDoubleTapCancel();
    }
    // Losing the held first arena ends the wait.
    if (firstTap_ && firstTap_->pointer == pointer) reset();
}

void DoubleTapGestureRecognizer::reset() {
    doubleTapTimer_.cancel();
    if (firstTap_) {
        const int first = firstTap_->pointer;
        firstTap_.reset();
        // Give up the first tap's arena, then let its sweep go on without us.
        resolvePointer(first, GestureDisposition::rejected);
        GestureBinding::instance().arena().release(first);
    }
    clearTrackers();
}

void DoubleTapGestureRecognizer::clearTrackers() {
    // trackers_ is emptied before the rejections run, so calls back into this recogniser see no
    // trackers.
    const auto trackers = std::exchange(trackers_, {});
    for (const auto& [pointer, tap] : trackers) {
        stopTracking(pointer);
        resolvePointer(pointer, GestureDisposition::rejected);
    }
}

}  // namespace ui
