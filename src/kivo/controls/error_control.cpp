/*
 * Builds the red error box: a white 12-point message and, when details are set, a 5-pixel gap and
 * a translucent white 11-point details line. These are stacked start-aligned in a min-size column
 * inside a red, slightly rounded container with 5-pixel padding.
 */
#include "kivo/controls/error_control.h"

#include "ui/foundation/debug.h"
#include "ui/widgets/container.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

namespace kivo {

ui::WidgetPtr ErrorControl::build(ui::BuildContext&) const {
    // Prints a debug line on every build.
    ui::debugPrint(QStringLiteral("ErrorControl build"));
    ui::WidgetList lines{ui::make<ui::Text>(
        {.data = message, .style = ui::TextStyle{.color = QColor(Qt::white), .fontSize = 12}})};
    // A details string that is present but empty still adds the gap and an empty line.
    if (details) {
        lines.push_back(ui::make<ui::SizedBox>({.height = 5}));
        lines.push_back(ui::make<ui::Text>(
            {.data = *details, .style = ui::TextStyle{.color = QColor(255, 255, 255, 179), .fontSize = 11}}));
    }
    return ui::make<ui::Container>(
        {.padding = ui::EdgeInsets::all(5),
         .decoration =
             ui::BoxDecoration{.color = QColor(Qt::red), .borderRadius = ui::BorderRadius::circular(3)},
         .child = ui::make<ui::Column>({.settings = {.mainAxisSize = ui::MainAxisSize::min,
                                                     .crossAxisAlignment = ui::CrossAxisAlignment::start},
                                        .children = std::move(lines)})});
}

}  // namespace kivo
