// The base of implicitly animated widgets: widgets that animate towards new values of their own
// properties whenever they are rebuilt with different ones.
#pragma once

#include "ui/animation/animation_controller.h"
#include "ui/animation/curved_animation.h"
#include "ui/animation/tween.h"
#include "ui/foundation/widget.h"

#include <chrono>
#include <functional>
#include <optional>

namespace ui {

// Timing shared by every implicitly animated widget: how long a change takes, the curve it
// follows, and a callback for each animation that runs to its end.
class ImplicitlyAnimatedWidget : public StatefulWidget {
  public:
    using Duration = std::chrono::milliseconds;
    ImplicitlyAnimatedWidget(Key key, Duration duration, Curve curve, std::function<void()> onEnd)
        : StatefulWidget(std::move(key)),
          duration(duration),
          curve(std::move(curve)),
          onEnd(std::move(onEnd)) {}
    const Duration duration;
    const Curve curve;
    const std::function<void()> onEnd;
};

// One animated property: a tween from the value shown when the last change began to the target,
// and the same tween as an animation of the widget's curved progress. Both are empty while the
// widget leaves the property unset.
template <class T>
struct AnimatedProperty {
    std::shared_ptr<Tween<T>> tween;
    AnimationPtr<T> animation;

    explicit operator bool() const { return static_cast<bool>(tween); }
    // The value at the current progress (the target when nothing runs).
    T value() const { return animation->value(); }
};

// The animation behind an implicitly animated widget's state: one controller (0 to 1 over the
// widget's duration) seen through the widget's curve. A retargeting pass visits every property
// with its new target: a property whose target changed starts from the value it shows now and the
// controller restarts from 0, so a change in mid-flight continues smoothly. onEnd is called once
// for each run that completes.
class ImplicitAnimation {
  public:
    explicit ImplicitAnimation(const ImplicitlyAnimatedWidget& widget);
    ~ImplicitAnimation();
    ImplicitAnimation(const ImplicitAnimation&) = delete;
    ImplicitAnimation& operator=(const ImplicitAnimation&) = delete;

    const std::shared_ptr<AnimationController>& controller() const { return controller_; }
    // The controller's progress through the widget's curve.
    const std::shared_ptr<CurvedAnimation>& animation() const { return animation_; }

    // Takes the new widget's duration, curve and onEnd.
    void updateWidget(const ImplicitlyAnimatedWidget& widget);

    // Runs `visitAll` (which calls visit() for every property) as a retargeting pass and restarts
    // the controller when a target changed. Returns whether the set of animated properties (which
    // are set) changed.
    bool retarget(const std::function<void()>& visitAll);

    template <class T>
    void visit(AnimatedProperty<T>& property, const std::optional<T>& target) {
        if (!target) {
            if (property.tween) {
                property.tween.reset();
                property.animation.reset();
                shapeChanged_ = true;
            }
            return;
        }
        if (!property.tween) {
            property.tween = std::make_shared<Tween<T>>(Tween<T>{*target, *target});
            property.animation =
                drive<T>(animation_, [tween = property.tween](double t) { return tween->transform(t); });
            shapeChanged_ = true;
            return;
        }
        if (*target == property.tween->end) return;
        property.tween->begin = property.tween->transform(animation_->value());
        property.tween->end = *target;
        shouldStart_ = true;
    }
    template <class T>
    void visit(AnimatedProperty<T>& property, const T& target) {
        visit(property, std::optional<T>(target));
    }

  private:
    std::shared_ptr<AnimationController> controller_;
    std::shared_ptr<CurvedAnimation> animation_;
    std::function<void()> onEnd_;
    int statusListener_ = 0;
    bool shouldStart_ = false;
    bool shapeChanged_ = false;
};

// The state of an implicitly animated widget W. Subclasses list their properties in forEachTween
// (calling animation.visit(property, target) for each) and build with the properties' animations
// (through transitions, so that frames update render boxes in place). With `rebuildEveryFrame`,
// the state instead rebuilds on each frame and builds with the properties' current values.
template <class W>
class ImplicitlyAnimatedState : public State<W> {
  public:
    explicit ImplicitlyAnimatedState(bool rebuildEveryFrame = false)
        : rebuildEveryFrame_(rebuildEveryFrame) {}

    void initState() override {
        animation_.emplace(this->widget());
        forEachTween(*animation_);
        if (rebuildEveryFrame_)
            frameListener_ = animation_->controller()->addListener([this] {
                if (this->mounted()) this->setState();
            });
    }
    void didUpdateWidget(const W& oldWidget) override {
        animation_->updateWidget(this->widget());
        animation_->retarget([this] { forEachTween(*animation_); });
    }
    void dispose() override {
        if (rebuildEveryFrame_) animation_->controller()->removeListener(frameListener_);
        animation_.reset();
    }

  protected:
    virtual void forEachTween(ImplicitAnimation& animation) = 0;
    ImplicitAnimation& animation() { return *animation_; }
    const std::shared_ptr<CurvedAnimation>& curved() const { return animation_->animation(); }

  private:
    std::optional<ImplicitAnimation> animation_;
    bool rebuildEveryFrame_;
    int frameListener_ = 0;
};

}  // namespace ui
