// Transitions: widgets that show an animation as opacity, scale, rotation, slide or size of their
// child. Each one writes the animation's value into its render box on every frame (no rebuild of
// the child); they are the building blocks of switchers, cross-fades and page transitions.
#pragma once

#include "ui/painting/alignment.h"
#include "ui/widgets/animated/transition_widget.h"

#include <QPointF>

namespace ui {

// Paints its child with the animation's opacity (0 to 1).
class FadeTransition : public TransitionWidget {
  public:
    struct Args {
        Key key;
        AnimationPtr<double> opacity;
        WidgetPtr child;
    };
    explicit FadeTransition(Args a)
        : TransitionWidget(std::move(a.key), a.opacity),
          opacity(std::move(a.opacity)),
          child(std::move(a.child)) {}
    const AnimationPtr<double> opacity;
    const WidgetPtr child;
    WidgetPtr build(BuildContext& context) const override;
    void apply(BuildContext& context, RenderBox& box) const override;
};

// Paints its child scaled by the animation's factor about `alignment` (layout is unaffected).
class ScaleTransition : public TransitionWidget {
  public:
    struct Args {
        Key key;
        AnimationPtr<double> scale;
        AlignmentGeometry alignment = Alignment::center;
        WidgetPtr child;
    };
    explicit ScaleTransition(Args a)
        : TransitionWidget(std::move(a.key), a.scale),
          scale(std::move(a.scale)),
          alignment(a.alignment),
          child(std::move(a.child)) {}
    const AnimationPtr<double> scale;
    const AlignmentGeometry alignment;
    const WidgetPtr child;
    WidgetPtr build(BuildContext& context) const override;
    void apply(BuildContext& context, RenderBox& box) const override;
};

// Paints its child turned by the animation's value in full turns (1 = 360°, clockwise) about
// `alignment`.
class RotationTransition : public TransitionWidget {
  public:
    struct Args {
        Key key;
        AnimationPtr<double> turns;
        AlignmentGeometry alignment = Alignment::center;
        WidgetPtr child;
    };
    explicit RotationTransition(Args a)
        : TransitionWidget(std::move(a.key), a.turns),
          turns(std::move(a.turns)),
          alignment(a.alignment),
          child(std::move(a.child)) {}
    const AnimationPtr<double> turns;
    const AlignmentGeometry alignment;
    const WidgetPtr child;
    WidgetPtr build(BuildContext& context) const override;
    void apply(BuildContext& context, RenderBox& box) const override;
};

// Paints its child moved by the animation's offset, a fraction of the child's size
// ((1, 0) = one width to the right).
class SlideTransition : public TransitionWidget {
  public:
    struct Args {
        Key key;
        AnimationPtr<QPointF> position;
        WidgetPtr child;
    };
    explicit SlideTransition(Args a)
        : TransitionWidget(std::move(a.key), a.position),
          position(std::move(a.position)),
          child(std::move(a.child)) {}
    const AnimationPtr<QPointF> position;
    const WidgetPtr child;
    WidgetPtr build(BuildContext& context) const override;
    void apply(BuildContext& context, RenderBox& box) const override;
};

// Takes the animation's fraction (0 to 1) of its child's size along `axis` and clips the child to
// it; across the axis it is as large as the child. `axisAlignment` (-1 start, 0 centre, 1 end)
// places the child along the axis while it is cut.
class SizeTransition : public TransitionWidget {
  public:
    struct Args {
        Key key;
        AnimationPtr<double> sizeFactor;
        Axis axis = Axis::vertical;
        double axisAlignment = 0.0;
        WidgetPtr child;
    };
    explicit SizeTransition(Args a)
        : TransitionWidget(std::move(a.key), a.sizeFactor),
          sizeFactor(std::move(a.sizeFactor)),
          axis(a.axis),
          axisAlignment(a.axisAlignment),
          child(std::move(a.child)) {}
    const AnimationPtr<double> sizeFactor;
    const Axis axis;
    const double axisAlignment;
    const WidgetPtr child;
    WidgetPtr build(BuildContext& context) const override;
    void apply(BuildContext& context, RenderBox& box) const override;
};

}  // namespace ui
