/*
 * Keeps a navigator's routes in history_, bottom first, and feeds their overlay entries to the
 * Overlay it builds. push, pop, maybePop and removeRoute change the stack imperatively.
 * reconcilePages matches the widget's pages to routes by key, on the first build and whenever the
 * pages list changes. A popped route keeps its place in history_ with popped_ set until it is
 * dropped, so currentRoute and canPop skip it while historyChanged still links it to its
 * neighbours. Each change ends in historyChanged, which tells the routes which animation lies
 * above them and hands the overlay the new entry order.
 */
#include "ui/widgets/navigation/navigator.h"

#include "ui/focus/focus_widget.h"
#include "ui/focus/shortcuts.h"
#include "ui/widgets/listener.h"

#include <algorithm>
#include <unordered_map>

namespace ui {

RoutePtr Page::createRoute() const {
    // The route builds the page it holds at the time (see ModalRoute::buildPage).
    return PageRoute::create({.name = args.name,
                              .transition = args.transition,
                              .duration = args.duration,
                              .fullscreenDialog = args.fullscreenDialog,
                              .maintainState = args.maintainState});
}

std::unique_ptr<StateBase> Navigator::createState() const {
    return std::make_unique<NavigatorState>();
}

NavigatorState* Navigator::of(BuildContext& context) {
    return context.findAncestorStateOfType<NavigatorState>();
}

NavigatorState::~NavigatorState() = default;

OverlayState* NavigatorState::overlay() const {
    return overlayKey_.currentState<OverlayState>();
}

// Walks down from the top past routes that are popped but still in history_, so a route animating
// out is never the current one.
Route* NavigatorState::currentRoute() const {
    for (auto it = history_.rbegin(); it != history_.rend(); ++it)
        if (!(*it)->popped_) return it->get();
    return nullptr;
}

// Counts only routes not popped: with a single live route there is nothing to go back to.
bool NavigatorState::canPop() const {
    return std::count_if(history_.begin(), history_.end(), [](const RoutePtr& r) { return !r->popped_; }) > 1;
}

// navigator_ is set before the route's own install, so the route can already reach this navigator
// while it installs.
void NavigatorState::install(const RoutePtr& route) {
    route->navigator_ = this;
    route->install();
}

RoutePtr NavigatorState::push(RoutePtr route) {
    // A null route, or a push after dispose, adds nothing and hands the argument back.
    if (!route || disposed_) return route;
    install(route);
    history_.push_back(route);
    route->didPush(true);
    historyChanged();
    return route;
}

bool NavigatorState::pop(const QVariant& result) {
    Route* top = currentRoute();
    return top && popRoute(*top, result);
}

bool NavigatorState::maybePop(const QVariant& result) {
    Route* top = currentRoute();
    if (!top || !canPop()) return false;
    // A route whose willPop answers false stays, but the back action still counts as handled.
    if (!top->willPop()) return true;
    popRoute(*top, result);
    return true;
}

bool NavigatorState::popRoute(Route& route, const QVariant& result) {
    // A route cannot be popped twice. Only routes made from a page consult onPopPage, and its
    // refusal leaves everything untouched.
    if (route.popped_) return false;
    if (route.page_ && widget().args.onPopPage && !widget().args.onPopPage(route, result)) return false;
    // popped_ is set first, so by the time the next route is asked, currentRoute already returns
    // the route below. The popped route is not erased here; it stays in history_ until dropped.
    route.popped_ = true;
    route.complete(result);
    route.didPop(true);
    if (Route* current = currentRoute()) current->didPopNext();
    historyChanged();
    return true;
}

void NavigatorState::removeRoute(Route& route) {
    auto it =
        std::find_if(history_.begin(), history_.end(), [&](const RoutePtr& r) { return r.get() == &route; });
    if (it == history_.end()) return;
    // The copy keeps the route alive. dropRoute erases it from history_, which could otherwise
    // destroy it before dispose runs and leave *it dangling.
    RoutePtr keep = *it;
    keep->popped_ = true;
    keep->complete({});
    dropRoute(keep);
    historyChanged();
}

void NavigatorState::routeLeft(Route& route) {
    auto it =
        std::find_if(history_.begin(), history_.end(), [&](const RoutePtr& r) { return r.get() == &route; });
    if (it == history_.end()) return;
    // Unlike removeRoute, this neither sets popped_ nor completes the route; it is only dropped.
    RoutePtr keep = *it;
    dropRoute(keep);
    historyChanged();
}

void NavigatorState::dropRoute(const RoutePtr& route) {
    // Removes every copy of this pointer from history_, then disposes the route and detaches it
    // from the navigator.
    std::erase(history_, route);
    route->dispose();
    route->navigator_ = nullptr;
}

// Bottom route first, each route's entries in their own order: this is the stacking order the
// overlay receives.
std::vector<OverlayEntryPtr> NavigatorState::allEntries() const {
    std::vector<OverlayEntryPtr> entries;
    for (const auto& r : history_)
        for (const auto& e : r->overlayEntries()) entries.push_back(e);
    return entries;
}

void NavigatorState::historyChanged() {
    // Route i gets the animation of route i + 1, popped routes included, and the top route gets
    // null. For [A, B], A follows B's animation and B gets none.
    for (std::size_t i = 0; i < history_.size(); ++i)
        history_[i]->didChangeNext(i + 1 < history_.size() ? history_[i + 1]->animation() : nullptr);
    // Before the Overlay is built the key has no state, and only the routes are told.
    if (OverlayState* o = overlay()) o->rearrange(allEntries());
}

void NavigatorState::reconcilePages(bool animate) {
    const std::vector<PagePtr>& pages = widget().args.pages;
    std::vector<RoutePtr> old = history_;
    Route* oldTop = currentRoute();

    // Each kept route without a page stays with the page route it followed.
    std::unordered_map<Route*, Route*> owner;
    std::unordered_map<Key, RoutePtr, KeyHash> byKey;
    Route* lastPage = nullptr;
    // lastPage advances even over popped page routes, so a pageless route can be owned by a page
    // route that is leaving. Pageless routes below every page route are owned by null. With
    // duplicate keys, emplace keeps the lower live route.
    for (const auto& r : old) {
        if (r->page_) lastPage = r.get();
        if (r->popped_) continue;
        if (r->page_)
            byKey.emplace(r->page_->key(), r);
        else
            owner[r.get()] = lastPage;
    }

    std::vector<RoutePtr> next, added;
    // Puts the live pageless routes owned by pageRoute right after it, in their old order.
    auto appendFollowers = [&](Route* pageRoute) {
        for (const auto& r : old)
            if (!r->popped_ && !r->page_ && owner[r.get()] == pageRoute) next.push_back(r);
    };
    // Routes owned by null go to the bottom, under every page route.
    appendFollowers(nullptr);
    for (const PagePtr& page : pages) {
        if (!page) continue;
        // A match is erased from byKey, so a second page with the same key gets a new route.
        // Example: old [A(key a), m, B(key b)] with pages [b, a] gives [B, A, m], since m moves
        // with A.
        auto it = byKey.find(page->key());
        if (it != byKey.end()) {
            RoutePtr r = it->second;
            byKey.erase(it);
            // A pointer comparison: didChangePage fires only when a different Page object arrives
            // under a kept key.
            const bool changed = r->page_ != page;
            r->page_ = page;
            if (changed) r->didChangePage();
            next.push_back(r);
            appendFollowers(r.get());
        } else {
            // New routes are installed now, but they hear didPush only after history_ holds the
            // new order.
            RoutePtr r = page->createRoute();
            r->page_ = page;
            install(r);
            next.push_back(r);
            added.push_back(r);
        }
    }

    // Routes that are gone: the old top one animates out, the others leave at once.
    std::vector<RoutePtr> leaving, nowLeaving;
    for (const auto& r : old) {
        if (std::find(next.begin(), next.end(), r) != next.end()) continue;
        // Already popped routes are still animating out and keep doing so.
        if (r->popped_) {
            leaving.push_back(r);
            continue;
        }
        r->popped_ = true;
        r->complete({});
        // Only the old top route animates out, and only when animate is set. Every other route
        // that is gone is disposed at once.
        if (animate && r.get() == oldTop) {
            leaving.push_back(r);
            nowLeaving.push_back(r);
        } else {
            dropRoute(r);
        }
    }
    // A leaving route stays just above the route it was above, so that it uncovers it.
    for (const auto& r : leaving) {
        auto pos = std::find(old.begin(), old.end(), r);
        auto at = next.begin();
        for (auto it = std::make_reverse_iterator(pos); it != old.rend(); ++it) {
            auto found = std::find(next.begin(), next.end(), *it);
            if (found != next.end()) {
                at = found + 1;
                break;
            }
        }
        next.insert(at, r);
    }
    history_ = std::move(next);

    Route* newTop = currentRoute();
    // A new route animates in only when animate is set and it ends on top. Others appear at once,
    // as on the first build.
    for (const auto& r : added) r->didPush(animate && r.get() == newTop);
    for (const auto& r : nowLeaving) r->didPop(true);
    // When routes only left, the uncovered top hears didPopNext, as after pop. When routes were
    // also added, they cover it instead.
    if (!nowLeaving.empty() && added.empty())
        if (Route* current = currentRoute()) current->didPopNext();
    historyChanged();
}

void NavigatorState::initState() {
    // Routes of pages come first and initialRoutes go on top, all without animation.
    if (!widget().args.pages.empty()) reconcilePages(false);
    if (widget().args.initialRoutes)
        for (RoutePtr r : widget().args.initialRoutes()) {
            if (!r) continue;
            install(r);
            history_.push_back(r);
            r->didPush(false);
        }
    historyChanged();
}

void NavigatorState::didUpdateWidget(const Navigator& oldWidget) {
    // Compares the vectors' shared pointers element by element, so only new Page objects or a new
    // order trigger a reconcile, and that one animates.
    if (oldWidget.args.pages != widget().args.pages) reconcilePages(true);
}

void NavigatorState::dispose() {
    // Set first, so a push made while routes are being disposed is ignored.
    disposed_ = true;
    // A moved-from vector is valid but unspecified; clear makes it certainly empty.
    std::vector<RoutePtr> routes = std::move(history_);
    history_.clear();
    // Top route first. Each route completes with an empty result before it is disposed and
    // detached; historyChanged is not called.
    for (auto it = routes.rbegin(); it != routes.rend(); ++it) {
        (*it)->popped_ = true;
        (*it)->complete({});
        (*it)->dispose();
        (*it)->navigator_ = nullptr;
    }
}

WidgetPtr NavigatorState::build(BuildContext&) {
    // The callbacks capture the raw state pointer.
    NavigatorState* self = this;
    // The Overlay carries overlayKey_, which is how overlay() finds its state. initialEntries only
    // seeds it; later orders arrive through rearrange in historyChanged.
    return make<Listener>(
        {.onPointerDown =
             [self](const PointerEvent& e) {
                 // The mouse's back button, when set among the pressed buttons, asks for a back
                 // action.
                 if (e.buttons & Qt::BackButton) self->maybePop();
             },
         .behavior = HitTestBehavior::translucent,
         .child = make<Focus>({.autofocus = true,
                               .skipTraversal = true,
                               .onKeyEvent =
                                   [self](FocusNode&, const KeyEvent& e) {
                                       // Only the dismiss shortcut is considered.
                                       if (!Shortcuts::dismissKey().accepts(e))
                                           return KeyEventResult::ignored;
                                       // The key is handled only when maybePop returned true, so
                                       // with a single route it passes on to other handlers.
                                       return self->maybePop() ? KeyEventResult::handled
                                                               : KeyEventResult::ignored;
                                   },
                               .debugLabel = QStringLiteral("Navigator"),
                               .child = make<Overlay>({.key = overlayKey_,
                                                       .initialEntries = allEntries(),
                                                       .clipBehavior = widget().args.clipBehavior})})});
}

}  // namespace ui
