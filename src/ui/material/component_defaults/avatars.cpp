#include "ui/material/component_defaults/support.h"

namespace ui::material {

using namespace defaults;

// Material 3: the primary container with its content colour; Material 2: the light primary
// shade under the primary text colours.
CircleAvatarThemeData circleAvatarDefaults(const ThemeData& t) {
    const ColorScheme& cs = t.colorScheme;
    CircleAvatarThemeData d;
    d.radius = 20;
    if (t.useMaterial3) {
        d.backgroundColor = cs.resolvedPrimaryContainer();
        d.foregroundColor = cs.resolvedOnPrimaryContainer();
        d.textStyle = withColor(t.textTheme.titleMedium, *d.foregroundColor);
    } else {
        d.backgroundColor = dark(t) ? t.primaryColorDark : t.primaryColorLight;
        d.foregroundColor = dark(t) ? QColor(255, 255, 255) : QColor(0, 0, 0);
        d.textStyle = withColor(t.primaryTextTheme.titleMedium, *d.foregroundColor);
    }
    return d;
}

}  // namespace ui::material
