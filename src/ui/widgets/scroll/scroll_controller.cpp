/*
 * Moves go to the attached position when there is one and are otherwise kept as the initial
 * offset. attach subscribes to the position so the controller's own listeners hear its changes,
 * and detach saves the last offset before unsubscribing.
 */
#include "ui/widgets/scroll/scroll_controller.h"

namespace ui {

ScrollController::~ScrollController() {
    if (position_) position_->removeListener(positionListener_);
}

void ScrollController::jumpTo(double offset) {
    if (position_)
        position_->jumpTo(offset);
    else
        initialScrollOffset_ = offset;
}

void ScrollController::animateTo(double offset, ScrollPosition::Duration duration, Curve curve) {
    if (position_)
        position_->animateTo(offset, duration, std::move(curve));
    else
        initialScrollOffset_ = offset;
}

void ScrollController::attach(ScrollPosition* position) {
    if (position_ == position) return;
    if (position_) detach(position_);
    position_ = position;
    if (position_) positionListener_ = position_->addListener([this] { listeners_.notify(); });
}

void ScrollController::detach(ScrollPosition* position) {
    if (position_ != position || !position_) return;
    // Saving the offset lets offset() keep reporting where the content was while no position is
    // attached.
    initialScrollOffset_ = position_->pixels();
    position_->removeListener(positionListener_);
    position_ = nullptr;
}

}  // namespace ui
