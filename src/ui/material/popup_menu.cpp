/*
 * Builds popup menus and the button that opens them. showPopupMenu pushes a menu route whose
 * builder turns each entry into a choice row or a divider, styled from the caller's look, then the
 * theme's popup menu values, then the defaults. Choosing an enabled entry pops the route with that
 * entry's value, and the route's result callback sends a valid result to onSelected and any other
 * close to onCanceled. The choose callback finds the route through a shared weak pointer that is
 * filled in after showMenu returns. PopupMenuButtonState draws the button and, while enabled,
 * opens a menu against itself with freshly built entries.
 */
#include "ui/material/popup_menu.h"

#include "ui/material/component_defaults.h"
#include "ui/material/glyphs.h"
#include "ui/material/ink_well.h"
#include "ui/material/menu_panel.h"
#include "ui/material/theme.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/align.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

#include <cmath>

namespace ui::material {

namespace {

// Width limits used when the look sets no constraints: the panel's minimum width takes the first
// and its maximum width the second.
constexpr double kMinMenuWidth = 112.0, kMaxMenuWidth = 280.0;

// The popup menu values of `theme`: those its popup menu theme sets over the defaults. The text
// styles stay the defaults' (see `labelStyle`).
PopupMenuThemeData popupMenuLook(const ThemeData& theme) {
    PopupMenuThemeData d = popupMenuDefaults(theme);
    const PopupMenuThemeData& t = theme.popupMenuTheme;
    // Copies a themed optional into the slot only when it is set, so an unset theme value leaves
    // the default in place.
    const auto over = [](auto& slot, const auto& themed) {
        if (themed) slot = themed;
    };
    over(d.color, t.color);
    over(d.shape, t.shape);
    over(d.menuPadding, t.menuPadding);
    over(d.elevation, t.elevation);
    over(d.shadowColor, t.shadowColor);
    over(d.surfaceTintColor, t.surfaceTintColor);
    over(d.enableFeedback, t.enableFeedback);
    over(d.mouseCursor, t.mouseCursor);
    over(d.position, t.position);
    over(d.iconColor, t.iconColor);
    over(d.iconSize, t.iconSize);
    return d;
}

// An entry's label style in `states`: the theme's label style for them, else the theme's text
// style (a disabled entry keeping the default colour), each laid over the default label style.
TextStyle labelStyle(const PopupMenuThemeData& themed, const PopupMenuThemeData& defaults,
                     WidgetStates states) {
    // The default label style resolved for `states`, else the default text style. Both are
    // dereferenced, so the defaults must supply a text style.
    const TextStyle fallback = defaults.labelTextStyle
                                   ? defaults.labelTextStyle->resolve(states).value_or(*defaults.textStyle)
                                   : *defaults.textStyle;
    // A themed label style that resolves for `states` wins outright. One that yields nothing for
    // these states falls through to the themed text style.
    if (themed.labelTextStyle)
        if (std::optional<TextStyle> s = themed.labelTextStyle->resolve(states)) return fallback.merge(*s);
    if (!themed.textStyle) return fallback;
    TextStyle s = fallback.merge(*themed.textStyle);
    // A themed text colour is dropped for a disabled entry. For example, a red themed text style
    // still draws a disabled entry in the default disabled label colour.
    if (states.contains(WidgetState::disabled)) s.color = fallback.color;
    return s;
}

// A line of 1 across the menu, in the middle of `height`.
WidgetPtr divider(const ThemeData& theme, double height) {
    // Splits the space left after the 1-high line evenly above and below it. A height of 16 gives
    // 7.5 + 1 + 7.5, and heights under 1 give no gap.
    const double gap = std::max(0.0, (height - 1) / 2);
    return make<SizedBox>(
        {.height = height,
         .child = make<Padding>(
             {.padding = EdgeInsets::symmetric(0, gap),
              .child = make<ColoredBox>({.color = theme.colorScheme.resolvedOutlineVariant()})})});
}

WidgetPtr entryWidget(const ThemeData& theme, const PopupMenuThemeData& pm, const PopupMenuEntry& e,
                      const std::function<void(const QString&)>& choose) {
    // An entry with no child is a divider of the entry's own height.
    if (!e.child) return divider(theme, e.height);
    const WidgetStates states = e.enabled ? WidgetStates{} : WidgetStates{WidgetState::disabled};
    const TextStyle label = labelStyle(theme.popupMenuTheme, pm, states);
    // An enabled entry takes the theme or default icon colour, else its label colour, else opaque
    // black. A disabled entry takes its label colour, which is already resolved for the disabled
    // state, else black at alpha 97.
    QColor iconColor = e.enabled ? pm.iconColor.value_or(label.color.value_or(QColor(0, 0, 0)))
                                 : label.color.value_or(QColor(0, 0, 0, 97));
    WidgetPtr content = e.child;
    // Any checkable entry, checked or not, gets the 24 by 24 slot and a 12-wide gap, so its label
    // lines up with the others. Only a true value puts the check glyph in the slot.
    if (e.checked) {
        content = make<Row>(
            {.children = {
                 make<SizedBox>({.width = 24,
                                 .height = 24,
                                 .child = *e.checked ? make<GlyphIcon>({.glyph = Glyph::check}) : nullptr}),
                 make<SizedBox>({.width = 12}), make<Flexible>({.child = content})}});
    }
    // Icons and text inside the entry inherit the entry's colour, size and label style, with the
    // label kept to one line.
    content =
        make<IconTheme>({.data = {.color = iconColor, .size = pm.iconSize.value_or(24)},
                         .child = make<DefaultTextStyle>({.style = label, .maxLines = 1, .child = content})});
    // The box keeps the entry at least `e.height` tall. The content sits at the centre of the
    // start edge, inside 12 on either side unless the entry sets its own padding.
    content = make<ConstrainedBox>(
        {.constraints = BoxConstraints(0, kInfinity, e.height, kInfinity),
         .child = make<Padding>({.padding = e.padding.value_or(EdgeInsets::symmetric(12, 0)),
                                 .child = make<Align>({.alignment = AlignmentDirectional::centerStart,
                                                       .heightFactor = 1.0,
                                                       .child = content})})});
    // The tap closure captures its own copy of the value rather than a reference into the entry.
    const QString value = e.value;
    // A disabled entry gets no tap handler, so it cannot be chosen. Its cursor is its own, else
    // the theme's resolved for its states; `pm.mouseCursor` is dereferenced, so the defaults must
    // set it.
    return make<InkWell>(
        {.child = content,
         .onTap = e.enabled ? std::function<void()>([choose, value] { choose(value); }) : nullptr,
         .mouseCursor = e.mouseCursor ? e.mouseCursor : pm.mouseCursor->resolve(states),
         .overlayColor = stateLayer(theme.colorScheme.resolvedOnSurface())});
}

}  // namespace

std::shared_ptr<MenuRoute> showPopupMenu(BuildContext& context, QRectF anchor,
                                         std::vector<PopupMenuEntry> entries, const PopupMenuLook& look,
                                         std::function<void(const QString&)> onSelected,
                                         std::function<void()> onCanceled) {
    // Shared between the `choose` closures and this function, so the route can be stored here once
    // showMenu has created it.
    auto route = std::make_shared<std::weak_ptr<MenuRoute>>();
    const auto choose = [route](const QString& value) {
        // Pops only while the route exists, is active and is the topmost route. A tap while it is
        // closing or covered by another route does nothing.
        if (std::shared_ptr<MenuRoute> r = route->lock(); r && r->isActive() && r->isCurrent())
            r->navigator()->pop(QVariant(value));
    };
    // The position is resolved once, from the showing context's theme. With `over`, the offset
    // lifts the menu by the anchor's height, so a 40-high anchor gives an offset of (0, -40).
    const bool over =
        look.position.value_or(*popupMenuLook(Theme::of(context)).position) == PopupMenuPosition::over;
    MenuRoute::Args args{
        .builder = [entries = std::move(entries), look, choose](BuildContext& c) -> WidgetPtr {
            const ThemeData& theme = Theme::of(c);
            const PopupMenuThemeData pm = popupMenuLook(theme);
            WidgetList children;
            for (const PopupMenuEntry& e : entries) children.push_back(entryWidget(theme, pm, e, choose));
            MenuStyle style;
            style.backgroundColor = ColorProperty::all(look.color.value_or(*pm.color));
            style.elevation = DoubleProperty::all(look.elevation.value_or(*pm.elevation));
            style.shadowColor = ColorProperty::all(look.shadowColor.value_or(*pm.shadowColor));
            style.surfaceTintColor = ColorProperty::all(look.surfaceTintColor.value_or(*pm.surfaceTintColor));
            style.shape = ShapeProperty::all(look.shape.value_or(*pm.shape));
            style.padding = EdgeInsetsProperty::all(look.menuPadding.value_or(*pm.menuPadding));
            // Only the widths of the constraints are used: the minimum becomes the panel's minimum
            // size and the maximum its maximum width.
            const BoxConstraints limits =
                look.constraints.value_or(BoxConstraints(kMinMenuWidth, kMaxMenuWidth, 0, kInfinity));
            style.minimumSize = WidgetStateProperty<QSizeF>::all(QSizeF(limits.minWidth, 0));
            // The panel's own animation lasts 150 ms when the look sets no duration. The route
            // itself receives `look.duration` as given.
            return make<MenuPanel>({.style = style,
                                    .children = std::move(children),
                                    .autofocus = true,
                                    .maxWidth = limits.maxWidth,
                                    .duration = look.duration.value_or(Route::Duration(150))});
        },
        .anchor = anchor,
        .offset = over ? QPointF(0, -anchor.height()) : QPointF(),
        .textDirection = TextDirection::ltr,
        .duration = look.duration};
    // An invalid result means the menu closed without a choice. After showMenu returns, the route
    // is stored into the shared weak pointer, which makes `choose` work.
    std::shared_ptr<MenuRoute> shown =
        showMenu(context, std::move(args), [onSelected, onCanceled](const QVariant& result) {
            if (result.isValid()) {
                if (onSelected) onSelected(result.toString());
            } else if (onCanceled) {
                onCanceled();
            }
        });
    *route = shown;
    return shown;
}

namespace {

// Draws the popup menu button and opens its menu. A given child becomes a plain ink well;
// otherwise an icon is drawn in a round ink response.
class PopupMenuButtonState : public State<PopupMenuButton> {
  public:
    WidgetPtr build(BuildContext& context) override {
        const PopupMenuButton::Args& a = widget().args;
        const ThemeData& theme = Theme::of(context);
        const PopupMenuThemeData pm = popupMenuLook(theme);
        const WidgetStates states = a.enabled ? WidgetStates{} : WidgetStates{WidgetState::disabled};
        std::function<void()> onTap;
        if (a.enabled) onTap = [this] { open(); };
        // A given child is used as it is, with no icon colour, size or padding applied.
        if (a.child)
            return make<InkWell>({.child = a.child,
                                  .onTap = onTap,
                                  .overlayColor = a.style ? a.style->overlayColor : std::nullopt});
        // Colour precedence is `iconColor`, else the theme's value, then the style's icon colour
        // for the current states over both. A disabled button always uses onSurface at the
        // disabled content opacity.
        QColor color = a.iconColor.value_or(*pm.iconColor);
        if (a.style && a.style->iconColor) color = a.style->iconColor->resolve(states).value_or(color);
        if (!a.enabled)
            color = withOpacity(theme.colorScheme.resolvedOnSurface(), state_layer::disabledContent);
        const double size = a.iconSize.value_or(*pm.iconSize);
        WidgetPtr icon = make<GlyphIcon>({.glyph = Glyph::moreVert, .color = color, .size = size});
        // A given icon replaces the default three-dot glyph but keeps the resolved size and
        // colour.
        if (a.icon) icon = make<Icon>({.icon = a.icon, .size = size, .color = color});
        // The style's padding for the current states wins, else the `padding` argument.
        const EdgeInsetsGeometry padding =
            a.style && a.style->padding ? a.style->padding->resolve(states).value_or(a.padding) : a.padding;
        // The splash radius defaults to half the icon size plus 8, so a 24 icon gives a radius of
        // 20.
        return make<InkResponse>({.child = make<Padding>({.padding = padding, .child = icon}),
                                  .onTap = onTap,
                                  .radius = a.splashRadius.value_or(size / 2 + 8),
                                  .overlayColor = a.style ? a.style->overlayColor : std::nullopt});
    }

  private:
    // Called on each tap, so `itemBuilder` runs anew for each opening; without one the menu is
    // empty. `onOpened` is called before the menu is shown.
    void open() {
        const PopupMenuButton::Args& a = widget().args;
        std::vector<PopupMenuEntry> entries = a.itemBuilder ? a.itemBuilder() : std::vector<PopupMenuEntry>{};
        if (a.onOpened) a.onOpened();
        showPopupMenu(context(), menuAnchorRect(context()), std::move(entries), a.menu, a.onSelected,
                      a.onCanceled);
    }
};

}  // namespace

std::unique_ptr<StateBase> PopupMenuButton::createState() const {
    return std::make_unique<PopupMenuButtonState>();
}

}  // namespace ui::material
