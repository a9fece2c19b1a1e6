// Routes: the entries of a navigator's history. A route puts overlay entries into the
// navigator's overlay while it is in the history; modal routes animate in and out with a page
// transition and may show a barrier below their page.
#pragma once

#include "ui/widgets/navigation/page_transition.h"
#include "ui/widgets/overlay.h"

#include <QColor>
#include <QVariant>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class AnimationController;
class FocusScopeNode;
class NavigatorState;
class Page;
class ProxyAnimation;

// A place in a navigator's history. The navigator installs it (its overlay entries are made),
// pushes it, pops it with a result and disposes of it when it has left (after its exit
// animation). `onComplete` hears the result of the pop (an empty result when the route is removed
// without one).
class Route : public std::enable_shared_from_this<Route> {
  public:
    using Duration = std::chrono::milliseconds;
    using CompleteFn = std::function<void(const QVariant& result)>;

    explicit Route(QString name = {}) : name_(std::move(name)) {}
    virtual ~Route();
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;

    const QString& name() const { return name_; }
    NavigatorState* navigator() const { return navigator_; }
    // The page this route was made from (declarative navigation), else null.
    const std::shared_ptr<const Page>& page() const { return page_; }
    const std::vector<OverlayEntryPtr>& overlayEntries() const { return entries_; }
    // In a navigator's history and not popped.
    bool isActive() const { return navigator_ && !popped_; }
    // The topmost active route of its navigator.
    bool isCurrent() const;
    bool popped() const { return popped_; }

    void setOnComplete(CompleteFn fn) { onComplete_ = std::move(fn); }
    // Whether a back action (Escape, the back button, Navigator::maybePop) may pop this route.
    virtual bool willPop() const { return true; }
    // The route's animation (null for routes that do not animate).
    virtual AnimationPtr<double> animation() const { return nullptr; }

  protected:
    friend class NavigatorState;
    virtual std::vector<OverlayEntryPtr> createOverlayEntries() = 0;
    // Added to the history; animates in when `animated`.
    virtual void didPush(bool animated) {}
    // Popped (the result has gone to onComplete); animates out when `animated`. The route calls
    // finishLeaving() when its exit is over (the default at once).
    virtual void didPop(bool animated) { finishLeaving(); }
    // The route above this one changed (its animation, null when none).
    virtual void didChangeNext(const AnimationPtr<double>& nextAnimation) {}
    // The route above was popped: this one is current again.
    virtual void didPopNext() {}
    // The page was replaced by a new one with the same key.
    virtual void didChangePage() {}
    virtual void dispose();
    // Tells the navigator the route has left and may be disposed of.
    void finishLeaving();

  private:
    void install();
    void complete(const QVariant& result);

    QString name_;
    NavigatorState* navigator_ = nullptr;
    std::shared_ptr<const Page> page_;
    std::vector<OverlayEntryPtr> entries_;
    CompleteFn onComplete_;
    bool popped_ = false;
    bool completed_ = false;
};

using RoutePtr = std::shared_ptr<Route>;

// A route that covers the navigator with a page built by `builder`, wrapped in its transition and
// animated in on push and out on pop; with `barrier`, a modal barrier below the page fades to
// `barrierColor` with the route's animation. While the route rests fully shown and is opaque,
// the routes below are kept (their state maintained) but neither painted nor hit. The page has a
// focus scope of its own that takes the focus when the route is pushed and when the route above
// it is popped.
class ModalRoute : public Route {
  public:
    using BuildFn = std::function<WidgetPtr(BuildContext&)>;
    struct Options {
        QString name;
        BuildFn builder;
        PageTransition transition;
        std::optional<Duration> duration;  // the transition's own when empty
        std::optional<Duration> reverseDuration;
        bool opaque = true;
        bool maintainState = true;
        bool barrier = false;
        QColor barrierColor = Qt::transparent;
        bool barrierDismissible = false;
        QString barrierLabel;
    };
    explicit ModalRoute(Options options);
    ~ModalRoute() override;

    AnimationPtr<double> animation() const override;
    AnimationPtr<double> secondaryAnimation() const;
    AnimationController& controller() const { return *controller_; }
    FocusScopeNode& focusScope() const { return *focusScope_; }
    const Options& options() const { return options_; }
    // A non-dismissible route with a barrier refuses back actions (pop() still pops it).
    bool willPop() const override { return !options_.barrier || options_.barrierDismissible; }

  protected:
    std::vector<OverlayEntryPtr> createOverlayEntries() override;
    void didPush(bool animated) override;
    void didPop(bool animated) override;
    void didChangeNext(const AnimationPtr<double>& nextAnimation) override;
    void didChangePage() override;
    void didPopNext() override;
    void dispose() override;
    // The page's content: the builder's widget, or the current page's for a page's route.
    virtual WidgetPtr buildPage(BuildContext& context);

  private:
    WidgetPtr buildBarrier(BuildContext& context);
    WidgetPtr buildContent(BuildContext& context);
    void statusChanged();

    Options options_;
    std::shared_ptr<AnimationController> controller_;
    std::shared_ptr<ProxyAnimation> secondary_;
    std::shared_ptr<FocusScopeNode> focusScope_;
    bool focusOnMount_ = false;
    OverlayEntryPtr barrierEntry_, pageEntry_;
    int statusListener_ = 0;
};

// A full page: opaque, state kept below other pages. Without a transition, full-screen dialogs
// come up from the bottom and other pages fade upwards.
class PageRoute : public ModalRoute {
  public:
    struct Args {
        QString name;
        BuildFn builder;
        std::optional<PageTransition> transition;
        std::optional<Duration> duration;
        std::optional<Duration> reverseDuration;
        bool fullscreenDialog = false;
        bool maintainState = true;
    };
    explicit PageRoute(Args a);
    static std::shared_ptr<PageRoute> create(Args a) { return std::make_shared<PageRoute>(std::move(a)); }
};

// A route shown over the current page without hiding it, above a modal barrier: the base of
// dialogs, bottom sheets and menus. Dismissible popups pop on a tap on the barrier and on back
// actions.
class PopupRoute : public ModalRoute {
  public:
    struct Args {
        QString name;
        BuildFn builder;
        std::optional<PageTransition> transition;  // fade when empty
        std::optional<Duration> duration;
        std::optional<Duration> reverseDuration;
        QColor barrierColor = Qt::transparent;
        bool barrierDismissible = true;
        QString barrierLabel;
    };
    explicit PopupRoute(Args a);
    static std::shared_ptr<PopupRoute> create(Args a) { return std::make_shared<PopupRoute>(std::move(a)); }
};

}  // namespace ui
