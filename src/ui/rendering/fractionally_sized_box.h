// The render box of FractionallySizedBox: sizes its child to fractions of the space it is given
// and aligns it within itself.
#pragma once

#include "ui/painting/alignment.h"
#include "ui/rendering/render_box.h"

#include <optional>

namespace ui {

// Sizes its child to a fraction of the available space (per dimension; absent factors pass the
// constraints through) and aligns it within itself.
class RenderFractionallySizedBox : public RenderBox {
  public:
    RenderFractionallySizedBox(std::optional<double> widthFactor, std::optional<double> heightFactor,
                               AlignmentGeometry alignment, TextDirection direction);
    void configure(std::optional<double> widthFactor, std::optional<double> heightFactor,
                   AlignmentGeometry alignment, TextDirection direction);

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const override {
        return defaultComputeDistanceToFirstActualBaseline(baseline);
    }

  private:
    BoxConstraints childConstraints(const BoxConstraints& c) const;
    std::optional<double> widthFactor_, heightFactor_;
    AlignmentGeometry alignment_;
    TextDirection direction_;
};

}  // namespace ui
