#pragma once

#include "ui/animation/listener_list.h"
#include "ui/foundation/debug.h"

#include <QString>

// The page's current route, with listeners told of each change. Setting the route it already
// holds does nothing.
namespace kivo {

class RouteState {
  public:
    const QString& route() const { return route_; }

    void setRoute(const QString& route) {
        if (route == route_) return;
        route_ = route;
        ui::debugPrint(QStringLiteral("Route changed to: ") + route);
        listeners_.notify();
    }

    int addListener(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void removeListener(int id) { listeners_.remove(id); }

  private:
    QString route_;
    ui::ListenerList<> listeners_;
};

}  // namespace kivo
