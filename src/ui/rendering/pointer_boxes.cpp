/*
 * Handles the pointer events delivered to the pointer boxes and overrides hit testing for the
 * boxes that keep pointers from a subtree. Events are forwarded to whichever callback is set for
 * their type. The ignore box and the absorb box change only what hitTest reports and records.
 */
#include "ui/rendering/pointer_boxes.h"

namespace ui {
namespace {

// Unset callbacks are skipped, so any subset of the callbacks may be given.
void call(const PointerEventCallback& callback, const PointerEvent& event) {
    if (callback) callback(event);
}

// Half-open bounds: a point on the right or bottom edge, such as x equal to the width, is outside.
bool inside(const QSizeF& size, const QPointF& p) {
    return p.x() >= 0 && p.y() >= 0 && p.x() < size.width() && p.y() < size.height();
}

}  // namespace

void RenderPointerListener::handlePointerEvent(const PointerEvent& event) {
    const Callbacks& c = callbacks_;
    switch (event.type) {
        case PointerEventType::down:
            call(c.onPointerDown, event);
            break;
        case PointerEventType::move:
            call(c.onPointerMove, event);
            break;
        case PointerEventType::up:
            call(c.onPointerUp, event);
            break;
        case PointerEventType::cancel:
            call(c.onPointerCancel, event);
            break;
        case PointerEventType::hover:
            call(c.onPointerHover, event);
            break;
        // Scroll and scale events both go to the one signal callback.
        case PointerEventType::scroll:
        case PointerEventType::scale:
            call(c.onPointerSignal, event);
            break;
        case PointerEventType::panZoomStart:
            call(c.onPointerPanZoomStart, event);
            break;
        case PointerEventType::panZoomUpdate:
            call(c.onPointerPanZoomUpdate, event);
            break;
        case PointerEventType::panZoomEnd:
            call(c.onPointerPanZoomEnd, event);
            break;
        // Exit events have no callback here and are dropped.
        case PointerEventType::exit:
            break;
    }
}

RenderMouseRegion::RenderMouseRegion(Callbacks callbacks, SystemMouseCursor cursor, bool opaque)
    : RenderProxyBoxWithHitTestBehavior(opaque ? HitTestBehavior::opaque : HitTestBehavior::translucent),
      callbacks_(std::move(callbacks)),
      cursor_(cursor) {}

void RenderMouseRegion::setOpaque(bool opaque) {
    setBehavior(opaque ? HitTestBehavior::opaque : HitTestBehavior::translucent);
}

void RenderMouseRegion::handlePointerEvent(const PointerEvent& event) {
    // Only hover events reach onHover. Presses and drags over the region call nothing.
    if (event.type == PointerEventType::hover) call(callbacks_.onHover, event);
}

void RenderMouseRegion::onMouseEnter(const PointerEvent& event) {
    call(callbacks_.onEnter, event);
}

void RenderMouseRegion::onMouseExit(const PointerEvent& event) {
    call(callbacks_.onExit, event);
}

bool RenderIgnorePointer::hitTest(HitTestResult& result, const QPointF& position) {
    // While ignoring, the subtree is never tested, so nothing is added to the result.
    return !ignoring_ && RenderProxyBox::hitTest(result, position);
}

bool RenderAbsorbPointer::hitTest(HitTestResult& result, const QPointF& position) {
    // While absorbing, the box reports a hit for any point within its own size. It adds nothing to
    // the result and never tests the child.
    if (absorbing_) return inside(size(), position);
    return RenderProxyBox::hitTest(result, position);
}

}  // namespace ui
