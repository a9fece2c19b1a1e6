/*
 * Builds the horizontal and vertical divider lines. Both widgets pass their arguments through
 * resolve, which merges them with the theme. Each then wraps the line from line() in a SizedBox
 * that fixes the band's extent on the cross axis.
 */
#include "ui/material/divider.h"

#include "ui/material/component_defaults.h"
#include "ui/material/theme.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/limited_box.h"
#include "ui/widgets/media_query.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"

namespace ui::material {

namespace {

struct Resolved {
    double extent, thickness, indent, endIndent;
    QColor color;
};

// Each value takes the widget's argument first, then the theme's dividerTheme, then
// dividerDefaults. The defaults are dereferenced unchecked, so dividerDefaults must set all five
// fields.
Resolved resolve(BuildContext& context, const DividerArgs& a) {
    const ThemeData& theme = Theme::of(context);
    const DividerThemeData& own = theme.dividerTheme;
    const DividerThemeData d = dividerDefaults(theme);
    double thickness = a.thickness.value_or(own.thickness.value_or(*d.thickness));
    // A thickness of zero or less becomes one device pixel. With a device pixel ratio of 2 it is
    // 0.5 logical pixels; without a MediaQuery it is 1.
    if (thickness <= 0) {
        const MediaQueryData* media = MediaQuery::maybeOf(context);
        thickness = 1.0 / (media ? media->devicePixelRatio : 1.0);
    }
    return {a.extent.value_or(own.space.value_or(*d.space)), thickness,
            a.indent.value_or(own.indent.value_or(*d.indent)),
            a.endIndent.value_or(own.endIndent.value_or(*d.endIndent)),
            a.color.value_or(own.color.value_or(*d.color))};
}

// The line across a band: as long as the band allows (nothing where that is unbounded).
WidgetPtr line(const Resolved& r, Axis along) {
    const bool horizontal = along == Axis::horizontal;
    WidgetPtr stroke =
        make<LimitedBox>({.maxWidth = 0,
                          .maxHeight = 0,
                          .child = make<SizedBox>({.width = horizontal ? kInfinity : r.thickness,
                                                   .height = horizontal ? r.thickness : kInfinity,
                                                   .child = make<ColoredBox>({.color = r.color})})});
    // The horizontal line uses directional start/end insets, so its indents follow text direction.
    // The vertical line is inset at top and bottom.
    const EdgeInsetsGeometry padding =
        horizontal ? EdgeInsetsGeometry(EdgeInsetsDirectional::only(r.indent, 0, r.endIndent, 0))
                   : EdgeInsetsGeometry(EdgeInsets::only(0, r.indent, 0, r.endIndent));
    return make<Center>({.child = make<Padding>({.padding = padding, .child = std::move(stroke)})});
}

}  // namespace

WidgetPtr Divider::build(BuildContext& context) const {
    const Resolved r = resolve(context, args);
    return make<SizedBox>({.height = r.extent, .child = line(r, Axis::horizontal)});
}

WidgetPtr VerticalDivider::build(BuildContext& context) const {
    const Resolved r = resolve(context, args);
    return make<SizedBox>({.width = r.extent, .child = line(r, Axis::vertical)});
}

}  // namespace ui::material
