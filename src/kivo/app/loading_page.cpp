/*
 * Builds the loading veil: the surface colour at 70% opacity over the whole area, centred content
 * on top of it. The content is chosen from two inputs. While loading, it is a progress ring, with
 * the message under it if there is one. When not loading but with a message, it is an error box.
 * With neither, the veil is empty.
 */
#include "kivo/app/loading_page.h"

#include "kivo/utils/icons.h"
#include "ui/material/progress_indicator.h"
#include "ui/material/theme.h"
#include "ui/text/font_loader.h"
#include "ui/widgets/align.h"
#include "ui/widgets/container.h"
#include "ui/widgets/flex.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/sized_box.h"
#include "ui/widgets/text.h"

namespace kivo {

ui::WidgetPtr LoadingPage::build(ui::BuildContext& context) const {
    const ui::material::ThemeData& theme = ui::material::Theme::of(context);
    const ui::material::ColorScheme& scheme = theme.colorScheme;
    const ui::TextStyle small = theme.textTheme.get(ui::material::TextThemeStyle::bodySmall);

    ui::WidgetPtr content;
    // The loading branch takes priority: a message shown while loading is plain small text, not an
    // error.
    if (args.isLoading) {
        ui::WidgetList column;
        // A 30 by 30 box sizes the ring, with a stroke of 3.
        column.push_back(ui::make<ui::SizedBox>(
            {.width = 30.0,
             .height = 30.0,
             .child = ui::make<ui::material::CircularProgressIndicator>({.strokeWidth = 3.0})}));
        // With an empty message, the column holds only the ring, and there is no 8-pixel gap.
        if (!args.message.isEmpty()) {
            column.push_back(ui::make<ui::SizedBox>({.height = 8.0}));
            column.push_back(ui::make<ui::Text>({.data = args.message, .style = small}));
        }
        // Uses minimum main-axis size, so the column is only as tall as the ring and text, and the
        // outer centring places it.
        content = ui::make<ui::Column>({.settings = {.mainAxisAlignment = ui::MainAxisAlignment::center,
                                                     .mainAxisSize = ui::MainAxisSize::min},
                                        .children = std::move(column)});
    } else if (!args.message.isEmpty()) {
        // The same colour is used for the icon and the text, so both contrast with the
        // error-container background.
        const QColor fg = scheme.resolvedOnErrorContainer();
        // 10 of padding inside the box, 20 of margin around it and corners of radius 8.
        content = ui::make<ui::Container>(
            {.padding = ui::EdgeInsets::all(10),
             .decoration = ui::BoxDecoration{.color = scheme.resolvedErrorContainer(),
                                             .borderRadius = ui::BorderRadius::circular(8)},
             .margin = ui::EdgeInsets::all(20),
             .child = ui::make<ui::Row>(
                 {.settings = {.mainAxisSize = ui::MainAxisSize::min},
                  .children = {
                      ui::make<ui::Icon>(
                          {.icon = parseIcon(QStringLiteral("error_outline")), .size = 30.0, .color = fg}),
                      ui::make<ui::SizedBox>({.width = 8.0}),
                      ui::make<ui::Flexible>(
                          {.child = ui::make<ui::Text>(
                               {.data = args.message,
                                .style = small.copyWith(ui::TextStyle{.color = fg})})})}})});
    }
    // The surface colour with alpha 0.7, so the page shows faintly through.
    QColor veil = scheme.resolvedSurface();
    veil.setAlphaF(0.7);
    // With no content, the container has no child and stays a bare veil.
    return ui::make<ui::Container>(
        {.color = veil, .child = content ? ui::make<ui::Center>({.child = content}) : nullptr});
}

}  // namespace kivo
