#pragma once

#include "kivo/controls/page_settings.h"
#include "ui/foundation/widget.h"

// A view of the page drawn as a full-window scaffold: its content in a column (alignments,
// spacing, padding, optional scrolling), the overlay widgets above it, the background, and the
// loading page laid over everything when the page passes one.
namespace kivo::controls {

class ViewControl : public ui::StatelessWidget {
  public:
    struct Args {
        ui::Key key;
        QString viewId;
        PageSettings settings;
        ui::WidgetList overlayWidgets;
        ui::WidgetPtr loadingPage;
    };
    explicit ViewControl(Args a) : StatelessWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    ui::WidgetPtr build(ui::BuildContext& context) const override;
};

}  // namespace kivo::controls
