// Animated values: the listenable interface that transitions and builders follow, and Animation<T>,
// a value of T that changes over time with a status (running forwards, backwards, at rest).
#pragma once

#include <functional>
#include <memory>

namespace ui {

enum class AnimationStatus {
    dismissed,  // at rest at the lower bound, or done running backwards
    forward,    // running (or stopped while running) towards the upper bound
    reverse,    // running (or stopped while running) towards the lower bound
    completed,  // at rest at the upper bound, or done running forwards
};

// Something that tells listeners when it changed. Ids returned by addListener remove them.
class Listenable {
  public:
    virtual ~Listenable() = default;
    virtual int addListener(std::function<void()> listener) = 0;
    virtual void removeListener(int id) = 0;
};

// A value of T that changes over time. Value listeners hear every change of value(); status
// listeners every change of status().
template <class T>
class Animation : public Listenable {
  public:
    virtual T value() const = 0;
    virtual AnimationStatus status() const = 0;
    virtual int addStatusListener(std::function<void(AnimationStatus)> listener) = 0;
    virtual void removeStatusListener(int id) = 0;

    bool isCompleted() const { return status() == AnimationStatus::completed; }
    bool isDismissed() const { return status() == AnimationStatus::dismissed; }
    bool isRunning() const {
        const AnimationStatus s = status();
        return s == AnimationStatus::forward || s == AnimationStatus::reverse;
    }
};

template <class T>
using AnimationPtr = std::shared_ptr<Animation<T>>;

// The value of a function of a parent animation's value (a tween driven by it, for example). Status
// and listeners are the parent's.
template <class T>
class DrivenAnimation : public Animation<T> {
  public:
    DrivenAnimation(AnimationPtr<double> parent, std::function<T(double)> evaluate)
        : parent_(std::move(parent)), evaluate_(std::move(evaluate)) {}
    T value() const override { return evaluate_(parent_->value()); }
    AnimationStatus status() const override { return parent_->status(); }
    int addListener(std::function<void()> listener) override {
        return parent_->addListener(std::move(listener));
    }
    void removeListener(int id) override { parent_->removeListener(id); }
    int addStatusListener(std::function<void(AnimationStatus)> listener) override {
        return parent_->addStatusListener(std::move(listener));
    }
    void removeStatusListener(int id) override { parent_->removeStatusListener(id); }
    const AnimationPtr<double>& parent() const { return parent_; }

  private:
    AnimationPtr<double> parent_;
    std::function<T(double)> evaluate_;
};

// A value that never changes (status dismissed or completed as given); listeners are never called.
template <class T>
class ConstantAnimation : public Animation<T> {
  public:
    explicit ConstantAnimation(T value, AnimationStatus status = AnimationStatus::completed)
        : value_(std::move(value)), status_(status) {}
    T value() const override { return value_; }
    AnimationStatus status() const override { return status_; }
    int addListener(std::function<void()>) override { return 0; }
    void removeListener(int) override {}
    int addStatusListener(std::function<void(AnimationStatus)>) override { return 0; }
    void removeStatusListener(int) override {}

  private:
    T value_;
    AnimationStatus status_;
};

// Shorthands: an animation of the parent's value passed through `fn`, and a constant one.
template <class T, class F>
AnimationPtr<T> drive(AnimationPtr<double> parent, F fn) {
    return std::make_shared<DrivenAnimation<T>>(std::move(parent), std::function<T(double)>(std::move(fn)));
}
template <class T>
AnimationPtr<T> constantAnimation(T value) {
    return std::make_shared<ConstantAnimation<T>>(std::move(value));
}

// A listener registration that removes itself when destroyed or reset. Holds the listenable, so
// the listenable outlives the registration.
class ListenerSubscription {
  public:
    ListenerSubscription() = default;
    ListenerSubscription(std::shared_ptr<Listenable> source, std::function<void()> listener)
        : source_(std::move(source)) {
        if (source_) id_ = source_->addListener(std::move(listener));
    }
    ~ListenerSubscription() { reset(); }
    ListenerSubscription(const ListenerSubscription&) = delete;
    ListenerSubscription& operator=(const ListenerSubscription&) = delete;
    ListenerSubscription(ListenerSubscription&& o) noexcept : source_(std::move(o.source_)), id_(o.id_) {
        o.source_.reset();
    }
    ListenerSubscription& operator=(ListenerSubscription&& o) noexcept {
        if (this != &o) {
            reset();
            source_ = std::move(o.source_);
            id_ = o.id_;
            o.source_.reset();
        }
        return *this;
    }
    void reset() {
        if (source_) source_->removeListener(id_);
        source_.reset();
    }
    const std::shared_ptr<Listenable>& source() const { return source_; }

  private:
    std::shared_ptr<Listenable> source_;
    int id_ = 0;
};

}  // namespace ui
