// The render box of a scroll view with one child: shows a window of the child along one axis,
// moved by setting the child's offset, clipped to its own bounds.
#pragma once

#include "ui/painting/basic_types.h"
#include "ui/rendering/render_box.h"

#include <functional>

namespace ui {

// Lays the child out without a limit along `axis` (the cross axis keeps the parent's
// constraints), takes the largest size the constraints allow up to the child's, and reports the
// viewport's and the content's extent through onDimensions. setPixels() moves the child without a
// new layout. With `reverse`, offset 0 shows the end of the child (the bottom or the right).
class RenderScrollViewport : public RenderBox {
  public:
    RenderScrollViewport(Axis axis, bool reverse);
    ~RenderScrollViewport() override;

    void setAxis(Axis axis);
    void setReverse(bool reverse);
    Axis axis() const { return axis_; }
    bool reverse() const { return reverse_; }
    // The scroll offset shown: moves the child, no layout.
    void setPixels(double pixels);
    double pixels() const { return pixels_; }
    double viewportExtent() const;
    double contentExtent() const { return contentExtent_; }

    // Told after each layout: the viewport's extent and the content's along the axis.
    std::function<void(double viewportExtent, double contentExtent)> onDimensions;
    // Runs when the box is destroyed (the owner lets go of what it listens to).
    std::function<void()> onDestroy;

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

  private:
    BoxConstraints childConstraints(const BoxConstraints& c) const;
    void placeChild();

    Axis axis_;
    bool reverse_;
    double pixels_ = 0.0;
    double contentExtent_ = 0.0;
};

}  // namespace ui
