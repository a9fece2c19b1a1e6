/*
 * Keeps recently used parsed themes in a list guarded by a mutex, most recently used first. find
 * moves a hit to the front, and insert pushes a new entry to the front and then trims the tail to
 * the capacity.
 */
#include "kivo/utils/theme_cache.h"

namespace kivo {

using ui::material::ThemeData;

bool ThemeCache::sameParent(const Entry& e, const ThemeData* parent) {
    // Two missing parents match, one missing and one present never match, and two present parents
    // are compared by value rather than by pointer.
    if (!parent || !e.parent) return !parent && !e.parent;
    return *e.parent == *parent;
}

std::shared_ptr<const ThemeData> ThemeCache::find(const Key& key, const ThemeData* parent) {
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->key != key || !sameParent(*it, parent)) continue;
        entries_.splice(entries_.begin(), entries_, it);
        return entries_.front().theme;
    }
    return nullptr;
}

void ThemeCache::insert(const Key& key, const ThemeData* parent, std::shared_ptr<const ThemeData> theme) {
    // The parent is copied before the lock is taken, so the entry does not depend on the caller's
    // parent staying alive. An equal key already kept is not removed; the new entry sits in front
    // of it, so find returns the new one.
    auto parentCopy = parent ? std::make_shared<const ThemeData>(*parent) : nullptr;
    std::lock_guard lock(mutex_);
    entries_.push_front(Entry{key, std::move(parentCopy), std::move(theme)});
    while (int(entries_.size()) > capacity_) entries_.pop_back();
}

void ThemeCache::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

int ThemeCache::size() const {
    std::lock_guard lock(mutex_);
    return int(entries_.size());
}

ThemeCache& themeCache() {
    static ThemeCache cache;
    return cache;
}

}  // namespace kivo
