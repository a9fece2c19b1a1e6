#pragma once

#include "ui/foundation/widget.h"

#include <QColor>
#include <optional>

// CircularProgressIndicator: the Material spinning or filling ring.
namespace ui::material {

// A ring `strokeWidth` thick inside a square of at least 36 logical pixels (a tight constraint,
// e.g. a 30 x 30 SizedBox, sizes it exactly). With a `value` (0 to 1) it is determinate: an arc
// from 12 o'clock clockwise over that fraction. Without one it spins on the toolkit's clock: an arc
// whose head and tail chase each other every 1333 ms while the whole turns every 2222 ms. The
// arc takes `color` (the progress indicator theme's colour, the scheme's primary by default);
// `backgroundColor` (the theme's circular track colour, transparent by default) paints the full
// ring beneath.
class CircularProgressIndicator : public StatefulWidget {
  public:
    static constexpr double kMinSize = 36.0;
    static constexpr double kDefaultStrokeWidth = 4.0;
    // The indeterminate motion: one head-and-tail cycle, and one turn of the whole.
    static constexpr double kCycleMs = 1333.0;
    static constexpr double kTurnMs = 2222.0;

    struct Args {
        Key key;
        std::optional<double> value;
        std::optional<QColor> color;
        std::optional<QColor> backgroundColor;
        double strokeWidth = kDefaultStrokeWidth;
        Qt::PenCapStyle strokeCap = Qt::FlatCap;
    };
    explicit CircularProgressIndicator(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;

    // The arc at `elapsedMs` of an indeterminate indicator: start angle and sweep in radians,
    // clockwise from 3 o'clock.
    struct Arc {
        double start = 0.0;
        double sweep = 0.0;
    };
    static Arc indeterminateArc(double elapsedMs);
    static Arc determinateArc(double value);

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui::material
