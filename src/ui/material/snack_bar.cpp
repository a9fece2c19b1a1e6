/*
 * Builds the snack bar's widget tree: a Material surface holding a row of the content, an optional
 * action button and an optional close icon. Each look value is taken from the bar's own arguments,
 * then the theme's snack bar theme, then snackBarDefaults, through the pick helper. Floating bars
 * are then sized by `width` or inset by a margin, and fixed bars keep their full width. When a
 * SnackBarScope with an animation is above, the bar is wrapped in a fade (floating) or a size
 * transition (fixed); the scope's close callback is what the action and close icon call.
 */
#include "ui/material/snack_bar.h"

#include "ui/animation/curved_animation.h"
#include "ui/material/component_defaults.h"
#include "ui/material/glyphs.h"
#include "ui/material/ink_well.h"
#include "ui/material/material.h"
#include "ui/material/theme.h"
#include "ui/widgets/align.h"
#include "ui/widgets/animated/transitions.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

namespace ui::material {

namespace {

// Content inset: 16 at the start, 8 before an action (whose own padding makes up the rest).
constexpr double kContentStart = 16.0;
constexpr double kContentEndWithAction = 8.0;
constexpr double kContentVertical = 14.0;
constexpr double kActionPadding = 8.0;
constexpr double kActionMinWidth = 48.0;
constexpr double kCloseSplashRadius = 20.0;

// Takes the first set value in the order own, theme, fallback; the fallback must hold a value
// whenever the other two are unset, because it is dereferenced without a check.
template <class T>
T pick(const std::optional<T>& own, const std::optional<T>& theme, const std::optional<T>& fallback) {
    return own ? *own : theme ? *theme : *fallback;
}

}  // namespace

// Uses the same lookup order as build, so callers such as the host can learn the behaviour before
// the bar is built.
SnackBarBehavior SnackBar::resolvedBehavior(BuildContext& context) const {
    const ThemeData& theme = Theme::of(context);
    return pick(args.behavior, theme.snackBarTheme.behavior, snackBarDefaults(theme).behavior);
}

WidgetPtr SnackBar::build(BuildContext& context) const {
    const ThemeData& theme = Theme::of(context);
    const SnackBarThemeData& own = theme.snackBarTheme;
    const SnackBarThemeData defaults = snackBarDefaults(theme);
    // Behaviour is resolved once here and drives the shape default, the margin or width handling
    // and the kind of entrance transition below.
    const bool floating = resolvedBehavior(context) == SnackBarBehavior::floating;
    const QColor background = pick(args.backgroundColor, own.backgroundColor, defaults.backgroundColor);
    const double elevation = pick(args.elevation, own.elevation, defaults.elevation);
    const TextStyle textStyle =
        pick<TextStyle>(std::nullopt, own.contentTextStyle, defaults.contentTextStyle);
    // Registers a dependency, so the bar rebuilds when a new scope carries a different animation
    // (that is what SnackBarScope::updateShouldNotify compares); outside a scope this is null.
    const auto* scope = context.dependOnInheritedWidgetOfExactType<SnackBarScope>();

    WidgetList row;
    row.push_back(make<Expanded>(
        {.child =
             make<Padding>({.padding = EdgeInsets::symmetric(0, kContentVertical),
                            .child = make<DefaultTextStyle>({.style = textStyle, .child = args.content})})}));
    if (args.action) {
        const SnackBarAction action = *args.action;
        const QColor actionColor = action.textColor.value_or(
            pick<QColor>(std::nullopt, own.actionTextColor, defaults.actionTextColor));
        TextStyle label = theme.textTheme.labelLarge;
        label.color = actionColor;
        // Without a scope the callback stays empty: the action still runs its onPressed, but
        // nothing hides the bar.
        auto close = scope ? scope->close : std::function<void(SnackBarClosedReason)>();
        // The tap target is at least 48 wide and at least 48 - 2 * 8 = 32 high, with 12 of inner
        // side padding, and sits 8 in from its neighbours on each side.
        row.push_back(
            make<Padding>(
                {.padding = EdgeInsets::symmetric(kActionPadding, 0),
                 .child = make<InkWell>(
                     {.child = make<ConstrainedBox>(
                          {.constraints = BoxConstraints{kActionMinWidth, kInfinity,
                                                         kMinHeight - 2 * kActionPadding, kInfinity},
                           .child = make<Padding>(
                               {.padding = EdgeInsets::symmetric(12, 0),
                                .child = make<Center>({.widthFactor = 1.0,
                                                       .heightFactor = 1.0,
                                                       .child = make<Text>(Text::Args{.data = action.label,
                                                                                      .style = label})})})}),
                      .onTap =
                          [action, close] {
                              // The user's handler runs before the bar is asked to close, and the
                              // close carries the action reason.
                              if (action.onPressed) action.onPressed();
                              if (close) close(SnackBarClosedReason::action);
                          },
                      .borderRadius = BorderRadius::circular(20)})}));
    }
    // A close icon in the arguments or the theme overrides the default; it reports the dismiss
    // reason, not action.
    const bool closeIcon = pick(args.showCloseIcon, own.showCloseIcon, defaults.showCloseIcon);
    if (closeIcon) {
        auto close = scope ? scope->close : std::function<void(SnackBarClosedReason)>();
        row.push_back(
            make<InkResponse>(
                {.key = ValueKey("snack-bar-close"),
                 .child = make<SizedBox>(
                     {.width = kMinHeight,
                      .height = kMinHeight,
                      .child = make<Center>(
                          {.child = make<GlyphIcon>({.glyph = Glyph::close,
                                                     .color = pick<QColor>(std::nullopt, own.closeIconColor,
                                                                           defaults.closeIconColor)})})}),
                 .onTap =
                     [close] {
                         if (close) close(SnackBarClosedReason::dismiss);
                     },
                 .radius = kCloseSplashRadius}));
    }
    // The end inset shrinks to 8 only when something trails the content: with an action or close
    // icon the padding is 16 then 8, otherwise 16 on both sides. An explicit `padding` replaces
    // both.
    const bool trailing = args.action || closeIcon;
    const EdgeInsetsGeometry padding = args.padding.value_or(
        EdgeInsetsDirectional::only(kContentStart, 0, trailing ? kContentEndWithAction : kContentStart, 0));
    WidgetPtr body = make<ConstrainedBox>(
        {.constraints = BoxConstraints{0, kInfinity, kMinHeight, kInfinity},
         .child = make<Padding>(
             {.padding = padding,
              .child = make<Row>(Flex::Args{.settings = {.crossAxisAlignment = CrossAxisAlignment::center},
                                            .children = std::move(row)})})});

    std::optional<ShapeBorder> shape = args.shape ? args.shape : own.shape;
    // Only floating bars take the default shape, which must be set; fixed bars with no shape given
    // become plain rectangles.
    if (!shape) shape = floating ? *defaults.shape : ShapeBorder::rectangle();
    WidgetPtr bar = make<Material>({.color = background,
                                    .elevation = elevation,
                                    .shape = *shape,
                                    .clipBehavior = Clip::antiAlias,
                                    .child = body});

    if (floating) {
        // A `width` takes precedence: the margin is ignored, and the bar is centred with
        // heightFactor 1 so the Center is no taller than the bar.
        if (args.width) {
            bar = make<Center>(
                {.heightFactor = 1.0, .child = make<SizedBox>({.width = *args.width, .child = bar})});
        } else {
            const EdgeInsetsGeometry margin =
                args.margin ? *args.margin
                            : pick<EdgeInsetsGeometry>(std::nullopt, own.insetPadding, defaults.insetPadding);
            bar = make<Padding>({.padding = margin, .child = bar});
        }
    }
    // Without a scope or an animation the bar is returned as it is, with no entrance effect.
    if (!scope || !scope->animation) return bar;
    if (floating)
        return make<FadeTransition>(
            {.opacity = curved(scope->animation, Curves::fastOutSlowIn), .child = bar});
    // Fixed bars change size along the same fastOutSlowIn curve that floating bars fade by.
    return make<SizeTransition>(
        {.sizeFactor = curved(scope->animation, Curves::fastOutSlowIn), .axisAlignment = -1.0, .child = bar});
}

}  // namespace ui::material
