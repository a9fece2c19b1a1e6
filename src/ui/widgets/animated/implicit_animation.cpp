/*
 * Implements the controller side of implicit animations. The constructor builds one controller
 * seen through the widget's curve and listens for completion to call onEnd. updateWidget carries
 * new timing over. retarget runs a visiting pass and restarts the controller from 0 only when a
 * target moved.
 */
#include "ui/widgets/animated/implicit_animation.h"

namespace ui {

ImplicitAnimation::ImplicitAnimation(const ImplicitlyAnimatedWidget& widget)
    : controller_(
          std::make_shared<AnimationController>(AnimationController::Options{.duration = widget.duration})),
      animation_(std::make_shared<CurvedAnimation>(controller_, widget.curve)),
      onEnd_(widget.onEnd) {
    statusListener_ = controller_->addStatusListener([this](AnimationStatus status) {
        if (status != AnimationStatus::completed || !onEnd_) return;
        // A copy: the callback may rebuild the widget, which replaces onEnd_.
        const std::function<void()> onEnd = onEnd_;
        onEnd();
    });
}

ImplicitAnimation::~ImplicitAnimation() {
    controller_->removeStatusListener(statusListener_);
    controller_->stop();
}

void ImplicitAnimation::updateWidget(const ImplicitlyAnimatedWidget& widget) {
    controller_->setDuration(widget.duration);
    if (!(animation_->curve() == widget.curve)) animation_->setCurve(widget.curve);
    onEnd_ = widget.onEnd;
}

bool ImplicitAnimation::retarget(const std::function<void()>& visitAll) {
    // Both flags are cleared so they report only what this pass's visit() calls set.
    shouldStart_ = false;
    shapeChanged_ = false;
    visitAll();
    if (shouldStart_) controller_->forward(0.0);
    return shapeChanged_;
}

}  // namespace ui
