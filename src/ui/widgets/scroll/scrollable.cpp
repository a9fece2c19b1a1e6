/*
 * Hosts a ScrollPosition for the state's lifetime and wires it to the widget's controller, a drag
 * recogniser, pointer signals and keys, building the viewport inside a Listener and a Focus. Drags
 * feed dragStart, dragUpdate and dragEnd with sign() applied, and wheel signals register a scroll
 * only when the offset can move, so at an edge the signal stays free for an outer scrollable. Keys
 * animate to a clamped target, but only while this scrollable holds primary focus. A press claims
 * keyboard focus, and focus moving to a descendant whose nearest scrollable is this one scrolls
 * that descendant into view. ensureVisible turns a box's place in the viewport into a target
 * offset by alignment.
 */
#include "ui/widgets/scroll/scrollable.h"

#include "ui/focus/focus_manager.h"
#include "ui/focus/focus_widget.h"
#include "ui/foundation/element.h"
#include "ui/gestures/drag.h"
#include "ui/gestures/gesture_binding.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/listener.h"
#include "ui/widgets/scroll/scroll_notification.h"

#include <algorithm>

namespace ui {

namespace {
// Keyboard scrolls run this long.
constexpr ScrollPosition::Duration kKeyScrollDuration{100};
}  // namespace

std::unique_ptr<StateBase> Scrollable::createState() const {
    return std::make_unique<ScrollableState>();
}

ScrollableState* Scrollable::of(const BuildContext& context) {
    return context.findAncestorStateOfType<ScrollableState>();
}

void Scrollable::ensureVisible(const BuildContext& context, double alignment,
                               ScrollPosition::Duration duration, Curve curve) {
    ScrollableState* state = of(context);
    RenderBox* box = context.findRenderBox();
    // Does nothing when the context has no enclosing scrollable or no render box.
    if (state && box) state->ensureVisible(box, alignment, duration, std::move(curve));
}

ScrollableState::ScrollableState() = default;
ScrollableState::~ScrollableState() = default;

void ScrollableState::initState() {
    const Scrollable::Args& a = widget().args;
    // A detached controller holds the last offset it saw as its initial one, so a scrollable that
    // mounts with it resumes there.
    position_ = std::make_unique<ScrollPosition>(a.controller ? a.controller->initialScrollOffset() : 0.0);
    position_->setAxis(a.axis, a.reverse);
    // Notifications bubble up from this state's context; once it is unmounted they are dropped.
    position_->setNotificationSink([this](const ScrollNotification& n) {
        if (mounted()) n.dispatch(context());
    });
    if (a.controller) a.controller->attach(position_.get());
    // An own focus node is made only when the widget supplies none, and it is kept even if one is
    // supplied later.
    if (!a.focusNode) ownFocusNode_ = std::make_shared<FocusNode>(QStringLiteral("Scrollable"));
    configureRecognizer();
    watchFocus();
}

void ScrollableState::didUpdateWidget(const Scrollable& old) {
    const Scrollable::Args& a = widget().args;
    position_->setAxis(a.axis, a.reverse);
    // Switching controllers moves the attachment; detach leaves the current offset in the old
    // controller.
    if (old.args.controller != a.controller) {
        if (old.args.controller) old.args.controller->detach(position_.get());
        if (a.controller) a.controller->attach(position_.get());
    }
    if (!a.focusNode && !ownFocusNode_)
        ownFocusNode_ = std::make_shared<FocusNode>(QStringLiteral("Scrollable"));
    // The recogniser's kind depends on the axis, so it is rebuilt only when the axis changes.
    if (old.args.axis != a.axis) configureRecognizer();
    // watchFocus does nothing while the focus node stays the same.
    watchFocus();
}

void ScrollableState::dispose() {
    if (watchedNode_) watchedNode_->removeListener(nodeListener_);
    watchedNode_ = nullptr;
    if (manager_) manager_->removeListener(managerListener_);
    manager_ = nullptr;
    if (widget().args.controller) widget().args.controller->detach(position_.get());
    // The sink is cleared before goIdle, so the final end notification is not dispatched from a
    // leaving element.
    position_->setNotificationSink(nullptr);
    position_->goIdle();
    drag_.reset();
}

void ScrollableState::configureRecognizer() {
    using Kind = DragGestureRecognizer::Kind;
    drag_ = std::make_unique<DragGestureRecognizer>(widget().args.axis == Axis::vertical ? Kind::vertical
                                                                                         : Kind::horizontal);
    drag_->onDown = [this](const DragDownDetails&) {
        // A press stops a fling or an animation where it is.
        if (position_->isScrolling()) position_->goIdle();
    };
    drag_->onStart = [this](const DragStartDetails&) { position_->dragStart(); };
    drag_->onUpdate = [this](const DragUpdateDetails& d) {
        // A missing delta counts as zero, which still begins a drag if none is running.
        position_->dragUpdate(sign() * d.primaryDelta.value_or(0.0));
    };
    drag_->onEnd = [this](const DragEndDetails& d) {
        // A missing velocity counts as zero, which ends the drag without a fling.
        position_->dragEnd(sign() * d.primaryVelocity.value_or(0.0));
    };
    drag_->onCancel = [this] { position_->dragCancel(); };
}

WidgetPtr ScrollableState::build(BuildContext& context) {
    const Scrollable::Args& a = widget().args;
    // Without a viewportBuilder the Listener has no child.
    WidgetPtr viewport = a.viewportBuilder ? a.viewportBuilder(context, *position_) : nullptr;
    WidgetPtr listener =
        make<Listener>({.onPointerDown = [this](const PointerEvent& e) { pointerDown(e); },
                        .onPointerSignal = [this](const PointerEvent& e) { pointerSignal(e); },
                        .behavior = HitTestBehavior::opaque,
                        .child = std::move(viewport)});
    // The own node is kept out of traversal, while a supplied node keeps its own setting
    // (nullopt).
    return make<Focus>({.focusNode = a.focusNode ? a.focusNode : ownFocusNode_,
                        .autofocus = a.autofocus,
                        .skipTraversal = a.focusNode ? std::nullopt : std::optional<bool>(true),
                        .onKeyEvent = [this](FocusNode&, const KeyEvent& e) { return keyEvent(e); },
                        .child = std::move(listener)});
}

void ScrollableState::pointerDown(const PointerEvent& event) {
    // Every press reaches the recogniser before any focus handling.
    if (drag_) drag_->addPointer(event);
    // The innermost scrollable under a press takes the keyboard, unless what has focus lies
    // inside it (and not inside a scrollable within it).
    static int lastClaimedPointer = 0;
    // The static is shared by all scrollables: the first one to handle a pointer value claims
    // focus for it, and others seeing the same value return.
    if (event.pointer == lastClaimedPointer) return;
    lastClaimedPointer = event.pointer;
    FocusNode& node = focusNode();
    if (node.hasPrimaryFocus()) return;
    if (FocusManager* manager = node.manager()) {
        FocusNode* primary = manager->primaryFocus();
        // Focus stays where it is when it already lies inside this scrollable and not inside an
        // inner one.
        if (primary && node.isAncestorOf(primary) && primary->context() &&
            Scrollable::of(*primary->context()) == this)
            return;
    }
    node.requestFocus();
}

void ScrollableState::pointerSignal(const PointerEvent& event) {
    if (event.type != PointerEventType::scroll) return;
    const Axis axis = widget().args.axis;
    double delta = axis == Axis::vertical ? event.scrollDelta.y() : event.scrollDelta.x();
    // A reversed scrollable flips the wheel delta so the content follows the wheel on screen.
    if (widget().args.reverse) delta = -delta;
    if (delta == 0.0) return;
    ScrollPosition& p = *position_;
    const double target = std::clamp(p.pixels() + delta, p.minScrollExtent(),
                                     std::max(p.minScrollExtent(), p.maxScrollExtent()));
    // At an edge the signal is left to a scrollable further out.
    if (target == p.pixels()) return;
    // The resolver decides which registered handler runs, so this scroll happens only when it is
    // picked, and only if the state is still mounted.
    GestureBinding::instance().signalResolver().registerHandler(event, [this, delta](const PointerEvent&) {
        if (mounted()) position_->pointerScroll(delta);
    });
}

KeyEventResult ScrollableState::keyEvent(const KeyEvent& e) {
    // Keys that reach us from a focused node inside (a text field, a button) are theirs.
    if (!e.isDown() || !focusNode().hasPrimaryFocus()) return KeyEventResult::ignored;
    const bool vertical = widget().args.axis == Axis::vertical;
    // dir flips the arrow and page keys for reversed scrollables; Home and End pick the extent
    // that is visually first or last.
    const double dir = widget().args.reverse ? -1.0 : 1.0;
    ScrollPosition& p = *position_;
    const double lo = p.minScrollExtent(), hi = std::max(lo, p.maxScrollExtent());
    std::optional<double> target;
    const QString& k = e.label;
    if (k == (vertical ? QLatin1String("Arrow Down") : QLatin1String("Arrow Right")))
        target = p.pixels() + dir * widget().args.keyboardStep;
    else if (k == (vertical ? QLatin1String("Arrow Up") : QLatin1String("Arrow Left")))
        target = p.pixels() - dir * widget().args.keyboardStep;
    else if (k == QLatin1String("Page Down"))
        target = p.pixels() + dir * p.viewportDimension();
    else if (k == QLatin1String("Page Up"))
        target = p.pixels() - dir * p.viewportDimension();
    else if (k == QLatin1String("Home"))
        target = widget().args.reverse ? hi : lo;
    else if (k == QLatin1String("End"))
        target = widget().args.reverse ? lo : hi;
    // Unmatched keys are left for other handlers.
    if (!target) return KeyEventResult::ignored;
    p.animateTo(std::clamp(*target, lo, hi), kKeyScrollDuration, Curves::easeInOut);
    return KeyEventResult::handled;
}

// Gives the target's leading-edge distance from the viewport's visual leading edge and its extent
// along the axis, in this scrollable's box coordinates. Example: vertical reversed, viewport 400,
// box top 300 and height 50 give leading 400 - 300 - 50 = 50.
std::optional<std::pair<double, double>> ScrollableState::placeOf(const RenderBox* target) const {
    RenderBox* self = context().findRenderBox();
    if (!target || !self) return std::nullopt;
    const QRectF r = self->mapRectFromItem(target, QRectF(QPointF(0, 0), target->size()));
    const bool vertical = widget().args.axis == Axis::vertical;
    const double viewport = position_->viewportDimension();
    const double extent = vertical ? r.height() : r.width();
    const double leading = vertical ? r.top() : r.left();
    return std::make_pair(widget().args.reverse ? viewport - leading - extent : leading, extent);
}

void ScrollableState::reveal(const RenderBox* target) {
    const auto place = placeOf(target);
    if (!place) return;
    const auto [fromLeading, extent] = *place;
    const double viewport = position_->viewportDimension();
    // A box above the viewport or larger than it aligns its leading edge (0), one sticking out
    // past the trailing edge aligns its trailing edge (1), and a fully visible one causes no
    // scroll. Example: viewport 400, leading 380, extent 50 reaches 430 and takes alignment 1.
    if (fromLeading < 0 || extent > viewport)
        ensureVisible(target, 0.0);
    else if (fromLeading + extent > viewport)
        ensureVisible(target, 1.0);
}

void ScrollableState::watchFocus() {
    FocusNode* node = &focusNode();
    if (node == watchedNode_) return;
    if (watchedNode_) watchedNode_->removeListener(nodeListener_);
    watchedNode_ = node;
    // The manager is known once the node is in a focus tree: look for it when focus comes in.
    nodeListener_ = node->addListener([this] {
        FocusManager* manager = watchedNode_->manager();
        // When the node comes under a different manager, the subscription moves to that manager.
        if (manager && manager != manager_) {
            if (manager_) manager_->removeListener(managerListener_);
            manager_ = manager;
            managerListener_ = manager->addListener([this] { focusMoved(); });
        }
        // Focus is checked at once as well, since the node's own change may be focus arriving.
        focusMoved();
    });
}

void ScrollableState::focusMoved() {
    if (!mounted() || !manager_ || !watchedNode_) return;
    FocusNode* primary = manager_->primaryFocus();
    // Only a strict descendant of this node that has a context can be revealed.
    if (!primary || primary == watchedNode_ || !watchedNode_->isAncestorOf(primary) || !primary->context())
        return;
    // Only nodes whose nearest scrollable is this one: inner scrollables reveal their own.
    if (Scrollable::of(*primary->context()) != this) return;
    reveal(primary->context()->findRenderBox());
}

void ScrollableState::ensureVisible(const RenderBox* target, double alignment,
                                    ScrollPosition::Duration duration, Curve curve) {
    const auto place = placeOf(target);
    if (!place) return;
    const auto [fromLeading, extent] = *place;
    const double viewport = position_->viewportDimension();
    // Example: pixels 100, viewport 400, leading 380, extent 50: alignment 1 gives 100 + 380 - 350
    // = 130, with the box's end at the viewport's end; alignment 0 gives 480, with its start at
    // the viewport's start.
    const double target_ = position_->pixels() + fromLeading - alignment * (viewport - extent);
    const double lo = position_->minScrollExtent(), hi = std::max(lo, position_->maxScrollExtent());
    const double clamped = std::clamp(target_, lo, hi);
    if (clamped == position_->pixels()) return;
    // A zero or negative duration jumps instead of animating.
    if (duration.count() <= 0)
        position_->jumpTo(clamped);
    else
        position_->animateTo(clamped, duration, std::move(curve));
}

}  // namespace ui
