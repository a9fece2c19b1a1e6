#pragma once

#include "ui/foundation/widget.h"

#include <QColor>
#include <optional>

// Placeholder: a box with a crossed outline that stands for content still to come.
namespace ui {

// Takes all the space it is given; where a dimension is unbounded it takes the fallback size. A
// `child` decides the size instead and is drawn over the cross. The outline and both diagonals
// are stroked `strokeWidth` wide in `color`.
class Placeholder : public StatelessWidget {
  public:
    static constexpr double kDefaultFallbackSize = 400.0;
    static constexpr double kDefaultStrokeWidth = 2.0;
    static constexpr QRgb kDefaultColor = 0xFF455A64;

    struct Args {
        Key key;
        std::optional<QColor> color;
        std::optional<double> strokeWidth;
        std::optional<double> fallbackWidth;
        std::optional<double> fallbackHeight;
        WidgetPtr child;
    };
    explicit Placeholder(Args a) : StatelessWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui
