#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/borders.h"

#include <QColor>
#include <QString>
#include <optional>
#include <utility>

// The Material progress indicators: the spinning or filling ring and the sliding or filling bar.
// Both carry their label and value for assistive technology (the value of a determinate one is
// its percentage unless `semanticsValue` is given).
namespace ui::material {

// A ring `strokeWidth` thick inside a square of at least 36 logical pixels (a tight constraint,
// e.g. a 30 x 30 SizedBox, sizes it exactly). With a `value` (0 to 1) it is determinate: an arc
// from 12 o'clock clockwise over that fraction. Without one it spins on the toolkit's clock: an arc
// whose head and tail chase each other every 1333 ms while the whole turns every 2222 ms. The
// arc takes `color` (the progress indicator theme's colour, the scheme's primary by default);
// `backgroundColor` (the theme's circular track colour, transparent by default) paints the full
// ring beneath. `strokeAlign` places the stroke on the box's inscribed circle: -1 inside it, 0
// centred on it, 1 outside it.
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
        double strokeAlign = -1.0;
        QString semanticsLabel;
        std::optional<QString> semanticsValue;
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

// A bar as wide as it is allowed and `minHeight` high (the theme's linear minimum height, 4 by
// default) on a track of `backgroundColor` (the theme's linear track colour). With a `value` (0 to
// 1) the bar fills that fraction from the start edge; without one two bars slide across on the
// toolkit's clock, one pass every 1800 ms. Track and bars are clipped to `borderRadius`.
class LinearProgressIndicator : public StatefulWidget {
  public:
    static constexpr double kPeriodMs = 1800.0;

    struct Args {
        Key key;
        std::optional<double> value;
        std::optional<QColor> color;
        std::optional<QColor> backgroundColor;
        std::optional<double> minHeight;
        BorderRadius borderRadius;
        QString semanticsLabel;
        std::optional<QString> semanticsValue;
    };
    explicit LinearProgressIndicator(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;

    // The spans (start and end, as fractions of the width from the start edge) of the two bars of
    // an indeterminate indicator at `elapsedMs`; an empty span is not drawn.
    using Span = std::pair<double, double>;
    static std::pair<Span, Span> indeterminateSpans(double elapsedMs);

    std::unique_ptr<StateBase> createState() const override;
};

// The label and value assistive technology reads for a progress indicator.
WidgetPtr progressSemantics(const QString& label, const std::optional<QString>& value,
                            std::optional<double> progress, WidgetPtr child);

}  // namespace ui::material
