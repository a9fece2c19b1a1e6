// Notifications: values sent from a place in the element tree that bubble up through its
// ancestors, and NotificationListener, the widget that hears those of one type passing through.
#pragma once

#include "ui/foundation/widget.h"

#include <functional>

namespace ui {

class Element;

// The base of every notification. dispatch() offers it to each NotificationListener above
// `context`, nearest first; a listener whose callback returns true stops it there.
class Notification {
  public:
    virtual ~Notification() = default;
    // Sends the notification up from `context` (the sender's own widget does not hear it).
    void dispatch(const BuildContext& context) const;

  protected:
    // Called for each ancestor on the way up, before a listener there hears the notification.
    virtual void passing(const Element& ancestor) const {}
};

// The type-independent part of NotificationListener (the dispatcher finds listeners by it).
class NotificationListenerBase : public StatelessWidget {
  public:
    NotificationListenerBase(Key key, WidgetPtr child)
        : StatelessWidget(std::move(key)), child(std::move(child)) {}
    const WidgetPtr child;
    WidgetPtr build(BuildContext&) const override { return child; }
    // Offers `notification`; returns true when it should go no further.
    virtual bool offer(const Notification& notification) const = 0;
};

// Hears the notifications of type N (or derived from it) that bubble up from its subtree. The
// callback returns true to stop one from reaching listeners further up.
template <class N>
class NotificationListener : public NotificationListenerBase {
  public:
    struct Args {
        Key key;
        std::function<bool(const N&)> onNotification;
        WidgetPtr child;
    };
    explicit NotificationListener(Args a)
        : NotificationListenerBase(std::move(a.key), std::move(a.child)),
          onNotification(std::move(a.onNotification)) {}
    const std::function<bool(const N&)> onNotification;
    bool offer(const Notification& notification) const override {
        const auto* n = dynamic_cast<const N*>(&notification);
        return n && onNotification && onNotification(*n);
    }
};

}  // namespace ui
