#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"
#include "ui/material/theme_types.h"

#include <functional>
#include <memory>

// MenuItemButton: one pressable row of a menu or a menu bar, drawn from a button style resolved
// for its current states.
namespace ui::material {

// A row of `leading`, the `child` label, the `shortcut` text and `trailing`, standing on a surface
// whose colours, padding, size, shape and text style come from `style` laid over the theme's menu
// item defaults, resolved for the row's states (hovered, focused, pressed, disabled). Without
// `onPressed` it is disabled: drawn in the disabled colours, it takes no focus and no press.
// Inside a menu the label takes the free width, so shortcuts line up at the end; in a bar the row
// is as wide as its content. Hovering requests focus when `requestFocusOnHover`; pressing closes
// the open menus of its bar when `closeOnActivate`; taking the pointer or the focus closes the
// submenus open beside it when `closesSubmenus`. Keys the row does not use reach `onKeyEvent`.
class MenuItemButton : public StatefulWidget {
  public:
    struct Args {
        Key key;
        std::function<void()> onPressed;
        std::function<void(bool)> onHover;
        std::function<void(bool)> onFocusChange;
        FocusNode::KeyHandler onKeyEvent;
        std::optional<ButtonStyle> style;
        std::shared_ptr<FocusNode> focusNode;
        bool autofocus = false;
        bool requestFocusOnHover = true;
        bool closeOnActivate = true;
        bool closesSubmenus = true;  // hovering or focusing it closes the menus open beside it
        Clip clipBehavior = Clip::none;
        WidgetPtr leading;
        WidgetPtr child;
        WidgetPtr trailing;
        QString shortcut;
    };
    explicit MenuItemButton(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui::material
