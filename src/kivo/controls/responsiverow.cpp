// Responsive row: children spanning a number of columns of a grid whose column count, spacing
// and run spacing depend on the page width's breakpoint; they share a row, or wrap into runs when
// their spans add up to more than the columns. Wire type "responsiverow".
#include "kivo/controls/control_context.h"
#include "kivo/controls/error_control.h"
#include "kivo/utils/keyword_tables.h"
#include "kivo/utils/responsive.h"
#include "kivo/widgets/store_bindings.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/layout_builder.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/wrap.h"

namespace kivo::controls {

namespace {

// The unresolved breakpoint values, read once per build. Entry i of `spans` belongs to the i-th
// visible child, because the same visible list is used to build the children.
struct ResponsiveRowAttrs {
    ResponsiveNumber columns, spacing, runSpacing;
    std::optional<QString> alignment, verticalAlignment;
    QList<ResponsiveNumber> spans;  // "col" of each visible child
};

ResponsiveRowAttrs read(const AttrReader& a, const QList<Control>& visibleChildren) {
    // Defaults are a 12-column grid with a spacing and run spacing of 10. A child's "col" also
    // defaults to 12, so a child with no "col" takes the whole width of the default grid.
    ResponsiveRowAttrs at{.columns = parseResponsiveNumber(a.control(), u"columns", 12),
                          .spacing = parseResponsiveNumber(a.control(), u"spacing", 10),
                          .runSpacing = parseResponsiveNumber(a.control(), u"runspacing", 10),
                          .alignment = a.text(u"alignment"),
                          .verticalAlignment = a.text(u"verticalalignment")};
    for (const Control& child : visibleChildren) at.spans.append(parseResponsiveNumber(child, u"col", 12));
    return at;
}

// The numbers of one page width.
struct Grid {
    double columns, spacing, runSpacing;
    QList<double> spans;
};

// Resolves every responsive number for the current page width. The caller catches any KivoError
// thrown here and shows it as an error control.
Grid gridFor(const ResponsiveRowAttrs& at, double pageWidth) {
    Grid g{.columns = getBreakpointNumber(at.columns, pageWidth),
           .spacing = getBreakpointNumber(at.spacing, pageWidth),
           .runSpacing = getBreakpointNumber(at.runSpacing, pageWidth)};
    for (const ResponsiveNumber& span : at.spans) g.spans.append(getBreakpointNumber(span, pageWidth));
    return g;
}

ui::WidgetPtr layOut(const ResponsiveRowAttrs& at, const Grid& g, const ui::WidgetList& children,
                     double width) {
    // Each column's width is the available width, minus the gaps between columns, divided by the
    // number of columns. With a width of 1000, 12 columns and a spacing of 10, a column is (1000 -
    // 110) / 12 ≈ 74.17. A child with col 6 is 74.17 * 6 + 5 * 10 = 495 wide, so two of them plus
    // one gap fill the 1000 exactly.
    const double column = (width - (g.columns - 1) * g.spacing) / g.columns;
    ui::WidgetList boxes;
    double spanSum = 0;
    for (qsizetype i = 0; i < qsizetype(children.size()); ++i) {
        const double n = g.spans[i];
        spanSum += n;
        // A box spans n columns plus the n - 1 gaps that lie inside it.
        boxes.push_back(
            ui::make<ui::SizedBox>({.width = column * n + (n - 1) * g.spacing, .child = children[i]}));
    }
    // The same "alignment" text is parsed as a WrapAlignment here and as a MainAxisAlignment for
    // the row. An unknown or missing value falls back to start.
    const auto wrapAlignment =
        parseKeyword<ui::WrapAlignment>(at.alignment).value_or(ui::WrapAlignment::start);
    // When the spans add up to more than the column count, the children wrap into runs. Each gap
    // is 0.1 narrower than the grid's spacing, so boxes whose spans exactly fill the columns keep
    // a little slack and stay on one run.
    if (spanSum > g.columns) {
        return ui::make<ui::Wrap>(
            {.direction = ui::Axis::horizontal,
             .alignment = wrapAlignment,
             .spacing = g.spacing - 0.1,
             .runAlignment = ui::WrapAlignment::start,
             .runSpacing = g.runSpacing,
             .crossAxisAlignment = parseKeyword<ui::WrapCrossAlignment>(at.verticalAlignment)
                                       .value_or(ui::WrapCrossAlignment::start),
             .children = std::move(boxes)});
    }
    // When the children fit on one row, a fixed gap box goes between neighbours. No gap box is
    // added when the spacing is zero or negative.
    ui::WidgetList spaced;
    for (ui::WidgetPtr& box : boxes) {
        if (!spaced.empty() && g.spacing > 0) spaced.push_back(ui::make<ui::SizedBox>({.width = g.spacing}));
        spaced.push_back(std::move(box));
    }
    // The row takes the full width, so the alignment can place the leftover columns. For example,
    // spans of 4 and 4 in a 12-column grid leave 4 columns of free space for the main-axis
    // alignment to distribute.
    return ui::make<ui::Row>(
        {.settings = {.mainAxisAlignment = parseKeyword<ui::MainAxisAlignment>(at.alignment)
                                               .value_or(ui::MainAxisAlignment::start),
                      .mainAxisSize = ui::MainAxisSize::max,
                      .crossAxisAlignment = parseKeyword<ui::CrossAxisAlignment>(at.verticalAlignment)
                                                .value_or(ui::CrossAxisAlignment::start)},
         .children = std::move(spaced)});
}

}  // namespace

// Invisible children are dropped before the spans are read, so they neither take columns nor
// appear in the row. The children are built once, outside the page-size callback. The breakpoint
// then depends on the page width, while the column width depends on this row's own maximum width,
// which the LayoutBuilder supplies.
ui::WidgetPtr buildResponsiveRow(const ControlContext& c) {
    QList<Control> visible;
    for (const Control& child : c.children())
        if (child.isVisible()) visible.append(child);
    const ResponsiveRowAttrs at = read(c.attrs(), visible);
    ui::WidgetList children;
    for (const Control& child : visible) children.push_back(c.buildChild(child));
    return c.constrained(
        withPageSize([at, children](ui::BuildContext&, const PageSizeViewModel& page) -> ui::WidgetPtr {
            Grid grid;
            try {
                grid = gridFor(at, page.size.width());
            } catch (const KivoError& e) {
                return ui::make<ErrorControl>(QStringLiteral("Error displaying ResponsiveRow"), e.message());
            }
            return ui::make<ui::LayoutBuilder>(
                {.builder = [at, grid, children](ui::BuildContext&, const ui::BoxConstraints& constraints) {
                    return layOut(at, grid, children, constraints.maxWidth);
                }});
        }));
}

}  // namespace kivo::controls
