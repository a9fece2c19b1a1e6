// List view: the visible children as a lazily built scrolling list, with separators (dividers or
// gaps) when "spacing" is set, else with a fixed or prototype item extent. Wire type "listview".
#include "kivo/controls/control_context.h"
#include "kivo/controls/scrollable_control.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/material/component_defaults.h"
#include "ui/material/theme.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/colored_box.h"
#include "ui/widgets/layout_builder.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/scroll/list_view.h"
#include "ui/widgets/sized_box.h"

#include <algorithm>

namespace kivo::controls {

namespace {

// The attributes, read once per build. spacing and dividerThickness default to 0, which means no
// separators and empty gaps. The clip defaults to a hard edge.
struct ListViewAttrs {
    bool horizontal = false;
    double spacing = 0.0;
    double dividerThickness = 0.0;
    std::optional<double> itemExtent, cacheExtent;
    bool firstItemPrototype = false;
    std::optional<ui::EdgeInsets> padding;
    bool reverse = false;
    ui::Clip clipBehavior = ui::Clip::hardEdge;
};

// itemextent and cacheextent stay empty when absent. Later, cacheExtent falls back to 250 and
// itemExtent is passed on as it is.
ListViewAttrs read(const AttrReader& a) {
    return {.horizontal = a.flag(u"horizontal", false),
            .spacing = a.number(u"spacing", 0.0),
            .dividerThickness = a.number(u"dividerthickness", 0.0),
            .itemExtent = a.number(u"itemextent"),
            .cacheExtent = a.number(u"cacheextent"),
            .firstItemPrototype = a.flag(u"firstitemprototype", false),
            .padding = a.insets(u"padding"),
            .reverse = a.flag(u"reverse", false),
            .clipBehavior = a.keyword(u"clipbehavior", ui::Clip::hardEdge)};
}

// The gap between two items: a line of `thickness` across the list in the middle of `extent`
// (the theme's divider colour), or empty space when the thickness is 0.
ui::WidgetPtr separator(ui::BuildContext& context, ui::Axis axis, double extent, double thickness) {
    // A thickness of exactly 0 gives an empty gap of `extent` along the list. Any other thickness
    // draws a line.
    const bool vertical = axis == ui::Axis::vertical;
    if (thickness == 0.0) {
        return vertical ? ui::make<ui::SizedBox>({.height = extent})
                        : ui::make<ui::SizedBox>({.width = extent});
    }
    const ui::material::ThemeData& theme = ui::material::Theme::of(context);
    // The colour comes from the theme's divider colour, else the divider defaults, else gray.
    const QColor color =
        theme.dividerTheme.color.value_or(ui::material::dividerDefaults(theme).color.value_or(Qt::gray));
    // The line fills the gap across the list, the rest of the gap split before and after it.
    const double inset = std::max(0.0, (extent - thickness) / 2);
    ui::WidgetPtr line = ui::make<ui::Padding>(
        {.padding = vertical ? ui::EdgeInsets::symmetric(0.0, inset) : ui::EdgeInsets::symmetric(inset, 0.0),
         .child = ui::make<ui::ColoredBox>({.color = color})});
    return vertical ? ui::make<ui::SizedBox>({.height = extent, .child = std::move(line)})
                    : ui::make<ui::SizedBox>({.width = extent, .child = std::move(line)});
}

}  // namespace

ui::WidgetPtr buildListView(const ControlContext& c) {
    const ListViewAttrs at = read(c.attrs());
    const ui::Axis axis = at.horizontal ? ui::Axis::horizontal : ui::Axis::vertical;
    // Only visible children become items. The list's indices count these children, not all
    // children.
    QList<Control> items;
    for (const Control& child : c.children())
        if (child.isVisible()) items.append(child);
    const auto buildItem = c.childBuilder();
    // The prototype is used only when there is no spacing, the flag is set and at least one item
    // exists. It is built once here, outside the scroll builder.
    const ui::WidgetPtr prototype =
        at.spacing <= 0 && at.firstItemPrototype && !items.isEmpty() ? buildItem(items.first()) : nullptr;

    // WithScrollController supplies the controller. The builder captures copies of the items, the
    // attributes and the item builder, so later rebuilds do not read the control context again.
    return c.constrained(ui::make<WithScrollController>(
        {.builder = [at, axis, items, buildItem, prototype, control = c.control(),
                     backend = c.backend()](const std::shared_ptr<ui::ScrollController>& controller) {
            // LayoutBuilder exposes the incoming constraints. When the list's own axis is
            // unbounded, shrinkWrap sizes the list to its contents.
            ui::WidgetPtr list = ui::make<ui::LayoutBuilder>(
                {.builder = [=](ui::BuildContext&, const ui::BoxConstraints& constraints) {
                    ui::ListView::Args args{
                        .axis = axis,
                        .reverse = at.reverse,
                        .controller = controller,
                        .padding = at.padding.value_or(ui::EdgeInsets()),
                        .itemCount = int(items.size()),
                        .itemBuilder = [items, buildItem](ui::BuildContext&,
                                                          int i) { return buildItem(items[i]); },
                        .cacheExtent = at.cacheExtent.value_or(250.0),
                        .shrinkWrap = axis == ui::Axis::vertical ? !constraints.hasBoundedHeight()
                                                                 : !constraints.hasBoundedWidth()};
                    // With spacing, separators go between items, and itemExtent and the prototype
                    // are ignored. Spacing at or below 0 uses the fixed or prototype extent
                    // instead.
                    if (at.spacing > 0) {
                        args.separatorBuilder = [axis, at](ui::BuildContext& context, int) {
                            return separator(context, axis, at.spacing, at.dividerThickness);
                        };
                    } else {
                        args.itemExtent = at.itemExtent;
                        args.prototypeItem = prototype;
                    }
                    return ui::make<ui::ListView>(std::move(args));
                }});
            // A clip of none skips the ClipRect wrapper entirely.
            if (at.clipBehavior != ui::Clip::none)
                list = ui::make<ui::ClipRect>({.clipBehavior = at.clipBehavior, .child = std::move(list)});
            // Wraps the list so that its scroll notifications reach the backend for this control,
            // using the same controller.
            return scrollableWithNotifications(control, std::move(list), axis, backend, controller);
        }}));
}

}  // namespace kivo::controls
