#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"
#include "ui/material/component_themes.h"
#include "ui/material/theme_types.h"

#include <functional>
#include <memory>
#include <optional>

// ButtonStyleButton: the Material button whose whole look comes from a ButtonStyle.
namespace ui::material {

struct ThemeData;

// A pressable Material surface around `child`. Each member of the look is taken from `style`,
// else `themeStyle`, else `defaultStyle` (of `variant` when unset), resolved for the button's
// current states: hovered, focused and pressed as the pointer and keyboard move, selected while
// `selected` is true, disabled while it has neither `onPressed` nor `onLongPress`. The surface
// takes the background, elevation (changes animate over the animation duration), shadow and
// surface tint, and the shape with the side; the label takes the text style in the foreground
// colour, icons below take the icon colour and size; ink splashes and the hover, focus and pressed
// highlights are drawn in the overlay colour and clipped to the shape. The button is at least the
// minimum size (moved by the visual density), at most the maximum size, padded by the padding and
// places its child by the alignment. Space and Enter press a focused button.
class ButtonStyleButton : public StatefulWidget {
  public:
    using VoidCallback = std::function<void()>;
    struct Args {
        Key key;
        VoidCallback onPressed;
        VoidCallback onLongPress;
        std::function<void(bool)> onHover;
        std::function<void(bool)> onFocusChange;
        std::optional<ButtonStyle> style;
        ButtonVariant variant = ButtonVariant::elevated;
        // Replace the variant's component theme and defaults (icon buttons, floating buttons).
        std::function<std::optional<ButtonStyle>(const ThemeData&)> themeStyle;
        std::function<ButtonStyle(const ThemeData&)> defaultStyle;
        // Whether the child shows an icon before its label (the variant's narrower padding).
        bool withIcon = false;
        Clip clipBehavior = Clip::none;
        std::shared_ptr<FocusNode> focusNode;
        bool autofocus = false;
        bool selected = false;
        WidgetPtr child;
    };
    explicit ButtonStyleButton(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;

    bool enabled() const { return bool(args.onPressed) || bool(args.onLongPress); }

    // The style the button draws with: `style` over `themeStyle` over the defaults.
    ButtonStyle effectiveStyle(const ThemeData& theme) const;
    // The component theme's style of `variant`, if it has one.
    static std::optional<ButtonStyle> themeStyleOf(const ThemeData& theme, ButtonVariant variant);

    // An icon, a gap of 8 and a label in a row as wide as they need.
    static WidgetPtr iconAndLabel(WidgetPtr icon, WidgetPtr label);

    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui::material
