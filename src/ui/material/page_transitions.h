#pragma once

#include "ui/material/theme_types.h"
#include "ui/widgets/navigation/page_transition.h"

// The route transition that draws each of the theme's page transition kinds.
namespace ui::material {

ui::PageTransition routeTransitionFor(PageTransition kind);

}  // namespace ui::material
