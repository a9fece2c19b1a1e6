// Submenu button: a menu row or menu bar button that opens a menu of its "controls" children.
// Wire type "submenubutton".
#include "kivo/controls/button_support.h"
#include "kivo/controls/control_context.h"
#include "kivo/controls/hover_and_focus.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/material/menu_bar.h"
#include "ui/material/theme.h"

namespace kivo::controls {

namespace {

// Parsed attributes of the submenu button; clipping defaults to hardEdge.
struct SubmenuButtonAttrs {
    ui::Clip clipBehavior = ui::Clip::hardEdge;
    std::optional<ui::Offset> alignmentOffset;
    std::optional<ui::material::ButtonStyle> style;
    std::optional<ui::material::MenuStyle> menuStyle;
    // These flags only say whether the client listens. An event is wired only when its flag is set
    // and the button is enabled.
    bool onOpen = false, onClose = false, onHover = false;
    // Passed to ControlFocus unchanged.
    std::optional<QString> focus;
};

// Default style values come from the theme's text button family, not the elevated one.
SubmenuButtonAttrs read(const AttrReader& a, const ui::material::ThemeData& theme) {
    const ButtonStyleDefaults defaults = buttonStyleDefaults(theme, ButtonFamily::text);
    const ui::material::ColorScheme* scheme = a.colorScheme();
    return {
        .clipBehavior = a.keyword(u"clipbehavior", ui::Clip::hardEdge),
        .alignmentOffset = a.offset(u"alignmentoffset"),
        .style = a.json(
            u"style",
            [&](const QJsonValue& v) { return std::optional(buttonStyleFromJSON(scheme, v, defaults)); }),
        .menuStyle = a.json(u"menustyle",
                            [&](const QJsonValue& v) { return std::optional(menuStyleFromJSON(scheme, v)); }),
        .onOpen = a.flag(u"onopen", false),
        .onClose = a.flag(u"onclose", false),
        .onHover = a.flag(u"onhover", false),
        .focus = a.text(u"focus")};
}

}  // namespace

ui::WidgetPtr buildSubmenuButton(const ControlContext& c) {
    const SubmenuButtonAttrs at = read(c.attrs(), ui::material::Theme::of(c.buildContext()));
    const bool enabled = !c.disabled();
    ui::WidgetList entries;
    // Only visible children named "controls" become menu entries, in child order.
    for (const Control& child : c.children()) {
        if (child.isVisible() && child.name() == u"controls") entries.push_back(c.buildChild(child));
    }
    // A missing alignment offset becomes a zero Offset.
    ui::material::SubmenuButton::Args args{
        .menuChildren = std::move(entries),
        .style = at.style,
        .menuStyle = at.menuStyle,
        .alignmentOffset = at.alignmentOffset.value_or(ui::Offset()),
        .clipBehavior = at.clipBehavior,
        .enabled = enabled,
        .onOpen = enabled && at.onOpen ? c.eventSender(QStringLiteral("open")) : nullptr,
        .onClose = enabled && at.onClose ? c.eventSender(QStringLiteral("close")) : nullptr,
        .onHover = enabled && at.onHover ? hoverSender(c) : nullptr,
        .onFocusChange = enabled ? focusSender(c) : nullptr,
        .leading = c.buildChildNamed(u"leading"),
        .child = c.buildChildNamed(u"content"),
        .trailing = c.buildChildNamed(u"trailing")};
    // ControlFocus supplies the focus node. The builder copies args each time so that every build
    // gets its own node without touching the captured args.
    return c.constrained(ui::make<ControlFocus>(
        {.focus = at.focus, .builder = [args](const std::shared_ptr<ui::FocusNode>& node) -> ui::WidgetPtr {
             ui::material::SubmenuButton::Args own = args;
             own.focusNode = node;
             return ui::make<ui::material::SubmenuButton>(std::move(own));
         }}));
}

}  // namespace kivo::controls
