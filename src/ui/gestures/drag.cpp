/*
 * Tracks pointers for axis-bound and pan drags. The first allowed press moves the recogniser from
 * ready to possible and records the start. Moves then add up in pendingOffset_ until the slop
 * along the axis is passed and the arena is claimed. acceptGesture switches to accepted and
 * reports the start. From then on, moves are reported as deltas along the axis. When the last
 * tracked pointer stops, a possible drag is cancelled and an accepted one ends with a fling
 * velocity.
 */
#include "ui/gestures/drag.h"

#include <cmath>

namespace ui {

using namespace gesture_constants;

bool DragGestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
    // Touch presses are allowed whatever their button bits.
    if (!(down.buttons & buttons) && down.kind != PointerDeviceKind::touch) return false;
    if (!onDown && !onStart && !onUpdate && !onEnd && !onCancel) return false;
    return GestureRecognizer::isPointerAllowed(down);
}

QPointF DragGestureRecognizer::alongAxis(const QPointF& v) const {
    switch (kind_) {
        case Kind::horizontal:
            return {v.x(), 0.0};
        case Kind::vertical:
            return {0.0, v.y()};
        case Kind::pan:
            return v;
    }
    // This return is only reached by a value outside the enumeration.
    return v;
}

std::optional<double> DragGestureRecognizer::primaryValue(const QPointF& v) const {
    switch (kind_) {
        case Kind::horizontal:
            return v.x();
        case Kind::vertical:
            return v.y();
        case Kind::pan:
            // A pan has no single axis, so it has no primary value.
            return std::nullopt;
    }
    return std::nullopt;
}

bool DragGestureRecognizer::pastSlop(PointerDeviceKind kind) const {
    // With a slop of 18, an offset of (12, 14) passes for a pan (length about 18.4) but not for
    // either axis alone.
    const double slop = dragSlopFor(kind);
    switch (kind_) {
        case Kind::horizontal:
            return std::abs(pendingOffset_.x()) > slop;
        case Kind::vertical:
            return std::abs(pendingOffset_.y()) > slop;
        case Kind::pan:
            return std::hypot(pendingOffset_.x(), pendingOffset_.y()) > slop;
    }
    return false;
}

void DragGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
    startTracking(down.pointer, down.toLocal);
    // Every allowed pointer's press is its first velocity sample.
    velocity_[down.pointer].addPosition(down.timeStampMs, down.position);
    // Only the press that starts a gesture records the start and reports onDown; other pointers
    // pressed before the win are only tracked.
    if (state_ == State::ready) {
        state_ = State::possible;
        initial_ = down;
        last_ = down;
        pendingOffset_ = {};
        if (onDown) onDown({down.position, down.localPosition()});
    } else if (state_ == State::accepted) {
        // Another finger joins a drag in progress.
        resolvePointer(down.pointer, GestureDisposition::accepted);
    }
}

void DragGestureRecognizer::handleEvent(const PointerEvent& event) {
    // The release counts too: a pointer that rested before it has no fling.
    if (event.isMove() || event.isUp())
        velocity_[event.pointer].addPosition(event.timeStampMs, event.position);
    if (event.isMove()) {
        if (state_ == State::accepted) {
            // A move that projects to zero, such as a purely vertical move in a horizontal drag,
            // is not reported.
            const QPointF delta = alongAxis(event.delta);
            last_ = event;
            if (onUpdate && !delta.isNull())
                onUpdate({delta, primaryValue(event.delta), event.position, event.localPosition(),
                          event.timeStampMs});
        } else {
            // The raw window movement is summed, so the slop test sees the total distance from the
            // press.
            pendingOffset_ += event.delta;
            last_ = event;
            if (pastSlop(event.kind)) resolve(GestureDisposition::accepted);
        }
    }
    if (event.isUp() || event.isCancel()) {
        last_ = event;
        giveUpPointer(event.pointer);
    }
}

void DragGestureRecognizer::giveUpPointer(int pointer) {
    stopTracking(pointer);
    // Pointers this recogniser won are simply forgotten; the others are rejected so their arenas
    // do not wait on it.
    if (!acceptedPointers_.erase(pointer)) resolvePointer(pointer, GestureDisposition::rejected);
}

void DragGestureRecognizer::acceptGesture(int pointer) {
    GestureRecognizer::acceptGesture(pointer);
    acceptedPointers_.insert(pointer);
    // Arenas won after the start only record their pointer.
    if (state_ == State::accepted) return;
    state_ = State::accepted;
    // The drag starts where it won; the slop it travelled is not reported as movement.
    pendingOffset_ = {};
    if (onStart) onStart({last_.position, last_.localPosition(), initial_.kind, last_.timeStampMs});
}

void DragGestureRecognizer::rejectGesture(int pointer) {
    GestureRecognizer::rejectGesture(pointer);
    if (isTracking(pointer)) {
        velocity_.erase(pointer);
        stopTracking(pointer);
    }
}

void DragGestureRecognizer::didStopTrackingLastPointer(int pointer) {
    // The state is ready again before any callback runs, so a callback that starts a new gesture
    // sees a clean recogniser.
    const State state = std::exchange(state_, State::ready);
    if (state == State::possible) {
        resolve(GestureDisposition::rejected);
        if (onCancel) onCancel();
    } else if (state == State::accepted) {
        QPointF v;
        // A drag that ends in a cancel has zero velocity; otherwise the last pointer's velocity is
        // projected onto the axis and clamped.
        if (auto it = velocity_.find(pointer); it != velocity_.end() && !last_.isCancel())
            v = clampFlingVelocity(alongAxis(it->second.velocity()), minFlingVelocity, maxFlingVelocity);
        if (onEnd) onEnd({v, primaryValue(v)});
    }
    // Velocity and winning pointers belong to one gesture and are cleared with it.
    velocity_.clear();
    acceptedPointers_.clear();
}

}  // namespace ui
