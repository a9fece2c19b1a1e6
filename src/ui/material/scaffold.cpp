/*
 * Implements the scaffold's state, which lays out the body, bars, bottom sheet, snack bar, action
 * button and up to two drawers through ScaffoldLayout on a Material background. Each drawer side
 * has its own controller (0 closed, 1 open) and its own global key. Drags, flings, scrim taps and
 * the open and close calls all move those controllers, and their listeners rebuild the scaffold
 * and report crossings of the halfway mark. Snack bars come from an inherited queue when there is
 * one, else from the scaffold's own. The state listens to whichever queue is current and detaches
 * before it goes away.
 */
#include "ui/material/scaffold.h"

#include "ui/animation/animation_controller.h"
#include "ui/material/component_defaults.h"
#include "ui/material/material.h"
#include "ui/material/scaffold_layout.h"
#include "ui/material/theme.h"
#include "ui/widgets/colored_box.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace ui::material {

ScaffoldState* Scaffold::maybeOf(BuildContext& context) {
    return context.findAncestorStateOfType<ScaffoldState>();
}

ScaffoldState& Scaffold::of(BuildContext& context) {
    ScaffoldState* s = maybeOf(context);
    // Outside a scaffold, the assert stops debug builds.
    assert(s && "Scaffold::of called outside a Scaffold");
    return *s;
}

std::unique_ptr<StateBase> Scaffold::createState() const {
    return std::make_unique<ScaffoldState>();
}

ScaffoldState::ScaffoldState() = default;

ScaffoldState::~ScaffoldState() {
    // Detaches the queue listener in case dispose did not; after dispose this call does nothing.
    watchQueue(nullptr);
}

void ScaffoldState::initState() {
    // The two sides are used as indices 0 and 1. Each listener passes its own side on every tick.
    for (int i = 0; i < 2; ++i) {
        drawers_[i] = std::make_shared<ui::AnimationController>(
            ui::AnimationController::Options{.duration = Scaffold::kDrawerDuration});
        drawers_[i]->addListener([this, i] { positionChanged(Side(i)); });
        drawerKeys_[i] = std::make_unique<ui::GlobalKey>();
    }
}

void ScaffoldState::didChangeDependencies() {
    // Depending on the inherited widget reruns this when the queue above changes, moving the
    // listener to the new queue.
    auto* inherited = context().dependOnInheritedWidgetOfExactType<InheritedSnackBarQueue>();
    watchQueue(inherited ? inherited->queue : &ownQueue_);
}

void ScaffoldState::dispose() {
    watchQueue(nullptr);
    for (auto& d : drawers_) d.reset();
}

void ScaffoldState::watchQueue(SnackBarQueue* queue) {
    // Keeps the existing listener for the same queue. Otherwise it removes the old listener before
    // adding one to the new queue and stores its handle.
    if (queue == queue_) return;
    if (queue_) queue_->removeListener(queueListener_);
    queue_ = queue;
    if (queue_)
        queueListener_ = queue_->addListener([this] {
            if (mounted()) setState();
        });
}

SnackBarQueue& ScaffoldState::snackBars() {
    return queue_ ? *queue_ : ownQueue_;
}

double ScaffoldState::drawerPosition() const {
    // Reads 0 once dispose has released the controllers.
    return drawers_[startSide] ? drawers_[startSide]->value() : 0.0;
}

double ScaffoldState::endDrawerPosition() const {
    return drawers_[endSide] ? drawers_[endSide]->value() : 0.0;
}

void ScaffoldState::openDrawer() {
    open(startSide);
}
void ScaffoldState::closeDrawer() {
    close(startSide);
}
void ScaffoldState::openEndDrawer() {
    open(endSide);
}
void ScaffoldState::closeEndDrawer() {
    close(endSide);
}

void ScaffoldState::open(Side side) {
    // Does nothing without a drawer widget on that side. Otherwise it closes the other drawer
    // first, so only one drawer is out at a time.
    const bool present = side == startSide ? hasDrawer() : hasEndDrawer();
    if (!present || !drawers_[side]) return;
    close(Side(1 - side));  // one drawer at a time
    drawers_[side]->forward();
}

void ScaffoldState::close(Side side) {
    // Reverses only a drawer that is at least partly open.
    if (drawers_[side] && drawers_[side]->value() > 0.0) drawers_[side]->reverse();
}

void ScaffoldState::positionChanged(Side side) {
    if (!mounted()) return;
    // The callback fires only when the value crosses 0.5. Opening from 0 reports true once as the
    // value passes the halfway mark, and closing reports false once.
    const bool opened = drawers_[side]->value() > 0.5;
    if (opened != opened_[side]) {
        opened_[side] = opened;
        const auto& callback =
            side == startSide ? widget().args.onDrawerChanged : widget().args.onEndDrawerChanged;
        if (callback) callback(opened);
    }
    // Rebuilds on every tick so the drawer layer follows the value.
    setState();
}

double ScaffoldState::drawerWidth(Side side) const {
    RenderBox* box = drawerKeys_[side] ? drawerKeys_[side]->currentRenderBox() : nullptr;
    // Before layout, or while the drawer has no width, the default drawer width from the fallback
    // theme is used.
    if (box && box->size().width() > 0) return box->size().width();
    return *drawerDefaults(Theme::fallback()).width;
}

void ScaffoldState::dragUpdate(Side side, double delta) {
    auto& c = drawers_[side];
    if (!c) return;
    // Dragging a closed drawer open closes the other one first.
    if (c->value() <= 0.0 && delta > 0) close(Side(1 - side));
    // The pixel delta becomes a fraction of the drawer's width: a 75 drag on a 300-wide drawer
    // adds 0.25, clamped to 0 to 1.
    c->setValue(std::clamp(c->value() + delta / drawerWidth(side), 0.0, 1.0));
}

void ScaffoldState::dragEnd(Side side, double velocity) {
    auto& c = drawers_[side];
    if (!c) return;
    // A fast enough fling settles in its own direction. A slower release snaps to the nearer end,
    // with 0.5 and above opening.
    if (std::abs(velocity) >= Scaffold::kMinFlingVelocity) {
        velocity > 0 ? c->forward() : c->reverse();
    } else if (c->value() >= 0.5) {
        c->forward();
    } else {
        c->reverse();
    }
}

WidgetPtr ScaffoldState::drawerLayer(BuildContext&, Side side, const QColor& scrim) {
    const Scaffold::Args& a = widget().args;
    const WidgetPtr& drawer = side == startSide ? a.drawer : a.endDrawer;
    if (!drawer) return nullptr;
    const bool dragOpens =
        side == startSide ? a.drawerEnableOpenDragGesture : a.endDrawerEnableOpenDragGesture;
    const double value = drawers_[side]->value();
    // A closed drawer with no opening drag gesture is left out. With the gesture it stays, so an
    // edge drag can open it.
    if (value <= 0.0 && !dragOpens) return nullptr;
    // Starting a drag stops any running animation, so the drag moves the value directly.
    return make<DrawerLayer>({.alignment = side == startSide ? DrawerAlignment::start : DrawerAlignment::end,
                              .position = drawers_[side],
                              .scrimColor = scrim,
                              .edgeDragWidth = a.drawerEdgeDragWidth,
                              .drawerKey = *drawerKeys_[side],
                              .onDragStart = [this, side] { drawers_[side]->stop(); },
                              .onDragUpdate = [this, side](double d) { dragUpdate(side, d); },
                              .onDragEnd = [this, side](double v) { dragEnd(side, v); },
                              .onScrimTap = [this, side] { close(side); },
                              .drawer = drawer});
}

WidgetPtr ScaffoldState::build(BuildContext& context) {
    const ThemeData& theme = Theme::of(context);
    const Scaffold::Args& a = widget().args;
    const QColor scrim =
        a.drawerScrimColor.value_or(theme.drawerTheme.scrimColor.value_or(*drawerDefaults(theme).scrimColor));

    WidgetList children;
    auto slot = [&children](ScaffoldSlot s, WidgetPtr w, bool floating = false) {
        if (w) children.push_back(std::make_shared<const ScaffoldSlotWidget>(s, std::move(w), floating));
    };
    slot(ScaffoldSlot::body, a.body);
    slot(ScaffoldSlot::bottomNavigationBar, a.bottomNavigationBar);
    slot(ScaffoldSlot::appBar, a.appBar);
    slot(ScaffoldSlot::bottomSheet, a.bottomSheet);
    // The snack bar slot is added only while the queue shows a bar. Its hide callback closes the
    // current bar with the given reason.
    if (SnackBarPtr bar = snackBars().current()) {
        SnackBarQueue* queue = &snackBars();
        const bool floating = bar->resolvedBehavior(context) == SnackBarBehavior::floating;
        slot(ScaffoldSlot::snackBar,
             std::make_shared<const SnackBarScope>(
                 queue->animation(), [queue](SnackBarClosedReason r) { queue->hideCurrentSnackBar(r); }, bar),
             floating);
    }
    slot(ScaffoldSlot::floatingActionButton, a.floatingActionButton);
    // The drawer that is out paints above the other one's edge strip.
    const bool endOnTop = drawers_[endSide]->value() > 0.0;
    slot(ScaffoldSlot::drawer, drawerLayer(context, endOnTop ? startSide : endSide, scrim));
    slot(ScaffoldSlot::drawer, drawerLayer(context, endOnTop ? endSide : startSide, scrim));

    // An unset location is default-constructed.
    const FloatingActionButtonLocation location =
        a.floatingActionButtonLocation.value_or(FloatingActionButtonLocation{});
    // The background is the scaffold's colour, else the theme's scaffold background. The surface
    // tint is fully transparent.
    return make<Material>({.color = a.backgroundColor.value_or(theme.scaffoldBackgroundColor),
                           .surfaceTintColor = QColor(0, 0, 0, 0),
                           .child = std::make_shared<const ScaffoldLayout>(location, std::move(children))});
}

}  // namespace ui::material
