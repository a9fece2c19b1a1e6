/*
 * Drives one controller whose value is 0 while the first child is shown and 1 while the second is,
 * and derives both opacities and the stacking order from it. initState creates the controller and
 * the two opacity animations. didUpdateWidget runs the controller forward or in reverse when the
 * target state flips. build stacks both faded children through the layout builder, inside an
 * AnimatedSize and a ClipRect. A status listener rebuilds on every status change, so which child
 * is on top and which one takes pointers follow the direction of travel.
 */
#include "ui/widgets/animated/animated_cross_fade.h"

#include "ui/animation/animation_controller.h"
#include "ui/widgets/animated/animated_size.h"
#include "ui/widgets/animated/transitions.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/listener.h"
#include "ui/widgets/stack.h"

namespace ui {

namespace {

class AnimatedCrossFadeState : public State<AnimatedCrossFade> {
  public:
    void initState() override {
        const AnimatedCrossFade::Args& a = widget().args;
        // Starting at the end that matches the initial state means the first build shows one child
        // fully and nothing animates.
        controller_ = std::make_shared<AnimationController>(AnimationController::Options{
            .duration = a.duration,
            .reverseDuration = a.reverseDuration,
            .value = a.crossFadeState == CrossFadeState::showSecond ? 1.0 : 0.0});
        makeAnimations();
        // The shown child goes on top when a change starts and when one ends.
        statusListener_ = controller_->addStatusListener([this](AnimationStatus) {
            // The mounted check skips the rebuild when a status notification arrives after the
            // state has left the tree.
            if (mounted()) setState();
        });
    }

    void didUpdateWidget(const AnimatedCrossFade& oldWidget) override {
        const AnimatedCrossFade::Args& a = widget().args;
        const AnimatedCrossFade::Args& old = oldWidget.args;
        controller_->setDuration(a.duration);
        controller_->setReverseDuration(a.reverseDuration);
        // The curves are captured inside the opacity lambdas, so only a curve change needs new
        // animations. Durations are set on the live controller instead.
        if (!(a.firstCurve == old.firstCurve) || !(a.secondCurve == old.secondCurve)) makeAnimations();
        // Flipping in mid-run turns the controller around from its current value. For example, at
        // 0.4 going forward, a switch back to showFirst reverses from 0.4 rather than jumping.
        if (a.crossFadeState != old.crossFadeState) {
            if (a.crossFadeState == CrossFadeState::showSecond)
                controller_->forward();
            else
                controller_->reverse();
        }
    }

    void dispose() override {
        // The listener captures this, so it is removed before the state goes away.
        controller_->removeStatusListener(statusListener_);
        controller_->stop();
    }

    WidgetPtr build(BuildContext&) override {
        const AnimatedCrossFade::Args& a = widget().args;
        // Fixed keys let each child keep its element when the two swap places in the stack order.
        const Key firstKey = ValueKey("first"), secondKey = ValueKey("second");
        const AnimationStatus s = controller_->status();
        // forward and completed both aim at the second child, while reverse and dismissed aim at
        // the first. The incoming child is therefore on top from the moment a change starts.
        const bool secondOnTop = s == AnimationStatus::completed || s == AnimationStatus::forward;
        // Pointers go to the child on top only; the other one is fading out (or hidden).
        WidgetPtr first = make<IgnorePointer>(
            {.ignoring = secondOnTop,
             .child = make<FadeTransition>({.opacity = firstOpacity_, .child = a.firstChild})});
        WidgetPtr second = make<IgnorePointer>(
            {.ignoring = !secondOnTop,
             .child = make<FadeTransition>({.opacity = secondOpacity_, .child = a.secondChild})});
        const auto& layout = a.layoutBuilder ? a.layoutBuilder : AnimatedCrossFade::defaultLayoutBuilder;
        // The top child is passed first. With the default builder it is the unpositioned one, so
        // it sets the Stack's size, which AnimatedSize then follows.
        WidgetPtr stacked = secondOnTop ? layout(std::move(second), secondKey, std::move(first), firstKey)
                                        : layout(std::move(first), firstKey, std::move(second), secondKey);
        return make<ClipRect>({.child = make<AnimatedSize>({.duration = a.duration,
                                                            .reverseDuration = a.reverseDuration,
                                                            .curve = a.sizeCurve,
                                                            .alignment = a.alignment,
                                                            .child = std::move(stacked)})});
    }

  private:
    void makeAnimations() {
        const AnimatedCrossFade::Args& a = widget().args;
        // The first child's opacity runs on 1 − v. At v = 0.25 the first child shows firstCurve at
        // 0.75 and the second shows secondCurve at 0.25.
        firstOpacity_ =
            drive<double>(controller_, [c = a.firstCurve](double v) { return c.transform(1.0 - v); });
        secondOpacity_ = drive<double>(controller_, [c = a.secondCurve](double v) { return c.transform(v); });
    }

    std::shared_ptr<AnimationController> controller_;
    AnimationPtr<double> firstOpacity_, secondOpacity_;
    int statusListener_ = 0;
};

}  // namespace

WidgetPtr AnimatedCrossFade::defaultLayoutBuilder(WidgetPtr topChild, Key topKey, WidgetPtr bottomChild,
                                                  Key bottomKey) {
    // Clip::none lets a taller bottom child spill past the Stack; build's ClipRect does the
    // clipping at the animated size.
    return make<Stack>(
        {.clipBehavior = Clip::none,
         .children = {make<Positioned>({.key = std::move(bottomKey),
                                        .left = 0.0,
                                        .top = 0.0,
                                        .right = 0.0,
                                        .child = std::move(bottomChild)}),
                      // Unpositioned: the top child gives the size.
                      make<Positioned>({.key = std::move(topKey), .child = std::move(topChild)})}});
}

std::unique_ptr<StateBase> AnimatedCrossFade::createState() const {
    return std::make_unique<AnimatedCrossFadeState>();
}

}  // namespace ui
