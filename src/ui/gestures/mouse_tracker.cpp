/*
 * Keeps, per mouse-like device, its last event and the annotated boxes under it, and turns changes
 * in that list into enter, exit and over calls in each box's own coordinates. Updates come from
 * single events, from hit-testing every device again at its last position, or from a device
 * leaving; each ends by recomputing the cursor. Boxes are held by QPointer, so any destroyed
 * during a callback read as null and are skipped.
 */
#include "ui/gestures/mouse_tracker.h"

#include "ui/rendering/render_box.h"

#include <QQuickWindow>
#include <algorithm>

namespace ui {
namespace {

MouseTrackerAnnotation* annotationOf(RenderBox* box) {
    // Null in, null out; boxes that are not annotations give null too.
    return box ? dynamic_cast<MouseTrackerAnnotation*>(box) : nullptr;
}

bool contains(const std::vector<QPointer<RenderBox>>& list, const RenderBox* box) {
    return std::any_of(list.begin(), list.end(), [box](const QPointer<RenderBox>& p) { return p == box; });
}

}  // namespace

QTransform windowToLocal(const RenderBox* box) {
    QQuickItem* scene = box->window() ? box->window()->contentItem() : nullptr;
    bool ok = false;
    const QTransform toWindow = box->itemTransform(scene, &ok);
    // Without a usable transform only the box's own x and y are undone: a box at (10, 20) maps
    // window point (15, 25) to (5, 5).
    if (!ok) return QTransform::fromTranslate(-box->x(), -box->y());
    return toWindow.inverted();
}

void MouseTracker::updateWithEvent(const PointerEvent& event, const HitTestResult& result) {
    // Touch pointers do not hover.
    if (event.kind == PointerDeviceKind::touch) return;
    updateDevice(devices_[event.device], event, result);
    updateCursor();
}

void MouseTracker::updateAllDevices(const HitTester& hitTest) {
    if (devices_.empty()) return;
    std::vector<int> ids;
    // Ids are copied first because handlers may add or remove devices while the map is walked.
    for (const auto& [id, device] : devices_) ids.push_back(id);
    for (int id : ids) {
        auto it = devices_.find(id);
        if (it == devices_.end()) continue;
        PointerEvent event = it->second.lastEvent;
        event.type = PointerEventType::hover;
        // A hover at the last position with no delta, since the pointer itself did not move.
        event.delta = {};
        const HitTestResult result = hitTest(event.position);
        it = devices_.find(id);  // a handler may have removed it
        if (it != devices_.end()) updateDevice(it->second, event, result);
    }
    updateCursor();
}

void MouseTracker::removeDevice(const PointerEvent& event) {
    auto it = devices_.find(event.device);
    if (it == devices_.end()) return;
    const std::vector<QPointer<RenderBox>> regions = std::move(it->second.regions);
    // Erased before the exits, so handlers already see the device gone and isInside() false for
    // it.
    devices_.erase(it);
    for (const QPointer<RenderBox>& box : regions)
        if (MouseTrackerAnnotation* a = annotationOf(box))
            a->onMouseExit(event.transformed(windowToLocal(box)));
    updateCursor();
}

void MouseTracker::updateDevice(Device& device, const PointerEvent& event, const HitTestResult& result) {
    device.lastEvent = event;
    std::vector<QPointer<RenderBox>> now;
    for (const HitTestEntry& e : result.path())
        if (annotationOf(e.target)) now.emplace_back(e.target);
    const std::vector<QPointer<RenderBox>> before = std::exchange(device.regions, now);
    // `device` may go away inside the handlers below; only locals are used from here on.
    for (const QPointer<RenderBox>& box : before)
        if (box && !contains(now, box))
            if (MouseTrackerAnnotation* a = annotationOf(box))
                a->onMouseExit(event.transformed(windowToLocal(box)));
    // Enter walks the list backwards, outermost first, after all exits; over then reaches every
    // box under the device, newly entered ones included.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        RenderBox* box = *it;
        if (box && !contains(before, box))
            if (MouseTrackerAnnotation* a = annotationOf(box))
                a->onMouseEnter(event.transformed(windowToLocal(box)));
    }
    for (const QPointer<RenderBox>& box : now)
        if (box)
            if (MouseTrackerAnnotation* a = annotationOf(box))
                a->onMouseOver(event.transformed(windowToLocal(box)));
}

bool MouseTracker::isInside(const RenderBox* box) const {
    return std::any_of(devices_.begin(), devices_.end(),
                       [box](const auto& d) { return contains(d.second.regions, box); });
}

void MouseTracker::updateCursor() {
    SystemMouseCursor cursor = SystemMouseCursor::basic;
    bool found = false;
    for (const auto& [id, device] : devices_) {
        // Devices in ascending id order, boxes deepest first: for regions [button: click, panel:
        // defer, root: text] the cursor is click.
        for (const QPointer<RenderBox>& box : device.regions) {
            MouseTrackerAnnotation* a = annotationOf(box);
            if (a && a->mouseCursor() != SystemMouseCursor::defer) {
                cursor = a->mouseCursor();
                found = true;
                break;
            }
        }
        if (found) break;
    }
    // Listeners hear only real changes.
    if (cursor == cursor_) return;
    cursor_ = cursor;
    if (onCursorChanged) onCursorChanged(cursor_);
}

}  // namespace ui
