// Flex layout: children in a line (a row or a column) that share the free main-axis space by
// flex factor. Holds the flex settings record, the flex parent data and the render box.
#pragma once

#include "ui/painting/basic_types.h"
#include "ui/rendering/render_box.h"

#include <optional>

namespace ui {

// How a flex lays out its children: the one record of these settings, kept by the render box and
// by the Flex, Row and Column widgets. Widgets leave `textDirection` unset to follow the ambient
// Directionality; a render box given none lays rows out left to right.
struct FlexSettings {
    Axis direction = Axis::horizontal;
    MainAxisAlignment mainAxisAlignment = MainAxisAlignment::start;
    MainAxisSize mainAxisSize = MainAxisSize::max;
    CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::center;
    std::optional<TextDirection> textDirection;
    VerticalDirection verticalDirection = VerticalDirection::down;
    TextBaseline textBaseline = TextBaseline::alphabetic;
    double spacing = 0.0;  // extra gap between neighbouring children
    Clip clipBehavior = Clip::none;
    friend bool operator==(const FlexSettings&, const FlexSettings&) = default;
};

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
    explicit RenderFlex(const FlexSettings& settings);
    void setSettings(const FlexSettings& settings);
    const FlexSettings& settings() const { return settings_; }
    // How far children overflow the main axis after the last layout (0 when they fit).
    double overflow() const { return overflow_; }

    bool hitTestChildren(HitTestResult& result, const QPointF& position) override;

  protected:
    void performLayout() override;
    void childrenChanged() override;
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
    // How the laid-out children follow one another along the main axis. Unless unknown, no two
    // overlap and none is hit outside its box, so a hit needs only the child under the position.
    enum class ChildOrder { unknown, ascending, descending };
    ChildOrder orderOfChildren() const;
    FlexSettings settings_;
    double overflow_ = 0.0;
    ChildOrder childOrder_ = ChildOrder::unknown;
};

}  // namespace ui
