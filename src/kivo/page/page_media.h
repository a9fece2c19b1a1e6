#pragma once

#include "ui/foundation/widget.h"

// Draws nothing; keeps the store in step with the window: the size (at once before the first
// report is applied, then 250 ms after the last change), the platform brightness, and the system
// paddings and insets (a change within 50 ms of the last report is dropped).
namespace kivo {

class PageMedia : public ui::StatelessWidget {
  public:
    ui::WidgetPtr build(ui::BuildContext& context) const override;
};

}  // namespace kivo
