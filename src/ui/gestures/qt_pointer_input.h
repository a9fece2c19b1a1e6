// Turns Qt's pointer events (mouse, hover, wheel, touch, trackpad gestures; tablets through the
// mouse events Qt makes of them) into the toolkit's pointer events.
#pragma once

#include "ui/gestures/pointer_event.h"

#include <QPointF>
#include <map>

class QEvent;
class QMouseEvent;
class QHoverEvent;
class QWheelEvent;
class QTouchEvent;
class QNativeGestureEvent;
class QPointingDevice;
class QInputDevice;

namespace ui {

class PointerDispatcher;

// Keeps the state Qt's events leave implicit: which buttons of which device are down, the pointer
// number of each down..up sequence, the last position of each point. Positions are Qt's scene
// (window) coordinates; time stamps come from the toolkit clock.
class QtPointerInput {
  public:
    explicit QtPointerInput(PointerDispatcher& dispatcher) : dispatcher_(dispatcher) {}

    // Each returns whether the event was used (the caller accepts it then).
    bool mousePress(QMouseEvent* event);
    bool mouseMove(QMouseEvent* event);
    bool mouseRelease(QMouseEvent* event);
    bool hover(QHoverEvent* event);
    bool hoverLeave(QHoverEvent* event);
    bool wheel(QWheelEvent* event);
    bool touch(QTouchEvent* event);
    bool nativeGesture(QNativeGestureEvent* event);
    // The receiving item lost its grab: the touches (and, unless `touchOnly`, the pressed mice)
    // are cancelled.
    void cancelAll(bool touchOnly);

    // Pixels one notch of a mouse wheel scrolls.
    static constexpr double wheelNotchPixels = 60.0;
    // Ctrl + wheel zooms by this factor per notch.
    static constexpr double wheelNotchScale = 1.1;

  private:
    struct Pressed {
        int pointer = 0;
        Qt::MouseButtons buttons;
        QPointF last;
        PointerDeviceKind kind = PointerDeviceKind::mouse;
    };
    PointerEvent make(PointerEventType type, int device, PointerDeviceKind kind, const QPointF& position,
                      Qt::KeyboardModifiers modifiers) const;
    int deviceId(const QInputDevice* device);
    int hoverPointer(int device);

    PointerDispatcher& dispatcher_;
    std::map<const QInputDevice*, int> deviceIds_;
    std::map<int, Pressed> mouseDown_;                // by device
    std::map<int, int> hoverPointers_;                // by device
    std::map<int, QPointF> hoverLast_;                // by device
    std::map<std::pair<int, int>, Pressed> touches_;  // by device and touch point id
    struct PanZoom {
        int pointer = 0;
        double scale = 1.0;
        double rotation = 0.0;
        QPointF pan;
    };
    std::map<int, PanZoom> panZooms_;  // by device
    int nextDevice_ = 1;
};

PointerDeviceKind pointerDeviceKind(const QPointingDevice* device);

}  // namespace ui
