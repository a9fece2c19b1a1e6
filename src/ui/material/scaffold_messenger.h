#pragma once

#include "ui/animation/listener_list.h"
#include "ui/foundation/timer.h"
#include "ui/foundation/widget.h"
#include "ui/material/snack_bar.h"

#include <deque>
#include <functional>
#include <memory>

namespace ui {
class AnimationController;
}

// The queue of snack bars a page shows, and ScaffoldMessenger, which shares one queue among the
// pages below it.
namespace ui::material {

// Snack bars shown one at a time, in the order asked for. The current bar enters over 250 ms,
// stays its duration (on the toolkit's clock, counted from when it is fully shown), then leaves
// over 250 ms with reason timeout; the next one enters after. Hosts listen and rebuild when the
// current bar changes; the bar's own entrance runs on animation().
class SnackBarQueue {
  public:
    using ClosedCallback = std::function<void(SnackBarClosedReason)>;
    static constexpr std::chrono::milliseconds kTransitionDuration{250};

    SnackBarQueue();
    ~SnackBarQueue();
    SnackBarQueue(const SnackBarQueue&) = delete;
    SnackBarQueue& operator=(const SnackBarQueue&) = delete;

    // Queues `bar`; `onClosed` hears why it went away.
    void showSnackBar(SnackBarPtr bar, ClosedCallback onClosed = {});
    // Animates the current bar out.
    void hideCurrentSnackBar(SnackBarClosedReason reason = SnackBarClosedReason::hide);
    // Takes the current bar away at once.
    void removeCurrentSnackBar(SnackBarClosedReason reason = SnackBarClosedReason::remove);
    // Takes the current bar away at once and drops the queued ones.
    void clearSnackBars();

    // The bar on screen (entering, shown or leaving), or null.
    SnackBarPtr current() const { return entries_.empty() ? nullptr : entries_.front().bar; }
    int queuedCount() const { return int(entries_.size()); }
    AnimationPtr<double> animation() const;

    int addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void removeListener(int id) { listeners_.remove(id); }

  private:
    struct Entry {
        SnackBarPtr bar;
        ClosedCallback onClosed;
    };
    void statusChanged(AnimationStatus status);
    void finishCurrent(SnackBarClosedReason reason);
    void startNext();

    std::deque<Entry> entries_;
    std::shared_ptr<ui::AnimationController> controller_;
    Timer timer_;
    SnackBarClosedReason leaving_ = SnackBarClosedReason::hide;
    bool switching_ = false;  // the controller is reset for the next bar
    ListenerList<> listeners_;
};

// Puts a snack bar queue above `child`: the pages below show its bars, so a bar survives moving
// from one page to the next.
class ScaffoldMessenger : public StatefulWidget {
  public:
    struct Args {
        Key key;
        WidgetPtr child;
    };
    explicit ScaffoldMessenger(Args a) : StatefulWidget(a.key), child(std::move(a.child)) {}
    const WidgetPtr child;

    // The nearest messenger's queue, else the nearest page's own queue; null outside both.
    static SnackBarQueue* maybeOf(BuildContext& context);
    std::unique_ptr<StateBase> createState() const override;
};

// The queue of a ScaffoldMessenger, for the pages below.
class InheritedSnackBarQueue : public InheritedWidget {
  public:
    InheritedSnackBarQueue(SnackBarQueue* queue, WidgetPtr child)
        : InheritedWidget(Key{}, std::move(child)), queue(queue) {}
    SnackBarQueue* const queue;
    bool updateShouldNotify(const InheritedWidget& old) const override {
        return static_cast<const InheritedSnackBarQueue&>(old).queue != queue;
    }
};

}  // namespace ui::material
