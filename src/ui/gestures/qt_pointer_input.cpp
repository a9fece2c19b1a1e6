/*
 * Translates Qt's mouse, hover, wheel, touch and native trackpad gesture events into PointerEvents
 * and passes each to the dispatcher. Each Qt input device gets a small integer id when it is first
 * seen. Per-device pressed-mouse state and per-touch-point state record the sequence's pointer
 * number, buttons, last position and kind, so later moves and ups carry deltas and the same
 * pointer number as their down. A hovering device keeps one pointer number, from hoverPointer, for
 * its hover, exit and scroll events. Trackpad pinches are summed per device into total scale,
 * rotation and pan between panZoomStart and panZoomEnd, and cancelAll ends open sequences when the
 * grab is lost.
 */
#include "ui/gestures/qt_pointer_input.h"

#include "ui/foundation/clock.h"
#include "ui/gestures/gesture_binding.h"
#include "ui/gestures/pointer_dispatcher.h"

#include <QHoverEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

namespace ui {

// A null device counts as a mouse. Stylus, airbrush and puck devices become invertedStylus when
// their pointer type is an eraser. Any type not listed maps to unknown.
PointerDeviceKind pointerDeviceKind(const QPointingDevice* device) {
    if (!device) return PointerDeviceKind::mouse;
    switch (device->type()) {
        case QInputDevice::DeviceType::Mouse:
            return PointerDeviceKind::mouse;
        case QInputDevice::DeviceType::TouchScreen:
            return PointerDeviceKind::touch;
        case QInputDevice::DeviceType::TouchPad:
            return PointerDeviceKind::trackpad;
        case QInputDevice::DeviceType::Stylus:
        case QInputDevice::DeviceType::Airbrush:
        case QInputDevice::DeviceType::Puck:
            return device->pointerType() == QPointingDevice::PointerType::Eraser
                       ? PointerDeviceKind::invertedStylus
                       : PointerDeviceKind::stylus;
        default:
            return PointerDeviceKind::unknown;
    }
}

// Ids are handed out in order of first sight, starting at 1: the first device seen gets 1 and the
// next gets 2. Later lookups with the same device object return the id it already has.
int QtPointerInput::deviceId(const QInputDevice* device) {
    auto [it, added] = deviceIds_.try_emplace(device, nextDevice_);
    if (added) ++nextDevice_;
    return it->second;
}

// The 0 given to try_emplace is only a placeholder. It is replaced by a fresh number from the
// binding the first time the device is seen, and that number is then reused for every later hover,
// exit and scroll of the device.
int QtPointerInput::hoverPointer(int device) {
    auto [it, added] = hoverPointers_.try_emplace(device, 0);
    if (added) it->second = GestureBinding::instance().newPointerId();
    return it->second;
}

// Fills only the fields shared by every event, with the time taken from the toolkit clock rather
// than from Qt's event. Callers set pointer, buttons and deltas.
PointerEvent QtPointerInput::make(PointerEventType type, int device, PointerDeviceKind kind,
                                  const QPointF& position, Qt::KeyboardModifiers modifiers) const {
    PointerEvent e;
    e.type = type;
    e.device = device;
    e.kind = kind;
    e.position = position;
    e.modifiers = modifiers;
    e.timeStampMs = Clock::current()->nowMs();
    return e;
}

bool QtPointerInput::mousePress(QMouseEvent* event) {
    const int device = deviceId(event->device());
    const PointerDeviceKind kind = pointerDeviceKind(event->pointingDevice());
    const QPointF pos = event->scenePosition();
    auto it = mouseDown_.find(device);
    // Pressing a second button while the mouse is already down is reported as a move of the open
    // sequence with the new button set. Recognisers therefore see one pointer per mouse, not a
    // second down.
    if (it != mouseDown_.end()) {
        // Another button of a pointer already down: the same sequence goes on.
        PointerEvent e = make(PointerEventType::move, device, kind, pos, event->modifiers());
        e.pointer = it->second.pointer;
        e.buttons = event->buttons();
        e.delta = pos - it->second.last;
        it->second.last = pos;
        it->second.buttons = event->buttons();
        dispatcher_.dispatch(e);
        return true;
    }
    Pressed pressed{GestureBinding::instance().newPointerId(), event->buttons(), pos, kind};
    // If Qt reports no buttons held during the press, the button that caused the press is used
    // instead, so a down always names a button.
    if (!pressed.buttons) pressed.buttons = event->button();
    mouseDown_[device] = pressed;
    PointerEvent e = make(PointerEventType::down, device, kind, pos, event->modifiers());
    e.pointer = pressed.pointer;
    e.buttons = pressed.buttons;
    dispatcher_.dispatch(e);
    return true;
}

bool QtPointerInput::mouseMove(QMouseEvent* event) {
    const int device = deviceId(event->device());
    auto it = mouseDown_.find(device);
    // Moves with no button down are not used here and return false, so the caller does not accept
    // them.
    if (it == mouseDown_.end()) return false;
    const QPointF pos = event->scenePosition();
    // Drops a move that changes neither the position nor the buttons, but still reports it as
    // used.
    if (pos == it->second.last && event->buttons() == it->second.buttons) return true;
    PointerEvent e = make(PointerEventType::move, device, it->second.kind, pos, event->modifiers());
    e.pointer = it->second.pointer;
    // If Qt reports no buttons during the move, the last known set is kept, so a move never
    // carries an empty set while the sequence is open.
    e.buttons = it->second.buttons = event->buttons() ? event->buttons() : it->second.buttons;
    e.delta = pos - it->second.last;
    it->second.last = pos;
    dispatcher_.dispatch(e);
    return true;
}

bool QtPointerInput::mouseRelease(QMouseEvent* event) {
    const int device = deviceId(event->device());
    auto it = mouseDown_.find(device);
    if (it == mouseDown_.end()) return false;
    const QPointF pos = event->scenePosition();
    const Pressed pressed = it->second;
    // Buttons still held after a release mean only one of several buttons went up. The sequence
    // goes on as a move.
    if (event->buttons()) {
        // One of several buttons went up; the pointer stays down.
        it->second.buttons = event->buttons();
        it->second.last = pos;
        PointerEvent e = make(PointerEventType::move, device, pressed.kind, pos, event->modifiers());
        e.pointer = pressed.pointer;
        e.buttons = event->buttons();
        e.delta = pos - pressed.last;
        dispatcher_.dispatch(e);
        return true;
    }
    // The entry is erased before dispatch, so any handler that runs sees the mouse as no longer
    // pressed. The up carries the buttons last recorded, because Qt's buttons() is empty at this
    // point.
    mouseDown_.erase(it);
    PointerEvent e = make(PointerEventType::up, device, pressed.kind, pos, event->modifiers());
    e.pointer = pressed.pointer;
    e.buttons = pressed.buttons;
    e.delta = pos - pressed.last;
    // Records the release point so that the next hover measures its delta from it and an exit has
    // a position to report.
    hoverLast_[device] = pos;
    dispatcher_.dispatch(e);
    return true;
}

bool QtPointerInput::hover(QHoverEvent* event) {
    const int device = deviceId(event->device());
    // While a button is down, hovers are swallowed (reported as used) because movement already
    // arrives through mouseMove.
    if (mouseDown_.count(device)) return true;
    const QPointF pos = event->scenePosition();
    auto last = hoverLast_.find(device);
    // A hover at the last known position is skipped, unless it is an enter, which is always sent.
    if (last != hoverLast_.end() && last->second == pos && event->type() != QEvent::HoverEnter) return true;
    PointerEvent e = make(PointerEventType::hover, device, pointerDeviceKind(event->pointingDevice()), pos,
                          event->modifiers());
    e.pointer = hoverPointer(device);
    // The first hover after none was recorded (start, or after an exit) has a zero delta.
    e.delta = last != hoverLast_.end() ? pos - last->second : QPointF();
    hoverLast_[device] = pos;
    dispatcher_.dispatch(e);
    return true;
}

bool QtPointerInput::hoverLeave(QHoverEvent* event) {
    const int device = deviceId(event->device());
    if (mouseDown_.count(device)) return true;  // still grabbed: the pointer comes back with its release
    // Qt gives no position with the leave: the pointer left from where it was last seen.
    auto last = hoverLast_.find(device);
    // With no hover recorded for the device, the exit is reported at (0, 0).
    const QPointF pos = last != hoverLast_.end() ? last->second : QPointF();
    PointerEvent e = make(PointerEventType::exit, device, pointerDeviceKind(event->pointingDevice()), pos,
                          event->modifiers());
    e.pointer = hoverPointer(device);
    // Only the position is forgotten. The device's hover pointer number stays for when it comes
    // back.
    hoverLast_.erase(device);
    dispatcher_.dispatch(e);
    return true;
}

bool QtPointerInput::wheel(QWheelEvent* event) {
    const int device = deviceId(event->device());
    PointerDeviceKind kind = pointerDeviceKind(event->pointingDevice());
    const bool pixels = !event->pixelDelta().isNull();
    // A pixel delta together with a scroll phase marks a trackpad, whatever kind Qt reports for
    // the device.
    if (pixels && event->phase() != Qt::NoScrollPhase) kind = PointerDeviceKind::trackpad;
    QPointF angle = QPointF(event->angleDelta()) / 120.0;
    // angleDelta is in eighths of a degree, and 120 of them make one notch. For example, one notch
    // up (angleDelta.y = 120) gives angle.y = 1 and a delta.y of -60.
    QPointF delta = pixels ? -QPointF(event->pixelDelta()) : -angle * wheelNotchPixels;
    // The begin and end of a trackpad scroll carry no movement. Not taking them keeps Qt from
    // giving this item a grab of the scroll, which would hold back the updates in between.
    if (delta.isNull()) return false;
    PointerEvent e = make(PointerEventType::scroll, device, kind, event->scenePosition(), event->modifiers());
    e.pointer = hoverPointer(device);
    if (event->modifiers() & Qt::ControlModifier) {
        // Zoom: one notch up enlarges by wheelNotchScale; trackpads zoom by their pixels.
        const double notches = pixels ? -delta.y() / wheelNotchPixels : angle.y();
        e.type = PointerEventType::scale;
        e.scale = std::pow(wheelNotchScale, notches);
    } else {
        // A wheel without a horizontal axis scrolls sideways with Shift.
        if ((event->modifiers() & Qt::ShiftModifier) && delta.x() == 0.0) delta = QPointF(delta.y(), 0.0);
        e.scrollDelta = delta;
    }
    dispatcher_.dispatch(e);
    return true;
}

// Each touch point is keyed by its device and Qt's point id, and every press gets a fresh pointer
// number. All touches report the left button. Stationary and other states are ignored, and the
// event is always reported as used.
bool QtPointerInput::touch(QTouchEvent* event) {
    const int device = deviceId(event->device());
    const PointerDeviceKind kind = pointerDeviceKind(event->pointingDevice());
    for (const QEventPoint& point : event->points()) {
        const std::pair<int, int> key{device, point.id()};
        const QPointF pos = point.scenePosition();
        switch (point.state()) {
            case QEventPoint::State::Pressed: {
                Pressed pressed{GestureBinding::instance().newPointerId(), Qt::LeftButton, pos, kind};
                touches_[key] = pressed;
                PointerEvent e = make(PointerEventType::down, device, kind, pos, event->modifiers());
                e.pointer = pressed.pointer;
                e.buttons = Qt::LeftButton;
                dispatcher_.dispatch(e);
                break;
            }
            case QEventPoint::State::Updated: {
                auto it = touches_.find(key);
                // An update for an unknown point, or one that has not moved, is dropped.
                if (it == touches_.end() || it->second.last == pos) break;
                PointerEvent e = make(PointerEventType::move, device, kind, pos, event->modifiers());
                e.pointer = it->second.pointer;
                e.buttons = Qt::LeftButton;
                e.delta = pos - it->second.last;
                it->second.last = pos;
                dispatcher_.dispatch(e);
                break;
            }
            case QEventPoint::State::Released: {
                auto it = touches_.find(key);
                // A release for a point whose press was never seen, or which was already
                // cancelled, is ignored.
                if (it == touches_.end()) break;
                const Pressed pressed = it->second;
                touches_.erase(it);
                PointerEvent e = make(PointerEventType::up, device, kind, pos, event->modifiers());
                e.pointer = pressed.pointer;
                e.buttons = Qt::LeftButton;
                e.delta = pos - pressed.last;
                dispatcher_.dispatch(e);
                break;
            }
            default:
                break;
        }
    }
    return true;
}

bool QtPointerInput::nativeGesture(QNativeGestureEvent* event) {
    const int device = deviceId(event->device());
    const QPointF pos = event->scenePosition();
    auto send = [&](PointerEventType type, const PanZoom& pz) {
        PointerEvent e = make(type, device, PointerDeviceKind::trackpad, pos, event->modifiers());
        e.pointer = pz.pointer;
        e.scale = pz.scale;
        e.rotation = pz.rotation;
        e.pan = pz.pan;
        dispatcher_.dispatch(e);
    };
    // The first event of any kind for a device creates its state and sends panZoomStart. Zoom,
    // rotate or pan events that arrive without a BeginNativeGesture therefore still open a
    // sequence.
    auto begin = [&]() -> PanZoom& {
        auto it = panZooms_.find(device);
        if (it != panZooms_.end()) return it->second;
        PanZoom& pz = panZooms_[device];
        pz.pointer = GestureBinding::instance().newPointerId();
        send(PointerEventType::panZoomStart, pz);
        return pz;
    };
    switch (event->gestureType()) {
        case Qt::BeginNativeGesture:
            begin();
            return true;
        case Qt::ZoomNativeGesture: {
            PanZoom& pz = begin();
            // The value is applied as a relative step, so the total compounds: two steps of 0.1
            // give a scale of 1.21.
            pz.scale *= 1.0 + event->value();
            send(PointerEventType::panZoomUpdate, pz);
            return true;
        }
        case Qt::RotateNativeGesture: {
            PanZoom& pz = begin();
            // Degrees are converted to radians and added to the total: a value of 90 adds π/2.
            pz.rotation += event->value() * std::numbers::pi / 180.0;
            send(PointerEventType::panZoomUpdate, pz);
            return true;
        }
        case Qt::PanNativeGesture: {
            PanZoom& pz = begin();
            pz.pan += event->delta();
            send(PointerEventType::panZoomUpdate, pz);
            return true;
        }
        case Qt::EndNativeGesture: {
            auto it = panZooms_.find(device);
            // An end with no open sequence sends nothing but is still reported as used.
            if (it == panZooms_.end()) return true;
            // The totals are copied before the entry is erased, so panZoomEnd carries the final
            // values.
            const PanZoom pz = it->second;
            panZooms_.erase(it);
            send(PointerEventType::panZoomEnd, pz);
            return true;
        }
        default:
            // Other native gesture types are not used.
            return false;
    }
}

void QtPointerInput::cancelAll(bool touchOnly) {
    auto cancel = [this](int device, const Pressed& p) {
        PointerEvent e = make(PointerEventType::cancel, device, p.kind, p.last, {});
        e.pointer = p.pointer;
        e.buttons = p.buttons;
        dispatcher_.dispatch(e);
    };
    // The maps are emptied with std::exchange before anything is dispatched. Handlers that run
    // during the loop find nothing open, and each sequence is cancelled exactly once, at its last
    // position with no modifiers. Hover and pan-zoom state is left as it is.
    const auto touches = std::exchange(touches_, {});
    for (const auto& [key, pressed] : touches) cancel(key.first, pressed);
    if (touchOnly) return;
    const auto mice = std::exchange(mouseDown_, {});
    for (const auto& [device, pressed] : mice) cancel(device, pressed);
}

}  // namespace ui
