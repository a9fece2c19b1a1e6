// Popup menu button: a button (its "content" child, else an icon) that opens a menu of its other
// children, the popup menu items. Wire type "popupmenubutton".
#include "kivo/controls/control_context.h"
#include "kivo/utils/animations.h"
#include "kivo/utils/icons.h"
#include "kivo/utils/interaction_styles.h"
#include "kivo/utils/keyword_tables.h"
#include "kivo/widgets/store_bindings.h"
#include "ui/material/popup_menu.h"
#include "ui/material/theme.h"

namespace kivo::controls {

// Defined in popupmenuitem.cpp.
ui::material::PopupMenuEntry popupMenuEntry(
    ui::BuildContext& context, const ControlViewModel& item,
    const std::function<ui::WidgetPtr(const Control& child)>& buildChild);

namespace {

// Fields that are not set are passed on empty; padding alone gets a concrete default here, 8 on
// every side.
struct PopupMenuButtonAttrs {
    std::optional<ui::IconData> icon;
    std::optional<double> iconSize;
    std::optional<QColor> iconColor;
    std::optional<double> splashRadius, elevation;
    std::optional<QColor> shadowColor, surfaceTintColor, bgcolor;
    ui::EdgeInsets padding = ui::EdgeInsets::all(8);
    std::optional<ui::EdgeInsets> menuPadding;
    std::optional<ui::material::PopupMenuPosition> menuPosition;
    ui::Clip clipBehavior = ui::Clip::none;
    std::optional<ui::ShapeBorder> shape;
    std::optional<ui::BoxConstraints> sizeConstraints;
    std::optional<ui::material::ButtonStyle> style;
    std::optional<AnimationStyle> animationStyle;
};

// An explicit "shape" wins. Otherwise Material 3 gets a rectangle rounded by 10, and under any
// other theme the shape stays empty.
PopupMenuButtonAttrs read(const AttrReader& a, const ui::material::ThemeData& theme) {
    const ui::material::ColorScheme* scheme = a.colorScheme();
    std::optional<ui::ShapeBorder> shape = a.outlinedBorder(u"shape");
    if (!shape && theme.useMaterial3)
        shape = ui::ShapeBorder::roundedRectangle(ui::BorderRadius::circular(10));
    return {.icon = parseIcon(a.text(u"icon")),
            .iconSize = a.number(u"iconsize"),
            .iconColor = a.color(u"iconcolor"),
            .splashRadius = a.number(u"splashradius"),
            .elevation = a.number(u"elevation"),
            .shadowColor = a.color(u"shadowcolor"),
            .surfaceTintColor = a.color(u"surfacetintcolor"),
            .bgcolor = a.color(u"bgcolor"),
            .padding = a.insets(u"padding").value_or(ui::EdgeInsets::all(8)),
            .menuPadding = a.insets(u"menupadding"),
            .menuPosition = a.keyword<ui::material::PopupMenuPosition>(u"menuposition"),
            .clipBehavior = a.keyword(u"clipbehavior", ui::Clip::none),
            .shape = shape,
            .sizeConstraints = a.constraints(u"sizeconstraints"),
            .style = a.json(
                u"style", [&](const QJsonValue& v) { return std::optional(buttonStyleFromJSON(scheme, v)); }),
            .animationStyle = a.json(u"popupanimationstyle", animationStyleFromJSON)};
}

}  // namespace

ui::WidgetPtr buildPopupMenuButton(const ControlContext& c) {
    const PopupMenuButtonAttrs at = read(c.attrs(), ui::material::Theme::of(c.buildContext()));
    // The menu items are every visible child except the one named "content", which is the button's
    // face. These ids are what the binding below watches.
    QStringList itemIds;
    for (const Control& child : c.children()) {
        if (child.isVisible() && child.name() != u"content") itemIds << child.id();
    }
    ui::material::PopupMenuButton::Args args{
        .enabled = !c.disabled(),
        .child = c.buildChildNamed(u"content"),
        .icon = at.icon,
        .iconSize = at.iconSize,
        .iconColor = at.iconColor,
        .splashRadius = at.splashRadius,
        .padding = at.padding,
        .style = at.style,
        .menu = {.color = at.bgcolor,
                 .elevation = at.elevation,
                 .shadowColor = at.shadowColor,
                 .surfaceTintColor = at.surfaceTintColor,
                 .shape = at.shape,
                 .menuPadding =
                     at.menuPadding ? std::optional<ui::EdgeInsetsGeometry>(*at.menuPadding) : std::nullopt,
                 .constraints = at.sizeConstraints,
                 .position = at.menuPosition,
                 .clipBehavior = at.clipBehavior}};
    // Only the duration of the animation style is used, truncated to whole milliseconds; for
    // example, 250.7 ms becomes 250 ms.
    if (at.animationStyle && at.animationStyle->duration)
        args.menu.duration =
            std::chrono::duration_cast<std::chrono::milliseconds>(*at.animationStyle->duration);
    // A disabled button gets no "open" or cancel handlers, so no events are sent for it.
    if (!c.disabled()) {
        args.onOpened = c.eventSender(QStringLiteral("open"));
        const auto cancel = c.eventSender(QStringLiteral("cancel"));
        const auto cancelled = c.eventSender(QStringLiteral("cancelled"));
        // One cancel sends two events, "cancel" first and then "cancelled".
        args.onCanceled = [cancel, cancelled] {
            cancel();
            cancelled();
        };
    }
    // The backend, id and child builder are copied out so that the builder lambda does not hold on
    // to the context.
    KivoControlBackend* backend = c.backend();
    const QString id = c.id();
    auto buildGrandchild = c.childBuilder();
    // The items are watched, so the menu opens with their latest records and faces.
    return c.constrained(withControls(
        itemIds,
        [args, backend, id, buildGrandchild](ui::BuildContext& context, const ControlsViewModel& items) {
            // The captured args are const, so each build works on a copy.
            ui::material::PopupMenuButton::Args own = args;
            // A disabled button is built without an item builder or a selection handler.
            if (!own.enabled) return ui::make<ui::material::PopupMenuButton>(std::move(own));
            // Entries are made from the records of this build, which are the latest: the binding
            // builds again whenever an item changes.
            std::vector<ui::material::PopupMenuEntry> entries;
            for (const ControlViewModel& item : items.controls)
                entries.push_back(popupMenuEntry(context, item, buildGrandchild));
            // The item builder returns a copy of the entries made in this build.
            own.itemBuilder = [entries] { return entries; };
            // With no backend, a selection sends nothing. Every item whose id matches is sent
            // "click", because the loop does not stop at the first match. The "select" event on
            // the button follows after that.
            own.onSelected = [items, backend, id](const QString& itemId) {
                if (!backend) return;
                for (const ControlViewModel& item : items.controls) {
                    if (item.control.id() != itemId) continue;
                    // The click carries the inverted check state: checked true sends "false",
                    // checked false sends "true", and an item without "checked" sends an empty
                    // string.
                    const std::optional<bool> checked = item.control.attrBool(u"checked");
                    backend->triggerControlEvent(
                        itemId, QStringLiteral("click"),
                        checked ? (*checked ? QStringLiteral("false") : QStringLiteral("true")) : QString());
                }
                backend->triggerControlEvent(id, QStringLiteral("select"), itemId);
            };
            return ui::make<ui::material::PopupMenuButton>(std::move(own));
        }));
}

}  // namespace kivo::controls
