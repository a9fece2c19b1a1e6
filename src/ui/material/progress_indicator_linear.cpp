/*
 * Draws the linear progress indicator. LinearProgressState runs a repeating controller over one
 * pass while no value is given, rebuilding on each tick. indeterminateSpans turns the elapsed time
 * into two bar spans, each end eased by its own curve within its own time window. The painter
 * fills the track in the rounded shape, then each non-empty span as a rectangle. Spans are
 * mirrored for right-to-left text and clipped to the shape when the radius is not zero.
 */
#include "ui/animation/animation_controller.h"
#include "ui/animation/curves.h"
#include "ui/material/component_defaults.h"
#include "ui/material/progress_indicator.h"
#include "ui/material/theme.h"
#include "ui/painting/shape_geometry.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/path_paint.h"

#include <QPainterPath>
#include <algorithm>

namespace ui::material {

namespace {

constexpr double kPeriod = LinearProgressIndicator::kPeriodMs;

// Where a bar end is at `t` (0 to 1 over one pass): the share of the pass from `beginMs` to
// `beginMs + lengthMs`, eased by `curve`.
double end(double t, double beginMs, double lengthMs, const Curve& curve) {
    // At t = 0.5 (900 ms), a begin of 333 and a length of 750 give (900 - 333) / 750 = 0.756
    // before easing. Times outside the window clamp to 0 or 1.
    return curve.transform(std::clamp((t * kPeriod - beginMs) / lengthMs, 0.0, 1.0));
}

class LinearProgressState : public State<LinearProgressIndicator> {
  public:
    void initState() override {
        controller_ = std::make_unique<AnimationController>(
            AnimationController::Options{.duration = AnimationController::Duration(qint64(kPeriod))});
        controller_->addListener([this] {
            if (mounted()) setState();
        });
        sync();
    }
    void didUpdateWidget(const LinearProgressIndicator&) override { sync(); }
    void dispose() override { controller_.reset(); }

    WidgetPtr build(BuildContext& context) override {
        const ThemeData& theme = Theme::of(context);
        const ProgressIndicatorThemeData defaults = progressIndicatorDefaults(theme);
        const ProgressIndicatorThemeData& own = theme.progressIndicatorTheme;
        const auto& a = widget().args;
        const QColor color = a.color.value_or(own.color.value_or(*defaults.color));
        const QColor track =
            a.backgroundColor.value_or(own.linearTrackColor.value_or(*defaults.linearTrackColor));
        const double minHeight =
            a.minHeight.value_or(own.linearMinHeight.value_or(*defaults.linearMinHeight));
        QList<LinearProgressIndicator::Span> spans;
        if (a.value) {
            // A determinate value gives a single span from the start edge to the clamped value.
            spans.append({0.0, std::clamp(*a.value, 0.0, 1.0)});
        } else {
            const auto [first, second] =
                LinearProgressIndicator::indeterminateSpans(controller_->value() * kPeriod);
            spans = {first, second};
        }
        const bool rtl = Directionality::of(context) == TextDirection::rtl;
        const BorderRadius radius = a.borderRadius;
        return progressSemantics(
            a.semanticsLabel, a.semanticsValue, a.value,
            make<PathPaint>({.size = QSizeF(kInfinity, minHeight), .painter = [=](const QSizeF& size) {
                                 const QRectF box(QPointF(0, 0), size);
                                 // The radius is clamped to the box, so the shape stays valid on a
                                 // short or narrow bar.
                                 const QPainterPath shape =
                                     contourPath({.rect = box, .radius = radius.clampedTo(size)});
                                 PathStrokes out;
                                 if (track.alpha() > 0) out.append({shape, track});
                                 for (const auto& [from, to] : spans) {
                                     // Skips empty or reversed spans, and every span when the
                                     // colour is fully transparent.
                                     if (to <= from || color.alpha() == 0) continue;
                                     // In right-to-left text the span is mirrored: (0.2, 0.5) on a
                                     // width of 100 starts at x = 20 left to right and at x = 50
                                     // right to left, 30 wide either way.
                                     const double x0 = (rtl ? 1.0 - to : from) * size.width();
                                     QPainterPath bar;
                                     bar.addRect(QRectF(x0, 0, (to - from) * size.width(), size.height()));
                                     // The bar is clipped to the rounded shape only when there are
                                     // corners to clip.
                                     out.append({radius.isZero() ? bar : bar.intersected(shape), color});
                                 }
                                 return out;
                             }}));
    }

  private:
    // Same rule as the circular indicator: determinate stops the controller, indeterminate starts
    // it only when it is idle.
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

std::pair<LinearProgressIndicator::Span, LinearProgressIndicator::Span>
LinearProgressIndicator::indeterminateSpans(double elapsedMs) {
    // The curves are built once and shared by every call.
    static const Curve line1Head = Cubic(0.2, 0.0, 0.8, 1.0);
    static const Curve line1Tail = Cubic(0.4, 0.0, 1.0, 1.0);
    static const Curve line2Head = Cubic(0.0, 0.0, 0.65, 1.0);
    static const Curve line2Tail = Cubic(0.10, 0.0, 0.45, 1.0);
    // The position within the current pass, in [0, 1).
    const double t = elapsedMs / kPeriod - std::floor(elapsedMs / kPeriod);
    // Each span runs from its tail to its head. The first bar's head moves over 0 to 750 ms and
    // its tail over 333 to 1083 ms. The second bar's head moves over 1000 to 1567 ms and its tail
    // over 1267 to 1800 ms. At 0 ms every end is 0, so both spans are empty.
    return {{end(t, 333, 750, line1Tail), end(t, 0, 750, line1Head)},
            {end(t, 1267, 533, line2Tail), end(t, 1000, 567, line2Head)}};
}

std::unique_ptr<StateBase> LinearProgressIndicator::createState() const {
    return std::make_unique<LinearProgressState>();
}

}  // namespace ui::material
