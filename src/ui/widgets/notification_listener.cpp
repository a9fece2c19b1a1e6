/*
 * Walks a notification up from the sender's parent, calling passing() at each ancestor and
 * stopping at the first listener that accepts it.
 */
#include "ui/widgets/notification_listener.h"

#include "ui/foundation/element.h"

namespace ui {

void Notification::dispatch(const BuildContext& context) const {
    const auto* start = dynamic_cast<const Element*>(&context);
    if (!start) return;
    for (const Element* e = start->parent(); e; e = e->parent()) {
        passing(*e);
        if (const auto* listener = dynamic_cast<const NotificationListenerBase*>(&e->widget()))
            if (listener->offer(*this)) return;
    }
}

}  // namespace ui
