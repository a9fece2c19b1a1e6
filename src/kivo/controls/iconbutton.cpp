// Icon button: an icon (or the "content" child) on a round Material button; "selectedIcon" while
// "selected". The colour, size, padding and size attributes lay a style over "style", which lies
// over the icon button's defaults. Wire type "iconbutton". Presses open "url" and send "click";
// "focus" and "blur"; the "focus" attribute moves focus once per new value. On an Apple page an
// adaptive one becomes the iOS-style button.
#include "kivo/controls/button_support.h"
#include "kivo/controls/error_control.h"
#include "kivo/controls/hover_and_focus.h"
#include "kivo/utils/icons.h"
#include "ui/material/component_defaults.h"
#include "ui/material/icon_button.h"
#include "ui/material/theme.h"
#include "ui/widgets/icon.h"

namespace kivo::controls {

namespace {

using ui::material::ButtonStyle;
using ui::material::ColorProperty;
using S = ui::material::WidgetState;

// The attributes, read once per build. enableFeedback defaults to true and the other flags default
// to false. An empty optional leaves the matching slot of attributeStyle unset.
struct IconButtonAttrs {
    std::optional<ui::IconData> icon, selectedIcon;
    std::optional<QColor> iconColor, selectedIconColor, highlightColor, bgColor, disabledColor, hoverColor,
        splashColor, focusColor;
    std::optional<double> iconSize;
    std::optional<ui::EdgeInsets> padding;
    std::optional<ui::Alignment> alignment;
    std::optional<ui::BoxConstraints> sizeConstraints;
    bool autofocus = false;
    bool enableFeedback = true;
    bool selected = false;
    QString url;
    std::optional<QString> urlTarget;
    std::optional<ui::SystemMouseCursor> mouseCursor;
    std::optional<ui::material::VisualDensity> visualDensity;
    std::optional<ButtonStyle> style;
    std::optional<QString> focus;
};

// The JSON "style" is converted with the page's colour scheme and the text-button defaults that
// the caller passes in.
IconButtonAttrs read(const AttrReader& a, const ButtonStyleDefaults& styleDefaults) {
    const ui::material::ColorScheme* scheme = a.colorScheme();
    return {.icon = parseIcon(a.text(u"icon")),
            .selectedIcon = parseIcon(a.text(u"selectedicon")),
            .iconColor = a.color(u"iconcolor"),
            .selectedIconColor = a.color(u"selectediconcolor"),
            .highlightColor = a.color(u"highlightcolor"),
            .bgColor = a.color(u"bgcolor"),
            .disabledColor = a.color(u"disabledcolor"),
            .hoverColor = a.color(u"hovercolor"),
            .splashColor = a.color(u"splashcolor"),
            .focusColor = a.color(u"focuscolor"),
            .iconSize = a.number(u"iconsize"),
            .padding = a.insets(u"padding"),
            .alignment = a.alignment(u"alignment"),
            .sizeConstraints = a.constraints(u"sizeconstraints"),
            .autofocus = a.flag(u"autofocus", false),
            .enableFeedback = a.flag(u"enablefeedback", true),
            .selected = a.flag(u"selected", false),
            .url = a.text(u"url", QString()),
            .urlTarget = a.text(u"urltarget"),
            .mouseCursor = parseMouseCursor(a.text(u"mousecursor")),
            .visualDensity = parseVisualDensity(a.text(u"visualdensity")),
            .style = a.json(u"style",
                            [&](const QJsonValue& json) {
                                // The result is wrapped in an optional so that a.json can return
                                // nothing when "style" is absent.
                                return std::optional(buttonStyleFromJSON(scheme, json, styleDefaults));
                            }),
            .focus = a.text(u"focus")};
}

// The style the attributes ask for: colours by state, size, padding, placement and cursor. A state
// without a colour of its own falls through to "style" and the defaults.
ButtonStyle attributeStyle(const IconButtonAttrs& at, const ButtonStyle& defaults) {
    // Starts empty. Any slot that no attribute fills stays unset, so "style" and the defaults show
    // through it.
    ButtonStyle s;
    // Any one of the three icon colours builds a complete foreground property. For example,
    // iconColor alone gives the default disabled colour when disabled and that colour in every
    // other state. selectedIconColor alone gives that colour when selected and the default
    // foreground otherwise.
    if (at.iconColor || at.selectedIconColor || at.disabledColor) {
        ColorProperty p;
        // Precondition: the icon-button defaults must hold a foreground colour that resolves for
        // the disabled state, because it is dereferenced here.
        p.when({S::disabled}, at.disabledColor.value_or(*defaults.foregroundColor->resolve({S::disabled})));
        if (at.selectedIconColor) p.when({S::selected}, *at.selectedIconColor);
        p.otherwise(at.iconColor ? at.iconColor : defaults.foregroundColor->resolve({}));
        // Foreground and icon colour get the same property, so icons and "content" take the same
        // colours.
        s.foregroundColor = s.iconColor = p;
    }
    if (at.bgColor) s.backgroundColor = ColorProperty::all(*at.bgColor);
    if (at.highlightColor || at.splashColor || at.hoverColor || at.focusColor) {
        ColorProperty p;
        // The pressed overlay takes highlightColor when it is set, and splashColor otherwise.
        if (at.highlightColor || at.splashColor)
            p.when({S::pressed}, at.highlightColor.value_or(*at.splashColor));
        if (at.hoverColor) p.when({S::hovered}, *at.hoverColor);
        if (at.focusColor) p.when({S::focused}, *at.focusColor);
        s.overlayColor = p;
    }
    if (at.iconSize) s.iconSize = ui::material::DoubleProperty::all(*at.iconSize);
    if (at.padding) s.padding = ui::material::EdgeInsetsProperty::all(*at.padding);
    if (at.alignment) s.alignment = *at.alignment;
    // Size constraints become a minimum and maximum size for every state. For example, min 40×40
    // and max 48×48 keep the button between those two sizes.
    if (at.sizeConstraints) {
        const ui::BoxConstraints& k = *at.sizeConstraints;
        s.minimumSize = ui::material::WidgetStateProperty<QSizeF>::all(QSizeF(k.minWidth, k.minHeight));
        s.maximumSize = ui::material::WidgetStateProperty<QSizeF>::all(QSizeF(k.maxWidth, k.maxHeight));
    }
    if (at.mouseCursor) s.mouseCursor = ui::material::CursorProperty::all(*at.mouseCursor);
    if (at.visualDensity) s.visualDensity = at.visualDensity;
    // Always set, even when the attribute is absent, so the default of true reaches the button.
    s.enableFeedback = at.enableFeedback;
    return s;
}

ui::WidgetPtr material(const ControlContext& c) {
    const ui::material::ThemeData& theme = ui::material::Theme::of(c.buildContext());
    const IconButtonAttrs at = read(c.attrs(), buttonStyleDefaults(theme, ButtonFamily::text));
    // The "icon" attribute takes precedence over the "content" child. When both are missing, the
    // result is empty and the error below is shown.
    ui::WidgetPtr icon = at.icon ? ui::make<ui::Icon>({.icon = at.icon}) : c.buildChildNamed(u"content");
    if (!icon)
        return ui::make<ErrorControl>(
            QStringLiteral("IconButton must have either icon or a visible content specified."));
    const ButtonStyle defaults =
        ui::material::iconButtonDefaults(theme, ui::material::IconButtonVariant::standard, true);
    const ButtonStyle own = attributeStyle(at, defaults);
    const bool enabled = !c.disabled();
    // A disabled control gets no onPressed and, further down, no focus reporting.
    ui::material::IconButton::Args button{
        .icon = std::move(icon),
        .selectedIcon = at.selectedIcon ? ui::make<ui::Icon>({.icon = at.selectedIcon}) : nullptr,
        .isSelected = at.selected,
        .onPressed = enabled ? pressHandler(c, QStringLiteral("Button "), at.url, at.urlTarget) : nullptr,
        .style = at.style ? at.style->merge(own) : own,
        .autofocus = at.autofocus};
    // ControlFocus keeps one focus node across rebuilds. The builder copies the prepared arguments
    // on each build and attaches that node, so `button` itself is never changed.
    return c.constrained(
        ui::make<ControlFocus>({.focus = at.focus,
                                .onFocusChange = enabled ? focusSender(c) : nullptr,
                                .builder = [button](const std::shared_ptr<ui::FocusNode>& node) {
                                    ui::material::IconButton::Args args = button;
                                    args.focusNode = node;
                                    return ui::make<ui::material::IconButton>(std::move(args));
                                }}));
}

}  // namespace

// The Material builder is passed to adaptiveButton, which picks the face to show.
ui::WidgetPtr buildIconButton(const ControlContext& c) {
    return adaptiveButton(c, &material, false);
}

}  // namespace kivo::controls
