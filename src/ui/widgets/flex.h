#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"

#include <optional>

namespace ui {

// Children in a line along `direction`. Row and Column are the usual spellings.
// Rows follow the ambient text direction unless `textDirection` is given.
class Flex : public MultiChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        Axis direction = Axis::horizontal;
        MainAxisAlignment mainAxisAlignment = MainAxisAlignment::start;
        MainAxisSize mainAxisSize = MainAxisSize::max;
        CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::center;
        std::optional<TextDirection> textDirection;
        VerticalDirection verticalDirection = VerticalDirection::down;
        TextBaseline textBaseline = TextBaseline::alphabetic;
        double spacing = 0.0;
        Clip clipBehavior = Clip::none;
        WidgetList children;
    };
    explicit Flex(Args a);
    const Axis direction;
    const MainAxisAlignment mainAxisAlignment;
    const MainAxisSize mainAxisSize;
    const CrossAxisAlignment crossAxisAlignment;
    const std::optional<TextDirection> textDirection;
    const VerticalDirection verticalDirection;
    const TextBaseline textBaseline;
    const double spacing;
    const Clip clipBehavior;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// The settings of a Row or a Column: a flex whose direction is fixed.
struct FlexLineArgs {
    Key key;
    MainAxisAlignment mainAxisAlignment = MainAxisAlignment::start;
    MainAxisSize mainAxisSize = MainAxisSize::max;
    CrossAxisAlignment crossAxisAlignment = CrossAxisAlignment::center;
    std::optional<TextDirection> textDirection;
    VerticalDirection verticalDirection = VerticalDirection::down;
    TextBaseline textBaseline = TextBaseline::alphabetic;
    double spacing = 0.0;
    WidgetList children;

    Flex::Args withDirection(Axis direction) && {
        return Flex::Args{std::move(key),    direction,          mainAxisAlignment,
                          mainAxisSize,      crossAxisAlignment, textDirection,
                          verticalDirection, textBaseline,       spacing,
                          Clip::none,        std::move(children)};
    }
};

// A horizontal flex.
class Row : public Flex {
  public:
    using Args = FlexLineArgs;
    explicit Row(Args a) : Flex(std::move(a).withDirection(Axis::horizontal)) {}
};

// A vertical flex.
class Column : public Flex {
  public:
    using Args = FlexLineArgs;
    explicit Column(Args a) : Flex(std::move(a).withDirection(Axis::vertical)) {}
};

// Gives a flex child a flex factor: it shares the free main-axis space, exactly (tight fit) or
// at most (loose fit).
class Flexible : public ParentDataWidget {
  public:
    struct Args {
        Key key;
        int flex = 1;
        FlexFit fit = FlexFit::loose;
        WidgetPtr child;
    };
    explicit Flexible(Args a)
        : ParentDataWidget(std::move(a.key), std::move(a.child)), flex(a.flex), fit(a.fit) {}
    const int flex;
    const FlexFit fit;
    void applyParentData(RenderBox& child) const override;
};

// A flexible child that fills its share exactly.
class Expanded : public Flexible {
  public:
    struct Args {
        Key key;
        int flex = 1;
        WidgetPtr child;
    };
    explicit Expanded(Args a)
        : Flexible(Flexible::Args{std::move(a.key), a.flex, FlexFit::tight, std::move(a.child)}) {}
};

// Empty flexible space.
class Spacer : public StatelessWidget {
  public:
    struct Args {
        Key key;
        int flex = 1;
    };
    Spacer() : flex(1) {}
    explicit Spacer(Args a) : StatelessWidget(std::move(a.key)), flex(a.flex) {}
    const int flex;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
