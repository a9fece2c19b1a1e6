/*
 * Builds a floating action button by resolving each look value in three steps: the argument, then
 * the theme's floating action button theme, then the defaults for the size. The results are packed
 * into a ButtonStyle for ButtonStyleButton. Its theme and default style lookups are given empty
 * styles, so this resolved style is where the button's look comes from. The extended size also
 * wraps the icon and label in a row and sets that row's padding.
 */
#include "ui/material/floating_action_button.h"

#include "ui/material/button_style_button.h"
#include "ui/material/component_defaults.h"
#include "ui/material/theme.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/sized_box.h"

namespace ui::material {

namespace {

// Takes the first engaged value. `def` is dereferenced without a check, so the defaults must hold
// every value read through this.
template <class T>
T pick(const std::optional<T>& own, const std::optional<T>& themed, const std::optional<T>& def) {
    return own ? *own : themed ? *themed : *def;
}

}  // namespace

WidgetPtr FloatingActionButton::build(BuildContext& context) const {
    const ThemeData& theme = Theme::of(context);
    const FloatingActionButtonThemeData& t = theme.floatingActionButtonTheme;
    const FloatingActionButtonThemeData d = floatingActionButtonDefaults(theme, args.size);
    const bool extended = args.size == FloatingActionButtonSize::extended;
    using S = WidgetState;

    const QColor foreground = pick(args.foregroundColor, t.foregroundColor, d.foregroundColor);
    const double elevation = pick(args.elevation, t.elevation, d.elevation);
    // Size constraints never come from an argument. The theme's plain constraints replace the
    // defaults only for the regular size, and its extended constraints only for the extended size;
    // small and large always use the defaults.
    BoxConstraints size = *d.sizeConstraints;
    if (extended && t.extendedSizeConstraints) size = *t.extendedSizeConstraints;
    if (!extended && args.size == FloatingActionButtonSize::regular && t.sizeConstraints)
        size = *t.sizeConstraints;

    ButtonStyle s;
    s.backgroundColor = ColorProperty::all(pick(args.backgroundColor, t.backgroundColor, d.backgroundColor));
    s.foregroundColor = ColorProperty::all(foreground);
    s.iconColor = ColorProperty::all(foreground);
    // Any state other than these three resolves to the transparent colour given last, so no ink
    // shows at rest.
    s.overlayColor = ColorProperty::of({{{S::pressed}, pick(args.splashColor, t.splashColor, d.splashColor)},
                                        {{S::hovered}, pick(args.hoverColor, t.hoverColor, d.hoverColor)},
                                        {{S::focused}, pick(args.focusColor, t.focusColor, d.focusColor)}},
                                       QColor(0, 0, 0, 0));
    // States not listed use the resting elevation resolved above.
    s.elevation = DoubleProperty::of(
        {{{S::disabled}, pick(args.disabledElevation, t.disabledElevation, d.disabledElevation)},
         {{S::pressed}, pick(args.highlightElevation, t.highlightElevation, d.highlightElevation)},
         {{S::hovered}, pick(args.hoverElevation, t.hoverElevation, d.hoverElevation)},
         {{S::focused}, pick(args.focusElevation, t.focusElevation, d.focusElevation)}},
        elevation);
    // The shadow colour always comes from the colour scheme, with no argument or theme override.
    s.shadowColor = ColorProperty::all(theme.colorScheme.resolvedShadow());
    s.surfaceTintColor = ColorProperty::all(QColor(0, 0, 0, 0));
    s.shape = ShapeProperty::all(pick(args.shape, t.shape, d.shape));
    s.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(size.minWidth, size.minHeight));
    s.maximumSize = WidgetStateProperty<QSizeF>::all(QSizeF(size.maxWidth, size.maxHeight));
    // Icon size and the extended text style have no argument, so pick is given an empty first
    // option.
    s.iconSize = DoubleProperty::all(pick(std::optional<double>(), t.iconSize, d.iconSize));
    s.textStyle =
        TextStyleProperty::all(pick(std::optional<TextStyle>(), t.extendedTextStyle, d.extendedTextStyle));
    s.visualDensity = VisualDensity::standard();
    s.padding = EdgeInsetsProperty::all(EdgeInsets::zero());
    // An argument cursor is wrapped as one property for all states. Otherwise the theme's or the
    // defaults' property is taken as it is, and may be empty.
    if (args.mouseCursor)
        s.mouseCursor = CursorProperty::all(*args.mouseCursor);
    else
        s.mouseCursor = t.mouseCursor ? t.mouseCursor : d.mouseCursor;

    WidgetPtr child = args.child;
    if (extended) {
        EdgeInsetsGeometry padding =
            pick(std::optional<EdgeInsetsGeometry>(), t.extendedPadding, d.extendedPadding);
        if (!args.child) {
            // A label alone sits between the wider of the two sides.
            const EdgeInsets p = padding.resolve(TextDirection::ltr);
            // The padding is resolved left-to-right, so start maps to left. Example: 16 at the
            // start and 20 at the end become 20 on both sides when there is no icon.
            padding = EdgeInsets::symmetric(std::max(p.left, p.right), 0);
        }
        s.padding = EdgeInsetsProperty::all(padding);
        const double gap =
            pick(std::optional<double>(), t.extendedIconLabelSpacing, d.extendedIconLabelSpacing);
        WidgetList row;
        // With an icon the row is icon, gap and label; without an icon the gap is left out as
        // well.
        if (args.child) row = {args.child, make<SizedBox>({.width = gap})};
        if (args.label) row.push_back(args.label);
        // A minimum main-axis size lets the pill shrink to its content instead of filling the
        // width it is offered.
        child = make<Row>({.settings = {.mainAxisSize = MainAxisSize::min}, .children = std::move(row)});
    }
    return make<ButtonStyleButton>(
        {.onPressed = args.onPressed,
         .style = std::move(s),
         .themeStyle = [](const ThemeData&) { return std::optional<ButtonStyle>(); },
         .defaultStyle = [](const ThemeData&) { return ButtonStyle{}; },
         .clipBehavior = args.clipBehavior,
         .focusNode = args.focusNode,
         .autofocus = args.autofocus,
         .child = std::move(child)});
}

}  // namespace ui::material
