// iOS-style button: a text, an icon, both in a row, or the "content" child, on a plain or filled
// iOS-style button that fades while pressed. Wire type "cupertinobutton"; also what the adaptive
// Material buttons become on Apple pages. "style" (read with the text button's defaults) replaces
// the text colour, fill and padding. Presses open "url" and send "click".
#include "kivo/controls/button_support.h"
#include "kivo/controls/error_control.h"
#include "kivo/utils/icons.h"
#include "ui/ios/cupertino_button.h"
#include "ui/material/theme.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

namespace kivo::controls {

namespace {

// Optional members stay empty when their attribute is absent, so later code can tell "not set"
// apart from a set value. opacityOnClick and minSize start from the iOS button's pressed opacity
// and minimum size.
struct CupertinoButtonAttrs {
    QString text;
    std::optional<ui::IconData> icon, selectedIcon;
    bool selected = false;
    std::optional<double> iconSize;
    std::optional<QColor> iconColor, selectedIconColor;
    double opacityOnClick = ui::ios::CupertinoButton::kPressedOpacity;
    double minSize = ui::ios::CupertinoButton::kMinSize;
    std::optional<ui::Alignment> alignment;
    std::optional<ui::BorderRadius> borderRadius;
    std::optional<ui::EdgeInsets> padding;
    std::optional<QColor> bgColor, color, disabledBgColor, disabledColor;
    QString url;
    std::optional<QString> urlTarget;
    std::optional<ui::material::ButtonStyle> style;
};

// The colour scheme is fetched once so the "style" parser can resolve colours against it.
// styleDefaults supplies every style field the JSON leaves out.
CupertinoButtonAttrs read(const AttrReader& a, const ButtonStyleDefaults& styleDefaults) {
    const ui::material::ColorScheme* scheme = a.colorScheme();
    return {.text = a.text(u"text", QString()),
            .icon = parseIcon(a.text(u"icon")),
            .selectedIcon = parseIcon(a.text(u"selectedicon")),
            .selected = a.flag(u"selected", false),
            .iconSize = a.number(u"iconsize"),
            .iconColor = a.color(u"iconcolor"),
            .selectedIconColor = a.color(u"selectediconcolor"),
            .opacityOnClick = a.number(u"opacityonclick", ui::ios::CupertinoButton::kPressedOpacity),
            .minSize = a.number(u"minsize", ui::ios::CupertinoButton::kMinSize),
            .alignment = a.alignment(u"alignment"),
            .borderRadius = a.radius(u"borderradius"),
            .padding = a.insets(u"padding"),
            .bgColor = a.color(u"bgcolor"),
            .color = a.color(u"color"),
            .disabledBgColor = a.color(u"disabledbgcolor"),
            .disabledColor = a.color(u"disabledcolor"),
            .url = a.text(u"url", QString()),
            .urlTarget = a.text(u"urltarget"),
            .style = a.json(u"style", [&](const QJsonValue& json) {
                // The parsed style is wrapped in an optional, so a present "style" stays distinct
                // from a missing one, which leaves the member empty.
                return std::optional(buttonStyleFromJSON(scheme, json, styleDefaults));
            })};
}

}  // namespace

ui::WidgetPtr buildCupertinoButton(const ControlContext& c) {
    const ui::material::ThemeData& theme = ui::material::Theme::of(c.buildContext());
    // The style defaults come from the theme's text-button family, so a partial "style" is
    // completed as a text button's would be.
    const CupertinoButtonAttrs at = read(c.attrs(), buttonStyleDefaults(theme, ButtonFamily::text));
    const bool enabled = !c.disabled();

    // A "content" child takes precedence. The icon-and-text face is only built when there is no
    // such child.
    ui::WidgetPtr face = c.buildChildNamed(u"content");
    if (!face) {
        ui::WidgetPtr icon;
        // The selected icon is used only while selected and only if it is set. A selected button
        // without "selectedicon" keeps its plain glyph.
        const std::optional<ui::IconData> glyph = at.selected && at.selectedIcon ? at.selectedIcon : at.icon;
        if (glyph) {
            // Colour order: the selected icon colour while selected, then the theme's disabled
            // colour when disabled, then "iconcolor". A disabled, selected button with a selected
            // icon colour keeps that colour.
            const std::optional<QColor> color = at.selected && at.selectedIconColor ? at.selectedIconColor
                                                : !enabled                          ? theme.disabledColor
                                                                                    : at.iconColor;
            icon = ui::make<ui::Icon>({.icon = glyph, .size = at.iconSize, .color = color});
        }
        ui::WidgetPtr text = at.text.isEmpty() ? nullptr : ui::make<ui::Text>({.data = at.text});
        // With both an icon and a text, they sit in a min-size row with an 8-pixel gap. With only
        // one, that one is the face. With neither, the face stays null.
        if (icon && text) {
            face = ui::make<ui::Row>(
                {.settings = {.mainAxisSize = ui::MainAxisSize::min},
                 .children = {std::move(icon), ui::make<ui::SizedBox>({.width = 8.0}), std::move(text)}});
        } else {
            face = icon ? std::move(icon) : std::move(text);
        }
    }
    // Reached when there is no content child, the text is empty and no icon was parsed.
    if (!face)
        return ui::make<ErrorControl>(QStringLiteral("CupertinoButton has nothing to display"),
                                      QStringLiteral("Provide at minimum text or (visible) content"));

    std::optional<QColor> foreground = at.color, fill = at.bgColor;
    std::optional<ui::EdgeInsetsGeometry> padding;
    if (at.padding) padding = *at.padding;
    // A "style" replaces foreground, fill and padding outright. A property the style leaves unset
    // becomes empty rather than keeping "color", "bgcolor" or "padding".
    if (at.style) {
        using ui::material::WidgetState;
        // The style is resolved only for the selected state or for no state at all.
        const ui::material::WidgetStates states =
            at.selected ? ui::material::WidgetStates{WidgetState::selected} : ui::material::WidgetStates{};
        foreground = !enabled                    ? std::optional(theme.disabledColor)
                     : at.style->foregroundColor ? at.style->foregroundColor->resolve(states)
                                                 : std::nullopt;
        fill = at.style->backgroundColor ? at.style->backgroundColor->resolve(states) : std::nullopt;
        padding = at.style->padding ? at.style->padding->resolve({}) : std::nullopt;
    }
    // A disabled button gets no press handler. "disabledbgcolor" wins over "disabledcolor" for the
    // disabled fill. Radius and alignment default to the iOS button's circular radius and centre.
    return c.constrained(ui::make<ui::ios::CupertinoButton>(
        {.child = std::move(face),
         .onPressed =
             enabled ? pressHandler(c, QStringLiteral("CupertinoButton "), at.url, at.urlTarget) : nullptr,
         .padding = padding,
         .color = fill,
         .disabledColor = at.disabledBgColor ? at.disabledBgColor : at.disabledColor,
         .foregroundColor = foreground,
         .minSize = at.minSize,
         .pressedOpacity = at.opacityOnClick,
         .borderRadius =
             at.borderRadius.value_or(ui::BorderRadius::circular(ui::ios::CupertinoButton::kBorderRadius)),
         .alignment = at.alignment.value_or(ui::Alignment::center)}));
}

}  // namespace kivo::controls
