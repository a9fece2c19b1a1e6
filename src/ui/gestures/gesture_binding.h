// The process-wide meeting point of pointer events and gesture recognisers: per-pointer routes,
// the gesture arena and the resolver that gives each pointer signal to one handler.
#pragma once

#include "ui/gestures/gesture_arena.h"
#include "ui/gestures/pointer_event.h"

#include <functional>
#include <map>
#include <memory>

namespace ui {

// Handlers that follow a pointer after its down event, wherever it moves (recognisers that
// joined its arena). Handlers added or removed while an event is routed take effect for the next
// event; removing a handler means it is not called any more, even for the current event.
class PointerRouter {
  public:
    using Handler = std::function<void(const PointerEvent&)>;
    // Returns an id for removeRoute.
    int addRoute(int pointer, Handler handler);
    void removeRoute(int pointer, int id);
    // Handlers that see every pointer's events after the per-pointer ones.
    int addGlobalRoute(Handler handler);
    void removeGlobalRoute(int id);
    void route(const PointerEvent& event);
    int routeCount(int pointer) const;

  private:
    struct Slot {
        Handler handler;
        bool removed = false;
    };
    struct Entry {
        int id;
        std::shared_ptr<Slot> slot;
    };
    std::map<int, std::vector<Entry>> routes_;
    std::vector<Entry> global_;
    int nextId_ = 1;
};

// Gives a pointer signal (wheel, zoom) to exactly one of the boxes under it: during dispatch every
// interested box registers; after dispatch the first one registered (the deepest) is called.
class PointerSignalResolver {
  public:
    void registerHandler(const PointerEvent& event, std::function<void(const PointerEvent&)> handler);
    // Calls the first registered handler, if any, and forgets the rest. Returns whether one ran.
    bool resolve();
    bool isRegistered() const { return static_cast<bool>(handler_); }

  private:
    std::function<void(const PointerEvent&)> handler_;
    PointerEvent event_;
};

class GestureBinding {
  public:
    static GestureBinding& instance();
    PointerRouter& router() { return router_; }
    GestureArenaManager& arena() { return arena_; }
    PointerSignalResolver& signalResolver() { return signalResolver_; }
    // A number for a new down..up sequence, unique in the process.
    int newPointerId() { return nextPointer_++; }

  private:
    PointerRouter router_;
    GestureArenaManager arena_;
    PointerSignalResolver signalResolver_;
    int nextPointer_ = 1;
};

}  // namespace ui
