// Transitions of box properties: decoration and alignment driven by animations, and
// CustomTransition for any render box property driven by any listenable.
#pragma once

#include "ui/painting/alignment.h"
#include "ui/painting/box_decoration.h"
#include "ui/widgets/animated/transition_widget.h"

namespace ui {

// Paints the animation's decoration behind (or in front of) its child.
class DecoratedBoxTransition : public TransitionWidget {
  public:
    struct Args {
        Key key;
        AnimationPtr<BoxDecoration> decoration;
        DecorationPosition position = DecorationPosition::background;
        WidgetPtr child;
    };
    explicit DecoratedBoxTransition(Args a)
        : TransitionWidget(std::move(a.key), a.decoration),
          decoration(std::move(a.decoration)),
          position(a.position),
          child(std::move(a.child)) {}
    const AnimationPtr<BoxDecoration> decoration;
    const DecorationPosition position;
    const WidgetPtr child;
    WidgetPtr build(BuildContext& context) const override;
    void apply(BuildContext& context, RenderBox& box) const override;
};

// Places its child at the animation's alignment (an Align whose alignment moves).
class AlignTransition : public TransitionWidget {
  public:
    struct Args {
        Key key;
        AnimationPtr<AlignmentGeometry> alignment;
        std::optional<double> widthFactor;
        std::optional<double> heightFactor;
        WidgetPtr child;
    };
    explicit AlignTransition(Args a)
        : TransitionWidget(std::move(a.key), a.alignment),
          alignment(std::move(a.alignment)),
          widthFactor(a.widthFactor),
          heightFactor(a.heightFactor),
          child(std::move(a.child)) {}
    const AnimationPtr<AlignmentGeometry> alignment;
    const std::optional<double> widthFactor, heightFactor;
    const WidgetPtr child;
    WidgetPtr build(BuildContext& context) const override;
    void apply(BuildContext& context, RenderBox& box) const override;
};

// A transition written as two functions: `build` describes the subtree with the current values,
// `apply` writes them into the render box at its top on each change of `listenable`. For widgets
// that drive several properties of one box from one animation.
class CustomTransition : public TransitionWidget {
  public:
    using BuildFn = std::function<WidgetPtr(BuildContext&)>;
    using ApplyFn = std::function<void(BuildContext&, RenderBox&)>;
    struct Args {
        Key key;
        std::shared_ptr<Listenable> listenable;
        BuildFn build;
        ApplyFn apply;
    };
    explicit CustomTransition(Args a)
        : TransitionWidget(std::move(a.key), std::move(a.listenable)),
          buildFn(std::move(a.build)),
          applyFn(std::move(a.apply)) {}
    const BuildFn buildFn;
    const ApplyFn applyFn;
    WidgetPtr build(BuildContext& context) const override { return buildFn(context); }
    void apply(BuildContext& context, RenderBox& box) const override {
        if (applyFn) applyFn(context, box);
    }
};

}  // namespace ui
