// The render box of a scrollbar: lays out the scrolled content and, over its trailing edge, a
// track and a thumb placed from the scroll metrics; presses on the bar drag the thumb or page.
#pragma once

#include "ui/gestures/mouse_tracker.h"
#include "ui/painting/basic_types.h"
#include "ui/rendering/render_box.h"

#include <functional>

namespace ui {

// Children: the content, then the track, then the thumb. The content takes the box's
// constraints and gives it its size. Track and thumb lie along the trailing edge across the axis
// (right of a vertical bar, bottom of a horizontal one), `thickness` thick, `crossAxisMargin`
// from the edge; the thumb's length is the visible fraction of the content (at least
// `minThumbLength`) and its place follows the offset. setMetrics() only moves the thumb unless its
// length changed. With nothing to scroll the bar is hidden. A mouse over the shown bar is
// reported through onHoverChanged.
class RenderScrollbar : public RenderBox, public MouseTrackerAnnotation {
  public:
    struct Metrics {
        double pixels = 0.0, minScrollExtent = 0.0, maxScrollExtent = 0.0, viewportDimension = 0.0;
        Axis axis = Axis::vertical;
        bool reverse = false;
        bool operator==(const Metrics&) const = default;
    };
    struct Style {
        double thickness = 8.0;
        double crossAxisMargin = 0.0;
        double mainAxisMargin = 0.0;
        double minThumbLength = 18.0;
        bool trackVisible = false;
        bool interactive = true;
        bool operator==(const Style&) const = default;
    };

    void setMetrics(const Metrics& metrics);
    void setStyle(const Style& style);
    // The opacity of track and thumb (fading in and out), without a new layout.
    void setBarOpacity(double opacity);
    const Metrics& metrics() const { return metrics_; }

    // Where the thumb and the track lie in this box (empty when hidden).
    QRectF thumbRect() const;
    QRectF trackRect() const;

    // Runs after each layout of the content, before the bar is placed (the owner looks for the
    // scrollable below and hands its metrics over then).
    std::function<void()> onLayout;
    // Thumb drags: started, moved by `delta` scroll pixels, ended. A press on the track outside
    // the thumb pages towards it (+1 towards the end, -1 towards the start).
    std::function<void()> onThumbDragStart;
    std::function<void(double delta)> onThumbDragUpdate;
    std::function<void()> onThumbDragEnd;
    std::function<void(int direction)> onTrackPress;
    std::function<void(bool hovered)> onHoverChanged;

    bool hitTest(HitTestResult& result, const QPointF& position) override;
    void handlePointerEvent(const PointerEvent& event) override;
    void onMouseEnter(const PointerEvent&) override {
        if (onHoverChanged) onHoverChanged(true);
    }
    void onMouseExit(const PointerEvent&) override {
        if (onHoverChanged) onHoverChanged(false);
    }

  protected:
    void performLayout() override;

  private:
    RenderBox* track() const { return childCount() > 1 ? children()[1] : nullptr; }
    RenderBox* thumb() const { return childCount() > 2 ? children()[2] : nullptr; }
    bool vertical() const { return metrics_.axis == Axis::vertical; }
    bool scrollable() const { return metrics_.maxScrollExtent > metrics_.minScrollExtent; }
    double trackLength() const;
    double thumbLength() const;
    double thumbOffset() const;
    void placeBar();

    Metrics metrics_;
    Style style_;
    double opacity_ = 1.0;
    bool layingOut_ = false;
    int dragPointer_ = 0;
    double lastDragMain_ = 0.0;
};

}  // namespace ui
