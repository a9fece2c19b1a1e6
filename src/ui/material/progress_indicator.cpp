/*
 * Draws the circular progress indicator and provides the assistive-technology wrapper that both
 * indicators use. ProgressState owns a repeating controller whose value, scaled by the span in
 * milliseconds, feeds indeterminateArc; a determinate value stops that controller and uses
 * determinateArc instead. Each controller tick rebuilds the widget. The painter then strokes an
 * optional track ring and the arc inside an inset square.
 */
#include "ui/material/progress_indicator.h"

#include "ui/animation/animation_controller.h"
#include "ui/animation/curves.h"
#include "ui/material/component_defaults.h"
#include "ui/material/theme.h"
#include "ui/widgets/path_paint.h"
#include "ui/widgets/semantics.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui::material {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStartAngle = -kPi / 2;
// Caps a full determinate arc just short of a whole turn, and keeps the indeterminate sweep from
// reaching zero.
constexpr double kEpsilon = 0.001;
// The controller's span: a whole number of both cycles, so that repeating it does not jump.
constexpr double kSpanMs = CircularProgressIndicator::kCycleMs * CircularProgressIndicator::kTurnMs;

// Keeps only the part after the decimal point, in [0, 1): 2.5 gives 0.5.
double fraction(double x) {
    return x - std::floor(x);
}

// Maps `t` from [begin, end] onto 0 to 1 and eases it. Times before `begin` give 0 and times after
// `end` give 1; for example, t = 0.25 over 0 to 0.5 eases 0.5.
double interval(double t, double begin, double end) {
    return Curves::fastOutSlowIn.transform(std::clamp((t - begin) / (end - begin), 0.0, 1.0));
}

QPainterPath arcPath(const QRectF& rect, double start, double sweep) {
    // Qt counts degrees anticlockwise; these angles run clockwise on screen.
    const double startDeg = -start * 180.0 / kPi;
    // arcMoveTo starts the path on the ellipse, so arcTo draws no line from the origin to the arc.
    const double sweepDeg = -sweep * 180.0 / kPi;
    QPainterPath p;
    p.arcMoveTo(rect, startDeg);
    p.arcTo(rect, startDeg, sweepDeg);
    return p;
}

class ProgressState : public State<CircularProgressIndicator> {
  public:
    void initState() override {
        // The controller runs over the whole span, so its value times kSpanMs is the elapsed time
        // in milliseconds.
        controller_ = std::make_unique<AnimationController>(
            AnimationController::Options{.duration = AnimationController::Duration(qint64(kSpanMs))});
        // Rebuilds on each tick, but only while the state is still mounted.
        controller_->addListener([this] {
            if (mounted()) setState();
        });
        sync();
    }
    // Switching between determinate and indeterminate starts or stops the controller.
    void didUpdateWidget(const CircularProgressIndicator&) override { sync(); }
    void dispose() override { controller_.reset(); }

    WidgetPtr build(BuildContext& context) override {
        const ThemeData& theme = Theme::of(context);
        const ProgressIndicatorThemeData defaults = progressIndicatorDefaults(theme);
        const ProgressIndicatorThemeData& own = theme.progressIndicatorTheme;
        const auto& a = widget().args;
        const QColor color = a.color.value_or(own.color.value_or(*defaults.color));
        const QColor track =
            a.backgroundColor.value_or(own.circularTrackColor.value_or(*defaults.circularTrackColor));
        const CircularProgressIndicator::Arc arc =
            a.value ? CircularProgressIndicator::determinateArc(*a.value)
                    : CircularProgressIndicator::indeterminateArc(controller_->value() * kSpanMs);
        const double stroke = a.strokeWidth;
        const Qt::PenCapStyle cap = a.strokeCap;
        const double min = CircularProgressIndicator::kMinSize;
        // The stroke's centre line lies this far inside the box's edge.
        const double inset = -stroke / 2 * std::clamp(a.strokeAlign, -1.0, 1.0);
        return progressSemantics(
            a.semanticsLabel, a.semanticsValue, a.value,
            make<PathPaint>({.size = QSizeF(min, min), .painter = [=](const QSizeF& size) {
                                 const QRectF rect =
                                     QRectF(QPointF(0, 0), size).adjusted(inset, inset, -inset, -inset);
                                 PathStrokes out;
                                 // The track is a full ring with flat caps, drawn only when its
                                 // colour is visible.
                                 if (track.alpha() > 0) {
                                     QPainterPath ring;
                                     ring.addEllipse(rect);
                                     out.append({ring, track, stroke, Qt::FlatCap});
                                 }
                                 // The arc is drawn only when it has a sweep and a visible colour.
                                 if (arc.sweep > 0 && color.alpha() > 0)
                                     out.append({arcPath(rect, arc.start, arc.sweep), color, stroke, cap});
                                 return out;
                             }}));
    }

  private:
    // A determinate value stops the controller. An indeterminate one starts it only when it is
    // idle, so later updates do not restart the motion.
    void sync() {
        if (widget().args.value) {
            controller_->stop();
        } else if (!controller_->isAnimating()) {
            controller_->repeat();
        }
    }

    std::unique_ptr<AnimationController> controller_;
};

}  // namespace

CircularProgressIndicator::Arc CircularProgressIndicator::determinateArc(double value) {
    // The value is clamped to 0 to 1 and the arc starts at 12 o'clock: 0.5 sweeps just under pi
    // clockwise, and 1.5 is drawn like 1.
    return {kStartAngle, std::clamp(value, 0.0, 1.0) * (2 * kPi - kEpsilon)};
}

CircularProgressIndicator::Arc CircularProgressIndicator::indeterminateArc(double elapsedMs) {
    // At the start of a cycle, head and tail are both 0, so the sweep is the epsilon. Halfway
    // through, the head reaches 1 and the tail is 0, a sweep of 1.5 pi. At the end the tail
    // catches up and the sweep shrinks back to the epsilon.
    const double cycle = fraction(elapsedMs / kCycleMs);
    const double head = interval(cycle, 0.0, 0.5);
    const double tail = interval(cycle, 0.5, 1.0);
    const double rotation = fraction(elapsedMs / kTurnMs);
    // The start advances with the tail, with the whole turn, and by a further quarter turn over
    // each cycle.
    const double start = kStartAngle + tail * 1.5 * kPi + rotation * 2 * kPi + cycle * 0.5 * kPi;
    const double sweep = std::max(head * 1.5 * kPi - tail * 1.5 * kPi, kEpsilon);
    return {start, sweep};
}

std::unique_ptr<StateBase> CircularProgressIndicator::createState() const {
    return std::make_unique<ProgressState>();
}

WidgetPtr progressSemantics(const QString& label, const std::optional<QString>& value,
                            std::optional<double> progress, WidgetPtr child) {
    SemanticsProperties p;
    // An empty label is left unset rather than announced.
    if (!label.isEmpty()) p.label = label;
    if (value) {
        p.value = value;
    } else if (progress) {
        // A given `semanticsValue` wins. Otherwise the clamped fraction is rounded to a
        // percentage: 0.426 gives "43%" and 1.3 gives "100%".
        p.value = QStringLiteral("%1%").arg(std::lround(std::clamp(*progress, 0.0, 1.0) * 100));
    }
    return make<Semantics>({.properties = std::move(p), .child = std::move(child)});
}

}  // namespace ui::material
