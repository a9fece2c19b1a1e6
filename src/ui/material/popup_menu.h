#pragma once

#include "ui/foundation/widget.h"
#include "ui/material/theme_types.h"
#include "ui/rendering/box_constraints.h"
#include "ui/widgets/navigation/popup_routes.h"

#include <functional>
#include <vector>

// Popup menus: a list of choices shown against the button that opened it.
namespace ui::material {

// One entry of a popup menu: a choice showing `child`, or a divider when `child` is null. A
// checkable entry (`checked` set) keeps a slot for the check mark at its start, showing the mark
// while checked. A disabled entry is drawn in the disabled label colour and cannot be chosen.
// Its label style, icon colour and size and (unless it sets one) its cursor come from the theme's
// popup menu theme, else the popup menu defaults: the theme's label style for the entry's state,
// else the theme's text style laid over the default label style (a disabled entry keeps the
// default disabled colour), else the default label style.
struct PopupMenuEntry {
    QString value;  // what choosing it reports
    WidgetPtr child;
    std::optional<bool> checked;
    bool enabled = true;
    double height = 48.0;
    std::optional<EdgeInsetsGeometry> padding;  // 12 on either side when unset
    std::optional<SystemMouseCursor> mouseCursor;

    // A thin line across the menu, `height` high in all.
    static PopupMenuEntry divider(double height = 16.0) { return {.height = height}; }
};

// How a popup menu looks and where it opens; each unset value comes from the theme's popup menu
// theme, else the popup menu defaults. Over the anchor, the menu's top edge lies on the anchor's top edge;
// under it, on its bottom edge. The menu is at least 112 and at most 280 wide unless `constraints` say
// otherwise.
struct PopupMenuLook {
    std::optional<QColor> color;
    std::optional<double> elevation;
    std::optional<QColor> shadowColor;
    std::optional<QColor> surfaceTintColor;
    std::optional<ShapeBorder> shape;
    std::optional<EdgeInsetsGeometry> menuPadding;
    std::optional<BoxConstraints> constraints;
    std::optional<PopupMenuPosition> position;
    Clip clipBehavior = Clip::none;
    std::optional<Route::Duration> duration;
};

// Shows `entries` in a menu against `anchor` (window coordinates) on the navigator of `context`,
// kept on screen (flipped above the anchor when there is no room below). Choosing an entry closes
// the menu and calls `onSelected` with its value; closing it otherwise (a press outside, Escape)
// calls `onCanceled`. Up and Down move between the entries; Enter or Space chooses one.
std::shared_ptr<MenuRoute> showPopupMenu(BuildContext& context, QRectF anchor,
                                         std::vector<PopupMenuEntry> entries, const PopupMenuLook& look,
                                         std::function<void(const QString&)> onSelected,
                                         std::function<void()> onCanceled);

// A button that shows a popup menu of `itemBuilder`'s entries (built anew at each opening) when
// pressed: `child` when given, else `icon` (the three vertical dots by default) inside `padding`
// as a round icon button. `onOpened` hears the opening, `onSelected` the choice and `onCanceled`
// a menu closed without one. Without `enabled` it cannot be pressed and its icon is drawn in the
// disabled colour. The icon's colour is the style's icon colour, else `iconColor`, else the popup
// menu theme's, else the default; its size `iconSize`, else the theme's, else the default.
class PopupMenuButton : public StatefulWidget {
  public:
    struct Args {
        Key key;
        std::function<std::vector<PopupMenuEntry>()> itemBuilder;
        std::function<void(const QString&)> onSelected;
        std::function<void()> onOpened;
        std::function<void()> onCanceled;
        bool enabled = true;
        WidgetPtr child;
        std::optional<IconData> icon;
        std::optional<double> iconSize;
        std::optional<QColor> iconColor;
        std::optional<double> splashRadius;
        EdgeInsetsGeometry padding = EdgeInsets::all(8);
        std::optional<ButtonStyle> style;
        PopupMenuLook menu;
    };
    explicit PopupMenuButton(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui::material
