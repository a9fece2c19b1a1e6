/*
 * Implements AnimatedContainer as a stack of wrappers around the child that animate toward the
 * widget's values. The widget normalises its arguments (a colour becomes a decoration, width and
 * height become tight constraints). The state registers one tween per property in forEachTween,
 * and build wraps the child from the inside out: alignment, padding, clip, decoration, foreground,
 * constraints, margin, transform. Most layers are CustomTransitions on the curved animation:
 * `build` makes the widget with the current value, and `apply` pushes each frame's value into the
 * existing render object. Each `apply` casts the box to the type its `build` creates, so the two
 * must change together.
 */
#include "ui/widgets/animated/animated_container.h"

#include "ui/animation/lerp_painting.h"
#include "ui/rendering/proxy_box.h"
#include "ui/rendering/shifted_box.h"
#include "ui/widgets/align.h"
#include "ui/widgets/animated/box_transitions.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/limited_box.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/transform.h"

namespace ui {

namespace {

// An explicit decoration wins over `color`; a colour alone becomes a decoration with only that
// colour.
std::optional<BoxDecoration> decorationOf(const AnimatedContainer::Args& a) {
    if (a.decoration) return a.decoration;
    if (a.color) return BoxDecoration{.color = a.color};
    return std::nullopt;
}

// Width and height tighten the given constraints, or give tight constraints in just those
// dimensions: width 100 with no constraints yields tightFor(100, none). With neither, constraints
// pass through unchanged.
std::optional<BoxConstraints> constraintsOf(const AnimatedContainer::Args& a) {
    if (!a.width && !a.height) return a.constraints;
    return a.constraints ? a.constraints->tighten(a.width, a.height)
                         : BoxConstraints::tightFor(a.width, a.height);
}

// A border at either end of the tween keeps the padding layer for the whole animation, so the
// wrapper structure does not change mid-way.
bool hasBorder(const AnimatedProperty<BoxDecoration>& d) {
    return d && (d.tween->begin.border || d.tween->end.border);
}

class AnimatedContainerState : public ImplicitlyAnimatedState<AnimatedContainer> {
  protected:
    void forEachTween(ImplicitAnimation& a) override {
        const AnimatedContainer& w = widget();
        a.visit(alignment_, w.alignment);
        a.visit(padding_, w.padding);
        a.visit(decoration_, w.decoration);
        a.visit(foreground_, w.foregroundDecoration);
        a.visit(constraints_, w.constraints);
        a.visit(margin_, w.margin);
        a.visit(transform_, w.transform);
        a.visit(transformAlignment_, w.transformAlignment);
    }

    WidgetPtr build(BuildContext&) override {
        const AnimatedContainer& w = widget();
        const std::shared_ptr<Listenable> frames = curved();
        WidgetPtr current = w.child;
        // With no child and no tight constraints, the child is an expanding box inside a
        // LimitedBox with zero limits, and alignment is not applied; this is an else-if.
        if (!current && (!w.constraints || !w.constraints->isTight())) {
            current =
                make<LimitedBox>({.maxWidth = 0,
                                  .maxHeight = 0,
                                  .child = make<ConstrainedBox>({.constraints = BoxConstraints::expand()})});
        } else if (alignment_) {
            current = make<CustomTransition>({
                .listenable = frames,
                .build = [this, child = current](BuildContext&) -> WidgetPtr {
                    return make<Align>({.alignment = alignment_.value(), .child = child});
                },
                .apply =
                    [this](BuildContext&, RenderBox& box) {
                        static_cast<RenderPositionedBox&>(box).setAlignment(alignment_.value());
                    },
            });
        }

        if (padding_ || hasBorder(decoration_)) {
            current = make<CustomTransition>({
                .listenable = frames,
                .build = [this, child = current](BuildContext&) -> WidgetPtr {
                    // Border padding from the decoration is added to `padding_`, so content stays
                    // inside a border even without explicit padding.
                    return make<Padding>({.padding = effectivePadding(), .child = child});
                },
                .apply =
                    [this](BuildContext&, RenderBox& box) {
                        static_cast<RenderPadding&>(box).setPadding(effectivePadding());
                    },
            });
        }

        if (decoration_ && w.clipBehavior != Clip::none) {
            // The clipper reads the current decoration each time it runs, so the clip path follows
            // the animated shape.
            auto clipper = [this](const QSizeF& size) {
                return decoration_.value().toShape().outerPath(QRectF(QPointF(0, 0), size));
            };
            current = make<CustomTransition>({
                .listenable = frames,
                .build = [clipper, clip = w.clipBehavior, child = current](BuildContext&) -> WidgetPtr {
                    return make<ClipPath>({.clipper = clipper, .clipBehavior = clip, .child = child});
                },
                .apply = [clipper](BuildContext&,
                                   RenderBox& box) { static_cast<RenderClipPath&>(box).setClipper(clipper); },
            });
        }

        // Decorations animate through DecoratedBoxTransition fed the tween's animation directly,
        // not through CustomTransition.
        if (decoration_)
            current = make<DecoratedBoxTransition>(
                {.decoration = decoration_.animation, .child = std::move(current)});
        if (foreground_) {
            current = make<DecoratedBoxTransition>({.decoration = foreground_.animation,
                                                    .position = DecorationPosition::foreground,
                                                    .child = std::move(current)});
        }

        // The constraints wrap the padding and decoration, so they bound the decorated box; the
        // margin wraps them and adds space outside.
        if (constraints_) {
            current = make<CustomTransition>({
                .listenable = frames,
                .build = [this, child = current](BuildContext&) -> WidgetPtr {
                    return make<ConstrainedBox>({.constraints = constraints_.value(), .child = child});
                },
                .apply =
                    [this](BuildContext&, RenderBox& box) {
                        static_cast<RenderConstrainedBox&>(box).setAdditionalConstraints(
                            constraints_.value());
                    },
            });
        }

        if (margin_) {
            current = make<CustomTransition>({
                .listenable = frames,
                .build = [this, child = current](BuildContext&) -> WidgetPtr {
                    return make<Padding>({.padding = margin_.value(), .child = child});
                },
                .apply =
                    [this](BuildContext&, RenderBox& box) {
                        static_cast<RenderPadding&>(box).setPadding(margin_.value());
                    },
            });
        }

        if (transform_) {
            current = make<CustomTransition>({
                .listenable = frames,
                .build = [this, child = current](BuildContext&) -> WidgetPtr {
                    return make<Transform>(
                        {.matrix = transform_.value(), .alignment = transformAlignment(), .child = child});
                },
                .apply =
                    [this](BuildContext& context, RenderBox& box) {
                        // The transform alignment is resolved against the ambient direction at
                        // apply time, each frame.
                        static_cast<RenderTransform&>(box).setMatrix(
                            transform_.value(), transformAlignment().resolve(Directionality::peek(context)));
                    },
            });
        }
        return current;
    }

  private:
    // Adds the decoration's padding to the absolute part of `padding_`, or of empty insets when
    // there is none.
    EdgeInsetsGeometry effectivePadding() const {
        EdgeInsetsGeometry p = padding_ ? padding_.value() : EdgeInsetsGeometry{};
        if (decoration_) p.absolute = p.absolute + decoration_.value().padding();
        return p;
    }
    AlignmentGeometry transformAlignment() const {
        // Without a transform alignment the transform is anchored at the top left.
        return transformAlignment_ ? transformAlignment_.value() : AlignmentGeometry(Alignment::topLeft);
    }

    AnimatedProperty<AlignmentGeometry> alignment_;
    AnimatedProperty<EdgeInsetsGeometry> padding_;
    AnimatedProperty<BoxDecoration> decoration_;
    AnimatedProperty<BoxDecoration> foreground_;
    AnimatedProperty<BoxConstraints> constraints_;
    AnimatedProperty<EdgeInsetsGeometry> margin_;
    AnimatedProperty<QMatrix4x4> transform_;
    AnimatedProperty<AlignmentGeometry> transformAlignment_;
};

}  // namespace

// Stores the normalised decoration and constraints, so the state only ever sees those forms.
AnimatedContainer::AnimatedContainer(Args a)
    : ImplicitlyAnimatedWidget(std::move(a.key), a.duration, std::move(a.curve), std::move(a.onEnd)),
      alignment(a.alignment),
      padding(a.padding),
      decoration(decorationOf(a)),
      foregroundDecoration(a.foregroundDecoration),
      constraints(constraintsOf(a)),
      margin(a.margin),
      transform(a.transform),
      transformAlignment(a.transformAlignment),
      clipBehavior(a.clipBehavior),
      child(std::move(a.child)) {}

std::unique_ptr<StateBase> AnimatedContainer::createState() const {
    return std::make_unique<AnimatedContainerState>();
}

}  // namespace ui
