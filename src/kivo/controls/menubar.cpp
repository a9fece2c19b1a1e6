// Menu bar: a row of submenu and menu item buttons on a bar surface. Wire type "menubar".
#include "kivo/controls/control_context.h"
#include "kivo/controls/error_control.h"
#include "kivo/utils/interaction_styles.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/material/menu_bar.h"

namespace kivo::controls {

namespace {

// Without a "style" attribute, style stays empty and the bar uses its own style; clipping defaults
// to none.
struct MenuBarAttrs {
    std::optional<ui::material::MenuStyle> style;
    ui::Clip clipBehavior = ui::Clip::none;
};

// The colour scheme is fetched once and captured by reference, so the style is parsed against the
// page's scheme.
MenuBarAttrs read(const AttrReader& a) {
    const ui::material::ColorScheme* scheme = a.colorScheme();
    return {.style = a.json(u"style",
                            [&](const QJsonValue& v) { return std::optional(menuStyleFromJSON(scheme, v)); }),
            .clipBehavior = a.keyword(u"clipbehavior", ui::Clip::none)};
}

}  // namespace

ui::WidgetPtr buildMenuBar(const ControlContext& c) {
    const MenuBarAttrs at = read(c.attrs());
    ui::WidgetList entries = c.buildVisibleChildren();
    // If every child is hidden or there are none, an error control is drawn in place of an empty
    // bar.
    if (entries.empty())
        return ui::make<ErrorControl>(
            QStringLiteral("MenuBar must have at minimum one visible child control"));
    return c.constrained(ui::make<ui::material::MenuBar>(
        {.style = at.style, .clipBehavior = at.clipBehavior, .children = std::move(entries)}));
}

}  // namespace kivo::controls
