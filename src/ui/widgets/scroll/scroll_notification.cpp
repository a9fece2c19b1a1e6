/*
 * Raises depth for every ancestor whose state is a ScrollableState as the notification bubbles up.
 */
#include "ui/widgets/scroll/scroll_notification.h"

#include "ui/foundation/element.h"
#include "ui/widgets/scroll/scrollable.h"

namespace ui {

void ScrollNotification::passing(const Element& ancestor) const {
    if (dynamic_cast<const ScrollableState*>(ancestor.stateBase())) ++depth;
}

}  // namespace ui
