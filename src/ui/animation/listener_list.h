#pragma once

#include <algorithm>
#include <array>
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
        // The snapshot keeps each callback alive while it runs, even if it removes itself. Short
        // lists (the usual case, notified on every frame) are copied without allocating.
        constexpr std::size_t kInline = 4;
        if (slots_.size() <= kInline) {
            std::array<std::shared_ptr<Slot>, kInline> snapshot;
            const std::size_t n = slots_.size();
            std::copy(slots_.begin(), slots_.end(), snapshot.begin());
            for (std::size_t i = 0; i < n; ++i)
                if (!snapshot[i]->removed) snapshot[i]->callback(args...);
            return;
        }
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
