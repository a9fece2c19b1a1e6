// Render boxes that size their child to its intrinsic width or height (IntrinsicWidth,
// IntrinsicHeight). They query the subtree's intrinsic sizes on every layout.
#pragma once

#include "ui/rendering/render_box.h"

#include <optional>

namespace ui {

// Sizes its child to the child's maximum intrinsic width (rounded up to a multiple of `stepWidth`
// when given), and optionally its height likewise. Costly: it asks the subtree for intrinsic
// sizes on every layout; menus and similar small content use it.
class RenderIntrinsicWidth : public RenderProxyBox {
  public:
    RenderIntrinsicWidth(std::optional<double> stepWidth, std::optional<double> stepHeight);
    void setSteps(std::optional<double> stepWidth, std::optional<double> stepHeight);

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    double computeMinIntrinsicWidth(double height) const override { return computeMaxIntrinsicWidth(height); }
    double computeMaxIntrinsicWidth(double height) const override;

  private:
    BoxConstraints childConstraints(const BoxConstraints& c) const;
    std::optional<double> stepWidth_, stepHeight_;
};

// Sizes its child to the child's maximum intrinsic height for the available width.
class RenderIntrinsicHeight : public RenderProxyBox {
  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    double computeMinIntrinsicHeight(double width) const override { return computeMaxIntrinsicHeight(width); }

  private:
    BoxConstraints childConstraints(const BoxConstraints& c) const;
};

}  // namespace ui
