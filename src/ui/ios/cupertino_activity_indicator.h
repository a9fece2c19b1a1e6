#pragma once

#include "ui/foundation/widget.h"

#include <QColor>
#include <array>
#include <optional>

// CupertinoActivityIndicator: the iOS-style spinner of eight spokes.
namespace ui::ios {

// Eight spokes round a circle of `radius` (a square of twice the radius). One spoke is at full
// strength and the ones behind it fade; while `animating` the head moves one spoke clockwise every
// 1/8 s on the toolkit's clock, a whole turn per second; when not animating the head stays at 12
// o'clock. Spokes take `color`, by default a grey that follows the brightness in scope.
class CupertinoActivityIndicator : public StatefulWidget {
  public:
    static constexpr double kDefaultRadius = 10.0;
    static constexpr int kSpokes = 8;
    static constexpr double kTurnMs = 1000.0;

    struct Args {
        Key key;
        std::optional<QColor> color;
        bool animating = true;
        double radius = kDefaultRadius;
    };
    explicit CupertinoActivityIndicator(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;

    // The opacity of each spoke, clockwise from 12 o'clock, when the head is spoke `head`.
    static std::array<double, kSpokes> spokeOpacities(int head);
    // The default colour in light and dark surroundings.
    static QColor defaultColor(bool dark);

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui::ios
