// Double taps: two taps in quick succession close to each other.
#pragma once

#include "ui/gestures/gesture_details.h"
#include "ui/gestures/recognizer.h"

#include <functional>

namespace ui {

// Recognises two primary-button taps at most 300 ms apart and 100 pixels from each other, each
// within the touch slop. While it waits for the second tap it holds the first tap's arena, so a
// single-tap recogniser on the same widget reports its tap only once the wait is over (or never,
// when the double tap happened). onDoubleTapDown comes with the second press, onDoubleTap with
// its release; onDoubleTapCancel when a started double tap fails.
class DoubleTapGestureRecognizer : public GestureRecognizer {
  public:
    DoubleTapGestureRecognizer() = default;
    ~DoubleTapGestureRecognizer() override;

    std::function<void(const TapDownDetails&)> onDoubleTapDown;
    std::function<void()> onDoubleTap;
    std::function<void()> onDoubleTapCancel;

    void acceptGesture(int pointer) override;
    void rejectGesture(int pointer) override;

  protected:
    bool isPointerAllowed(const PointerEvent& down) const override;
    void addAllowedPointer(const PointerEvent& down) override;
    void handleEvent(const PointerEvent& event) override;

  private:
    struct Tap {
        int pointer = 0;
        QPointF initialPosition;
        bool isUp = false;
    };
    void track(const PointerEvent& down);
    void registerFirstTap(Tap& tap);
    void registerSecondTap(Tap& tap);
    void rejectTap(int pointer);
    void reset();
    void clearTrackers();

    std::map<int, Tap> trackers_;
    std::optional<Tap> firstTap_;
    Timer doubleTapTimer_;
};

}  // namespace ui
