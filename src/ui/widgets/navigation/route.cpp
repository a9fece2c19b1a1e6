/*
 * Gives routes their lifecycle: install() makes the overlay entries, complete() delivers the
 * result at most once, finishLeaving() hands the route back to its navigator, and dispose() takes
 * the entries out. ModalRoute drives an AnimationController, and each status change decides
 * whether the page entry is opaque and whether a popped route has finished leaving. Its overlay
 * entries build an optional barrier and the page, which is wrapped in its transition, a pointer
 * blocker and a focus scope. A pushed route asks for focus when its content first mounts.
 * PageRoute and PopupRoute only fill ModalRoute's options with their own fixed values and
 * defaults.
 */
#include "ui/widgets/navigation/route.h"

#include "ui/animation/animation_controller.h"
#include "ui/animation/curved_animation.h"
#include "ui/animation/tween.h"
#include "ui/focus/focus_widget.h"
#include "ui/widgets/listener.h"
#include "ui/widgets/modal_barrier.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/proxy_animation.h"

namespace ui {

// ---------------------------------------------------------------- route

Route::~Route() = default;

// Compares by pointer with the navigator's current route; a route without a navigator is never
// current.
bool Route::isCurrent() const {
    return navigator_ && navigator_->currentRoute() == this;
}

void Route::install() {
    // Replaces any entries from an earlier call; the entries are only made here, not inserted into
    // an overlay.
    entries_ = createOverlayEntries();
}

void Route::complete(const QVariant& result) {
    // The flag makes the callback hear at most one result; any later call is ignored whatever its
    // result.
    if (completed_) return;
    completed_ = true;
    if (onComplete_) onComplete_(result);
}

void Route::finishLeaving() {
    // Without a navigator nothing happens; the route is not disposed of here.
    if (navigator_) navigator_->routeLeft(*this);
}

void Route::dispose() {
    // Each entry takes itself out of the overlay it is in, and clearing drops the route's
    // references.
    for (const auto& e : entries_) e->remove();
    entries_.clear();
}

// ---------------------------------------------------------------- modal route

namespace {

// Calls `onMount` once, when it mounts (after the focus scope above it has attached its node).
class MountHook : public StatefulWidget {
  public:
    MountHook(std::function<void()> onMount, WidgetPtr child)
        : onMount(std::move(onMount)), child(std::move(child)) {}
    const std::function<void()> onMount;
    const WidgetPtr child;
    std::unique_ptr<StateBase> createState() const override;
};

class MountHookState : public State<MountHook> {
  public:
    // initState runs once per state, not on rebuilds, so onMount fires once for each mount of this
    // subtree.
    void initState() override {
        if (widget().onMount) widget().onMount();
    }
    WidgetPtr build(BuildContext&) override { return widget().child; }
};

std::unique_ptr<StateBase> MountHook::createState() const {
    return std::make_unique<MountHookState>();
}

}  // namespace

// Without a transition builder the route fades; an explicit duration overrides the transition's
// own, so with no duration and a 300 ms transition the controller runs 300 ms.
ModalRoute::ModalRoute(Options options) : Route(options.name), options_(std::move(options)) {
    if (!options_.transition.builder) options_.transition = PageTransitions::fade();
    const Duration d = options_.duration.value_or(options_.transition.duration);
    controller_ = std::make_shared<AnimationController>(
        AnimationController::Options{.duration = d, .reverseDuration = options_.reverseDuration});
    secondary_ = std::make_shared<ProxyAnimation>();
    focusScope_ =
        std::make_shared<FocusScopeNode>(options_.name.isEmpty() ? QStringLiteral("Route") : options_.name);
    // Every status change of the controller runs statusChanged(); the id is kept so the destructor
    // can remove the listener.
    statusListener_ = controller_->addStatusListener([this](AnimationStatus) { statusChanged(); });
}

ModalRoute::~ModalRoute() {
    // Removing the listener first means the controller no longer calls back into this route while
    // it is being destroyed.
    controller_->removeStatusListener(statusListener_);
    controller_->stop();
}

AnimationPtr<double> ModalRoute::animation() const {
    return controller_;
}

AnimationPtr<double> ModalRoute::secondaryAnimation() const {
    return secondary_;
}

std::vector<OverlayEntryPtr> ModalRoute::createOverlayEntries() {
    std::vector<OverlayEntryPtr> entries;
    // The barrier entry is pushed first, so it lies below the page (entries run bottom first).
    if (options_.barrier) {
        barrierEntry_ =
            OverlayEntry::create({.builder = [this](BuildContext& c) { return buildBarrier(c); }});
        entries.push_back(barrierEntry_);
    }
    pageEntry_ = OverlayEntry::create({.builder = [this](BuildContext& c) { return buildContent(c); },
                                       .maintainState = options_.maintainState});
    entries.push_back(pageEntry_);
    return entries;
}

WidgetPtr ModalRoute::buildBarrier(BuildContext&) {
    // The barrier colour runs from a fully transparent copy of barrierColor to barrierColor as the
    // controller goes from 0 to 1, eased in.
    const QColor to = options_.barrierColor;
    QColor from = to;
    from.setAlpha(0);
    // The tap callback holds only a weak pointer and acts only through a live, current route, so a
    // tap on a leaving or covered route's barrier does nothing.
    std::weak_ptr<Route> self = weak_from_this();
    auto dismiss = [self] {
        if (auto r = self.lock())
            if (r->isCurrent()) r->navigator()->maybePop();
    };
    // A leaving route's barrier lets pointers through to the page it uncovers.
    return make<IgnorePointer>(
        {.ignoring = popped(),
         .child = make<AnimatedModalBarrier>(
             {.color = Tween<QColor>{from, to}.animate(curved(controller_, Curves::easeIn)),
              .dismissible = options_.barrierDismissible,
              .onDismiss = dismiss,
              .semanticsLabel = options_.barrierLabel})});
}

WidgetPtr ModalRoute::buildPage(BuildContext& context) {
    // A page's route shows the page it holds now (a kept key may bring a new page).
    if (page() && page()->args.builder) return page()->args.builder(context);
    // Without a page builder or an options builder the page is null.
    return options_.builder ? options_.builder(context) : nullptr;
}

WidgetPtr ModalRoute::buildContent(BuildContext& context) {
    WidgetPtr page = buildPage(context);
    // The transition sees both the route's own controller and the proxy that follows the route
    // above.
    WidgetPtr shown = options_.transition.builder(context, controller_, secondary_, page);
    // A leaving page takes no pointers.
    WidgetPtr content = make<IgnorePointer>({.ignoring = popped(), .child = std::move(shown)});
    // The mount callback requests focus only once after didPush and only while the route is
    // current; clearing the flag keeps later remounts from taking the focus.
    std::weak_ptr<Route> self = weak_from_this();
    auto focus = [self] {
        auto r = std::static_pointer_cast<ModalRoute>(self.lock());
        if (r && r->focusOnMount_ && r->isCurrent()) r->focusScope_->requestFocus();
        if (r) r->focusOnMount_ = false;
    };
    return make<FocusScope>({.node = focusScope_,
                             .debugLabel = focusScope_->debugLabel(),
                             .child = make<MountHook>(std::move(focus), std::move(content))});
}

void ModalRoute::statusChanged() {
    // Resting fully shown, an opaque page hides the routes below (they keep their state).
    if (pageEntry_)
        pageEntry_->setOpaque(options_.opaque && controller_->status() == AnimationStatus::completed);
    // This is how an animated pop ends: once the reverse animation reaches dismissed, a popped
    // route leaves.
    if (popped() && controller_->status() == AnimationStatus::dismissed) finishLeaving();
}

void ModalRoute::didPush(bool animated) {
    // Set before the animation starts, so that the content's mount hook can see it.
    focusOnMount_ = true;
    if (animated)
        controller_->forward();
    else
        controller_->setValue(1.0);
    // Called directly as well, so the page's opacity matches the status at once after the push.
    statusChanged();
}

void ModalRoute::didPop(bool animated) {
    // Rebuilding every entry makes the barrier and page wrappers read popped() and stop taking
    // pointers.
    for (const auto& e : overlayEntries()) e->markNeedsBuild();
    // Reversing only makes sense with something shown; at value 0, or when not animated, the
    // controller jumps to 0 and the route leaves once it is dismissed.
    if (animated && controller_->value() > 0.0) {
        controller_->reverse();
        statusChanged();
    } else {
        controller_->setValue(0.0);
        if (controller_->status() == AnimationStatus::dismissed) finishLeaving();
    }
}

void ModalRoute::didChangeNext(const AnimationPtr<double>& nextAnimation) {
    // The secondary animation follows the next route's animation; it gets null when no route is
    // above.
    secondary_->setParent(nextAnimation);
}

void ModalRoute::didChangePage() {
    // With a kept key and a new page, rebuilding the page entry makes buildPage() read the new
    // page.
    if (pageEntry_) pageEntry_->markNeedsBuild();
}

void ModalRoute::didPopNext() {
    focusScope_->requestFocus();
}

void ModalRoute::dispose() {
    // Stopping first keeps status callbacks out of the teardown; the entries are then removed and
    // the route's own references dropped.
    controller_->stop();
    Route::dispose();
    barrierEntry_.reset();
    pageEntry_.reset();
}

// ---------------------------------------------------------------- page and popup routes

PageRoute::PageRoute(Args a)
    : ModalRoute({.name = std::move(a.name),
                  .builder = std::move(a.builder),
                  .transition = a.transition         ? *a.transition
                                : a.fullscreenDialog ? PageTransitions::fullscreenDialog()
                                                     : PageTransitions::fadeUpwards(),
                  .duration = a.duration,
                  .reverseDuration = a.reverseDuration,
                  .opaque = true,
                  .maintainState = a.maintainState}) {}

// Popups are never opaque, always keep their state and always have a barrier; they fade when no
// transition is given.
PopupRoute::PopupRoute(Args a)
    : ModalRoute({.name = std::move(a.name),
                  .builder = std::move(a.builder),
                  .transition = a.transition.value_or(PageTransitions::fade()),
                  .duration = a.duration,
                  .reverseDuration = a.reverseDuration,
                  .opaque = false,
                  .maintainState = true,
                  .barrier = true,
                  .barrierColor = a.barrierColor,
                  .barrierDismissible = a.barrierDismissible,
                  .barrierLabel = std::move(a.barrierLabel)}) {}

}  // namespace ui
