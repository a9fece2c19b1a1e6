#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"
#include "ui/material/component_themes.h"
#include "ui/material/theme_types.h"

#include <functional>
#include <memory>
#include <optional>

// IconButton: a round Material button that shows one icon.
namespace ui::material {

// A ButtonStyleButton around `icon` with the icon button's defaults of `variant` under the theme's
// icon button style and `style`. With `isSelected` set the button is toggleable: while it is true
// the button is in the selected state and shows `selectedIcon` (when given) instead of `icon`.
// Without `onPressed` the button is disabled.
class IconButton : public StatelessWidget {
  public:
    struct Args {
        Key key;
        WidgetPtr icon;
        WidgetPtr selectedIcon;
        std::optional<bool> isSelected;
        IconButtonVariant variant = IconButtonVariant::standard;
        std::function<void()> onPressed;
        std::function<void(bool)> onHover;
        std::function<void(bool)> onFocusChange;
        std::optional<ButtonStyle> style;
        std::shared_ptr<FocusNode> focusNode;
        bool autofocus = false;
    };
    explicit IconButton(Args a) : StatelessWidget(a.key), args(std::move(a)) {}
    const Args args;

    WidgetPtr build(BuildContext& context) const override;
};

}  // namespace ui::material
