/*
 * Runs snack bars through one animation controller, of which only the head entry of the queue is
 * ever animated. When the controller completes, a timer for the bar's duration starts; its end
 * reverses the bar out, and the dismissed status then retires the head, reports the stored reason
 * and starts the next entry. switching_ marks the controller resets, so their status changes are
 * not taken as a bar leaving. MessengerState owns one queue and hands it to the pages below
 * through InheritedSnackBarQueue.
 */
#include "ui/material/scaffold_messenger.h"

#include "ui/animation/animation_controller.h"
#include "ui/material/scaffold.h"

namespace ui::material {

SnackBarQueue::SnackBarQueue()
    : controller_(std::make_shared<ui::AnimationController>(
          ui::AnimationController::Options{.duration = kTransitionDuration})) {
    // The listener captures this; the destructor stops the timer and drops the controller before
    // the queue goes.
    controller_->addStatusListener([this](AnimationStatus s) { statusChanged(s); });
}

SnackBarQueue::~SnackBarQueue() {
    timer_.cancel();
    controller_.reset();
}

AnimationPtr<double> SnackBarQueue::animation() const {
    return controller_;
}

void SnackBarQueue::showSnackBar(SnackBarPtr bar, ClosedCallback onClosed) {
    if (!bar) return;
    entries_.push_back({std::move(bar), std::move(onClosed)});
    // Only a bar arriving at an empty queue starts at once; later ones wait until finishCurrent
    // reaches them.
    if (entries_.size() == 1) startNext();
}

void SnackBarQueue::startNext() {
    if (entries_.empty()) return;
    // Setting the value to 0 can report dismissed; with switching_ set, statusChanged ignores it
    // instead of retiring the bar that is just starting.
    switching_ = true;
    controller_->setValue(0.0);
    switching_ = false;
    controller_->forward();
    listeners_.notify();
}

void SnackBarQueue::statusChanged(AnimationStatus status) {
    if (entries_.empty() || switching_) return;
    if (status == AnimationStatus::completed) {
        const auto ms = entries_.front().bar->args.duration.count();
        timer_.start(double(ms), [this] { hideCurrentSnackBar(SnackBarClosedReason::timeout); });
    } else if (status == AnimationStatus::dismissed) {
        // leaving_ is the reason given to the last hide, so timeout or hide is reported once the
        // reverse has ended.
        finishCurrent(leaving_);
    }
}

void SnackBarQueue::hideCurrentSnackBar(SnackBarClosedReason reason) {
    if (entries_.empty()) return;
    timer_.cancel();
    leaving_ = reason;
    // A bar still at 0 has nothing to reverse, so it finishes at once with the reason.
    if (controller_->value() <= 0.0) {
        finishCurrent(reason);
        return;
    }
    controller_->reverse();
}

void SnackBarQueue::removeCurrentSnackBar(SnackBarClosedReason reason) {
    if (entries_.empty()) return;
    timer_.cancel();
    finishCurrent(reason);
}

void SnackBarQueue::clearSnackBars() {
    if (entries_.empty()) return;
    timer_.cancel();
    // Only the current bar's callback runs, with reason remove; the queued bars are dropped
    // without hearing anything.
    Entry first = std::move(entries_.front());
    entries_.clear();
    switching_ = true;
    controller_->setValue(0.0);
    switching_ = false;
    if (first.onClosed) first.onClosed(SnackBarClosedReason::remove);
    listeners_.notify();
}

void SnackBarQueue::finishCurrent(SnackBarClosedReason reason) {
    Entry done = std::move(entries_.front());
    entries_.pop_front();
    if (done.onClosed) done.onClosed(reason);
    if (entries_.empty()) {
        controller_->stop();
        listeners_.notify();
        return;
    }
    startNext();
}

namespace {

class MessengerState : public State<ScaffoldMessenger> {
  public:
    WidgetPtr build(BuildContext&) override {
        return std::make_shared<const InheritedSnackBarQueue>(&queue_, widget().child);
    }

  private:
    SnackBarQueue queue_;
};

}  // namespace

SnackBarQueue* ScaffoldMessenger::maybeOf(BuildContext& context) {
    // A messenger's queue comes before the page's own, so bars shown from below a messenger go to
    // the shared queue.
    if (auto* q = context.dependOnInheritedWidgetOfExactType<InheritedSnackBarQueue>()) return q->queue;
    if (ScaffoldState* s = Scaffold::maybeOf(context)) return &s->snackBars();
    return nullptr;
}

std::unique_ptr<StateBase> ScaffoldMessenger::createState() const {
    return std::make_unique<MessengerState>();
}

}  // namespace ui::material
