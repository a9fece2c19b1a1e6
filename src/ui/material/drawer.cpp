/*
 * Builds the drawer panel and the layer that slides it over a page. DrawerLayer turns a 0..1
 * position into either a closed edge strip, or a scrim plus a translated panel. It wraps the panel
 * in a DrawerScope carrying its alignment. Drawer reads that scope to pick the theme shape for its
 * side, and sizes a Material panel from its arguments, the drawer theme and drawerDefaults. Drag
 * callbacks get their sign flipped for right-side drawers, so the owner only sees movement towards
 * opening.
 */
#include "ui/material/drawer.h"

#include "ui/material/component_defaults.h"
#include "ui/material/material.h"
#include "ui/material/theme.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/fractional_translation.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/keyed_subtree.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/stack.h"

namespace ui::material {

namespace {

// Whether a drawer of `alignment` lies along the left edge.
bool onLeft(DrawerAlignment alignment, TextDirection direction) {
    // Start means left in left-to-right text and right in right-to-left, and end is the opposite.
    // For example, end with rtl gives false == false, which is true, so that drawer is on the
    // left.
    return (alignment == DrawerAlignment::start) == (direction == TextDirection::ltr);
}

}  // namespace

WidgetPtr Drawer::build(BuildContext& context) const {
    const ThemeData& theme = Theme::of(context);
    const DrawerThemeData& own = theme.drawerTheme;
    const DrawerThemeData defaults = drawerDefaults(theme);
    const auto* scope = context.dependOnInheritedWidgetOfExactType<DrawerScope>();
    // Without an enclosing DrawerScope the drawer is treated as start-aligned.
    const bool left = onLeft(scope ? scope->alignment : DrawerAlignment::start, Directionality::of(context));
    // An explicit shape applies on either side. Otherwise the theme's shape serves a left drawer
    // and its endShape a right one, each falling back to the defaults.
    ShapeBorder shape = args.shape ? *args.shape
                        : left     ? own.shape.value_or(*defaults.shape)
                                   : own.endShape.value_or(*defaults.endShape);
    return make<SizedBox>(
        {.width = args.width.value_or(own.width.value_or(*defaults.width)),
         .child = make<Material>(
             {.color = args.backgroundColor.value_or(own.backgroundColor.value_or(*defaults.backgroundColor)),
              .elevation = args.elevation.value_or(own.elevation.value_or(*defaults.elevation)),
              .shadowColor = args.shadowColor.value_or(own.shadowColor.value_or(*defaults.shadowColor)),
              .surfaceTintColor =
                  args.surfaceTintColor.value_or(own.surfaceTintColor.value_or(*defaults.surfaceTintColor)),
              .shape = shape,
              .clipBehavior = Clip::antiAlias,
              .child = args.child})});
}

WidgetPtr DrawerLayer::build(BuildContext& context) const {
    const bool left = onLeft(args.alignment, Directionality::of(context));
    // With no position animation the layer is treated as fully closed.
    const double value = args.position ? args.position->value() : 0.0;
    // Movement towards opening: rightwards for a drawer on the left.
    const double sign = left ? 1.0 : -1.0;
    GestureDetector::Args drag;
    drag.behavior = HitTestBehavior::translucent;
    drag.onHorizontalDragStart = [f = args.onDragStart](const DragStartDetails&) {
        if (f) f();
    };
    // For a drawer on the right, a leftward drag of 5 pixels has delta x -5 and is reported as +5.
    drag.onHorizontalDragUpdate = [f = args.onDragUpdate, sign](const DragUpdateDetails& d) {
        if (f) f(d.delta.x() * sign);
    };
    drag.onHorizontalDragEnd = [f = args.onDragEnd, sign](const DragEndDetails& d) {
        if (f) f(d.velocity.x() * sign);
    };

    // One detector in one place whether closed or open, so that a drag from the edge goes on
    // while the drawer comes out.
    const std::optional<double> zero = 0.0;
    // When closed, the only gesture detector is a strip edgeDragWidth wide, pinned to the drawer's
    // own edge over the full height.
    if (value <= 0.0) {
        drag.child = SizedBox::expand();
        return make<Stack>(
            {.children = {make<Positioned>({.left = left ? zero : std::nullopt,
                                            .top = zero,
                                            .right = left ? std::nullopt : zero,
                                            .bottom = zero,
                                            .width = args.edgeDragWidth,
                                            .child = make<GestureDetector>(std::move(drag))})}});
    }

    QColor scrim = args.scrimColor;
    // The scrim fades with the position: a scrim alpha of 0.6 at position 0.5 is drawn at 0.3.
    scrim.setAlphaF(float(scrim.alphaF() * value));
    WidgetPtr barrier = make<GestureDetector>({.onTap = args.onScrimTap,
                                               .behavior = HitTestBehavior::opaque,
                                               .child = make<ColoredBox>({.color = scrim})});
    // The panel is shifted by a fraction of its own width. At position 0.25 a left drawer is
    // shifted by -0.75, so three quarters of it is still past the left edge; at 1 the shift is
    // zero.
    WidgetPtr panel = make<FractionalTranslation>(
        {.translation = QPointF((1.0 - value) * (left ? -1.0 : 1.0), 0.0),
         .child = make<KeyedSubtree>(
             {.key = args.drawerKey,
              .child = std::make_shared<const DrawerScope>(args.alignment, args.drawer)})});
    // The barrier is listed first, so the panel is stacked above it. StackFit::expand stretches
    // the non-positioned barrier across the whole layer.
    drag.child =
        make<Stack>({.fit = StackFit::expand,
                     .children = {std::move(barrier), make<Positioned>({.left = left ? zero : std::nullopt,
                                                                        .top = zero,
                                                                        .right = left ? std::nullopt : zero,
                                                                        .bottom = zero,
                                                                        .child = std::move(panel)})}});
    return make<Stack>({.children = {make<Positioned>({.left = zero,
                                                       .top = zero,
                                                       .right = zero,
                                                       .bottom = zero,
                                                       .child = make<GestureDetector>(std::move(drag))})}});
}

}  // namespace ui::material
