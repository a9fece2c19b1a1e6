// The gesture arena: recognisers that saw the same pointer go down compete, and exactly one wins.
#pragma once

#include <unordered_map>
#include <vector>

namespace ui {

// A contestant in the arena of one or more pointers.
class GestureArenaMember {
  public:
    virtual ~GestureArenaMember() = default;
    // This member won the arena of `pointer`.
    virtual void acceptGesture(int pointer) = 0;
    // This member lost (or gave up) the arena of `pointer`.
    virtual void rejectGesture(int pointer) = 0;
};

enum class GestureDisposition { accepted, rejected };

// One arena per pointer. Members join while the pointer's down event is dispatched; then the arena
// closes. A member that declares victory while the arena is still open wins when it closes; after
// that the first to accept wins at once. A member that rejects leaves; the last one left wins.
// When the pointer goes up the arena is swept: the first member still in it wins, unless the arena
// is held (a double tap waiting for its second tap), in which case the sweep waits for release().
// Every member hears exactly one of acceptGesture / rejectGesture per pointer it joined.
class GestureArenaManager {
  public:
    void add(int pointer, GestureArenaMember* member);
    void close(int pointer);
    void sweep(int pointer);
    void hold(int pointer);
    void release(int pointer);
    void resolve(int pointer, GestureArenaMember* member, GestureDisposition disposition);
    // Leaves the arena without being told anything (a member being destroyed).
    void remove(int pointer, GestureArenaMember* member);

    bool hasArena(int pointer) const { return arenas_.count(pointer) != 0; }
    bool isOpen(int pointer) const;
    int memberCount(int pointer) const;

  private:
    struct Arena {
        std::vector<GestureArenaMember*> members;
        bool isOpen = true;
        bool isHeld = false;
        bool hasPendingSweep = false;
        GestureArenaMember* eagerWinner = nullptr;
    };
    void tryToResolve(int pointer);
    void resolveByDefault(int pointer);
    void resolveInFavorOf(int pointer, GestureArenaMember* winner);

    std::unordered_map<int, Arena> arenas_;
};

}  // namespace ui
