// Implicit animations of single box properties: opacity, alignment, padding, rotation, scale,
// slide, and position in a Stack. Each animates from the value it shows to a new one whenever it
// is rebuilt with a different value; frames update the render box in place.
#pragma once

#include "ui/painting/alignment.h"
#include "ui/painting/edge_insets.h"
#include "ui/widgets/animated/implicit_animation.h"

#include <QPointF>

namespace ui {

inline constexpr std::chrono::milliseconds kDefaultImplicitDuration{200};

// Fades its child to `opacity` (0 to 1).
class AnimatedOpacity : public ImplicitlyAnimatedWidget {
  public:
    struct Args {
        Key key;
        double opacity = 1.0;
        Duration duration = kDefaultImplicitDuration;
        Curve curve;
        std::function<void()> onEnd;
        WidgetPtr child;
    };
    explicit AnimatedOpacity(Args a)
        : ImplicitlyAnimatedWidget(std::move(a.key), a.duration, std::move(a.curve), std::move(a.onEnd)),
          opacity(a.opacity),
          child(std::move(a.child)) {}
    const double opacity;
    const WidgetPtr child;
    std::unique_ptr<StateBase> createState() const override;
};

// Moves its child to `alignment` within itself (an Align whose alignment and size factors animate).
class AnimatedAlign : public ImplicitlyAnimatedWidget {
  public:
    struct Args {
        Key key;
        AlignmentGeometry alignment = Alignment::center;
        std::optional<double> widthFactor;
        std::optional<double> heightFactor;
        Duration duration = kDefaultImplicitDuration;
        Curve curve;
        std::function<void()> onEnd;
        WidgetPtr child;
    };
    explicit AnimatedAlign(Args a)
        : ImplicitlyAnimatedWidget(std::move(a.key), a.duration, std::move(a.curve), std::move(a.onEnd)),
          alignment(a.alignment),
          widthFactor(a.widthFactor),
          heightFactor(a.heightFactor),
          child(std::move(a.child)) {}
    const AlignmentGeometry alignment;
    const std::optional<double> widthFactor, heightFactor;
    const WidgetPtr child;
    std::unique_ptr<StateBase> createState() const override;
};

// Insets its child by `padding`, animating the insets.
class AnimatedPadding : public ImplicitlyAnimatedWidget {
  public:
    struct Args {
        Key key;
        EdgeInsetsGeometry padding;
        Duration duration = kDefaultImplicitDuration;
        Curve curve;
        std::function<void()> onEnd;
        WidgetPtr child;
    };
    explicit AnimatedPadding(Args a)
        : ImplicitlyAnimatedWidget(std::move(a.key), a.duration, std::move(a.curve), std::move(a.onEnd)),
          padding(a.padding),
          child(std::move(a.child)) {}
    const EdgeInsetsGeometry padding;
    const WidgetPtr child;
    std::unique_ptr<StateBase> createState() const override;
};

// Turns its child to `turns` full turns (clockwise) about `alignment`.
class AnimatedRotation : public ImplicitlyAnimatedWidget {
  public:
    struct Args {
        Key key;
        double turns = 0.0;
        AlignmentGeometry alignment = Alignment::center;
        Duration duration = kDefaultImplicitDuration;
        Curve curve;
        std::function<void()> onEnd;
        WidgetPtr child;
    };
    explicit AnimatedRotation(Args a)
        : ImplicitlyAnimatedWidget(std::move(a.key), a.duration, std::move(a.curve), std::move(a.onEnd)),
          turns(a.turns),
          alignment(a.alignment),
          child(std::move(a.child)) {}
    const double turns;
    const AlignmentGeometry alignment;
    const WidgetPtr child;
    std::unique_ptr<StateBase> createState() const override;
};

// Scales its child to `scale` about `alignment`.
class AnimatedScale : public ImplicitlyAnimatedWidget {
  public:
    struct Args {
        Key key;
        double scale = 1.0;
        AlignmentGeometry alignment = Alignment::center;
        Duration duration = kDefaultImplicitDuration;
        Curve curve;
        std::function<void()> onEnd;
        WidgetPtr child;
    };
    explicit AnimatedScale(Args a)
        : ImplicitlyAnimatedWidget(std::move(a.key), a.duration, std::move(a.curve), std::move(a.onEnd)),
          scale(a.scale),
          alignment(a.alignment),
          child(std::move(a.child)) {}
    const double scale;
    const AlignmentGeometry alignment;
    const WidgetPtr child;
    std::unique_ptr<StateBase> createState() const override;
};

// Moves its child by `offset`, a fraction of the child's size.
class AnimatedSlide : public ImplicitlyAnimatedWidget {
  public:
    struct Args {
        Key key;
        QPointF offset;
        Duration duration = kDefaultImplicitDuration;
        Curve curve;
        std::function<void()> onEnd;
        WidgetPtr child;
    };
    explicit AnimatedSlide(Args a)
        : ImplicitlyAnimatedWidget(std::move(a.key), a.duration, std::move(a.curve), std::move(a.onEnd)),
          offset(a.offset),
          child(std::move(a.child)) {}
    const QPointF offset;
    const WidgetPtr child;
    std::unique_ptr<StateBase> createState() const override;
};

// A Positioned child of a Stack whose edges and sizes animate. An edge that is unset on one side
// of a change switches at once (there is nothing to animate from).
class AnimatedPositioned : public ImplicitlyAnimatedWidget {
  public:
    struct Args {
        Key key;
        std::optional<double> left, top, right, bottom, width, height;
        Duration duration = kDefaultImplicitDuration;
        Curve curve;
        std::function<void()> onEnd;
        WidgetPtr child;
    };
    explicit AnimatedPositioned(Args a)
        : ImplicitlyAnimatedWidget(std::move(a.key), a.duration, std::move(a.curve), std::move(a.onEnd)),
          left(a.left),
          top(a.top),
          right(a.right),
          bottom(a.bottom),
          width(a.width),
          height(a.height),
          child(std::move(a.child)) {}
    const std::optional<double> left, top, right, bottom, width, height;
    const WidgetPtr child;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
