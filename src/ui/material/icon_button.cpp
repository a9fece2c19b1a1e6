/*
 * Builds an IconButton as a ButtonStyleButton. Callbacks, focus settings and the caller's style
 * pass straight through, the theme's icon button style is looked up lazily, and iconButtonDefaults
 * supplies defaults for the variant and for whether the button is toggleable.
 */
#include "ui/material/icon_button.h"

#include "ui/material/button_style_button.h"
#include "ui/material/component_defaults.h"
#include "ui/material/theme_data.h"

namespace ui::material {

WidgetPtr IconButton::build(BuildContext&) const {
    const bool selected = args.isSelected.value_or(false);
    const IconButtonVariant variant = args.variant;
    // A button is toggleable when isSelected was given at all, even as false. The defaults receive
    // this flag, not the selected value.
    const bool toggleable = args.isSelected.has_value();
    return make<ButtonStyleButton>(
        {.onPressed = args.onPressed,
         .onHover = args.onHover,
         .onFocusChange = args.onFocusChange,
         .style = args.style,
         .themeStyle = [](const ThemeData& theme) { return theme.iconButtonTheme.style; },
         .defaultStyle =
             [variant, toggleable](const ThemeData& theme) {
                 return iconButtonDefaults(theme, variant, toggleable);
             },
         .focusNode = args.focusNode,
         .autofocus = args.autofocus,
         .selected = selected,
         .child = selected && args.selectedIcon ? args.selectedIcon : args.icon});
}

}  // namespace ui::material
