// Grid view: the visible children as lazily built tiles of a scrolling grid, a fixed number of
// runs across or tiles of at most "maxExtent". Wire type "gridview".
#include "kivo/controls/control_context.h"
#include "kivo/controls/scrollable_control.h"
#include "kivo/utils/keyword_tables.h"
#include "ui/widgets/clip.h"
#include "ui/widgets/layout_builder.h"
#include "ui/widgets/scroll/grid_view.h"

namespace kivo::controls {

namespace {

// runsCount is the fixed number of runs across. When maxExtent is set, it takes over and tiles are
// sized by that extent instead.
struct GridViewAttrs {
    bool horizontal = false;
    qint64 runsCount = 1;
    std::optional<double> maxExtent;
    double spacing = 10.0;
    double runSpacing = 10.0;
    double childAspectRatio = 1.0;
    std::optional<ui::EdgeInsets> padding;
    bool reverse = false;
    ui::Clip clipBehavior = ui::Clip::hardEdge;
    std::optional<double> cacheExtent;
};

GridViewAttrs read(const AttrReader& a) {
    return {.horizontal = a.flag(u"horizontal", false),
            .runsCount = a.integer(u"runscount", 1),
            .maxExtent = a.number(u"maxextent"),
            .spacing = a.number(u"spacing", 10.0),
            .runSpacing = a.number(u"runspacing", 10.0),
            .childAspectRatio = a.number(u"childaspectratio", 1.0),
            .padding = a.insets(u"padding"),
            .reverse = a.flag(u"reverse", false),
            .clipBehavior = a.keyword(u"clipbehavior", ui::Clip::hardEdge),
            .cacheExtent = a.number(u"cacheextent")};
}

}  // namespace

ui::WidgetPtr buildGridView(const ControlContext& c) {
    const GridViewAttrs at = read(c.attrs());
    const ui::Axis axis = at.horizontal ? ui::Axis::horizontal : ui::Axis::vertical;
    // Hidden children are dropped up front, so tile indices count only visible children.
    QList<Control> items;
    for (const Control& child : c.children())
        if (child.isVisible()) items.append(child);
    // The child builder is captured by value into the lazy item builder, which builds a tile only
    // when the grid asks for index i.
    const auto buildItem = c.childBuilder();

    // Everything the grid needs is captured by copy, because the builder runs after this function
    // has returned.
    return c.constrained(ui::make<WithScrollController>(
        {.builder = [at, axis, items, buildItem, control = c.control(),
                     backend = c.backend()](const std::shared_ptr<ui::ScrollController>& controller) {
            ui::WidgetPtr grid = ui::make<ui::LayoutBuilder>(
                {.builder = [=](ui::BuildContext&, const ui::BoxConstraints& constraints) {
                    return ui::make<ui::GridView>(
                        {.axis = axis,
                         .reverse = at.reverse,
                         .controller = controller,
                         .padding = at.padding.value_or(ui::EdgeInsets()),
                         .crossAxisCount = at.maxExtent ? 0 : int(std::max<qint64>(at.runsCount, 1)),
                         .maxCrossAxisExtent = at.maxExtent.value_or(0.0),
                         .mainAxisSpacing = at.spacing,
                         .crossAxisSpacing = at.runSpacing,
                         .childAspectRatio = at.childAspectRatio,
                         .itemCount = int(items.size()),
                         .itemBuilder = [items, buildItem](ui::BuildContext&,
                                                           int i) { return buildItem(items[i]); },
                         .cacheExtent = at.cacheExtent.value_or(250.0),
                         .shrinkWrap = axis == ui::Axis::vertical ? !constraints.hasBoundedHeight()
                                                                  : !constraints.hasBoundedWidth()});
                }});
            // Clip none skips the clip wrapper. Any other value wraps the grid in a ClipRect,
            // inside the scroll notification wrapper.
            if (at.clipBehavior != ui::Clip::none)
                grid = ui::make<ui::ClipRect>({.clipBehavior = at.clipBehavior, .child = std::move(grid)});
            // The same controller is passed to both the grid and the notification wrapper.
            return scrollableWithNotifications(control, std::move(grid), axis, backend, controller);
        }}));
}

}  // namespace kivo::controls
