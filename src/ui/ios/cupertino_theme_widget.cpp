/*
 * Finds the iOS-style theme for a build context. A CupertinoTheme in scope wins; otherwise the
 * theme is derived from the Material theme, whose brightness also fills an unset brightness.
 */
#include "ui/ios/cupertino_theme_widget.h"

#include "ui/material/theme.h"

namespace ui::ios {

CupertinoThemeData CupertinoTheme::of(BuildContext& context) {
    if (const auto* own = context.dependOnInheritedWidgetOfExactType<CupertinoTheme>()) return own->data;
    return cupertinoThemeFromMaterial(material::Theme::of(context));
}

Brightness CupertinoTheme::brightnessOf(BuildContext& context) {
    return of(context).resolvedBrightness(material::Theme::of(context).brightness);
}

}  // namespace ui::ios
