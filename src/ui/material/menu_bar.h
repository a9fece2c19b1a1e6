#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"
#include "ui/material/theme_types.h"

#include <functional>
#include <memory>

// The menu bar and the submenu buttons that open menus from it or from other menus.
namespace ui::material {

// A horizontal bar of buttons (submenu buttons and menu item buttons) on a surface drawn from
// `style` over the theme's menu bar defaults. It owns the menus its buttons open. Left and Right
// move the focus along the bar, also from inside a menu hanging below it, and a menu that is open
// follows the focus to the next submenu button.
class MenuBar : public StatefulWidget {
  public:
    struct Args {
        Key key;
        std::optional<MenuStyle> style;
        Clip clipBehavior = Clip::none;
        WidgetList children;
    };
    explicit MenuBar(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

// A menu row (see MenuItemButton) that opens a menu of `menuChildren`: in a bar it hangs below the
// button, in a menu it opens beside it (shown by an arrow at the end of the row), moved by
// `alignmentOffset`. A press toggles the menu; hovering opens it in a menu, and in a bar when
// another menu of the bar is open. Down (in a bar) or the end-side arrow key (in a menu) opens it
// and focuses its first item; Escape or the start-side arrow closes it and focuses the button
// again. `onOpen` and `onClose` hear the menu open and close. Without `enabled` it takes no
// press, hover or focus. Outside a menu bar the button keeps its menus itself.
class SubmenuButton : public StatefulWidget {
  public:
    struct Args {
        Key key;
        WidgetList menuChildren;
        std::optional<ButtonStyle> style;
        std::optional<MenuStyle> menuStyle;
        QPointF alignmentOffset;
        Clip clipBehavior = Clip::hardEdge;
        bool enabled = true;
        std::function<void()> onOpen;
        std::function<void()> onClose;
        std::function<void(bool)> onHover;
        std::function<void(bool)> onFocusChange;
        std::shared_ptr<FocusNode> focusNode;
        WidgetPtr leading;
        WidgetPtr child;
        WidgetPtr trailing;
    };
    explicit SubmenuButton(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui::material
