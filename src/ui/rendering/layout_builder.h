// The render box of a LayoutBuilder: it asks its owner to build the child during layout, for the
// constraints it is given, and then sizes itself to that child.
#pragma once

#include "ui/rendering/render_box.h"

#include <functional>

namespace ui {

// Calls `onBuild` during layout when the constraints differ from those of the last build or a
// rebuild was asked for, then lays the child out with the same constraints and takes its size.
class RenderLayoutBuilder : public RenderBox {
  public:
    std::function<void(const BoxConstraints&)> onBuild;
    // Builds again at the next layout even if the constraints are unchanged.
    void markNeedsRebuild();

  protected:
    void performLayout() override;
    std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const override;

  private:
    BoxConstraints builtFor_{-1, -1, -1, -1};
    bool needsRebuild_ = true;
};

}  // namespace ui
