// A box that fills its constraints and places its one child where a delegate says: the base of
// popups that sit next to an anchor (tooltips, menus).
#pragma once

#include "ui/rendering/shifted_box.h"

#include <functional>

namespace ui {

// The delegate of a custom single-child layout: the constraints for the child given the box's,
// and the child's top-left corner given the box's size and the child's.
struct SingleChildLayoutDelegate {
    std::function<BoxConstraints(const BoxConstraints&)> constraintsForChild;  // loose when empty
    std::function<QPointF(const QSizeF& size, const QSizeF& childSize)> positionForChild;
};

// Takes the biggest size its constraints allow (the smallest when unbounded) and lays its child
// out and places it through the delegate. A new delegate always lays out again.
class RenderCustomSingleChildLayout : public RenderShiftedBox {
  public:
    explicit RenderCustomSingleChildLayout(SingleChildLayoutDelegate delegate)
        : delegate_(std::move(delegate)) {}
    void setDelegate(SingleChildLayoutDelegate delegate);

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;

  private:
    SingleChildLayoutDelegate delegate_;
};

}  // namespace ui
