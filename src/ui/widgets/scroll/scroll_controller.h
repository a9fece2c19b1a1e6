// ScrollController: the handle an owner keeps to read and move the scroll position of one
// scrollable, and to hear it move.
#pragma once

#include "ui/animation/listener_list.h"
#include "ui/widgets/scroll/scroll_position.h"

#include <memory>

namespace ui {

// Shared between its owner and one scrollable, which attaches its position while it is mounted
// (a controller has at most one position). Before attachment and after detachment the offset is
// the initial one (or the last one seen) and moves are remembered as the initial offset.
class ScrollController {
  public:
    explicit ScrollController(double initialScrollOffset = 0.0) : initialScrollOffset_(initialScrollOffset) {}
    ~ScrollController();
    ScrollController(const ScrollController&) = delete;
    ScrollController& operator=(const ScrollController&) = delete;

    bool hasClients() const { return position_ != nullptr; }
    // The attached position (null when none is).
    ScrollPosition* position() const { return position_; }
    double initialScrollOffset() const { return initialScrollOffset_; }
    // The current offset (the initial one while detached).
    double offset() const { return position_ ? position_->pixels() : initialScrollOffset_; }

    void jumpTo(double offset);
    void animateTo(double offset, ScrollPosition::Duration duration, Curve curve = Curve());

    // Listeners hear every move of the attached position and changes of its extents.
    int addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void removeListener(int id) { listeners_.remove(id); }

    // The scrollable attaches its position when it mounts and detaches it when it leaves.
    void attach(ScrollPosition* position);
    void detach(ScrollPosition* position);

  private:
    double initialScrollOffset_;
    ScrollPosition* position_ = nullptr;
    int positionListener_ = 0;
    ListenerList<> listeners_;
};

}  // namespace ui
