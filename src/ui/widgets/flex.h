// Flex widgets: Flex, Row and Column lay children out in a line (settings in FlexSettings);
// Flexible, Expanded and Spacer give children a share of the free space.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"
#include "ui/rendering/flex.h"

namespace ui {

// Children in a line along `settings.direction`. Row and Column are the usual spellings.
// Rows follow the ambient text direction unless `settings.textDirection` is given.
class Flex : public MultiChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        FlexSettings settings;
        WidgetList children;
    };
    explicit Flex(Args a)
        : MultiChildRenderObjectWidget(std::move(a.key), std::move(a.children)), settings(a.settings) {}
    const FlexSettings settings;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;

  protected:
    // `args` with its direction replaced (Row and Column fix it).
    static Args along(Axis direction, Args args) {
        args.settings.direction = direction;
        return args;
    }
};

// A horizontal flex (`settings.direction` is ignored).
class Row : public Flex {
  public:
    explicit Row(Args a) : Flex(along(Axis::horizontal, std::move(a))) {}
};

// A vertical flex (`settings.direction` is ignored).
class Column : public Flex {
  public:
    explicit Column(Args a) : Flex(along(Axis::vertical, std::move(a))) {}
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
