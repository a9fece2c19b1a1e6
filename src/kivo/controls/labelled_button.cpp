// The elevated family, outlined and text buttons: a label, or an icon and a label, or the
// "content" child on a Material button of the variant, styled by "style" over the variant's
// defaults. Presses open "url" and send "click"; "long_press" and "hover" when asked for; "focus"
// and "blur"; the "focus" attribute moves focus once per new value.
#include "kivo/controls/labelled_button.h"

#include "kivo/controls/button_support.h"
#include "kivo/controls/error_control.h"
#include "kivo/controls/hover_and_focus.h"
#include "kivo/utils/icons.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/foundation/debug.h"
#include "ui/material/button_style_button.h"
#include "ui/material/theme.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/text.h"

namespace kivo::controls {

namespace {

using ui::material::ButtonVariant;

// The attributes, read once per build. text and url are empty strings when absent. clipBehavior is
// applied only to non-text families.
struct LabelledButtonAttrs {
    QString text;
    std::optional<ui::IconData> icon;
    std::optional<QColor> iconColor;
    QString url;
    std::optional<QString> urlTarget;
    bool onHover = false;
    bool onLongPress = false;
    bool autofocus = false;
    std::optional<ui::Clip> clipBehavior;
    std::optional<ui::material::ButtonStyle> style;
    std::optional<QString> focus;
};

// The JSON "style" is converted with the page's colour scheme and the defaults of the button's
// family.
LabelledButtonAttrs read(const AttrReader& a, const ButtonStyleDefaults& styleDefaults) {
    const ui::material::ColorScheme* scheme = a.colorScheme();
    return {.text = a.text(u"text", QString()),
            .icon = parseIcon(a.text(u"icon")),
            .iconColor = a.color(u"iconcolor"),
            .url = a.text(u"url", QString()),
            .urlTarget = a.text(u"urltarget"),
            .onHover = a.flag(u"onhover", false),
            .onLongPress = a.flag(u"onlongpress", false),
            .autofocus = a.flag(u"autofocus", false),
            .clipBehavior = a.keyword<ui::Clip>(u"clipbehavior"),
            .style = a.json(u"style",
                            [&](const QJsonValue& json) {
                                return std::optional(buttonStyleFromJSON(scheme, json, styleDefaults));
                            }),
            .focus = a.text(u"focus")};
}

// Every variant other than outlined or text maps to the elevated family; for example, filled and
// filled-tonal buttons map to elevated.
ButtonFamily familyOf(ButtonVariant variant) {
    if (variant == ButtonVariant::outlined) return ButtonFamily::outlined;
    if (variant == ButtonVariant::text) return ButtonFamily::text;
    return ButtonFamily::elevated;
}

// The "content" child: the elevated family hands on the disabled state and the adaptive flag,
// the outlined and text buttons the disabled state only.
ui::WidgetPtr content(const ControlContext& c, ButtonFamily family) {
    if (family == ButtonFamily::elevated) return c.buildChildNamed(u"content");
    const std::optional<Control> child = c.childNamed(u"content");
    // When there is no "content" child or no createChild, the result is null. The caller then
    // falls back to a text label.
    if (!child || !c.args().createChild) return nullptr;
    return c.args().createChild({.parent = c.control(), .id = child->id(), .parentDisabled = c.disabled()});
}

}  // namespace

ui::WidgetPtr buildMaterialLabelledButton(const ControlContext& c, ButtonVariant variant) {
    const ui::material::ThemeData& theme = ui::material::Theme::of(c.buildContext());
    const ButtonFamily family = familyOf(variant);
    const LabelledButtonAttrs at = read(c.attrs(), buttonStyleDefaults(theme, family));

    ui::WidgetPtr face;
    if (at.icon) {
        // With an icon, only the elevated family requires text. Outlined and text buttons accept
        // an empty label next to the icon.
        if (family == ButtonFamily::elevated && at.text.isEmpty())
            return ui::make<ErrorControl>(
                QStringLiteral("Error displaying ElevatedButton"),
                QStringLiteral("\"icon\" must be specified together with \"text\"."));
        face = ui::material::ButtonStyleButton::iconAndLabel(
            ui::make<ui::Icon>({.icon = at.icon, .color = at.iconColor}),
            ui::make<ui::Text>({.data = at.text}));
    } else {
        // Without an icon, the "content" child is used when present. Otherwise a text label is
        // used, which may be empty.
        face = content(c, family);
        if (!face) face = ui::make<ui::Text>({.data = at.text});
    }

    const bool enabled = !c.disabled();
    ui::material::ButtonStyleButton::Args button{
        .style = at.style,
        .variant = variant,
        .withIcon = at.icon.has_value(),
        .clipBehavior =
            family == ButtonFamily::text ? ui::Clip::none : at.clipBehavior.value_or(ui::Clip::none),
        .autofocus = at.autofocus,
        .child = std::move(face)};
    // Handlers are attached only when the control is enabled. A disabled button therefore has no
    // onPressed, long press or hover.
    if (enabled) {
        button.onPressed = pressHandler(c, QStringLiteral("Button "), at.url, at.urlTarget);
        if (at.onLongPress) {
            // The log line and the sender are built once per build and captured by value, so each
            // long press prints and sends without reading the control again.
            button.onLongPress = [line =
                                      QStringLiteral("Button ") + c.id() + QStringLiteral(" long pressed!"),
                                  send = c.eventSender(QStringLiteral("long_press"))] {
                ui::debugPrint(line);
                send();
            };
        }
        // The outlined button with an icon sends no hover events.
        if (at.onHover && !(family == ButtonFamily::outlined && at.icon)) button.onHover = hoverSender(c);
    }
    // ControlFocus keeps one focus node across rebuilds. The builder copies the prepared arguments
    // on each build and attaches that node.
    return c.constrained(
        ui::make<ControlFocus>({.focus = at.focus,
                                .onFocusChange = enabled ? focusSender(c) : nullptr,
                                .builder = [button](const std::shared_ptr<ui::FocusNode>& node) {
                                    ui::material::ButtonStyleButton::Args args = button;
                                    args.focusNode = node;
                                    return ui::make<ui::material::ButtonStyleButton>(std::move(args));
                                }}));
}

}  // namespace kivo::controls
