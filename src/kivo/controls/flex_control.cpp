/*
 * Builds the body that a column and a row share. The visible children become either a Wrap of runs
 * or a Flex line with fixed-size spacer boxes between them. The result is wrapped for scrolling
 * with notifications along the matching axis, then constrained by the control.
 */
#include "kivo/controls/flex_control.h"

#include "kivo/controls/scrollable_control.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/wrap.h"

namespace kivo::controls {

// True for the three alignments that spread leftover space themselves, where spacer boxes would
// add to the gaps.
bool spreadsFreeSpace(ui::MainAxisAlignment a) {
    return a == ui::MainAxisAlignment::spaceAround || a == ui::MainAxisAlignment::spaceBetween ||
           a == ui::MainAxisAlignment::spaceEvenly;
}

ui::WidgetPtr buildFlexControl(const ControlContext& c, ui::Axis axis, const FlexControlAttrs& at) {
    ui::WidgetList children = c.buildVisibleChildren();
    ui::WidgetPtr line;
    ui::Axis scrollAxis = axis;
    if (at.wrap) {
        line = ui::make<ui::Wrap>({.direction = axis,
                                   .alignment = at.wrapAlignment,
                                   .spacing = at.spacing,
                                   .runSpacing = at.runSpacing,
                                   .crossAxisAlignment = at.wrapCrossAlignment,
                                   .children = std::move(children)});
        // The wrap is scrolled on the axis across its direction, where it grows as runs are added:
        // a horizontal wrap scrolls vertically.
        scrollAxis = axis == ui::Axis::vertical ? ui::Axis::horizontal : ui::Axis::vertical;
    } else {
        ui::WidgetList spaced;
        // Spacers go only between children, never before the first. Three children with spacing 10
        // give child, 10, child, 10, child. Zero or negative spacing adds none.
        const bool spacers = at.spacing > 0 && !spreadsFreeSpace(at.alignment);
        for (ui::WidgetPtr& child : children) {
            if (spacers && !spaced.empty()) {
                spaced.push_back(axis == ui::Axis::vertical ? ui::make<ui::SizedBox>({.height = at.spacing})
                                                            : ui::make<ui::SizedBox>({.width = at.spacing}));
            }
            spaced.push_back(std::move(child));
        }
        line = ui::make<ui::Flex>(
            {.settings = {.direction = axis,
                          .mainAxisAlignment = at.alignment,
                          .mainAxisSize = at.tight ? ui::MainAxisSize::min : ui::MainAxisSize::max,
                          .crossAxisAlignment = at.crossAlignment},
             .children = std::move(spaced)});
    }
    return c.constrained(scrollableWithNotifications(c.control(), std::move(line), scrollAxis, c.backend()));
}

}  // namespace kivo::controls
