// ProxyAnimation: an animation that shows another one, which can be swapped at any time (a route's
// view of the route above it).
#pragma once

#include "ui/animation/animation.h"
#include "ui/animation/listener_list.h"

namespace ui {

// Follows `parent` (a constant 0, dismissed, when none): its value, status and changes. Setting
// another parent tells the listeners as a change of value (and of status when it differs).
class ProxyAnimation : public Animation<double> {
  public:
    explicit ProxyAnimation(AnimationPtr<double> parent = nullptr) { setParent(std::move(parent)); }
    ~ProxyAnimation() override { unsubscribe(); }
    ProxyAnimation(const ProxyAnimation&) = delete;
    ProxyAnimation& operator=(const ProxyAnimation&) = delete;

    const AnimationPtr<double>& parent() const { return parent_; }
    void setParent(AnimationPtr<double> parent) {
        if (parent == parent_ && parent) return;
        const double oldValue = value();
        const AnimationStatus oldStatus = status();
        unsubscribe();
        parent_ = parent ? std::move(parent) : restingAtZero();
        valueId_ = parent_->addListener([this] { listeners_.notify(); });
        statusId_ = parent_->addStatusListener([this](AnimationStatus s) { statusListeners_.notify(s); });
        if (value() != oldValue) listeners_.notify();
        if (status() != oldStatus) statusListeners_.notify(status());
    }

    double value() const override { return parent_ ? parent_->value() : 0.0; }
    AnimationStatus status() const override {
        return parent_ ? parent_->status() : AnimationStatus::dismissed;
    }
    int addListener(std::function<void()> listener) override { return listeners_.add(std::move(listener)); }
    void removeListener(int id) override { listeners_.remove(id); }
    int addStatusListener(std::function<void(AnimationStatus)> listener) override {
        return statusListeners_.add(std::move(listener));
    }
    void removeStatusListener(int id) override { statusListeners_.remove(id); }

  private:
    static AnimationPtr<double> restingAtZero() {
        return std::make_shared<ConstantAnimation<double>>(0.0, AnimationStatus::dismissed);
    }
    void unsubscribe() {
        if (!parent_) return;
        parent_->removeListener(valueId_);
        parent_->removeStatusListener(statusId_);
    }

    AnimationPtr<double> parent_;
    int valueId_ = 0, statusId_ = 0;
    ListenerList<> listeners_;
    ListenerList<AnimationStatus> statusListeners_;
};

}  // namespace ui
