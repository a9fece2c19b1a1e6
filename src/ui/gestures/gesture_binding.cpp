/*
 * Keeps per-pointer and global handler lists, hands each pointer signal to one handler, and holds
 * the one process-wide binding. Entries share their slot with the copies that route() takes, so a
 * removal reaches a dispatch already in progress while an addition waits for the next event.
 */
#include "ui/gestures/gesture_binding.h"

#include <algorithm>

namespace ui {

int PointerRouter::addRoute(int pointer, Handler handler) {
    const int id = nextId_++;
    routes_[pointer].push_back({id, std::make_shared<Slot>(Slot{std::move(handler)})});
    return id;
}

void PointerRouter::removeRoute(int pointer, int id) {
    auto it = routes_.find(pointer);
    if (it == routes_.end()) return;
    // Flag first: a copy held by route() learns of the removal only through the shared slot.
    for (Entry& e : it->second)
        if (e.id == id) e.slot->removed = true;  // a copy being routed sees it gone
    std::erase_if(it->second, [id](const Entry& e) { return e.id == id; });
    if (it->second.empty()) routes_.erase(it);
}

int PointerRouter::addGlobalRoute(Handler handler) {
    const int id = nextId_++;
    global_.push_back({id, std::make_shared<Slot>(Slot{std::move(handler)})});
    return id;
}

void PointerRouter::removeGlobalRoute(int id) {
    for (Entry& e : global_)
        if (e.id == id) e.slot->removed = true;
    std::erase_if(global_, [id](const Entry& e) { return e.id == id; });
}

void PointerRouter::route(const PointerEvent& event) {
    std::vector<Entry> handlers;
    if (auto it = routes_.find(event.pointer); it != routes_.end()) handlers = it->second;
    // Per-pointer handlers run before global ones, from a copy of both lists.
    handlers.insert(handlers.end(), global_.begin(), global_.end());
    for (const Entry& e : handlers) {
        // The copy holds the slot: a handler may remove itself while it runs.
        if (!e.slot->removed) e.slot->handler(event);
    }
}

int PointerRouter::routeCount(int pointer) const {
    auto it = routes_.find(pointer);
    return it == routes_.end() ? 0 : static_cast<int>(it->second.size());
}

void PointerSignalResolver::registerHandler(const PointerEvent& event,
                                            std::function<void(const PointerEvent&)> handler) {
    // Later registrations are dropped until resolve() runs.
    if (handler_) return;
    handler_ = std::move(handler);
    event_ = event;
}

bool PointerSignalResolver::resolve() {
    if (!handler_) return false;
    // Emptied before the call, so the handler may register again and a nested resolve() finds
    // nothing.
    auto handler = std::move(handler_);
    handler_ = nullptr;
    handler(event_);
    return true;
}

GestureBinding& GestureBinding::instance() {
    // Built on first use and shared by every window.
    static GestureBinding binding;
    return binding;
}

}  // namespace ui
