// Menu item button: one choice of a menu or a menu bar, with a label and leading and trailing
// icons; choosing it closes the menu. Wire type "menuitembutton".
#include "kivo/controls/button_support.h"
#include "kivo/controls/control_context.h"
#include "kivo/controls/hover_and_focus.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/material/menu_item_button.h"
#include "ui/material/theme.h"

namespace kivo::controls {

namespace {

// Only closeOnClick and focusOnHover default to true; the event flags and autofocus default to
// false.
struct MenuItemButtonAttrs {
    bool onClick = false, onHover = false;
    ui::Clip clipBehavior = ui::Clip::none;
    bool closeOnClick = true, focusOnHover = true, autofocus = false;
    std::optional<ui::material::ButtonStyle> style;
    std::optional<QString> focus;
};

// The "style" attribute is parsed over the text-button family defaults, so any state it leaves out
// keeps the text-button look.
MenuItemButtonAttrs read(const AttrReader& a, const ui::material::ThemeData& theme) {
    const ButtonStyleDefaults defaults = buttonStyleDefaults(theme, ButtonFamily::text);
    const ui::material::ColorScheme* scheme = a.colorScheme();
    return {.onClick = a.flag(u"onclick", false),
            .onHover = a.flag(u"onhover", false),
            .clipBehavior = a.keyword(u"clipbehavior", ui::Clip::none),
            .closeOnClick = a.flag(u"closeonclick", true),
            .focusOnHover = a.flag(u"focusonhover", true),
            .autofocus = a.flag(u"autofocus", false),
            .style = a.json(
                u"style",
                [&](const QJsonValue& v) { return std::optional(buttonStyleFromJSON(scheme, v, defaults)); }),
            .focus = a.text(u"focus")};
}

}  // namespace

ui::WidgetPtr buildMenuItemButton(const ControlContext& c) {
    const MenuItemButtonAttrs at = read(c.attrs(), ui::material::Theme::of(c.buildContext()));
    const bool enabled = !c.disabled();
    std::function<void()> onPressed;
    // An enabled item always gets a non-null press handler, which sends "click" only when
    // "onclick" is set. A disabled item gets no press handler at all.
    if (enabled) {
        std::function<void()> click = at.onClick ? c.eventSender(QStringLiteral("click")) : nullptr;
        onPressed = [click] {
            if (click) click();
        };
    }
    // Hover events are wired only when the item is enabled and "onhover" is set. Focus changes are
    // sent for every enabled item, and are not sent at all when it is disabled.
    ui::material::MenuItemButton::Args args{.onPressed = onPressed,
                                            .onHover = enabled && at.onHover ? hoverSender(c) : nullptr,
                                            .onFocusChange = enabled ? focusSender(c) : nullptr,
                                            .style = at.style,
                                            .autofocus = at.autofocus,
                                            .requestFocusOnHover = at.focusOnHover,
                                            .closeOnActivate = at.closeOnClick,
                                            .clipBehavior = at.clipBehavior,
                                            .leading = c.buildChildNamed(u"leading"),
                                            .child = c.buildChildNamed(u"content"),
                                            .trailing = c.buildChildNamed(u"trailing")};
    // The wrapper keeps the focus node across rebuilds and applies a changed "focus" value; the
    // builder puts that node into the button's arguments.
    return c.constrained(ui::make<ControlFocus>(
        {.focus = at.focus, .builder = [args](const std::shared_ptr<ui::FocusNode>& node) -> ui::WidgetPtr {
             // The captured args are const inside the lambda, so each build copies them in order
             // to set focusNode.
             ui::material::MenuItemButton::Args own = args;
             own.focusNode = node;
             return ui::make<ui::material::MenuItemButton>(std::move(own));
         }}));
}

}  // namespace kivo::controls
