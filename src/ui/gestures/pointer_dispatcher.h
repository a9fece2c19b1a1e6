// Delivers the pointer events of one window: hit test, per-pointer routes, the gesture arena's
// open / close / sweep points, pointer signals and the mouse tracker.
#pragma once

#include "ui/gestures/mouse_tracker.h"
#include "ui/gestures/pointer_event.h"
#include "ui/rendering/hit_test.h"

#include <QPointer>
#include <functional>
#include <unordered_map>
#include <vector>

namespace ui {

class RenderBox;

// The way into the toolkit for pointer events of one window (in window coordinates).
//  - down: the boxes under the position become the pointer's route (deepest first); each hears the
//    event, then the recognisers that joined the pointer's arena follow it, and the arena closes.
//  - move / up / cancel: delivered along the route, wherever the pointer is now; up and cancel end
//    the route and sweep the arena.
//  - hover, scroll, scale: to the boxes under the position; a signal then goes to the one handler
//    the signal resolver picked.
//  - panZoomStart / Update / End: a trackpad gesture, routed like down / move / up.
// Mouse-like devices also update the mouse tracker on every event.
class PointerDispatcher {
  public:
    using HitTester = std::function<HitTestResult(const QPointF& windowPosition)>;
    explicit PointerDispatcher(HitTester hitTest);

    void dispatch(const PointerEvent& event);
    // After a frame: regions that moved under a still mouse hear enter / exit.
    void refreshHover();

    MouseTracker& mouseTracker() { return tracker_; }
    // Pointers whose route is open.
    int activePointerCount() const { return static_cast<int>(routes_.size()); }
    // Called on every down (focus highlight follows the pointer).
    std::function<void(const PointerEvent&)> onPointerDown;

  private:
    void deliver(const PointerEvent& event, const std::vector<QPointer<RenderBox>>& targets);
    static std::vector<QPointer<RenderBox>> targetsOf(const HitTestResult& result);

    HitTester hitTest_;
    std::unordered_map<int, std::vector<QPointer<RenderBox>>> routes_;
    MouseTracker tracker_;
};

}  // namespace ui
