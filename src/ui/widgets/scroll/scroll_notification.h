// The notifications a scrollable sends up the element tree while it scrolls: start, update,
// overscroll, end and changes of the user's scroll direction. Each carries the metrics at the
// moment it was sent.
#pragma once

#include "ui/widgets/notification_listener.h"
#include "ui/widgets/scroll/scroll_metrics.h"

namespace ui {

// The base of the scroll notifications. `depth` counts the scrollables between the sender and
// the listener hearing it (0: the nearest scrollable below the listener sent it).
class ScrollNotification : public Notification {
  public:
    explicit ScrollNotification(ScrollMetrics metrics) : metrics(metrics) {}
    ScrollMetrics metrics;
    // Whether a drag (rather than a fling, animation, wheel or jump) causes it.
    bool byDrag = false;
    mutable int depth = 0;

  protected:
    void passing(const Element& ancestor) const override;
};

// Scrolling began (a drag, a fling, an animation, a wheel step, a jump).
class ScrollStartNotification : public ScrollNotification {
  public:
    using ScrollNotification::ScrollNotification;
};

// The offset changed by `scrollDelta` pixels (positive: towards the end).
class ScrollUpdateNotification : public ScrollNotification {
  public:
    ScrollUpdateNotification(ScrollMetrics metrics, double scrollDelta)
        : ScrollNotification(metrics), scrollDelta(scrollDelta) {}
    double scrollDelta;
};

// A drag or a fling pushed against an edge: `overscroll` pixels were asked for beyond it
// (negative before the start, positive past the end) and not applied. `velocity` is the fling's
// speed when it hit the edge (pixels per second; zero for drags).
class OverscrollNotification : public ScrollNotification {
  public:
    OverscrollNotification(ScrollMetrics metrics, double overscroll, double velocity)
        : ScrollNotification(metrics), overscroll(overscroll), velocity(velocity) {}
    double overscroll;
    double velocity;
};

// Scrolling stopped.
class ScrollEndNotification : public ScrollNotification {
  public:
    using ScrollNotification::ScrollNotification;
};

// The direction in which the user scrolls changed.
class UserScrollNotification : public ScrollNotification {
  public:
    UserScrollNotification(ScrollMetrics metrics, ScrollDirection direction)
        : ScrollNotification(metrics), direction(direction) {}
    ScrollDirection direction;
};

}  // namespace ui
