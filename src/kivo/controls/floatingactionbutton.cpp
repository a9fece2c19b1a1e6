// Floating action button: the page's raised action, showing the "content" child, or an icon and a
// label (the extended form), or an icon or a text alone; "mini" makes the small size. Wire type
// "floatingactionbutton". Presses open "url" and send "click".
#include "kivo/controls/button_support.h"
#include "kivo/controls/error_control.h"
#include "kivo/utils/icons.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/material/floating_action_button.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/text.h"

namespace kivo::controls {

namespace {

// Empty optionals let the button use its own defaults for elevations, colours, shape, feedback and
// cursor.
struct FloatingActionButtonAttrs {
    QString text;
    std::optional<ui::IconData> icon;
    QString url;
    std::optional<QString> urlTarget;
    std::optional<double> elevation, disabledElevation, hoverElevation, highlightElevation, focusElevation;
    std::optional<QColor> bgColor, foregroundColor, splashColor, hoverColor, focusColor;
    std::optional<ui::ShapeBorder> shape;
    std::optional<ui::Clip> clipBehavior;
    bool autofocus = false;
    bool mini = false;
    std::optional<bool> enableFeedback;
    std::optional<ui::SystemMouseCursor> mouseCursor;
};

// "enablefeedback" is read without a default, so an absent attribute stays empty rather than
// false. "shape" is read as an outlined border and "clipbehavior" as a keyword.
FloatingActionButtonAttrs read(const AttrReader& a) {
    return {.text = a.text(u"text", QString()),
            .icon = parseIcon(a.text(u"icon")),
            .url = a.text(u"url", QString()),
            .urlTarget = a.text(u"urltarget"),
            .elevation = a.number(u"elevation"),
            .disabledElevation = a.number(u"disabledelevation"),
            .hoverElevation = a.number(u"hoverelevation"),
            .highlightElevation = a.number(u"highlightelevation"),
            .focusElevation = a.number(u"focuselevation"),
            .bgColor = a.color(u"bgcolor"),
            .foregroundColor = a.color(u"foregroundcolor"),
            .splashColor = a.color(u"splashcolor"),
            .hoverColor = a.color(u"hovercolor"),
            .focusColor = a.color(u"focuscolor"),
            .shape = a.outlinedBorder(u"shape"),
            .clipBehavior = a.keyword<ui::Clip>(u"clipbehavior"),
            .autofocus = a.flag(u"autofocus", false),
            .mini = a.flag(u"mini", false),
            .enableFeedback = a.flag(u"enablefeedback"),
            .mouseCursor = parseMouseCursor(a.text(u"mousecursor"))};
}

}  // namespace

ui::WidgetPtr buildFloatingActionButton(const ControlContext& c) {
    const FloatingActionButtonAttrs at = read(c.attrs());
    ui::WidgetPtr content = c.buildChildNamed(u"content");
    // With no content child, no parsed icon and an empty text, an error box takes the button's
    // place.
    if (!content && !at.icon && at.text.isEmpty())
        return ui::make<ErrorControl>(
            QStringLiteral("FloatingActionButton has nothing to display. Provide at minimum one of these: "
                           "text, icon, content"));

    using Size = ui::material::FloatingActionButtonSize;
    // "mini" picks the small size, but the extended form chosen below overrides it. A mini button
    // with both an icon and a text is still extended.
    Size size = at.mini ? Size::small : Size::regular;
    ui::WidgetPtr child, label;
    // Order: the "content" child, then icon plus text (extended, with the text as the label), then
    // the icon alone, then the text alone. With content set, the icon and text are ignored.
    if (content) {
        child = std::move(content);
    } else if (at.icon && !at.text.isEmpty()) {
        size = Size::extended;
        child = ui::make<ui::Icon>({.icon = at.icon});
        label = ui::make<ui::Text>({.data = at.text});
    } else if (at.icon) {
        child = ui::make<ui::Icon>({.icon = at.icon});
    } else {
        child = ui::make<ui::Text>({.data = at.text});
    }
    // A disabled button gets a null press handler. Elevations, colours, shape, cursor and
    // autofocus pass through unchanged, and clipping defaults to none.
    const bool enabled = !c.disabled();
    return c.constrained(ui::make<ui::material::FloatingActionButton>(
        {.size = size,
         .child = std::move(child),
         .label = std::move(label),
         .onPressed =
             enabled ? pressHandler(c, QStringLiteral("FloatingActionButtonControl "), at.url, at.urlTarget)
                     : nullptr,
         .foregroundColor = at.foregroundColor,
         .backgroundColor = at.bgColor,
         .focusColor = at.focusColor,
         .hoverColor = at.hoverColor,
         .splashColor = at.splashColor,
         .elevation = at.elevation,
         .focusElevation = at.focusElevation,
         .hoverElevation = at.hoverElevation,
         .highlightElevation = at.highlightElevation,
         .disabledElevation = at.disabledElevation,
         .shape = at.shape,
         .clipBehavior = at.clipBehavior.value_or(ui::Clip::none),
         .mouseCursor = at.mouseCursor,
         .autofocus = at.autofocus}));
}

}  // namespace kivo::controls
