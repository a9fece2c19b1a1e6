#pragma once

#include "kivo/page/page_settings.h"
#include "ui/foundation/widget.h"

// A view of the page drawn as a full-window scaffold: its content in a column (alignments,
// spacing, padding, optional scrolling) with the overlay widgets above it, the app bar, bottom bar,
// floating button and the two drawers in their slots, the background, and the loading page laid
// over everything when the page passes one. The drawers follow their "open" attributes; a drawer
// the user closes is written back as closed and reported with "dismiss".
namespace kivo::controls {

class ViewControl : public ui::StatefulWidget {
  public:
    struct Args {
        ui::Key key;
        QString viewId;
        PageSettings settings;
        ui::WidgetList overlayWidgets;
        ui::WidgetPtr loadingPage;
    };
    explicit ViewControl(Args a) : StatefulWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<ui::StateBase> createState() const override;
};

}  // namespace kivo::controls
