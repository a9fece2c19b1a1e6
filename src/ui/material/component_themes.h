#pragma once

#include "ui/material/component_themes/avatars.h"
#include "ui/material/component_themes/buttons.h"
#include "ui/material/component_themes/indicators.h"
#include "ui/material/component_themes/lists.h"
#include "ui/material/component_themes/menus.h"
#include "ui/material/component_themes/navigation.h"
#include "ui/material/component_themes/pickers.h"
#include "ui/material/component_themes/selection.h"
#include "ui/material/component_themes/surfaces.h"

// One record per component theme, one header per component family in component_themes/. Every
// field is optional: an unset field means "the widget's default", which the matching
// `…Defaults(theme)` function of component_defaults.h provides.
