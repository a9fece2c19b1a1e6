// Pointer events as the toolkit's gesture code sees them: one record per change of one pointer,
// in window ("global") coordinates, with the position local to the box that receives it.
#pragma once

#include <QPointF>
#include <QTransform>
#include <Qt>
#include <cstdint>
#include <optional>

namespace ui {

// The kind of device behind a pointer.
enum class PointerDeviceKind { touch, mouse, stylus, invertedStylus, trackpad, unknown };

enum class PointerEventType {
    down,           // a button or touch went down: starts a pointer's route
    move,           // moved while down
    up,             // released: ends the route
    cancel,         // the route ended without a release (grab taken away, window deactivated)
    hover,          // moved without any button down (mouse, stylus in range)
    exit,           // a hovering device left the window
    scroll,         // a discrete signal: wheel or trackpad scroll (scrollDelta)
    scale,          // a discrete signal: ctrl + wheel zoom (scale)
    panZoomStart,   // a trackpad pinch / pan began
    panZoomUpdate,  // pan (pan), scale (scale) and rotation (rotation) since the start
    panZoomEnd,     // the pinch / pan ended
};

// One event of one pointer. `pointer` identifies a down..up sequence (a new number for every
// down); hovering devices keep a number per device between sequences.
struct PointerEvent {
    PointerEventType type = PointerEventType::hover;
    int pointer = 0;
    int device = 0;
    PointerDeviceKind kind = PointerDeviceKind::mouse;
    Qt::MouseButtons buttons;  // buttons down during the event (for up: the button released)
    Qt::KeyboardModifiers modifiers;
    double timeStampMs = 0.0;  // on the toolkit clock
    QPointF position;          // window coordinates
    QPointF delta;             // since the previous event of the same pointer
    QPointF scrollDelta;       // scroll: pixels the content should move (positive: down / right)
    QPointF pan;               // panZoom: total pan since the start
    double scale = 1.0;        // scale, panZoom: total scale since the start
    double rotation = 0.0;     // panZoom: total rotation since the start, radians clockwise

    // Set for the receiving box: window -> local coordinates.
    QTransform toLocal;
    QPointF localPosition() const { return toLocal.map(position); }
    QPointF localDelta() const { return toLocal.map(position) - toLocal.map(position - delta); }

    bool isDown() const { return type == PointerEventType::down; }
    bool isUp() const { return type == PointerEventType::up; }
    bool isCancel() const { return type == PointerEventType::cancel; }
    bool isMove() const { return type == PointerEventType::move; }
    bool isSignal() const { return type == PointerEventType::scroll || type == PointerEventType::scale; }
    bool isPanZoom() const {
        return type == PointerEventType::panZoomStart || type == PointerEventType::panZoomUpdate ||
               type == PointerEventType::panZoomEnd;
    }
    // The event as seen by a receiver whose local coordinates are `toLocal` of window coordinates.
    PointerEvent transformed(const QTransform& transform) const {
        PointerEvent e = *this;
        e.toLocal = transform;
        return e;
    }
};

// The name of a device kind as events report it ("touch", "mouse", "stylus", "invertedStylus",
// "trackpad", "unknown").
const char* pointerDeviceKindName(PointerDeviceKind kind);

// Distances and times that decide between gestures (logical pixels, milliseconds).
namespace gesture_constants {
// How far a touch may move before it counts as a drag rather than a tap.
inline constexpr double touchSlop = 18.0;
// The same for precise pointers (mouse, stylus, trackpad): a drag starts sooner.
inline constexpr double preciseSlop = 4.0;
// Movement allowed while waiting for a double tap's second tap, and between the two taps.
inline constexpr double doubleTapTouchSlop = touchSlop;
inline constexpr double doubleTapSlop = 100.0;
inline constexpr double doubleTapTimeoutMs = 300.0;
inline constexpr double doubleTapMinTimeMs = 40.0;
// A press held this long without moving is a long press.
inline constexpr double longPressTimeoutMs = 500.0;
// A tap reports its down after this long even while competing gestures are undecided.
inline constexpr double pressTimeoutMs = 100.0;
// Fling velocities (pixels per second).
inline constexpr double minFlingVelocity = 50.0;
inline constexpr double maxFlingVelocity = 8000.0;
}  // namespace gesture_constants

// The slop for drags started by a device of `kind`.
inline double dragSlopFor(PointerDeviceKind kind) {
    return kind == PointerDeviceKind::touch || kind == PointerDeviceKind::unknown
               ? gesture_constants::touchSlop
               : gesture_constants::preciseSlop;
}

}  // namespace ui
