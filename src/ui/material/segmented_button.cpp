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

namespace ui::material {

namespace {

// One segment: its surface and content for its own states.
class SegmentTile : public StatefulWidget {
  public:
    struct Args {
        ButtonSegment segment;
        bool selected = false;
        bool showSelectedIcon = true;
        WidgetPtr selectedIcon;
        ButtonStyle style;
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
        WidgetStates states;
        if (a.selected) states = states.with(WidgetState::selected);
        if (!a.onPressed) states = states.with(WidgetState::disabled);
        if (hovered_) states = states.with(WidgetState::hovered);
        if (focused_) states = states.with(WidgetState::focused);
        if (pressed_) states = states.with(WidgetState::pressed);
        const ButtonStyle& s = a.style;
        const auto pick = [&](const auto& property, auto fallback) {
            return property ? property->resolve(states).value_or(fallback) : fallback;
        };
        const QColor foreground = pick(s.foregroundColor, theme.colorScheme.resolvedOnSurface());
        TextStyle text = pick(s.textStyle, theme.textTheme.labelLarge);
        text.color = foreground;
        WidgetPtr icon = a.segment.icon;
        if (a.selected && a.showSelectedIcon)
            icon = a.selectedIcon ? a.selectedIcon : make<GlyphIcon>({.glyph = Glyph::check});
        WidgetList row;
        if (icon) row.push_back(icon);
        if (icon && a.segment.label) row.push_back(make<SizedBox>({.width = 8}));
        if (a.segment.label) row.push_back(make<Flexible>({.child = a.segment.label}));
        const QPointF density = s.visualDensity ? s.visualDensity->baseSizeAdjustment() : QPointF();
        const QSizeF minimum = pick(s.minimumSize, QSizeF(0, 40));
        WidgetPtr content = make<ConstrainedBox>(
            {.constraints = BoxConstraints(
                 0, kInfinity, std::max(0.0, minimum.height() + density.y() - 2 * a.outline), kInfinity),
             .child = make<Padding>(
                 {.padding = pick(s.padding, EdgeInsetsGeometry()),
                  .child = make<Row>({.settings = {.mainAxisAlignment = MainAxisAlignment::center},
                                      .children = std::move(row)})})});
        content = make<IconTheme>(
            {.data = {.color = pick(s.iconColor, foreground), .size = pick(s.iconSize, 18.0)},
             .child = make<DefaultTextStyle>({.style = text, .maxLines = 1, .child = content})});
        std::function<void()> onPressed = a.onPressed;
        WidgetPtr ink =
            make<InkWell>({.child = content,
                           .onTap = onPressed,
                           .onHighlightChanged = [this](bool on) { setState([&] { pressed_ = on; }); },
                           .onHover = [this](bool on) { setState([&] { hovered_ = on; }); },
                           .onFocusChange = [this](bool on) { setState([&] { focused_ = on; }); },
                           .mouseCursor = pick(s.mouseCursor, SystemMouseCursor::click),
                           .overlayColor = s.overlayColor});
        WidgetPtr tile = make<Material>({.color = pick(s.backgroundColor, QColor(0, 0, 0, 0)), .child = ink});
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
    const ButtonStyle defaults = *segmentedButtonDefaults(theme).style;
    const ButtonStyle style = args.style ? defaults.merge(*args.style) : defaults;
    const bool enabled = bool(args.onSelectionChanged);
    const WidgetStates outer = enabled ? WidgetStates{} : WidgetStates{WidgetState::disabled};
    const BorderSide side =
        style.side ? style.side->resolve(outer).value_or(std::nullopt).value_or(BorderSide::none())
                   : BorderSide::none();
    ShapeBorder shape =
        style.shape ? style.shape->resolve(outer).value_or(ShapeBorder::stadium()) : ShapeBorder::stadium();
    shape.side = side;
    const double line = side.style == BorderStyle::none ? 0.0 : side.width;

    WidgetList row;
    for (const ButtonSegment& segment : args.segments) {
        if (!row.empty() && line > 0)
            row.push_back(make<SizedBox>({.width = line, .child = make<ColoredBox>({.color = side.color})}));
        std::function<void()> onPressed;
        if (enabled && segment.enabled) {
            onPressed = [selected = args.selected, value = segment.value, multi = args.multiSelectionEnabled,
                         empty = args.emptySelectionAllowed, report = args.onSelectionChanged] {
                if (std::optional<QStringList> next = pressed(selected, value, multi, empty)) report(*next);
            };
        }
        row.push_back(
            make<Expanded>({.child = make<SegmentTile>({.segment = segment,
                                                        .selected = args.selected.contains(segment.value),
                                                        .showSelectedIcon = args.showSelectedIcon,
                                                        .selectedIcon = args.selectedIcon,
                                                        .style = style,
                                                        .outline = line,
                                                        .onPressed = onPressed})}));
    }
    WidgetPtr segments = make<IntrinsicWidth>(
        {.child = make<IntrinsicHeight>(
             {.child = make<Row>({.settings = {.mainAxisSize = MainAxisSize::min,
                                               .crossAxisAlignment = CrossAxisAlignment::stretch},
                                  .children = std::move(row)})})});
    return make<Material>({.color = QColor(0, 0, 0, 0),
                           .shape = shape,
                           .clipBehavior = Clip::antiAlias,
                           .child = make<Padding>({.padding = EdgeInsets::all(line), .child = segments})});
}

}  // namespace ui::material
