// What recognisers report with each callback: positions in window ("global") and local
// coordinates, deltas, velocities and the device kind.
#pragma once

#include "ui/gestures/pointer_event.h"

#include <QPointF>
#include <optional>

namespace ui {

struct TapDownDetails {
    QPointF globalPosition;
    QPointF localPosition;
    PointerDeviceKind kind = PointerDeviceKind::mouse;
};

struct TapUpDetails {
    QPointF globalPosition;
    QPointF localPosition;
    PointerDeviceKind kind = PointerDeviceKind::mouse;
};

struct LongPressStartDetails {
    QPointF globalPosition;
    QPointF localPosition;
};

struct LongPressMoveUpdateDetails {
    QPointF globalPosition;
    QPointF localPosition;
    QPointF offsetFromOrigin;
};

struct LongPressEndDetails {
    QPointF globalPosition;
    QPointF localPosition;
    QPointF velocity;  // pixels per second
};

struct DragDownDetails {
    QPointF globalPosition;
    QPointF localPosition;
};

struct DragStartDetails {
    QPointF globalPosition;
    QPointF localPosition;
    PointerDeviceKind kind = PointerDeviceKind::mouse;
    double timeStampMs = 0.0;
};

struct DragUpdateDetails {
    QPointF delta;                       // along the recogniser's axis (both axes for pan)
    std::optional<double> primaryDelta;  // the delta along the axis (none for pan)
    QPointF globalPosition;
    QPointF localPosition;
    double timeStampMs = 0.0;
};

struct DragEndDetails {
    QPointF velocity;                       // pixels per second, zero below the fling minimum
    std::optional<double> primaryVelocity;  // along the axis (none for pan)
};

struct ScaleStartDetails {
    QPointF focalPoint;  // window coordinates
    QPointF localFocalPoint;
    int pointerCount = 0;
};

struct ScaleUpdateDetails {
    QPointF focalPoint;
    QPointF localFocalPoint;
    QPointF focalPointDelta;  // since the previous update
    double scale = 1.0;
    double horizontalScale = 1.0;
    double verticalScale = 1.0;
    double rotation = 0.0;  // radians, clockwise
    int pointerCount = 0;
};

struct ScaleEndDetails {
    QPointF velocity;  // of the focal point, pixels per second
    double scaleVelocity = 0.0;
    int pointerCount = 0;
};

}  // namespace ui
