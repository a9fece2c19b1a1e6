/*
 * Routes each window event by type: a down fixes a route from the hit test, later events of that
 * pointer follow the stored route, and hover and signals go to whatever is under the position.
 * Boxes get the event in their own coordinates first, then the pointer router, then the arena or
 * signal resolver.
 */
#include "ui/gestures/pointer_dispatcher.h"

#include "ui/gestures/gesture_binding.h"
#include "ui/rendering/render_box.h"

namespace ui {

PointerDispatcher::PointerDispatcher(HitTester hitTest) : hitTest_(std::move(hitTest)) {}

std::vector<QPointer<RenderBox>> PointerDispatcher::targetsOf(const HitTestResult& result) {
    std::vector<QPointer<RenderBox>> targets;
    targets.reserve(result.path().size());
    for (const HitTestEntry& e : result.path()) targets.emplace_back(e.target);
    return targets;
}

void PointerDispatcher::deliver(const PointerEvent& event, const std::vector<QPointer<RenderBox>>& targets) {
    for (const QPointer<RenderBox>& box : targets)
        if (box) box->handlePointerEvent(event.transformed(windowToLocal(box)));
}

void PointerDispatcher::dispatch(const PointerEvent& event) {
    GestureBinding& binding = GestureBinding::instance();
    const bool tracked = event.kind != PointerDeviceKind::touch;
    switch (event.type) {
        case PointerEventType::down:
        case PointerEventType::panZoomStart: {
            const HitTestResult result = hitTest_(event.position);
            // Only a mouse-like down updates the tracker here; panZoomStart does not.
            if (tracked && event.type == PointerEventType::down) tracker_.updateWithEvent(event, result);
            auto& route = routes_[event.pointer] = targetsOf(result);
            if (event.type == PointerEventType::down && onPointerDown) onPointerDown(event);
            // Delivered over a copy, so changes to routes_ during delivery cannot invalidate the
            // list being walked.
            deliver(event, std::vector<QPointer<RenderBox>>(route));
            binding.router().route(event);
            // Closed last, so every recogniser added by the boxes and routes has joined first.
            binding.arena().close(event.pointer);
            break;
        }
        case PointerEventType::move:
        case PointerEventType::panZoomUpdate: {
            auto it = routes_.find(event.pointer);
            // Events of a pointer whose down was never seen are dropped.
            if (it == routes_.end()) return;
            const std::vector<QPointer<RenderBox>> route = it->second;
            if (tracked && event.type == PointerEventType::move)
                tracker_.updateWithEvent(event, hitTest_(event.position));
            deliver(event, route);
            binding.router().route(event);
            break;
        }
        case PointerEventType::up:
        case PointerEventType::cancel:
        case PointerEventType::panZoomEnd: {
            auto it = routes_.find(event.pointer);
            if (it == routes_.end()) return;
            const std::vector<QPointer<RenderBox>> route = std::move(it->second);
            // The route ends before delivery, so activePointerCount() no longer counts this
            // pointer inside handlers.
            routes_.erase(it);
            deliver(event, route);
            binding.router().route(event);
            binding.arena().sweep(event.pointer);
            // The tracker updates after the sweep, with a fresh hit test at the release position.
            if (tracked && event.type == PointerEventType::up)
                tracker_.updateWithEvent(event, hitTest_(event.position));
            break;
        }
        case PointerEventType::hover: {
            const HitTestResult result = hitTest_(event.position);
            tracker_.updateWithEvent(event, result);
            deliver(event, targetsOf(result));
            binding.router().route(event);
            break;
        }
        case PointerEventType::exit:
            tracker_.removeDevice(event);
            break;
        case PointerEventType::scroll:
        case PointerEventType::scale: {
            const HitTestResult result = hitTest_(event.position);
            deliver(event, targetsOf(result));
            // Boxes register during delivery; resolve() then calls the first of them.
            binding.signalResolver().resolve();
            break;
        }
    }
}

void PointerDispatcher::refreshHover() {
    // No hit tests at all while no mouse-like device is known.
    if (tracker_.hasDevices()) tracker_.updateAllDevices(hitTest_);
}

}  // namespace ui
