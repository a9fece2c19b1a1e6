// Navigator: a stack of routes shown in an overlay, driven imperatively (push, pop) or
// declaratively (a list of pages reconciled by key on every build).
#pragma once

#include "ui/widgets/navigation/route.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class NavigatorState;

// A description of a route in a navigator's `pages`, matched to its route by `key` across
// builds. The default route is a PageRoute showing `builder` with `transition`.
class Page {
  public:
    struct Args {
        Key key;
        QString name;
        ModalRoute::BuildFn builder;
        std::optional<PageTransition> transition;
        std::optional<Route::Duration> duration;
        bool fullscreenDialog = false;
        bool maintainState = true;
    };
    explicit Page(Args a) : args(std::move(a)) {}
    virtual ~Page() = default;
    const Key& key() const { return args.key; }
    // The route that shows this page (the navigator keeps it while pages with this key follow).
    virtual RoutePtr createRoute() const;
    const Args args;
};

using PagePtr = std::shared_ptr<const Page>;

// Shows its routes' overlay entries, bottom route first. Imperative: push() animates a route in,
// pop() animates the top route out and hands its result to the route's completion callback.
// Declarative: on every build `pages` is reconciled with the history by key: routes of new keys
// are pushed (animated when they end on top), routes of keys gone are popped (animated when they
// were on top), routes of kept keys keep their state and take the new page. The first routes
// appear without animation. A pop of a page's route asks `onPopPage`, which may refuse (the page
// stays) or accept (and is then expected to drop the page from `pages`). Escape and the mouse's
// back button ask the top route to pop (maybePop).
class Navigator : public StatefulWidget {
  public:
    using PopPageFn = std::function<bool(Route& route, const QVariant& result)>;
    struct Args {
        Key key;
        std::vector<PagePtr> pages;
        PopPageFn onPopPage;
        // Routes shown at first (after those of `pages`), for imperative use.
        std::function<std::vector<RoutePtr>()> initialRoutes;
        Clip clipBehavior = Clip::hardEdge;
    };
    explicit Navigator(Args a) : StatefulWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;

    // The nearest navigator above `context`, or null.
    static NavigatorState* of(BuildContext& context);
};

class NavigatorState : public State<Navigator> {
  public:
    ~NavigatorState() override;

    // Adds `route` on top and animates it in. Returns the route.
    RoutePtr push(RoutePtr route);
    // Pops the top route with `result` unless its page's pop is refused. Returns whether it popped.
    bool pop(const QVariant& result = {});
    // A back action: false when there is nothing to pop (one route left); true when the top route
    // refused (it stays) or was popped.
    bool maybePop(const QVariant& result = {});
    bool canPop() const;
    // Takes `route` out at once, without animation (its completion callback hears an empty result).
    void removeRoute(Route& route);
    // Routes in the history, bottom first, including routes still animating out.
    std::vector<RoutePtr> history() const { return history_; }
    // The topmost route not popped.
    Route* currentRoute() const;
    OverlayState* overlay() const;

    void initState() override;
    void didUpdateWidget(const Navigator& oldWidget) override;
    void dispose() override;
    WidgetPtr build(BuildContext& context) override;

  private:
    friend class Route;
    bool popRoute(Route& route, const QVariant& result);
    void install(const RoutePtr& route);
    void reconcilePages(bool animate);
    void routeLeft(Route& route);
    void dropRoute(const RoutePtr& route);
    // Tells every route about the route above it and gives the overlay the routes' entries.
    void historyChanged();
    std::vector<OverlayEntryPtr> allEntries() const;

    std::vector<RoutePtr> history_;
    GlobalKey overlayKey_;
    bool disposed_ = false;
};

}  // namespace ui
