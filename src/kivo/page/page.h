#pragma once

#include "kivo/models/control.h"
#include "ui/foundation/widget.h"

// The page control: the application itself. It chooses the design and target platform, builds
// the themes and the theme mode, follows the page's route (each change of the route becomes a
// set-route action, the first one starting the session), reports key presses and lifecycle
// changes when asked, and draws the navigator of the page's views.
namespace kivo::controls {

class PageControl : public ui::StatefulWidget {
  public:
    explicit PageControl(Control page) : page(std::move(page)) {}
    const Control page;
    std::unique_ptr<ui::StateBase> createState() const override;
};

}  // namespace kivo::controls
