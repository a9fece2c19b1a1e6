/*
 * Builds the Material top app bar and the fixed-height PreferredSize wrapper. AppBar::build
 * resolves each visual value through three layers: the widget's own args, the theme's appBarTheme,
 * then appBarDefaults(theme). It then picks an implied leading button from the scaffold's drawer
 * or the navigator's ability to pop. Leading, title and actions go into a Row, with the title in
 * an Expanded slot, and the Row sits on a Material surface of the resolved toolbar height. An
 * explicit foregroundColor overrides the colour of the title style and of both icon themes.
 */
#include "ui/material/app_bar.h"

#include "ui/material/component_defaults.h"
#include "ui/material/glyphs.h"
#include "ui/material/ink_well.h"
#include "ui/material/material.h"
#include "ui/material/scaffold.h"
#include "ui/material/theme.h"
#include "ui/widgets/align.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

namespace ui::material {

// Only the height of preferredSize is used; the width comes from the parent's constraints.
WidgetPtr PreferredSize::build(BuildContext&) const {
    return make<SizedBox>({.height = args.preferredSize.height(), .child = args.child});
}

namespace {

// Returns the first set value of own, theme and fallback. Precondition: when own and theme are
// both empty, fallback must hold a value, because it is dereferenced unchecked.
template <class T>
T pick(const std::optional<T>& own, const std::optional<T>& theme, const std::optional<T>& fallback) {
    return own ? *own : theme ? *theme : *fallback;
}

// A 48×48 tappable square with the glyph centred and a splash of radius 20. The key tells the menu
// button apart from the back button.
WidgetPtr iconButton(Glyph glyph, std::function<void()> onTap, Key key) {
    return make<InkResponse>(
        {.key = std::move(key),
         .child = make<SizedBox>({.width = AppBar::kIconButtonSize,
                                  .height = AppBar::kIconButtonSize,
                                  .child = make<Center>({.child = make<GlyphIcon>({.glyph = glyph})})}),
         .onTap = std::move(onTap),
         .radius = AppBar::kIconButtonSplashRadius});
}

}  // namespace

WidgetPtr AppBar::build(BuildContext& context) const {
    const ThemeData& theme = Theme::of(context);
    const AppBarThemeData& own = theme.appBarTheme;
    const AppBarThemeData defaults = appBarDefaults(theme);

    // Example: with args.backgroundColor unset and appBarTheme.backgroundColor set, the theme's
    // colour is used. The defaults apply only when both are empty.
    const QColor background = pick(args.backgroundColor, own.backgroundColor, defaults.backgroundColor);
    const QColor foreground = pick(args.foregroundColor, own.foregroundColor, defaults.foregroundColor);
    const double height = pick(args.toolbarHeight, own.toolbarHeight, defaults.toolbarHeight);
    const double spacing = pick(args.titleSpacing, own.titleSpacing, defaults.titleSpacing);
    const bool centerTitle = pick(args.centerTitle, own.centerTitle, defaults.centerTitle);
    TextStyle titleStyle = pick(args.titleTextStyle, own.titleTextStyle, defaults.titleTextStyle);
    // Applied after the pick, so an explicit foregroundColor replaces even the colour of an
    // explicit titleTextStyle.
    if (args.foregroundColor) titleStyle.color = foreground;
    // Icon themes have no per-widget argument, so the own layer is always nullopt and only the
    // theme and the defaults take part.
    IconThemeData iconTheme = pick<IconThemeData>(std::nullopt, own.iconTheme, defaults.iconTheme);
    IconThemeData actionsTheme =
        pick<IconThemeData>(std::nullopt, own.actionsIconTheme, defaults.actionsIconTheme);
    if (args.foregroundColor) iconTheme.color = actionsTheme.color = foreground;

    WidgetPtr leading = args.leading;
    // The drawer check comes first, so a page with a drawer gets the menu button even when its
    // route could also pop.
    if (!leading && args.automaticallyImplyLeading) {
        ScaffoldState* scaffold = Scaffold::maybeOf(context);
        NavigatorState* navigator = Navigator::of(context);
        if (scaffold && scaffold->hasDrawer()) {
            leading = iconButton(
                Glyph::menu, [scaffold] { scaffold->openDrawer(); }, ValueKey("app-bar-menu"));
        } else if (navigator && navigator->canPop()) {
            leading = iconButton(
                Glyph::arrowBack, [navigator] { navigator->maybePop(); }, ValueKey("app-bar-back"));
        }
    }

    WidgetList row;
    // The leading widget is centred in a box leadingWidth wide (56 by default), under the bar's
    // icon theme.
    if (leading) {
        row.push_back(make<SizedBox>(
            {.width = args.leadingWidth.value_or(kLeadingWidth),
             .child = make<Center>({.child = make<IconTheme>({.data = iconTheme, .child = leading})})}));
    }
    WidgetPtr title;
    if (args.title) {
        title = make<DefaultTextStyle>({.style = titleStyle,
                                        .softWrap = false,
                                        .overflow = TextOverflow::ellipsis,
                                        .maxLines = 1,
                                        .child = args.title});
        title = centerTitle ? make<Center>({.child = title})
                            : make<Align>({.alignment = AlignmentDirectional::centerStart, .child = title});
    }
    // The Expanded slot is added even without a title, so the actions stay at the end.
    // titleSpacing pads both the start and the end of the title.
    row.push_back(make<Expanded>(
        {.child = make<Padding>(
             {.padding = EdgeInsetsDirectional::only(spacing, 0, spacing, 0), .child = title})}));
    // Actions take only their natural width and use actionsTheme, which replaces the bar-wide
    // iconTheme for them alone.
    if (!args.actions.empty()) {
        row.push_back(make<IconTheme>({.data = actionsTheme,
                                       .child = make<Row>({.settings = {.mainAxisSize = MainAxisSize::min},
                                                           .children = args.actions})}));
    }

    // Elevation, shadow, tint and shape use the same three-layer pick. The SizedBox fixes the
    // bar's height, and the stretched Row gives every slot that full height.
    return make<Material>(
        {.color = background,
         .elevation = pick(args.elevation, own.elevation, defaults.elevation),
         .shadowColor = pick(args.shadowColor, own.shadowColor, defaults.shadowColor),
         .surfaceTintColor = pick(args.surfaceTintColor, own.surfaceTintColor, defaults.surfaceTintColor),
         .shape = pick(args.shape, own.shape, defaults.shape),
         .child = make<SizedBox>(
             {.height = height,
              .child = make<IconTheme>(
                  {.data = iconTheme,
                   .child = make<Row>({.settings = {.crossAxisAlignment = CrossAxisAlignment::stretch},
                                       .children = std::move(row)})})})});
}

}  // namespace ui::material
