// Stack layout: children painted on top of each other, aligned or positioned by their edges.
#pragma once

#include "ui/painting/alignment.h"
#include "ui/rendering/render_box.h"

#include <optional>

namespace ui {

// Layout data of a stack child: any of the edges and sizes makes it positioned.
struct StackParentData : ParentData {
    std::optional<double> left, top, right, bottom, width, height;
    bool isPositioned() const { return left || top || right || bottom || width || height; }
};

// Paints children on top of each other (later ones on top). Non-positioned children are laid out
// by the fit and placed by the alignment; the stack is as big as the largest of them (as big as
// allowed when there are none). Positioned children are placed by their edges and sizes.
class RenderStack : public RenderBox {
  public:
    RenderStack(AlignmentGeometry alignment, TextDirection direction, StackFit fit, Clip clip);
    void setAlignment(const AlignmentGeometry& a);
    void setTextDirection(TextDirection d);
    void setFit(StackFit fit);
    void setClipBehavior(Clip clip);

  protected:
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const override {
        return defaultComputeDistanceToHighestActualBaseline(baseline);
    }

  private:
    AlignmentGeometry alignment_;
    TextDirection direction_;
    StackFit fit_;
    Clip clip_;
};

}  // namespace ui
