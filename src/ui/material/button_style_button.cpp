/*
 * Shared build and state for the Material button variants. Each build ranks three ButtonStyle
 * layers: the widget's style, the theme's style for its variant, and the defaults (either may be
 * replaced by the widget's defaultStyle or themeStyle callbacks). Each property is resolved for
 * the current widget states into a Resolved record. The state object tracks hovered, focused and
 * pressed through the InkWell callbacks and rebuilds when one changes, so colours follow
 * interaction. Visual density moves the size constraints and padding. The content is aligned,
 * padded and given an icon theme, then wrapped in an InkWell on a Material surface inside a
 * ConstrainedBox.
 */
#include "ui/material/button_style_button.h"

#include "ui/material/component_defaults.h"
#include "ui/material/ink_well.h"
#include "ui/material/material.h"
#include "ui/material/theme.h"
#include "ui/widgets/align.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/directionality.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"

#include <algorithm>

namespace ui::material {

namespace {

// Fallback for colours that no layer sets, and the colour of every state without an overlay.
const QColor kTransparent(0, 0, 0, 0);

// Everything the button draws with, for one set of states.
struct Resolved {
    TextStyle textStyle;
    QColor background, foreground, shadow, surfaceTint, icon;
    double elevation = 0.0;
    double iconSize = 24.0;
    EdgeInsetsGeometry padding;
    QSizeF minimumSize, maximumSize;
    // Empty means no fixed size. A set size may still leave one dimension infinite, and that
    // dimension is then not fixed.
    std::optional<QSizeF> fixedSize;
    std::optional<BorderSide> side;
    ShapeBorder shape;
    SystemMouseCursor cursor = SystemMouseCursor::click;
    VisualDensity density;
    Material::Duration animationDuration = Material::kDefaultAnimationDuration;
    AlignmentGeometry alignment = Alignment::center;
};

// Each property falls back to a fixed value when no layer sets it: transparent background, shadow
// and tint, black foreground, 24 icon size, stadium shape, zero minimum and infinite maximum size.
Resolved resolve(const ButtonStyle* const (&styles)[3], WidgetStates states) {
    Resolved r;
    r.textStyle = resolveButtonStyle(styles, &ButtonStyle::textStyle, states).value_or(TextStyle{});
    r.background = resolveButtonStyle(styles, &ButtonStyle::backgroundColor, states).value_or(kTransparent);
    r.foreground =
        resolveButtonStyle(styles, &ButtonStyle::foregroundColor, states).value_or(QColor(0, 0, 0));
    r.shadow = resolveButtonStyle(styles, &ButtonStyle::shadowColor, states).value_or(kTransparent);
    r.surfaceTint = resolveButtonStyle(styles, &ButtonStyle::surfaceTintColor, states).value_or(kTransparent);
    // The icon colour falls back to the already resolved foreground, so this must run after the
    // foreground is set.
    r.icon = resolveButtonStyle(styles, &ButtonStyle::iconColor, states).value_or(r.foreground);
    r.elevation = resolveButtonStyle(styles, &ButtonStyle::elevation, states).value_or(0.0);
    r.iconSize = resolveButtonStyle(styles, &ButtonStyle::iconSize, states).value_or(24.0);
    r.padding = resolveButtonStyle(styles, &ButtonStyle::padding, states).value_or(EdgeInsetsGeometry{});
    r.minimumSize = resolveButtonStyle(styles, &ButtonStyle::minimumSize, states).value_or(QSizeF(0, 0));
    r.maximumSize =
        resolveButtonStyle(styles, &ButtonStyle::maximumSize, states).value_or(QSizeF(kInfinity, kInfinity));
    r.fixedSize = resolveButtonStyle(styles, &ButtonStyle::fixedSize, states);
    r.side = resolveButtonStyle(styles, &ButtonStyle::side, states).value_or(std::nullopt);
    r.shape = resolveButtonStyle(styles, &ButtonStyle::shape, states).value_or(ShapeBorder::stadium());
    // Without a style cursor, a disabled button shows the basic cursor and an enabled one the
    // click cursor.
    r.cursor = resolveButtonStyle(styles, &ButtonStyle::mouseCursor, states)
                   .value_or(states.contains(WidgetState::disabled) ? SystemMouseCursor::basic
                                                                    : SystemMouseCursor::click);
    // Density, animation duration and alignment are read with firstButtonStyle, which takes no
    // states, so they do not change with hover, press or focus.
    r.density = firstButtonStyle(styles, &ButtonStyle::visualDensity).value_or(VisualDensity{});
    // When unset, kDefaultAnimationDuration stays; a set duration is converted to Material's
    // duration type.
    if (auto d = firstButtonStyle(styles, &ButtonStyle::animationDuration))
        r.animationDuration = std::chrono::duration_cast<Material::Duration>(*d);
    r.alignment = firstButtonStyle(styles, &ButtonStyle::alignment).value_or(Alignment::center);
    return r;
}

// The minimum and maximum sizes moved by the density, a fixed size tightening either dimension.
BoxConstraints effectiveConstraints(const Resolved& r) {
    // Example: an adjustment of (-4, -4) turns a 64×40 minimum into 60×36. The minimum is clamped
    // to [0, max], so it never exceeds the maximum; std::clamp needs each max to be at least 0.
    const QPointF adjust = r.density.baseSizeAdjustment();
    BoxConstraints c{r.minimumSize.width(), r.maximumSize.width(), r.minimumSize.height(),
                     r.maximumSize.height()};
    c.minWidth = std::clamp(c.minWidth + adjust.x(), 0.0, c.maxWidth);
    c.minHeight = std::clamp(c.minHeight + adjust.y(), 0.0, c.maxHeight);
    // Only finite dimensions are pinned: a fixed size of (∞, 40) forces the height to 40 and
    // leaves the width constraints as they are.
    if (r.fixedSize) {
        if (r.fixedSize->width() < kInfinity) c.minWidth = c.maxWidth = r.fixedSize->width();
        if (r.fixedSize->height() < kInfinity) c.minHeight = c.maxHeight = r.fixedSize->height();
    }
    return c;
}

// The padding moved by the density: less above and below for a compact density, more at the
// sides for a spacious one, never below zero.
EdgeInsets densityPadding(const Resolved& r, TextDirection direction) {
    const QPointF adjust = r.density.baseSizeAdjustment();
    // Only dx is floored at zero, so horizontal padding can grow but never shrink, while vertical
    // padding can shrink. Example: padding 24/8 with (-4, -4) gives 24 at the sides and 4 above
    // and below; with (4, 4) it gives 28 and 12.
    const double dx = std::max(0.0, adjust.x()), dy = adjust.y();
    EdgeInsets p = r.padding.resolve(direction);
    return EdgeInsets::fromLTRB(std::max(0.0, p.left + dx), std::max(0.0, p.top + dy),
                                std::max(0.0, p.right + dx), std::max(0.0, p.bottom + dy));
}

class ButtonStyleButtonState : public State<ButtonStyleButton> {
  public:
    WidgetPtr build(BuildContext& context) override {
        const ButtonStyleButton& w = widget();
        const ButtonStyleButton::Args& a = w.args;
        const ThemeData& theme = Theme::of(context);
        const ButtonStyle defaults =
            a.defaultStyle ? a.defaultStyle(theme) : buttonDefaults(theme, a.variant, a.withIcon);
        const std::optional<ButtonStyle> themed =
            a.themeStyle ? a.themeStyle(theme) : ButtonStyleButton::themeStyleOf(theme, a.variant);
        // The layers are ranked widget style, theme style, then defaults. A missing layer is null,
        // and the defaults are always present.
        const ButtonStyle* const styles[3] = {a.style ? &*a.style : nullptr, themed ? &*themed : nullptr,
                                              &defaults};
        const WidgetStates states = currentStates();
        const Resolved r = resolve(styles, states);

        // Each highlight of the ink takes the overlay of its state added to the lasting ones.
        const WidgetStates lasting =
            states.without(WidgetState::hovered).without(WidgetState::focused).without(WidgetState::pressed);
        // Each transient state maps to the overlay resolved for it together with the lasting
        // states. Example: a selected, hovered button resolves the overlay for {selected,
        // hovered}. Every other state stays transparent.
        ColorProperty overlay = ColorProperty::all(kTransparent);
        for (WidgetState s : {WidgetState::pressed, WidgetState::hovered, WidgetState::focused})
            overlay.when({s}, resolveButtonStyle(styles, &ButtonStyle::overlayColor, lasting.with(s))
                                  .value_or(kTransparent));

        // The side goes into the shape, so the surface outline and the ink's clipping border are
        // the same; an unset side means no border.
        ShapeBorder shape = r.shape;
        shape.side = r.side.value_or(BorderSide::none());

        TextStyle label = r.textStyle;
        // The label always takes the resolved foreground colour, replacing any colour in the
        // resolved text style.
        label.color = r.foreground;
        const TextDirection direction = Directionality::of(context);

        // Factors of 1 size the Align to its child, so the alignment only has an effect when the
        // constraints make the button larger than its content.
        WidgetPtr content = make<Align>(
            {.alignment = r.alignment, .widthFactor = 1.0, .heightFactor = 1.0, .child = a.child});
        content = make<Padding>({.padding = densityPadding(r, direction), .child = std::move(content)});
        content =
            make<IconTheme>({.data = {.color = r.icon, .size = r.iconSize}, .child = std::move(content)});

        const bool enabled = w.enabled();
        // highlightColor is transparent because the overlay property draws the state layers. The
        // splash uses the pressed overlay.
        InkResponse::Args ink{
            .child = std::move(content),
            .onHighlightChanged = [this](bool on) { update(pressed_, on); },
            .onHover =
                [this](bool on) {
                    update(hovered_, on);
                    if (widget().args.onHover) widget().args.onHover(on);
                },
            .onFocusChange =
                [this](bool on) {
                    update(focused_, on);
                    if (widget().args.onFocusChange) widget().args.onFocusChange(on);
                },
            .mouseCursor = r.cursor,
            .customBorder = shape,
            .highlightColor = kTransparent,
            .overlayColor = overlay,
            .splashColor = overlay.resolve({WidgetState::pressed}),
            .focusNode = a.focusNode,
            .autofocus = a.autofocus,
        };
        // Taps and long presses are wired only when the button is enabled and has that callback.
        // The lambdas read widget().args at call time, so a callback from a later widget is the
        // one called.
        if (enabled) {
            if (a.onPressed)
                ink.onTap = [this] {
                    if (widget().args.onPressed) widget().args.onPressed();
                };
            if (a.onLongPress)
                ink.onLongPress = [this] {
                    if (widget().args.onLongPress) widget().args.onLongPress();
                };
        }
        WidgetPtr surface = make<Material>({.color = r.background,
                                            .elevation = r.elevation,
                                            .shadowColor = r.shadow,
                                            .surfaceTintColor = r.surfaceTint,
                                            .shape = shape,
                                            .clipBehavior = a.clipBehavior,
                                            .animationDuration = r.animationDuration,
                                            .textStyle = label,
                                            .child = make<InkWell>(std::move(ink))});
        // The density-adjusted and fixed-size constraints bound the whole surface, ink included.
        return make<ConstrainedBox>({.constraints = effectiveConstraints(r), .child = std::move(surface)});
    }

    // Only pressed and hovered are cleared; focused is kept.
    void didUpdateWidget(const ButtonStyleButton& old) override {
        // A button that turns disabled is no longer pressed or hovered.
        if (old.enabled() && !widget().enabled()) pressed_ = hovered_ = false;
    }

  private:
    // disabled comes from widget().enabled() and selected from the args; the other three come from
    // the ink callbacks.
    WidgetStates currentStates() const {
        WidgetStates s;
        if (hovered_) s = s.with(WidgetState::hovered);
        if (focused_) s = s.with(WidgetState::focused);
        if (pressed_) s = s.with(WidgetState::pressed);
        if (widget().args.selected) s = s.with(WidgetState::selected);
        if (!widget().enabled()) s = s.with(WidgetState::disabled);
        return s;
    }

    // Unchanged values return early, so repeated callbacks do not rebuild. When not mounted, only
    // the flag is recorded.
    void update(bool& flag, bool on) {
        if (flag == on) return;
        flag = on;
        if (mounted()) setState();
    }

    bool hovered_ = false, focused_ = false, pressed_ = false;
};

}  // namespace

// Starts from the defaults, then merges the theme style and the widget's style over them: the same
// three layers that build ranks per property.
ButtonStyle ButtonStyleButton::effectiveStyle(const ThemeData& theme) const {
    ButtonStyle s =
        args.defaultStyle ? args.defaultStyle(theme) : buttonDefaults(theme, args.variant, args.withIcon);
    const std::optional<ButtonStyle> themed =
        args.themeStyle ? args.themeStyle(theme) : themeStyleOf(theme, args.variant);
    if (themed) s = s.merge(*themed);
    if (args.style) s = s.merge(*args.style);
    return s;
}

// filled and filledTonal share filledButtonTheme. The final nullopt is reached only for a value
// outside the listed variants.
std::optional<ButtonStyle> ButtonStyleButton::themeStyleOf(const ThemeData& theme, ButtonVariant variant) {
    switch (variant) {
        case ButtonVariant::elevated:
            return theme.elevatedButtonTheme.style;
        case ButtonVariant::filled:
        case ButtonVariant::filledTonal:
            return theme.filledButtonTheme.style;
        case ButtonVariant::outlined:
            return theme.outlinedButtonTheme.style;
        case ButtonVariant::text:
            return theme.textButtonTheme.style;
    }
    return std::nullopt;
}

// The icon, an 8-wide gap and the label, in a Row only as wide as its children.
WidgetPtr ButtonStyleButton::iconAndLabel(WidgetPtr icon, WidgetPtr label) {
    return make<Row>({.settings = {.mainAxisSize = MainAxisSize::min},
                      .children = {std::move(icon), make<SizedBox>({.width = 8.0}), std::move(label)}});
}

// Each button gets a new ButtonStyleButtonState, whose hovered, focused and pressed flags all
// start false.
std::unique_ptr<StateBase> ButtonStyleButton::createState() const {
    return std::make_unique<ButtonStyleButtonState>();
}

}  // namespace ui::material
