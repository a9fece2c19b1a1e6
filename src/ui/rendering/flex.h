#pragma once

#include "ui/painting/basic_types.h"
#include "ui/rendering/render_box.h"

#include <optional>

namespace ui {

// Layout data of a flex child: a flex factor > 0 makes it share the free main-axis space.
struct FlexParentData : ParentData {
    int flex = 0;
    FlexFit fit = FlexFit::tight;
};

// Lays children out in a line (a row or a column). Inflexible children are laid out first with
// unbounded main-axis constraints; the remaining space is shared among flexible children by
// factor (tight: exactly their share, loose: up to it). Children are then placed along the main
// axis by the main-axis alignment and across by the cross-axis alignment, following the text
// direction (rows) and the vertical direction (columns).
//
// A flexible child needs bounded main-axis constraints; otherwise layout fails with a message
// naming the problem (shown in place of the flex).
class RenderFlex : public RenderBox {
  public:
    struct Config {
        Axis direction = Axis::horizontal;
        MainAxisAlignment mainAxisAlignment = MainAxisAlignment::start;
        MainAxisSize mainAxisSize = MainAxisSize::max;
        CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::center;
        TextDirection textDirection = TextDirection::ltr;
        VerticalDirection verticalDirection = VerticalDirection::down;
        TextBaseline textBaseline = TextBaseline::alphabetic;
        double spacing = 0.0;  // extra gap between neighbouring children
        Clip clipBehavior = Clip::none;
        friend bool operator==(const Config&, const Config&) = default;
    };

    explicit RenderFlex(const Config& config);
    void setConfig(const Config& config);
    const Config& config() const { return config_; }
    // How far children overflow the main axis after the last layout (0 when they fit).
    double overflow() const { return overflow_; }

  protected:
    void performLayout() override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const override;

  private:
    enum class IntrinsicKind { minWidth, maxWidth, minHeight, maxHeight };
    double intrinsic(IntrinsicKind kind, double extent) const;
    static int flexOf(const RenderBox* child);
    static FlexFit fitOf(const RenderBox* child);
    Config config_;
    double overflow_ = 0.0;
};

}  // namespace ui
