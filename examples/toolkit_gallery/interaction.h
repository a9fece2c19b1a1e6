// The gallery's interactive row: a hover card, a pressable button, a draggable box and an
// implicitly animated panel, plus a scripted play-through for screenshots.
#pragma once

#include "ui/foundation/widget.h"

class QQuickWindow;

namespace gallery {

ui::WidgetPtr interactionRow();
// Opens the panel and drags the box, then hovers the card (or holds the button down), as a user
// would, through the window's own input events.
void playInteraction(QQuickWindow& window, bool holdButton);

}  // namespace gallery
