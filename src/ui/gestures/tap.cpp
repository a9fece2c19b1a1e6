/*
 * Recognises one tap per button on a single pointer, on top of the primary-pointer base, which
 * supplies the slop, the deadline and the arena. addAllowedPointer remembers the down and
 * handlePrimaryPointer remembers the up. checkDown fires once, on whichever comes first of the
 * deadline or the arena win. checkUp fires only when the arena is won and an up is stored, so an
 * up that arrives before the win waits for acceptGesture. A rejection sends cancel only if down
 * was reported, and reset clears all per-tap state.
 */
#include "ui/gestures/tap.h"

namespace ui {
namespace {
// Calls a callback only when it is set, so unset std::function members are skipped instead of
// throwing bad_function_call.
template <class F, class... A>
void call(const F& f, A&&... args) {
    if (f) f(std::forward<A>(args)...);
}
}  // namespace

// When the deadline passes, didExceedDeadline reports down for a press that is still held. Both
// slops are the touch slop, so moving beyond it before or after the win rejects the tap.
TapGestureRecognizer::TapGestureRecognizer()
    : PrimaryPointerGestureRecognizer({.deadlineMs = gesture_constants::pressTimeoutMs,
                                       .preAcceptSlop = gesture_constants::touchSlop,
                                       .postAcceptSlop = gesture_constants::touchSlop}) {}

// When several buttons are held, the first match wins: left plus right gives primary, and right
// plus middle gives secondary.
TapGestureRecognizer::Button TapGestureRecognizer::buttonOf(Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton) return Button::primary;
    if (buttons & Qt::RightButton) return Button::secondary;
    if (buttons & Qt::MiddleButton) return Button::tertiary;
    return Button::none;
}

bool TapGestureRecognizer::hasCallbacksFor(Button button) const {
    switch (button) {
        case Button::primary:
            return onTapDown || onTapUp || onTap || onTapCancel;
        case Button::secondary:
            return onSecondaryTapDown || onSecondaryTapUp || onSecondaryTap || onSecondaryTapCancel;
        case Button::tertiary:
            return onTertiaryTapDown || onTertiaryTapUp || onTertiaryTap || onTertiaryTapCancel;
        case Button::none:
            return false;
    }
    return false;
}

// A pointer is also taken only if its button has at least one callback and the base class allows
// it.
bool TapGestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
    // One tap at a time: a second finger while the first is down is not a tap of ours.
    return !down_ && hasCallbacksFor(buttonOf(down.buttons)) && GestureRecognizer::isPointerAllowed(down);
}

void TapGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
    // Only the first down of a tap is recorded, but the base class still receives every allowed
    // pointer.
    if (state() == State::ready) {
        down_ = down;
        button_ = buttonOf(down.buttons);
    }
    PrimaryPointerGestureRecognizer::addAllowedPointer(down);
}

void TapGestureRecognizer::handlePrimaryPointer(const PointerEvent& event) {
    if (event.isUp()) {
        up_ = event;
        // If the arena is not yet won, checkUp returns at once, and acceptGesture later delivers
        // the stored up.
        checkUp();
    } else if (event.isCancel()) {
        resolve(GestureDisposition::rejected);
    } else if (event.isMove() && buttonOf(event.buttons) != button_) {
        // Another button joined or this one went up without a release: not a tap.
        resolve(GestureDisposition::rejected);
        stopTracking(primaryPointer());
    }
}

void TapGestureRecognizer::didExceedDeadline() {
    checkDown();
}

void TapGestureRecognizer::acceptGesture(int pointer) {
    PrimaryPointerGestureRecognizer::acceptGesture(pointer);
    // Arena results for any pointer other than the recorded down are ignored.
    if (!down_ || pointer != down_->pointer) return;
    // Down is reported before wonArena_ is set and checkUp runs, so down always comes before up
    // and tap.
    checkDown();
    wonArena_ = true;
    checkUp();
}

void TapGestureRecognizer::rejectGesture(int pointer) {
    PrimaryPointerGestureRecognizer::rejectGesture(pointer);
    if (!down_ || pointer != down_->pointer) return;
    // A cancel is sent only to match a down that was reported.
    if (sentTapDown_) checkCancel();
    reset();
}

void TapGestureRecognizer::checkDown() {
    // sentTapDown_ makes down fire at most once, whether the deadline or the arena win comes
    // first.
    if (sentTapDown_ || !down_) return;
    sentTapDown_ = true;
    const TapDownDetails d{down_->position, down_->localPosition(), down_->kind};
    switch (button_) {
        case Button::primary:
            call(onTapDown, d);
            break;
        case Button::secondary:
            call(onSecondaryTapDown, d);
            break;
        case Button::tertiary:
            call(onTertiaryTapDown, d);
            break;
        case Button::none:
            break;
    }
}

void TapGestureRecognizer::checkUp() {
    if (!wonArena_ || !up_) return;
    const TapUpDetails d{up_->position, up_->localPosition(), up_->kind};
    const Button button = button_;
    // reset runs before any callback, so a callback that starts a new tap finds the state already
    // cleared. button_ is copied first because reset sets it to none.
    reset();
    switch (button) {
        case Button::primary:
            call(onTapUp, d);
            // Up, with its details, always comes before the tap callback, which takes no
            // arguments.
            call(onTap);
            break;
        case Button::secondary:
            call(onSecondaryTapUp, d);
            call(onSecondaryTap);
            break;
        case Button::tertiary:
            call(onTertiaryTapUp, d);
            call(onTertiaryTap);
            break;
        case Button::none:
            break;
    }
}

void TapGestureRecognizer::checkCancel() {
    switch (button_) {
        case Button::primary:
            call(onTapCancel);
            break;
        case Button::secondary:
            call(onSecondaryTapCancel);
            break;
        case Button::tertiary:
            call(onTertiaryTapCancel);
            break;
        case Button::none:
            break;
    }
}

void TapGestureRecognizer::reset() {
    sentTapDown_ = false;
    wonArena_ = false;
    up_.reset();
    down_.reset();
    button_ = Button::none;
}

}  // namespace ui
