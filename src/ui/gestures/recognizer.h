// The base of gesture recognisers: which pointers one may take, following them after their down
// event, its seat in each pointer's arena, and its timers.
#pragma once

#include "ui/foundation/timer.h"
#include "ui/gestures/gesture_arena.h"
#include "ui/gestures/pointer_event.h"

#include <QTransform>
#include <map>
#include <optional>
#include <set>

namespace ui {

// A recogniser is given the down event of each pointer that went down on its widget
// (addPointer). If it wants the pointer it starts tracking it: it then hears every later event of
// that pointer and competes in its arena. It stops tracking when the pointer goes up or when it
// gives up; destroying it leaves every arena silently.
class GestureRecognizer : public GestureArenaMember {
  public:
    GestureRecognizer();
    ~GestureRecognizer() override;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    // The device kinds this recogniser listens to (all when empty).
    void setSupportedDevices(std::set<PointerDeviceKind> kinds) { supportedDevices_ = std::move(kinds); }
    // A pointer went down on the recogniser's widget; `down.toLocal` maps to the widget.
    void addPointer(const PointerEvent& down);
    // A pointer signal or a trackpad gesture reached the widget (most recognisers ignore them).
    virtual void addPointerSignal(const PointerEvent&) {}
    virtual void addPointerPanZoom(const PointerEvent&) {}

    void acceptGesture(int pointer) override { leftArena(pointer); }
    void rejectGesture(int pointer) override { leftArena(pointer); }

  protected:
    virtual bool isPointerAllowed(const PointerEvent& down) const;
    virtual void addAllowedPointer(const PointerEvent& down) = 0;
    // An event of a tracked pointer, in window coordinates with the pointer's local transform.
    virtual void handleEvent(const PointerEvent& event) = 0;
    // The last tracked pointer stopped being tracked.
    virtual void didStopTrackingLastPointer(int pointer) {}

    // Follows `pointer` and, unless `compete` is false (an observer that never claims pointers),
    // takes a seat in its arena.
    void startTracking(int pointer, const QTransform& toLocal, bool compete = true);
    void stopTracking(int pointer);
    // Stops tracking `event`'s pointer when it went up or was cancelled.
    void stopTrackingIfPointerNoLongerDown(const PointerEvent& event);
    bool isTracking(int pointer) const { return tracked_.count(pointer) != 0; }
    int trackedCount() const { return static_cast<int>(tracked_.size()); }
    // Accepts or rejects in the arena of every pointer still seated there.
    void resolve(GestureDisposition disposition);
    void resolvePointer(int pointer, GestureDisposition disposition);
    // Whether the recogniser still sits in the arena of `pointer`.
    bool inArena(int pointer) const { return arenaPointers_.count(pointer) != 0; }
    // The arena decided about `pointer`; subclasses call this from accept / reject.
    void leftArena(int pointer) { arenaPointers_.erase(pointer); }

  private:
    struct Tracked {
        int route = 0;
        QTransform toLocal;
    };
    std::set<PointerDeviceKind> supportedDevices_;
    std::map<int, Tracked> tracked_;
    std::set<int> arenaPointers_;
};

// A recogniser that follows one primary pointer and gives up once it moves too far: before it won
// the arena beyond `preAcceptSlop`, after beyond `postAcceptSlop` (each when set). With a
// deadline, didExceedDeadline runs when the pointer stayed down that long.
class PrimaryPointerGestureRecognizer : public GestureRecognizer {
  public:
    enum class State { ready, possible, defunct };

    void acceptGesture(int pointer) override;
    void rejectGesture(int pointer) override;

  protected:
    struct Options {
        std::optional<double> deadlineMs;
        std::optional<double> preAcceptSlop;
        std::optional<double> postAcceptSlop;
    };
    explicit PrimaryPointerGestureRecognizer(Options options) : options_(options) {}

    void addAllowedPointer(const PointerEvent& down) override;
    void handleEvent(const PointerEvent& event) override;
    void didStopTrackingLastPointer(int pointer) override;
    virtual void handlePrimaryPointer(const PointerEvent& event) = 0;
    virtual void didExceedDeadline() {}

    State state() const { return state_; }
    int primaryPointer() const { return primaryPointer_; }
    const PointerEvent& initialEvent() const { return initial_; }
    double distanceFromStart(const PointerEvent& event) const;

  private:
    Options options_;
    State state_ = State::ready;
    int primaryPointer_ = 0;
    PointerEvent initial_;
    bool primaryAccepted_ = false;
    Timer deadline_;
};

}  // namespace ui
