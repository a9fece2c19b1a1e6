// The gallery's Material page: a scaffold with an app bar, a drawer, a floating button that shows a
// snack bar, ink on a card, and the loading ring.
#pragma once

#include "ui/foundation/widget.h"

namespace gallery {

// Pushes the Material page onto the navigator above `context`.
void openMaterialPage(ui::BuildContext& context);

}  // namespace gallery
