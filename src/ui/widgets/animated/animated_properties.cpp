/*
 * Holds the states for the single-property implicit animations. Each state registers its
 * AnimatedProperty fields with the base in forEachTween. Opacity, rotation, scale and slide then
 * hand the property's animation to a transition widget that follows it by itself. Align, padding
 * and position instead use a CustomTransition that builds the layout widget and, on each tick of
 * curved(), writes the current values straight into the existing render box through apply.
 */
#include "ui/widgets/animated/animated_properties.h"

#include "ui/animation/lerp_painting.h"
#include "ui/rendering/shifted_box.h"
#include "ui/widgets/align.h"
#include "ui/widgets/animated/box_transitions.h"
#include "ui/widgets/animated/transitions.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/stack.h"

namespace ui {

namespace {

// An unset property becomes nullopt, so an optional field such as a size factor stays unset rather
// than taking a value. A set property gives its current value.
template <class T>
std::optional<T> valueOf(const AnimatedProperty<T>& p) {
    return p ? std::optional<T>(p.value()) : std::nullopt;
}

class AnimatedOpacityState : public ImplicitlyAnimatedState<AnimatedOpacity> {
  protected:
    void forEachTween(ImplicitAnimation& a) override { a.visit(opacity_, widget().opacity); }
    WidgetPtr build(BuildContext&) override {
        return make<FadeTransition>({.opacity = opacity_.animation, .child = widget().child});
    }

  private:
    AnimatedProperty<double> opacity_;
};

class AnimatedAlignState : public ImplicitlyAnimatedState<AnimatedAlign> {
  protected:
    void forEachTween(ImplicitAnimation& a) override {
        a.visit(alignment_, widget().alignment);
        // Each factor is visited on its own, so either one can be set or unset independently of
        // the alignment.
        a.visit(widthFactor_, widget().widthFactor);
        a.visit(heightFactor_, widget().heightFactor);
    }
    WidgetPtr build(BuildContext&) override {
        return make<CustomTransition>({
            .listenable = curved(),
            .build = [this, child = widget().child](BuildContext&) -> WidgetPtr {
                return make<Align>({.alignment = alignment_.value(),
                                    .widthFactor = valueOf(widthFactor_),
                                    .heightFactor = valueOf(heightFactor_),
                                    .child = child});
            },
            .apply =
                [this](BuildContext&, RenderBox& box) {
                    // apply receives the render box made by the Align returned from build, so this
                    // cast holds only while build returns an Align.
                    auto& align = static_cast<RenderPositionedBox&>(box);
                    align.setAlignment(alignment_.value());
                    align.setWidthFactor(valueOf(widthFactor_));
                    align.setHeightFactor(valueOf(heightFactor_));
                },
        });
    }

  private:
    AnimatedProperty<AlignmentGeometry> alignment_;
    AnimatedProperty<double> widthFactor_, heightFactor_;
};

class AnimatedPaddingState : public ImplicitlyAnimatedState<AnimatedPadding> {
  protected:
    void forEachTween(ImplicitAnimation& a) override { a.visit(padding_, widget().padding); }
    WidgetPtr build(BuildContext&) override {
        return make<CustomTransition>({
            .listenable = curved(),
            .build = [this, child = widget().child](BuildContext&) -> WidgetPtr {
                // Like the Align case, the RenderPadding cast in apply depends on this Padding
                // being the widget built here.
                return make<Padding>({.padding = padding_.value(), .child = child});
            },
            .apply = [this](
                         BuildContext&,
                         RenderBox& box) { static_cast<RenderPadding&>(box).setPadding(padding_.value()); },
        });
    }

  private:
    AnimatedProperty<EdgeInsetsGeometry> padding_;
};

class AnimatedRotationState : public ImplicitlyAnimatedState<AnimatedRotation> {
  protected:
    void forEachTween(ImplicitAnimation& a) override { a.visit(turns_, widget().turns); }
    WidgetPtr build(BuildContext&) override {
        return make<RotationTransition>(
            {.turns = turns_.animation, .alignment = widget().alignment, .child = widget().child});
    }

  private:
    AnimatedProperty<double> turns_;
};

class AnimatedScaleState : public ImplicitlyAnimatedState<AnimatedScale> {
  protected:
    void forEachTween(ImplicitAnimation& a) override { a.visit(scale_, widget().scale); }
    WidgetPtr build(BuildContext&) override {
        return make<ScaleTransition>(
            {.scale = scale_.animation, .alignment = widget().alignment, .child = widget().child});
    }

  private:
    AnimatedProperty<double> scale_;
};

class AnimatedSlideState : public ImplicitlyAnimatedState<AnimatedSlide> {
  protected:
    void forEachTween(ImplicitAnimation& a) override { a.visit(offset_, widget().offset); }
    WidgetPtr build(BuildContext&) override {
        return make<SlideTransition>({.position = offset_.animation, .child = widget().child});
    }

  private:
    AnimatedProperty<QPointF> offset_;
};

class AnimatedPositionedState : public ImplicitlyAnimatedState<AnimatedPositioned> {
  protected:
    void forEachTween(ImplicitAnimation& a) override {
        a.visit(left_, widget().left);
        a.visit(top_, widget().top);
        a.visit(right_, widget().right);
        a.visit(bottom_, widget().bottom);
        a.visit(width_, widget().width);
        a.visit(height_, widget().height);
    }
    WidgetPtr build(BuildContext&) override {
        return make<CustomTransition>({
            .listenable = curved(),
            .build = [this, child = widget().child](BuildContext&) -> WidgetPtr {
                // Position lives in the child's parent data, not in a render box of its own. apply
                // therefore builds a Positioned with no child and has it write the current edges
                // into that parent data.
                return make<Positioned>(current(child));
            },
            .apply = [this](BuildContext&,
                            RenderBox& box) { Positioned(current(nullptr)).applyParentData(box); },
        });
    }

  private:
    // Unset properties stay nullopt here, so a child given only left and width has no right edge
    // passed to the Stack.
    Positioned::Args current(WidgetPtr child) const {
        return {.left = valueOf(left_),
                .top = valueOf(top_),
                .right = valueOf(right_),
                .bottom = valueOf(bottom_),
                .width = valueOf(width_),
                .height = valueOf(height_),
                .child = std::move(child)};
    }
    AnimatedProperty<double> left_, top_, right_, bottom_, width_, height_;
};

}  // namespace

// Each createState returns a fresh state. The animated values live in that state, so they survive
// rebuilds of the widget.
std::unique_ptr<StateBase> AnimatedOpacity::createState() const {
    return std::make_unique<AnimatedOpacityState>();
}
std::unique_ptr<StateBase> AnimatedAlign::createState() const {
    return std::make_unique<AnimatedAlignState>();
}
std::unique_ptr<StateBase> AnimatedPadding::createState() const {
    return std::make_unique<AnimatedPaddingState>();
}
std::unique_ptr<StateBase> AnimatedRotation::createState() const {
    return std::make_unique<AnimatedRotationState>();
}
std::unique_ptr<StateBase> AnimatedScale::createState() const {
    return std::make_unique<AnimatedScaleState>();
}
std::unique_ptr<StateBase> AnimatedSlide::createState() const {
    return std::make_unique<AnimatedSlideState>();
}
std::unique_ptr<StateBase> AnimatedPositioned::createState() const {
    return std::make_unique<AnimatedPositionedState>();
}

}  // namespace ui
