/*
 * Builds a MenuItemButton row. The InkWell's highlight, hover and focus callbacks set flags
 * through setState, and those flags plus the disabled case pick the values of the merged button
 * style. The nearest MenuScope decides whether the row sits inside a menu (depth above zero) and
 * which controller a press, hover or focus closes menus on. The content is wrapped, innermost
 * first, in a Row, icon and text defaults, alignment, padding and minimum size, ink, a Material
 * surface and, with `onKeyEvent`, a Focus for keys.
 */
#include "ui/material/menu_item_button.h"

#include "ui/focus/focus_widget.h"
#include "ui/material/component_defaults.h"
#include "ui/material/ink_well.h"
#include "ui/material/material.h"
#include "ui/material/menu_controller.h"
#include "ui/material/theme.h"
#include "ui/widgets/align.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/text.h"

namespace ui::material {

namespace {

class MenuItemButtonState : public State<MenuItemButton> {
  public:
    void initState() override {
        // A node is made only when the widget brings none, so that `build` always has one to hand
        // to the InkWell.
        if (!widget().args.focusNode) ownNode_ = std::make_shared<FocusNode>(QStringLiteral("menu item"));
    }

    WidgetPtr build(BuildContext& context) override {
        const MenuItemButton::Args& a = widget().args;
        const ThemeData& theme = Theme::of(context);
        const MenuScope* scope = MenuScope::maybeOf(context);
        const ButtonStyle defaults = menuItemButtonDefaults(theme);
        const ButtonStyle style = a.style ? defaults.merge(*a.style) : defaults;
        WidgetStates states;
        // Without `onPressed` the row resolves its style as disabled.
        if (!a.onPressed) states = states.with(WidgetState::disabled);
        if (hovered_) states = states.with(WidgetState::hovered);
        if (focused_) states = states.with(WidgetState::focused);
        if (pressed_) states = states.with(WidgetState::pressed);
        // The fallback is used both when the style lacks the property and when it resolves to
        // nothing for these states.
        const auto pick = [&](const auto& property, auto fallback) {
            return property ? property->resolve(states).value_or(fallback) : fallback;
        };
        const QColor foreground = pick(style.foregroundColor, theme.colorScheme.resolvedOnSurface());
        TextStyle text = pick(style.textStyle, theme.textTheme.labelLarge);
        // The text colour always follows the resolved foreground, overriding any colour in the
        // text style.
        text.color = foreground;
        ShapeBorder shape = pick(style.shape, ShapeBorder::rectangle());
        // A resolved side replaces the shape's side only when it is not null.
        if (const std::optional<BorderSide> side =
                style.side ? style.side->resolve(states).value_or(std::nullopt) : std::nullopt)
            shape.side = *side;
        const QSizeF minimum = pick(style.minimumSize, QSizeF(0, 0));
        const QPointF density = style.visualDensity ? style.visualDensity->baseSizeAdjustment() : QPointF();
        // Density shifts the minimum height, clamped at zero; for example, a 48 minimum with a -8
        // density adjustment gives 40.
        const double minHeight = std::max(0.0, minimum.height() + density.y());

        // Depth 0 is the bar, so rows in the bar and rows outside any scope size to their content.
        const bool inMenu = scope && scope->depth > 0;
        WidgetList row;
        if (a.leading) row.push_back(a.leading);
        // The 12-unit gaps appear only next to a leading or trailing widget that is present.
        WidgetPtr label = make<Padding>(
            {.padding = EdgeInsetsDirectional::only(a.leading ? 12 : 0, 0, a.trailing ? 12 : 0, 0),
             .child = a.child});
        // Expanded only in a menu, where the Row takes its full width, so shortcuts line up at the
        // end.
        row.push_back(inMenu ? make<Expanded>({.child = label}) : label);
        if (!a.shortcut.isEmpty()) {
            TextStyle muted = text;
            // The shortcut uses the label's style, drawn in the icon colour.
            muted.color = pick(style.iconColor, foreground);
            row.push_back(make<Padding>({.padding = EdgeInsetsDirectional::only(24, 0, 0, 0),
                                         .child = make<Text>({.data = a.shortcut, .style = muted})}));
        }
        if (a.trailing) row.push_back(a.trailing);
        WidgetPtr content =
            make<Row>({.settings = {.mainAxisSize = inMenu ? MainAxisSize::max : MainAxisSize::min},
                       .children = std::move(row)});
        content = make<IconTheme>(
            {.data = {.color = pick(style.iconColor, foreground), .size = pick(style.iconSize, 24.0)},
             .child = make<DefaultTextStyle>({.style = text, .maxLines = 1, .child = content})});
        content = make<ConstrainedBox>(
            {.constraints = BoxConstraints(std::max(0.0, minimum.width() + density.x()), kInfinity, minHeight,
                                           kInfinity),
             .child =
                 make<Padding>({.padding = pick(style.padding, EdgeInsetsGeometry()),
                                .child = make<Align>(
                                    {.alignment = style.alignment.value_or(AlignmentDirectional::centerStart),
                                     .widthFactor = inMenu ? std::nullopt : std::optional<double>(1.0),
                                     .heightFactor = 1.0,
                                     .child = content})})});
        std::shared_ptr<FocusNode> node = a.focusNode ? a.focusNode : ownNode_;
        // The controller pointer is captured when the row is built.
        MenuController* controller = scope ? scope->controller : nullptr;
        const bool closeOnActivate = a.closeOnActivate;
        std::function<void()> onPressed = a.onPressed;
        WidgetPtr ink = make<InkWell>(
            {.child = content,
             .onTap = onPressed ? std::function<void()>([onPressed, controller, closeOnActivate] {
                 // The menus close before `onPressed` runs, so the callback already sees them
                 // closed.
                 if (closeOnActivate && controller) controller->closeAll();
                 onPressed();
             })
                                : nullptr,
             .onHighlightChanged = [this](bool on) { setState([&] { pressed_ = on; }); },
             .onHover =
                 [this, node](bool on) {
                     setState([&] { hovered_ = on; });
                     if (on) closeOthers();
                     // The current widget is read when the event arrives, not when the row was
                     // built; disabled rows do not take focus on hover.
                     if (on && widget().args.requestFocusOnHover && widget().args.onPressed)
                         node->requestFocus();
                     if (widget().args.onHover) widget().args.onHover(on);
                 },
             .onFocusChange =
                 [this](bool on) {
                     setState([&] { focused_ = on; });
                     if (on) closeOthers();
                     if (widget().args.onFocusChange) widget().args.onFocusChange(on);
                 },
             .mouseCursor = pick(style.mouseCursor, SystemMouseCursor::click),
             .customBorder = shape,
             .overlayColor = style.overlayColor,
             .focusNode = node,
             .autofocus = a.autofocus});
        WidgetPtr surface =
            make<Material>({.color = pick(style.backgroundColor, QColor(0, 0, 0, 0)),
                            .elevation = pick(style.elevation, 0.0),
                            .shadowColor = pick(style.shadowColor, QColor(0, 0, 0, 0)),
                            .surfaceTintColor = pick(style.surfaceTintColor, QColor(0, 0, 0, 0)),
                            .shape = shape,
                            .clipBehavior = a.clipBehavior,
                            .child = ink});
        // This wrapper can never hold focus itself and is skipped in traversal; it sees the key
        // events the ink's focus node does not handle.
        if (!a.onKeyEvent) return surface;
        return make<Focus>(
            {.canRequestFocus = false, .skipTraversal = true, .onKeyEvent = a.onKeyEvent, .child = surface});
    }

  private:
    // A plain item that takes the pointer or the focus closes the submenus open beside it.
    void closeOthers() {
        // When the row opts out, hovering or focusing it leaves the submenus beside it open.
        if (!widget().args.closesSubmenus) return;
        // A lookup without a dependency, because this runs from event callbacks and not from
        // `build`. `closeDeeperThan(depth)` keeps the row's own menu and the ones above it.
        if (const MenuScope* scope = context().getInheritedWidgetOfExactType<MenuScope>())
            if (scope->controller) scope->controller->closeDeeperThan(scope->depth);
    }

    std::shared_ptr<FocusNode> ownNode_;
    bool hovered_ = false, focused_ = false, pressed_ = false;
};

}  // namespace

std::unique_ptr<StateBase> MenuItemButton::createState() const {
    return std::make_unique<MenuItemButtonState>();
}

}  // namespace ui::material
