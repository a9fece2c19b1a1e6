// The scroll position of one scrollable: its offset within the content's extents, and what moves
// it (drags, flings with friction, animations, jumps), reporting each move to its listeners and
// as scroll notifications.
#pragma once

#include "ui/animation/curves.h"
#include "ui/animation/listener_list.h"
#include "ui/animation/ticker.h"
#include "ui/widgets/scroll/scroll_metrics.h"

#include <chrono>
#include <functional>
#include <memory>

namespace ui {

class ScrollNotification;

// Holds the offset (`pixels`) and clamps it into [minScrollExtent, maxScrollExtent]: no
// overscroll, moves stop at the edges. The viewport reports its dimension and the content's
// extents during layout. Listeners hear every change of the offset or the extents; the
// notification sink (set by the scrollable) receives start, update, overscroll, end and user
// direction notifications in that order for each scroll.
class ScrollPosition {
  public:
    using Duration = std::chrono::milliseconds;
    using NotificationSink = std::function<void(const ScrollNotification&)>;

    explicit ScrollPosition(double initialPixels = 0.0);
    ~ScrollPosition();
    ScrollPosition(const ScrollPosition&) = delete;
    ScrollPosition& operator=(const ScrollPosition&) = delete;

    double pixels() const { return pixels_; }
    double minScrollExtent() const { return min_; }
    double maxScrollExtent() const { return max_; }
    double viewportDimension() const { return viewport_; }
    bool hasContentDimensions() const { return hasContentDimensions_; }
    ScrollMetrics metrics() const;
    Axis axis() const { return axis_; }
    bool reverse() const { return reverse_; }
    void setAxis(Axis axis, bool reverse);
    ScrollDirection userScrollDirection() const { return direction_; }
    // Whether a drag, fling or animation moves the position now.
    bool isScrolling() const { return activity_ != Activity::idle; }

    // ---- moving ----
    // Goes to `pixels` (clamped) at once, as one start / update / end.
    void jumpTo(double pixels);
    // Runs to `pixels` (clamped when it ends) over `duration` along `curve` on the toolkit clock.
    void animateTo(double pixels, Duration duration, Curve curve = Curve());
    // Scrolls by `delta` pixels at once, as a user scroll (wheel, keyboard).
    void pointerScroll(double delta);
    // Stops any drag, fling or animation.
    void goIdle();

    // ---- drags and flings (from the scrollable's recogniser) ----
    void dragStart();
    // The finger moved the content so that the offset should grow by `delta` pixels.
    void dragUpdate(double delta);
    // The drag ended with `velocity` (pixels per second along the offset); flings when non-zero.
    void dragEnd(double velocity);
    void dragCancel() { dragEnd(0.0); }
    // Flings with `velocity` pixels per second: the speed decays with friction until it stops or
    // the position meets an edge.
    void fling(double velocity);

    // ---- from the viewport, during layout ----
    // Returns whether the value changed.
    bool applyViewportDimension(double dimension);
    // Returns whether the extents changed; the offset is clamped into them without a notification.
    bool applyContentDimensions(double minScrollExtent, double maxScrollExtent);
    // Moves the offset by `delta` without a scroll: the content under it moved by the same amount.
    void correctBy(double delta);

    // ---- listening ----
    int addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void removeListener(int id) { listeners_.remove(id); }
    void setNotificationSink(NotificationSink sink) { sink_ = std::move(sink); }
    // Expires when the position is destroyed (for holders that may outlive it).
    std::weak_ptr<bool> aliveToken() const { return alive_; }

    // The friction of flings: the velocity falls by this factor every second.
    static constexpr double kFlingDrag = 0.135;
    // Below this speed (pixels per second) a fling stops.
    static constexpr double kFlingStopVelocity = 20.0;

  private:
    enum class Activity { idle, drag, fling, animate };

    void beginActivity(Activity activity, bool byDrag);
    void endActivity();
    // Sets the offset, clamped; reports the update and, when clamped, the overscroll. Returns the
    // overscroll (the part of the move that was not applied).
    double setPixels(double newPixels, double velocity = 0.0);
    void updateDirection(ScrollDirection direction);
    void tick(double elapsedMs);
    void send(const ScrollNotification& notification);

    double pixels_;
    double min_ = 0.0;
    double max_ = 0.0;
    double viewport_ = 0.0;
    bool hasContentDimensions_ = false;
    Axis axis_ = Axis::vertical;
    bool reverse_ = false;
    ScrollDirection direction_ = ScrollDirection::idle;
    Activity activity_ = Activity::idle;
    bool byDrag_ = false;

    // animation
    double from_ = 0.0, to_ = 0.0, durationMs_ = 0.0;
    Curve curve_;
    // fling
    double flingStart_ = 0.0, flingVelocity_ = 0.0;

    ListenerList<> listeners_;
    NotificationSink sink_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Ticker ticker_;
};

}  // namespace ui
