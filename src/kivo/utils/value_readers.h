#pragma once

#include "ui/material/color_scheme.h"

#include <functional>

namespace ui {
class BuildContext;
}

namespace kivo {

// Finds the colour scheme of the theme in effect at a place of the widget tree (null when there is
// none). The application shell supplies it once the theme is known to the tree.
using ColorSchemeOf = std::function<const ui::material::ColorScheme*(const ui::BuildContext* context)>;

// Connects the value grammars to the control model: Control::attrColor reads its text with the
// colour grammar, resolving theme role names against `schemeOf(context)`. Without `schemeOf` the
// scheme is that of the Material Theme in scope at `context` (the getter then depends on the theme
// and rebuilds with it); with a null context, or no theme in scope, role names are not resolved. An
// unreadable colour text gives the getter's default, as every attribute getter does; parsers that need the
// error call parseColor. Called once by the application shell and by tests; calling it again replaces the
// reader.
void installValueReaders(ColorSchemeOf schemeOf = {});

}  // namespace kivo
