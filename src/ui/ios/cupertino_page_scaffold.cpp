/*
 * Stacks the optional navigation bar and the child in a stretched column, on the background colour
 * and under the theme's body text style.
 */
#include "ui/ios/cupertino_page_scaffold.h"

#include "ui/ios/cupertino_theme_widget.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/text.h"

namespace ui::ios {

WidgetPtr CupertinoPageScaffold::build(BuildContext& context) const {
    const CupertinoThemeData theme = CupertinoTheme::of(context);
    const Brightness brightness = CupertinoTheme::brightnessOf(context);
    WidgetList children;
    if (args.navigationBar) children.push_back(args.navigationBar);
    // Expanded gives the child all the height the bar leaves. The stretch alignment makes both the
    // bar and the child span the full width.
    if (args.child) children.push_back(make<Expanded>({.child = args.child}));
    return make<ColoredBox>(
        {.color = args.backgroundColor.value_or(theme.resolvedScaffoldBackgroundColor(brightness)),
         .child = make<DefaultTextStyle>(
             {.style = theme.resolvedTextStyle(brightness),
              .child = make<Column>({.settings = {.crossAxisAlignment = CrossAxisAlignment::stretch},
                                     .children = std::move(children)})})});
}

}  // namespace ui::ios
