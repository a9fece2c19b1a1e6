#pragma once

#include "kivo/models/app_state.h"

namespace kivo {

// Throws KivoError unless a whole control map is a tree: "page" at its root, no control
// listing a child twice or a child whose parent is another, and no loop of parents.
// addControls keeps a tree a tree; a map received whole is checked with this.
void checkControlTree(const ControlMap& controls);

}  // namespace kivo
