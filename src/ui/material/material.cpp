/*
 * Builds the Material surface. Each build works out a target colour and elevation from the
 * arguments and theme, and advance() turns that target into the look shown this frame, restarting
 * the state's AnimationController whenever the target changes. The controller's listener rebuilds
 * on every tick while a run lasts. The child is wrapped in the theme's default text style, then
 * clipped to the resolved shape, then placed in a DecoratedBox whose colour and shadows come from
 * the shown look. A transparency material returns the wrapped and clipped child with no box.
 */
#include "ui/material/material.h"

#include "ui/animation/animation_controller.h"
#include "ui/material/elevation.h"
#include "ui/material/theme.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/text.h"

namespace ui::material {

// An explicit shape wins over borderRadius, and with neither the outline is a plain rectangle.
ShapeBorder Material::resolvedShape() const {
    if (args.shape) return *args.shape;
    if (args.borderRadius) return ShapeBorder::roundedRectangle(*args.borderRadius);
    return ShapeBorder::rectangle();
}

namespace {

// The colour and elevation on screen; a change runs from what is shown to the new values.
struct Look {
    QColor color;
    double elevation = 0.0;
    bool operator==(const Look&) const = default;
};

class MaterialState : public State<Material> {
  public:
    void initState() override {
        controller_ = std::make_unique<AnimationController>(
            AnimationController::Options{.duration = widget().args.animationDuration});
        // Each tick rebuilds so that build reads the next interpolated look; the mounted check
        // keeps a tick that arrives after unmount from calling setState.
        controller_->addListener([this] {
            if (mounted()) setState();
        });
    }

    void dispose() override { controller_.reset(); }

    WidgetPtr build(BuildContext& context) override {
        const ThemeData& theme = Theme::of(context);
        const Material::Args& a = widget().args;
        const ColorScheme& cs = theme.colorScheme;
        // For a transparency material the target ignores color and elevation and is a clear colour
        // at elevation 0.
        const Look target{a.type == MaterialType::transparency ? QColor(0, 0, 0, 0)
                                                               : a.color.value_or(cs.resolvedSurface()),
                          a.type == MaterialType::transparency ? 0.0 : a.elevation};
        const Look shown = advance(target);
        const ShapeBorder shape = widget().resolvedShape();

        WidgetPtr child = a.child;
        if (child) {
            child = make<DefaultTextStyle>(
                {.style = a.textStyle.value_or(theme.textTheme.get(TextThemeStyle::bodyMedium)),
                 .child = std::move(child)});
        }
        // The clipper runs with the size given at layout, so the clip path always follows the
        // current box.
        if (child && a.clipBehavior != Clip::none) {
            child = make<ClipPath>(
                {.clipper =
                     [shape](const QSizeF& size) { return shape.outerPath(QRectF(QPointF(0, 0), size)); },
                 .clipBehavior = a.clipBehavior,
                 .child = std::move(child)});
        }
        if (a.type == MaterialType::transparency) return child;

        // Outside Material 3 the tint passed on is fully transparent.
        const QColor tint =
            theme.useMaterial3 ? a.surfaceTintColor.value_or(cs.resolvedSurfaceTint()) : QColor(0, 0, 0, 0);
        ShapeDecoration deco;
        deco.shape = shape;
        deco.color = surfaceColorAtElevation(shown.color, tint, shown.elevation);
        deco.shadows = elevationShadows(shown.elevation, a.shadowColor.value_or(cs.resolvedShadow()));
        return make<DecoratedBox>({.shapeDecoration = deco, .child = std::move(child)});
    }

  private:
    // The look for this frame: starts a run towards a new target from what is shown now.
    Look advance(const Look& target) {
        // On the first build there is nothing to animate from, so the target is shown at once.
        if (!started_) {
            started_ = true;
            from_ = to_ = target;
            return target;
        }
        // The new target is compared with to_, not with the shown look, so rebuilding with the
        // same target mid-run does not restart the run. A new target starts from current():
        // elevation 0 to 8, at curved t 0.5 showing 4, then a new target of 2 runs from 4 to 2
        // with no jump.
        if (!(target == to_)) {
            from_ = current();
            to_ = target;
            controller_->setDuration(widget().args.animationDuration);
            // With a zero duration the controller is set straight to its end, so it is not
            // animating and current() returns to_.
            if (widget().args.animationDuration.count() > 0) {
                controller_->forward(0.0);
            } else {
                controller_->setValue(1.0);
            }
        }
        return current();
    }

    Look current() const {
        // When no run is in progress the target is returned whatever value the controller holds.
        if (!controller_->isAnimating()) return to_;
        const double t = Curves::fastOutSlowIn.transform(controller_->value());
        return {lerpColor(from_.color, to_.color, t),
                from_.elevation + (to_.elevation - from_.elevation) * t};
    }

    std::unique_ptr<AnimationController> controller_;
    Look from_, to_;
    bool started_ = false;
};

}  // namespace

std::unique_ptr<StateBase> Material::createState() const {
    return std::make_unique<MaterialState>();
}

}  // namespace ui::material
