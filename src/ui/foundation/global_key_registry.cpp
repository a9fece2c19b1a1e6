/*
 * Keeps one function-local map from global key to mounted element; elements register and
 * unregister themselves, and find returns null for a key with no entry.
 */
#include "ui/foundation/global_key_registry.h"

#include "ui/foundation/debug.h"

#include <unordered_map>

namespace ui {
namespace {
std::unordered_map<Key, Element*, KeyHash>& globalKeys() {
    static std::unordered_map<Key, Element*, KeyHash> map;
    return map;
}
}  // namespace

void GlobalKeyRegistry::registerElement(const Key& key, Element* element) {
    auto [it, inserted] = globalKeys().emplace(key, element);
    if (!inserted && it->second != element) {
        debugPrint(QStringLiteral("Duplicate global key %1: the later widget takes it").arg(key.toString()));
        it->second = element;
    }
}

// Erases only if the entry still points at this element, so an element displaced by a later
// duplicate cannot remove the newer element's entry when it unmounts.
void GlobalKeyRegistry::unregisterElement(const Key& key, Element* element) {
    auto it = globalKeys().find(key);
    if (it != globalKeys().end() && it->second == element) globalKeys().erase(it);
}

Element* GlobalKeyRegistry::find(const Key& key) {
    auto it = globalKeys().find(key);
    return it == globalKeys().end() ? nullptr : it->second;
}

}  // namespace ui
