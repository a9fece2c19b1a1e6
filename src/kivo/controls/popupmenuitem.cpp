// Popup menu item: one entry of a popup menu button's menu, read from the item's record when the
// menu opens. Wire type "popupmenuitem" (drawn by its "popupmenubutton").
#include "kivo/controls/control_context.h"
#include "kivo/utils/icons.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/material/popup_menu.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

namespace kivo::controls {

namespace {

struct PopupMenuItemAttrs {
    QString text;
    std::optional<ui::IconData> icon;
    std::optional<bool> checked;
    double height = 48.0;
    std::optional<ui::EdgeInsets> padding;
    bool disabled = false;
    std::optional<ui::SystemMouseCursor> mouseCursor;
};

PopupMenuItemAttrs read(const AttrReader& a) {
    return {.text = a.text(u"text", QString()),
            .icon = parseIcon(a.text(u"icon")),
            .checked = a.flag(u"checked"),
            .height = a.number(u"height", 48.0),
            .padding = a.insets(u"padding"),
            .disabled = a.flag(u"disabled", false),
            .mouseCursor = a.keyword<ui::SystemMouseCursor>(u"mousecursor")};
}

}  // namespace

// The menu entry of `item`: its "content" child, else its icon and text, else its text, else a
// divider of height 16. Its value is the item's id; it is enabled unless the item is disabled.
ui::material::PopupMenuEntry popupMenuEntry(
    ui::BuildContext& context, const ControlViewModel& item,
    const std::function<ui::WidgetPtr(const Control& child)>& buildChild) {
    const PopupMenuItemAttrs at = read(AttrReader(item.control, context));
    ui::WidgetPtr face;
    for (const Control& child : item.children) {
        if (child.isVisible() && child.name() == u"content") {
            face = buildChild(child);
            break;
        }
    }
    if (!face && at.icon && !at.text.isEmpty()) {
        face = ui::make<ui::Row>(
            {.settings = {.mainAxisSize = ui::MainAxisSize::min},
             .children = {ui::make<ui::Icon>({.icon = at.icon}), ui::make<ui::SizedBox>({.width = 8}),
                          ui::make<ui::Text>(at.text)}});
    } else if (!face && !at.text.isEmpty()) {
        face = ui::make<ui::Text>(at.text);
    }
    if (!face) return ui::material::PopupMenuEntry::divider(16.0);
    return {.value = item.control.id(),
            .child = face,
            .checked = at.checked,
            .enabled = !at.disabled,
            .height = at.height,
            .padding = at.padding ? std::optional<ui::EdgeInsetsGeometry>(*at.padding) : std::nullopt,
            .mouseCursor = at.mouseCursor};
}

}  // namespace kivo::controls
