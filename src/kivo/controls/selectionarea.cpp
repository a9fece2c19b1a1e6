// Selection area: the text below its content can be selected across paragraphs with the mouse
// and copied; each change of the selection is reported. Wire type "selectionarea".
#include "kivo/controls/control_context.h"
#include "kivo/controls/error_control.h"
#include "ui/material/theme.h"
#include "ui/widgets/selection_area.h"

namespace kivo::controls {

ui::WidgetPtr buildSelectionArea(const ControlContext& c) {
    ui::WidgetPtr content = c.buildChildNamed(u"content");
    if (!content)
        return ui::make<ErrorControl>(QStringLiteral("SelectionArea.content must be provided and visible"));
    ui::SelectionArea::Args args{.onSelectionChanged =
                                     [backend = c.backend(), id = c.id()](const QString& text) {
                                         if (backend)
                                             backend->triggerControlEvent(id, QStringLiteral("change"), text);
                                     },
                                 .child = std::move(content)};
    // The selection is the theme's primary colour, translucent.
    if (std::optional<QColor> primary = ui::material::Theme::of(c.buildContext()).colorScheme.primary) {
        primary->setAlphaF(0.4f);
        args.selectionColor = *primary;
    }
    return c.base(ui::make<ui::SelectionArea>(std::move(args)));
}

}  // namespace kivo::controls
