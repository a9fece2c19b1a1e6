// Which regions a hovering mouse is in: enter and exit as the pointer or the regions move, and
// the cursor of the topmost region that names one.
#pragma once

#include "ui/gestures/mouse_cursor.h"
#include "ui/gestures/pointer_event.h"
#include "ui/rendering/hit_test.h"

#include <QPointer>
#include <functional>
#include <map>
#include <vector>

namespace ui {

class RenderBox;

// Implemented by render boxes that follow a hovering mouse (mouse regions). The tracker finds them
// in hit-test paths.
class MouseTrackerAnnotation {
  public:
    virtual ~MouseTrackerAnnotation() = default;
    virtual void onMouseEnter(const PointerEvent&) {}
    virtual void onMouseExit(const PointerEvent&) {}
    // Every event of a device over the box, after enter (for boxes whose parts differ in cursor).
    virtual void onMouseOver(const PointerEvent&) {}
    virtual SystemMouseCursor mouseCursor() const { return SystemMouseCursor::defer; }
};

// Follows every mouse-like device (mouse, stylus, trackpad) in one window. After each event of a
// device, and after each frame (a region may have moved under a still pointer), it compares the
// annotated boxes under the device with those under it before: boxes left hear exit (deepest
// first), boxes entered hear enter (outermost first). The cursor is that of the deepest box under
// any device whose cursor is not `defer`, else `basic`.
class MouseTracker {
  public:
    using HitTester = std::function<HitTestResult(const QPointF& windowPosition)>;

    // After `event` of a hovering-capable device was hit-tested to `result`.
    void updateWithEvent(const PointerEvent& event, const HitTestResult& result);
    // Hit-tests every known device again at its last position.
    void updateAllDevices(const HitTester& hitTest);
    // The device left the window: every region it was in hears exit.
    void removeDevice(const PointerEvent& event);

    bool hasDevices() const { return !devices_.empty(); }
    // Whether `box` is under any device.
    bool isInside(const RenderBox* box) const;
    SystemMouseCursor cursor() const { return cursor_; }
    // Told whenever cursor() changes.
    std::function<void(SystemMouseCursor)> onCursorChanged;

  private:
    struct Device {
        PointerEvent lastEvent;
        std::vector<QPointer<RenderBox>> regions;  // deepest first
    };
    void updateDevice(Device& device, const PointerEvent& event, const HitTestResult& result);
    void updateCursor();

    std::map<int, Device> devices_;
    SystemMouseCursor cursor_ = SystemMouseCursor::basic;
};

// The transform from window coordinates to `box`'s own coordinates.
QTransform windowToLocal(const RenderBox* box);

}  // namespace ui
