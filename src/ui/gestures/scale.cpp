/*
 * Recognises scale gestures from touches, from trackpad pinches and from Ctrl + wheel signals. The
 * positions of tracked pointers, with their arrival order, give a focal point (the mean position)
 * and spans (the mean distance from it). Whenever the set of pointers changes, the scale and
 * rotation reached so far are folded into bases, so the reported values continue without a jump.
 * Touches move from possible to accepted once span or focal moves beyond the device's slop, then
 * to started, which sends start and update callbacks. Pan-zoom pointers claim their arena at once
 * and pass the trackpad's totals straight through.
 */
#include "ui/gestures/scale.h"

#include "ui/gestures/gesture_binding.h"

#include <QLineF>
#include <cmath>

namespace ui {

using namespace gesture_constants;

void ScaleGestureRecognizer::addAllowedPointer(const PointerEvent& down) {
    startTracking(down.pointer, down.toLocal);
    toLocal_ = down.toLocal;
    // The order counter picks the two earliest pointers for the rotation line. The velocity is
    // reset only when a new gesture begins, and each new pointer replaces toLocal_.
    points_[down.pointer] = {down.position, nextOrder_++};
    if (state_ == State::ready) {
        state_ = State::possible;
        velocity_.reset();
    }
    reconfigure();
}

void ScaleGestureRecognizer::handleEvent(const PointerEvent& event) {
    if (panZoom_ && event.pointer == panZoom_->pointer) {
        handlePanZoom(event);
        return;
    }
    auto it = points_.find(event.pointer);
    if (it == points_.end()) return;
    if (event.isMove()) {
        it->second.position = event.position;
        update();
        velocity_.addPosition(event.timeStampMs, focal_);
        // The velocity is tracked on the focal point, not on the single pointer that moved.
        advance(event);
    } else if (event.isUp() || event.isCancel()) {
        points_.erase(it);
        reconfigure();
        // The remaining pointers advance, which can start or update the gesture. stopTracking then
        // runs, and if this was the last pointer it ends the gesture.
        if (!points_.empty()) advance(event);
        stopTracking(event.pointer);
    }
}

void ScaleGestureRecognizer::update() {
    QPointF sum;
    for (const auto& [id, p] : points_) sum += p.position;
    // n is at least 1, so an empty set gives a zero focal point and zero spans instead of dividing
    // by zero. Example: points (0,0) and (100,0) give a focal of (50,0), a span of 50, an hSpan of
    // 50 and a vSpan of 0.
    const double n = std::max<std::size_t>(1, points_.size());
    focal_ = sum / n;
    double span = 0, h = 0, v = 0;
    for (const auto& [id, p] : points_) {
        span += QLineF(focal_, p.position).length();
        h += std::abs(focal_.x() - p.position.x());
        v += std::abs(focal_.y() - p.position.y());
    }
    span_ = span / n;
    hSpan_ = h / n;
    vSpan_ = v / n;
}

double ScaleGestureRecognizer::scaleOf(double current, double initial) const {
    // An initial span of zero, as with a single pointer, yields a scale of 1. A span of 50 grown
    // from 25 yields 2.
    return initial > 0.0 ? current / initial : 1.0;
}

double ScaleGestureRecognizer::rotation() const {
    // Returns zero with fewer than two pointers, or once one of the two line pointers has gone.
    if (!linePointers_) return 0.0;
    auto a = points_.find(linePointers_->first);
    auto b = points_.find(linePointers_->second);
    if (a == points_.end() || b == points_.end()) return 0.0;
    const QPointF line = b->second.position - a->second.position;
    const double now = std::atan2(line.y(), line.x());
    const double then = std::atan2(initialLine_.y(), initialLine_.x());
    double turn = now - then;
    while (turn > M_PI) turn -= 2 * M_PI;
    while (turn < -M_PI) turn += 2 * M_PI;
    return turn;
}

void ScaleGestureRecognizer::reconfigure() {
    // Fold the scale reached so far into the base, then measure from the new pointer set.
    if (state_ == State::started) {
        scaleBase_ *= scaleOf(span_, initialSpan_);
        hScaleBase_ *= scaleOf(hSpan_, initialHSpan_);
        vScaleBase_ *= scaleOf(vSpan_, initialVSpan_);
        rotationBase_ += rotation();
    }
    update();
    initialSpan_ = span_;
    initialHSpan_ = hSpan_;
    initialVSpan_ = vSpan_;
    // Before the start, the slop is measured from the focal point of the current set of pointers.
    if (state_ != State::started) initialFocal_ = focal_;
    previousFocal_ = focal_;
    linePointers_.reset();
    if (points_.size() >= 2) {
        std::vector<std::pair<int, int>> byOrder;
        for (const auto& [id, p] : points_) byOrder.push_back({p.order, id});
        std::sort(byOrder.begin(), byOrder.end());
        linePointers_ = std::make_pair(byOrder[0].second, byOrder[1].second);
        initialLine_ = points_[byOrder[1].second].position - points_[byOrder[0].second].position;
    }
}

void ScaleGestureRecognizer::advance(const PointerEvent& event) {
    if (state_ == State::possible) {
        const double spanDelta = std::abs(span_ - initialSpan_);
        const double focalDelta = QLineF(initialFocal_, focal_).length();
        // Example: for touch the slop is 18, so two fingers spreading from a span of 50 to 70
        // accept the gesture.
        const double slop = dragSlopFor(event.kind);
        if (spanDelta > slop || focalDelta > slop) resolve(GestureDisposition::accepted);
    } else if (state_ == State::accepted) {
        dispatchStart();
    } else if (state_ == State::started) {
        dispatchUpdate();
    }
}

void ScaleGestureRecognizer::acceptGesture(int pointer) {
    GestureRecognizer::acceptGesture(pointer);
    // A pinch starts at once with its focal point at the pinch's position and a count of 2.
    if (panZoom_ && pointer == panZoom_->pointer) {
        state_ = State::started;
        focal_ = previousFocal_ = panZoom_->position;
        if (onStart) onStart({focal_, toLocal_.map(focal_), 2});
        return;
    }
    if (state_ == State::possible || state_ == State::accepted) {
        state_ = State::accepted;
        dispatchStart();
    }
}

void ScaleGestureRecognizer::rejectGesture(int pointer) {
    GestureRecognizer::rejectGesture(pointer);
    // The point is dropped without a reconfigure. Tracking stops, which may end the gesture.
    points_.erase(pointer);
    stopTracking(pointer);
}

void ScaleGestureRecognizer::dispatchStart() {
    state_ = State::started;
    scaleBase_ = hScaleBase_ = vScaleBase_ = 1.0;
    rotationBase_ = 0.0;
    reconfigure();
    if (onStart) onStart({focal_, toLocal_.map(focal_), static_cast<int>(points_.size())});
}

void ScaleGestureRecognizer::dispatchUpdate() {
    // The previous focal point moves on even when there is no onUpdate. The reported scale is the
    // base times the current span divided by the span at the last reconfigure.
    const QPointF focalDelta = focal_ - previousFocal_;
    previousFocal_ = focal_;
    if (!onUpdate) return;
    onUpdate({focal_, toLocal_.map(focal_), focalDelta, scaleBase_ * scaleOf(span_, initialSpan_),
              hScaleBase_ * scaleOf(hSpan_, initialHSpan_), vScaleBase_ * scaleOf(vSpan_, initialVSpan_),
              rotationBase_ + rotation(), static_cast<int>(points_.size())});
}

void ScaleGestureRecognizer::didStopTrackingLastPointer(int) {
    // The state is reset before any callback runs. An undecided gesture rejects its remaining
    // seats, and a started one reports its focal velocity clamped between the minimum and maximum
    // fling speeds.
    const State state = std::exchange(state_, State::ready);
    if (state == State::possible) resolve(GestureDisposition::rejected);
    if (state == State::started && onEnd) {
        const QPointF v = clampFlingVelocity(velocity_.velocity(), minFlingVelocity, maxFlingVelocity);
        onEnd({v, 0.0, 0});
    }
    points_.clear();
    linePointers_.reset();
}

void ScaleGestureRecognizer::addPointerSignal(const PointerEvent& event) {
    if (event.type != PointerEventType::scale) return;
    // The handler runs only if the signal resolver picks it. It copies the event, and sends a
    // start, one update with the signal's scale on all three axes, and an end with zero velocity
    // and a count of 0.
    GestureBinding::instance().signalResolver().registerHandler(event, [this, event](const PointerEvent&) {
        const QPointF local = event.localPosition();
        if (onStart) onStart({event.position, local, 0});
        if (onUpdate) onUpdate({event.position, local, {}, event.scale, event.scale, event.scale, 0.0, 0});
        if (onEnd) onEnd({{}, 0.0, 0});
    });
}

void ScaleGestureRecognizer::handlePanZoom(const PointerEvent& event) {
    // Updates are passed on only once started. The focal point is the position at the start plus
    // the total pan.
    if (event.type == PointerEventType::panZoomUpdate && state_ == State::started) {
        focal_ = event.position + event.pan;
        velocity_.addPosition(event.timeStampMs, focal_);
        const QPointF focalDelta = focal_ - previousFocal_;
        previousFocal_ = focal_;
        if (onUpdate)
            onUpdate({focal_, toLocal_.map(focal_), focalDelta, event.scale, event.scale, event.scale,
                      event.rotation, 2});
    } else if (event.type == PointerEventType::panZoomEnd || event.isCancel()) {
        panZoom_.reset();
        stopTracking(event.pointer);
    }
}

void ScaleGestureRecognizer::addPointerPanZoom(const PointerEvent& event) {
    if (event.type != PointerEventType::panZoomStart) return;
    panZoom_ = event;
    startTracking(event.pointer, event.toLocal);
    toLocal_ = event.toLocal;
    velocity_.reset();
    // A pinch is meant: claim it at once.
    resolvePointer(event.pointer, GestureDisposition::accepted);
}

}  // namespace ui
