/*
 * Builds a row of segments inside one outlined Material. Each segment is a SegmentTile that
 * resolves its colours, text, size and ink through three style layers, in order: the button's own
 * style, the theme's segmented-button style, then the defaults. A tap goes through
 * SegmentedButton::pressed, which computes the selection it would produce, and the result is
 * reported through onSelectionChanged; the tiles keep only their hover, focus and press flags. The
 * outline width is drawn as padding around the row and as dividers between segments, and each tile
 * takes it off its minimum height.
 */
#include "ui/material/segmented_button.h"

#include "ui/material/component_defaults.h"
#include "ui/material/glyphs.h"
#include "ui/material/ink_well.h"
#include "ui/material/material.h"
#include "ui/material/theme.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/intrinsic.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"
#include "ui/widgets/tooltip.h"

#include <array>
#include <type_traits>

namespace ui::material {

namespace {

// The button's own style, its component theme's and its defaults, in that order.
struct SegmentStyles {
    std::optional<ButtonStyle> own, themed;
    ButtonStyle defaults;

    SegmentStyles(const ThemeData& theme, const std::optional<ButtonStyle>& style)
        : own(style),
          themed(theme.segmentedButtonTheme.style),
          defaults(*segmentedButtonDefaults(theme).style) {}
    // The first layer that sets a value wins; a missing own or themed style shows up as null.
    std::array<const ButtonStyle*, 3> layers() const {
        return {own ? &*own : nullptr, themed ? &*themed : nullptr, &defaults};
    }
    template <class T>
    T resolve(std::optional<WidgetStateProperty<T>> ButtonStyle::*member, WidgetStates states,
              std::type_identity_t<T> fallback) const {
        return resolveButtonStyle(layers(), member, states).value_or(std::move(fallback));
    }
};

// One segment: its surface and content for its own states.
class SegmentTile : public StatefulWidget {
  public:
    struct Args {
        ButtonSegment segment;
        bool selected = false;
        bool showSelectedIcon = true;
        WidgetPtr selectedIcon;  // the check mark when null
        std::optional<ButtonStyle> style;
        double outline = 0.0;  // the width of the button's outline above and below
        std::function<void()> onPressed;
    };
    explicit SegmentTile(Args a) : StatefulWidget({}), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

class SegmentTileState : public State<SegmentTile> {
  public:
    WidgetPtr build(BuildContext& context) override {
        const SegmentTile::Args& a = widget().args;
        const ThemeData& theme = Theme::of(context);
        // The set joins selected, disabled (no onPressed) and the tile's own hover, focus and
        // press flags, and every style lookup below uses it.
        WidgetStates states;
        if (a.selected) states = states.with(WidgetState::selected);
        if (!a.onPressed) states = states.with(WidgetState::disabled);
        if (hovered_) states = states.with(WidgetState::hovered);
        if (focused_) states = states.with(WidgetState::focused);
        if (pressed_) states = states.with(WidgetState::pressed);
        const SegmentStyles s(theme, a.style);
        const auto pick = [&](auto member, auto fallback) { return s.resolve(member, states, fallback); };
        const QColor foreground = pick(&ButtonStyle::foregroundColor, theme.colorScheme.resolvedOnSurface());
        TextStyle text = pick(&ButtonStyle::textStyle, theme.textTheme.labelLarge);
        text.color = foreground;
        WidgetPtr icon = a.segment.icon;
        // A selected tile swaps its icon for the given selected icon, else a check mark; with both
        // an icon and a label, an 8-wide gap goes between them.
        if (a.selected && a.showSelectedIcon)
            icon = a.selectedIcon ? a.selectedIcon : make<GlyphIcon>({.glyph = Glyph::check});
        WidgetList row;
        if (icon) row.push_back(icon);
        if (icon && a.segment.label) row.push_back(make<SizedBox>({.width = 8}));
        if (a.segment.label) row.push_back(make<Flexible>({.child = a.segment.label}));
        const std::optional<VisualDensity> visualDensity =
            firstButtonStyle(s.layers(), &ButtonStyle::visualDensity);
        // Density shifts only the minimum height; e.g. minimum 40, density y -4 and outline 1 give
        // a floor of 34.
        const QPointF density = visualDensity ? visualDensity->baseSizeAdjustment() : QPointF();
        const QSizeF minimum = pick(&ButtonStyle::minimumSize, QSizeF(0, 40));
        WidgetPtr content = make<ConstrainedBox>(
            {.constraints = BoxConstraints(
                 0, kInfinity, std::max(0.0, minimum.height() + density.y() - 2 * a.outline), kInfinity),
             .child = make<Padding>(
                 {.padding = pick(&ButtonStyle::padding, EdgeInsetsGeometry()),
                  .child = make<Row>({.settings = {.mainAxisAlignment = MainAxisAlignment::center},
                                      .children = std::move(row)})})});
        content = make<IconTheme>(
            {.data = {.color = pick(&ButtonStyle::iconColor, foreground),
                      .size = pick(&ButtonStyle::iconSize, 18.0)},
             .child = make<DefaultTextStyle>({.style = text, .maxLines = 1, .child = content})});
        // Each highlight of the ink takes the overlay of its state added to the lasting ones.
        const WidgetStates lasting =
            states.without(WidgetState::hovered).without(WidgetState::focused).without(WidgetState::pressed);
        // States with no highlight stay transparent; each of pressed, hovered and focused gets the
        // overlay resolved for the lasting states plus itself, e.g. selected plus hovered for a
        // selected tile under the mouse.
        ColorProperty overlay = ColorProperty::all(QColor(0, 0, 0, 0));
        for (WidgetState state : {WidgetState::pressed, WidgetState::hovered, WidgetState::focused})
            overlay.when({state},
                         s.resolve(&ButtonStyle::overlayColor, lasting.with(state), QColor(0, 0, 0, 0)));
        std::function<void()> onPressed = a.onPressed;
        WidgetPtr ink =
            make<InkWell>({.child = content,
                           .onTap = onPressed,
                           .onHighlightChanged = [this](bool on) { setState([&] { pressed_ = on; }); },
                           .onHover = [this](bool on) { setState([&] { hovered_ = on; }); },
                           .onFocusChange = [this](bool on) { setState([&] { focused_ = on; }); },
                           .mouseCursor = pick(&ButtonStyle::mouseCursor, SystemMouseCursor::click),
                           .overlayColor = overlay});
        WidgetPtr tile =
            make<Material>({.color = pick(&ButtonStyle::backgroundColor, QColor(0, 0, 0, 0)), .child = ink});
        // Only enabled segments with tooltip text get a tooltip.
        if (!a.segment.tooltip.isEmpty() && a.onPressed)
            tile = make<Tooltip>({.message = a.segment.tooltip, .child = tile});
        return tile;
    }

  private:
    bool hovered_ = false, focused_ = false, pressed_ = false;
};

std::unique_ptr<StateBase> SegmentTile::createState() const {
    return std::make_unique<SegmentTileState>();
}

}  // namespace

// Returns the selection a tap on value leads to, or nullopt when the tap must change nothing. A
// selected value is refused in single mode without empty allowed, and also when removing it would
// leave nothing and empty isn't allowed; e.g. with multi on and empty off, {a} tapped on a gives
// nullopt, {a, b} gives {b}. An unselected value replaces the selection in single mode and is
// appended in multi mode.
std::optional<QStringList> SegmentedButton::pressed(const QStringList& selected, const QString& value,
                                                    bool multi, bool emptyAllowed) {
    QStringList next = selected;
    if (selected.contains(value)) {
        if (!multi && !emptyAllowed) return std::nullopt;
        next.removeAll(value);
        if (next.isEmpty() && !emptyAllowed) return std::nullopt;
        return next;
    }
    if (!multi) next.clear();
    next.append(value);
    return next;
}

WidgetPtr SegmentedButton::build(BuildContext& context) const {
    const ThemeData& theme = Theme::of(context);
    const SegmentStyles styles(theme, args.style);
    const bool enabled = bool(args.onSelectionChanged);
    // The border and shape are resolved only for enabled or disabled, never for the per-segment
    // states.
    const WidgetStates outer = enabled ? WidgetStates{} : WidgetStates{WidgetState::disabled};
    const BorderSide side =
        styles.resolve(&ButtonStyle::side, outer, std::optional<BorderSide>()).value_or(BorderSide::none());
    ShapeBorder shape = styles.resolve(&ButtonStyle::shape, outer, ShapeBorder::stadium());
    shape.side = side;
    WidgetPtr selectedIcon = args.selectedIcon;
    if (!selectedIcon && theme.segmentedButtonTheme.selectedIcon)
        selectedIcon = make<Icon>({.icon = theme.segmentedButtonTheme.selectedIcon});
    // A border of style none draws no outline, so there are neither dividers nor padding.
    const double line = side.style == BorderStyle::none ? 0.0 : side.width;

    WidgetList row;
    for (const ButtonSegment& segment : args.segments) {
        // Dividers go only between segments, as wide as the side and in its colour.
        if (!row.empty() && line > 0)
            row.push_back(make<SizedBox>({.width = line, .child = make<ColoredBox>({.color = side.color})}));
        std::function<void()> onPressed;
        // A segment is tappable only when the button has onSelectionChanged and the segment is
        // enabled; otherwise its tile gets no onPressed and shows as disabled.
        if (enabled && segment.enabled) {
            // The selection is captured as of this build, so every tap works from it until the
            // parent rebuilds with the reported one.
            onPressed = [selected = args.selected, value = segment.value, multi = args.multiSelectionEnabled,
                         empty = args.emptySelectionAllowed, report = args.onSelectionChanged] {
                if (std::optional<QStringList> next = pressed(selected, value, multi, empty)) report(*next);
            };
        }
        row.push_back(
            make<Expanded>({.child = make<SegmentTile>({.segment = segment,
                                                        .selected = args.selected.contains(segment.value),
                                                        .showSelectedIcon = args.showSelectedIcon,
                                                        .selectedIcon = selectedIcon,
                                                        .style = args.style,
                                                        .outline = line,
                                                        .onPressed = onPressed})}));
    }
    // IntrinsicHeight gives the row a finite height, so the stretch makes every tile as tall as
    // the tallest; IntrinsicWidth gives the Expanded tiles a finite width to share.
    WidgetPtr segments = make<IntrinsicWidth>(
        {.child = make<IntrinsicHeight>(
             {.child = make<Row>({.settings = {.mainAxisSize = MainAxisSize::min,
                                               .crossAxisAlignment = CrossAxisAlignment::stretch},
                                  .children = std::move(row)})})});
    // Padding by the outline width keeps the tiles inside the border, and anti-aliased clipping
    // trims them to the shape.
    return make<Material>({.color = QColor(0, 0, 0, 0),
                           .shape = shape,
                           .clipBehavior = Clip::antiAlias,
                           .child = make<Padding>({.padding = EdgeInsets::all(line), .child = segments})});
}

}  // namespace ui::material
