#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

// Callbacks registered under ids. notify() calls those registered when it began, in order; a
// callback removed meanwhile (by another callback, by itself, or by destroying the list) is not
// called, one added meanwhile waits for the next notification.
template <class... Args>
class ListenerList {
  public:
    using Callback = std::function<void(Args...)>;

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;
    ~ListenerList() {
        for (auto& slot : slots_) slot->removed = true;
    }

    int add(Callback callback) {
        slots_.push_back(std::make_shared<Slot>(Slot{nextId_, std::move(callback), false}));
        return nextId_++;
    }
    void remove(int id) {
        std::erase_if(slots_, [id](const std::shared_ptr<Slot>& s) {
            if (s->id != id) return false;
            s->removed = true;
            return true;
        });
    }
    int size() const { return static_cast<int>(slots_.size()); }

    void notify(Args... args) const {
        if (slots_.empty()) return;
        // The snapshot keeps each callback alive while it runs, even if it removes itself.
        const std::vector<std::shared_ptr<Slot>> snapshot = slots_;
        for (const auto& slot : snapshot)
            if (!slot->removed) slot->callback(args...);
    }

  private:
    struct Slot {
        int id;
        Callback callback;
        bool removed;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    int nextId_ = 1;
};

}  // namespace ui
