/*
 * Runs one arena per pointer in which recognisers compete. Members join while it is open, and
 * close then tries to decide. A member can reject itself or claim the arena, and a claim made
 * while open is kept as the eager winner until close. sweep makes the first member win unless the
 * arena is held; then it waits for release. Each arena is erased once decided, so later calls for
 * that pointer do nothing.
 */
#include "ui/gestures/gesture_arena.h"

#include <algorithm>

namespace ui {

void GestureArenaManager::add(int pointer, GestureArenaMember* member) {
    Arena& arena = arenas_[pointer];
    // A member added twice is listed once.
    if (std::find(arena.members.begin(), arena.members.end(), member) == arena.members.end())
        arena.members.push_back(member);
}

bool GestureArenaManager::isOpen(int pointer) const {
    auto it = arenas_.find(pointer);
    return it != arenas_.end() && it->second.isOpen;
}

int GestureArenaManager::memberCount(int pointer) const {
    auto it = arenas_.find(pointer);
    return it == arenas_.end() ? 0 : static_cast<int>(it->second.members.size());
}

void GestureArenaManager::close(int pointer) {
    auto it = arenas_.find(pointer);
    if (it == arenas_.end()) return;
    it->second.isOpen = false;
    // After closing, a single member or an eager winner wins at once; otherwise the arena waits.
    tryToResolve(pointer);
}

void GestureArenaManager::sweep(int pointer) {
    auto it = arenas_.find(pointer);
    if (it == arenas_.end()) return;
    // A held arena remembers the sweep and runs it on release.
    if (it->second.isHeld) {
        it->second.hasPendingSweep = true;
        return;
    }
    // Members are moved out and the arena erased before any callback, so a callback calling back
    // in for this pointer finds no arena.
    std::vector<GestureArenaMember*> members = std::move(it->second.members);
    arenas_.erase(it);
    if (members.empty()) return;
    // The first member to join wins; for members [tap, drag], tap is accepted and drag rejected.
    members.front()->acceptGesture(pointer);
    for (std::size_t i = 1; i < members.size(); ++i) members[i]->rejectGesture(pointer);
}

void GestureArenaManager::hold(int pointer) {
    auto it = arenas_.find(pointer);
    if (it != arenas_.end()) it->second.isHeld = true;
}

void GestureArenaManager::release(int pointer) {
    auto it = arenas_.find(pointer);
    if (it == arenas_.end()) return;
    it->second.isHeld = false;
    if (it->second.hasPendingSweep) sweep(pointer);
}

void GestureArenaManager::resolve(int pointer, GestureArenaMember* member, GestureDisposition disposition) {
    auto it = arenas_.find(pointer);
    if (it == arenas_.end()) return;  // already resolved
    Arena& arena = it->second;
    auto m = std::find(arena.members.begin(), arena.members.end(), member);
    if (m == arena.members.end()) return;
    if (disposition == GestureDisposition::rejected) {
        arena.members.erase(m);
        if (arena.eagerWinner == member) arena.eagerWinner = nullptr;
        member->rejectGesture(pointer);
        // After a rejection in a closed arena, one member may be left to win.
        if (!isOpen(pointer)) tryToResolve(pointer);
    } else if (arena.isOpen) {
        // The first claim while open is kept; later claims are ignored until close.
        if (!arena.eagerWinner) arena.eagerWinner = member;
    } else {
        // In a closed arena a claim wins immediately.
        resolveInFavorOf(pointer, member);
    }
}

void GestureArenaManager::remove(int pointer, GestureArenaMember* member) {
    auto it = arenas_.find(pointer);
    if (it == arenas_.end()) return;
    Arena& arena = it->second;
    std::erase(arena.members, member);
    if (arena.eagerWinner == member) arena.eagerWinner = nullptr;
    if (!arena.isOpen) tryToResolve(pointer);
}

void GestureArenaManager::tryToResolve(int pointer) {
    auto it = arenas_.find(pointer);
    if (it == arenas_.end()) return;
    Arena& arena = it->second;
    // Several members with no eager winner are left for the sweep.
    if (arena.members.size() == 1) {
        resolveByDefault(pointer);
    } else if (arena.members.empty()) {
        arenas_.erase(it);
    } else if (arena.eagerWinner) {
        resolveInFavorOf(pointer, arena.eagerWinner);
    }
}

void GestureArenaManager::resolveByDefault(int pointer) {
    auto it = arenas_.find(pointer);
    if (it == arenas_.end() || it->second.members.size() != 1) return;
    GestureArenaMember* only = it->second.members.front();
    // The arena is erased before the winner hears of it, for the same reason as in sweep.
    arenas_.erase(it);
    only->acceptGesture(pointer);
}

void GestureArenaManager::resolveInFavorOf(int pointer, GestureArenaMember* winner) {
    auto it = arenas_.find(pointer);
    if (it == arenas_.end()) return;
    std::vector<GestureArenaMember*> members = std::move(it->second.members);
    arenas_.erase(it);
    for (GestureArenaMember* m : members)
        if (m != winner) m->rejectGesture(pointer);
    // The losers are rejected before the winner is accepted.
    winner->acceptGesture(pointer);
}

}  // namespace ui
