/*
 * Keeps the bookkeeping of gesture recognisers: a route on the binding's router for each tracked
 * pointer, plus a record of the arenas the recogniser still sits in. Each route passes events
 * through the toLocal captured when tracking started. Resolving and destruction touch only the
 * arenas still recorded. The primary-pointer recogniser moves from ready to possible on its first
 * allowed down, to defunct when that pointer is rejected or strays beyond a slop, and back to
 * ready once no tracked pointer is left.
 */
#include "ui/gestures/recognizer.h"

#include "ui/gestures/gesture_binding.h"

#include <QLineF>

namespace ui {

GestureRecognizer::GestureRecognizer() = default;

// Routes and arena seats are removed without resolving, so the arenas never hear an accept or a
// reject from a destroyed recogniser.
GestureRecognizer::~GestureRecognizer() {
    GestureBinding& binding = GestureBinding::instance();
    for (const auto& [pointer, tracked] : tracked_) binding.router().removeRoute(pointer, tracked.route);
    for (int pointer : arenaPointers_) binding.arena().remove(pointer, this);
}

void GestureRecognizer::addPointer(const PointerEvent& down) {
    if (isPointerAllowed(down)) addAllowedPointer(down);
}

bool GestureRecognizer::isPointerAllowed(const PointerEvent& down) const {
    return supportedDevices_.empty() || supportedDevices_.count(down.kind) != 0;
}

void GestureRecognizer::startTracking(int pointer, const QTransform& toLocal, bool compete) {
    GestureBinding& binding = GestureBinding::instance();
    // A second call for a pointer already tracked does nothing, so no duplicate route or seat is
    // made.
    if (tracked_.count(pointer)) return;
    const int route = binding.router().addRoute(
        pointer, [this, toLocal](const PointerEvent& e) { handleEvent(e.transformed(toLocal)); });
    tracked_[pointer] = {route, toLocal};
    if (!compete) return;
    arenaPointers_.insert(pointer);
    binding.arena().add(pointer, this);
}

void GestureRecognizer::stopTracking(int pointer) {
    auto it = tracked_.find(pointer);
    if (it == tracked_.end()) return;
    GestureBinding::instance().router().removeRoute(pointer, it->second.route);
    tracked_.erase(it);
    // The hook receives the pointer that was just removed. The arena seat is not touched here.
    if (tracked_.empty()) didStopTrackingLastPointer(pointer);
}

void GestureRecognizer::stopTrackingIfPointerNoLongerDown(const PointerEvent& event) {
    if (event.isUp() || event.isCancel() || event.type == PointerEventType::panZoomEnd)
        stopTracking(event.pointer);
}

void GestureRecognizer::resolve(GestureDisposition disposition) {
    // Iterates over a copy, because resolvePointer erases from arenaPointers_ when rejecting.
    const std::set<int> pointers = arenaPointers_;
    for (int pointer : pointers) resolvePointer(pointer, disposition);
}

void GestureRecognizer::resolvePointer(int pointer, GestureDisposition disposition) {
    if (!arenaPointers_.count(pointer)) return;
    // A rejection gives up the seat before telling the arena. An acceptance keeps it until the
    // arena calls acceptGesture, which calls leftArena.
    if (disposition == GestureDisposition::rejected) arenaPointers_.erase(pointer);
    GestureBinding::instance().arena().resolve(pointer, this, disposition);
}

// ---------------------------------------------------------------- primary pointer

void PrimaryPointerGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
    // Every allowed pointer is tracked, but only the first to arrive while ready becomes primary.
    // Later pointers are followed only until they go up.
    startTracking(down.pointer, down.toLocal);
    if (state_ != State::ready) return;
    state_ = State::possible;
    primaryPointer_ = down.pointer;
    initial_ = down;
    primaryAccepted_ = false;
    if (options_.deadlineMs) deadline_.start(*options_.deadlineMs, [this] { didExceedDeadline(); });
}

double PrimaryPointerGestureRecognizer::distanceFromStart(const PointerEvent& event) const {
    return QLineF(initial_.position, event.position).length();
}

void PrimaryPointerGestureRecognizer::handleEvent(const PointerEvent& event) {
    if (state_ == State::possible && event.pointer == primaryPointer_) {
        // Only moves are measured, so downs, ups and cancels can never exceed a slop. Example:
        // with a preAcceptSlop of 18, a move 20 pixels from the down rejects the gesture.
        const double distance = event.isMove() ? distanceFromStart(event) : 0.0;
        const bool beyondPre =
            !primaryAccepted_ && options_.preAcceptSlop && distance > *options_.preAcceptSlop;
        const bool beyondPost =
            primaryAccepted_ && options_.postAcceptSlop && distance > *options_.postAcceptSlop;
        if (beyondPre || beyondPost) {
            resolve(GestureDisposition::rejected);
            stopTracking(primaryPointer_);
        } else {
            handlePrimaryPointer(event);
        }
    }
    // Runs for every event, including events of pointers that are not primary.
    stopTrackingIfPointerNoLongerDown(event);
}

void PrimaryPointerGestureRecognizer::acceptGesture(int pointer) {
    leftArena(pointer);
    if (pointer == primaryPointer_) primaryAccepted_ = true;
}

void PrimaryPointerGestureRecognizer::rejectGesture(int pointer) {
    leftArena(pointer);
    // Losing the primary pointer while possible makes the recogniser defunct. It stays defunct
    // until its last tracked pointer stops, which resets it to ready.
    if (pointer == primaryPointer_ && state_ == State::possible) {
        deadline_.cancel();
        state_ = State::defunct;
    }
}

void PrimaryPointerGestureRecognizer::didStopTrackingLastPointer(int) {
    deadline_.cancel();
    state_ = State::ready;
}

}  // namespace ui
