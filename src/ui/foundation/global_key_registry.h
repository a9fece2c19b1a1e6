// The registry that lets a global key find its mounted element from anywhere.
#pragma once

#include "ui/foundation/key.h"

namespace ui {

class Element;

// Where mounted elements with global keys are found (GUI thread only).
class GlobalKeyRegistry {
  public:
    static void registerElement(const Key& key, Element* element);
    static void unregisterElement(const Key& key, Element* element);
    static Element* find(const Key& key);
};

}  // namespace ui
