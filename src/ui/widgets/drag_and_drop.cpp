/*
 * Implements drag and drop between Draggable and DragTarget widgets. DraggableState passes
 * pointer-downs to a drag gesture recognizer. When a drag starts, it creates a DragAvatar, which
 * shows the feedback in an overlay entry. On each move, the avatar hit-tests from the root render
 * box to find the RenderDragTarget boxes that the targets build. It enters targets in hit-test
 * order until one accepts the data and reports moves to them. At the end it drops on the accepting
 * target or leaves them all, then reports the outcome to its owner.
 */
#include "ui/widgets/drag_and_drop.h"

#include "ui/gestures/drag.h"
#include "ui/gestures/mouse_tracker.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/listener.h"
#include "ui/widgets/opacity.h"
#include "ui/widgets/overlay.h"
#include "ui/widgets/stack.h"

#include <QPointer>
#include <algorithm>

namespace ui {
namespace {

class DragTargetState;
class DraggableState;

// The box a DragTarget builds, so that a drag finds targets in its hit-test path.
class RenderDragTarget : public RenderProxyBoxWithHitTestBehavior {
  public:
    explicit RenderDragTarget(HitTestBehavior behavior) : RenderProxyBoxWithHitTestBehavior(behavior) {}
    // DragTargetBox sets this on creation and on every update. targetsAt ignores a box whose
    // target is null.
    DragTargetState* target = nullptr;
};

// Wraps the output of the target's builder in a RenderDragTarget that points back to the state, so
// a hit test can reach that state. Its key is empty.
class DragTargetBox : public SingleChildRenderObjectWidget {
  public:
    DragTargetBox(DragTargetState* target, HitTestBehavior behavior, WidgetPtr child)
        : SingleChildRenderObjectWidget({}, std::move(child)), target(target), behavior(behavior) {}
    DragTargetState* const target;
    const HitTestBehavior behavior;
    RenderBox* createRenderObject(BuildContext&) const override {
        auto* box = new RenderDragTarget(behavior);
        box->target = target;
        return box;
    }
    void updateRenderObject(BuildContext&, RenderBox& r) const override {
        auto& box = static_cast<RenderDragTarget&>(r);
        box.target = target;
        box.setBehavior(behavior);
    }
};

// One drag in progress: the feedback in the overlay, the targets under the pointer and the one
// that accepted the data.
class DragAvatar {
  public:
    DragAvatar(DraggableState* owner, const QVariant& data, std::optional<Axis> axis, QPointF grabOffset,
               QPointF start, RenderBox* anyBox, OverlayState* overlay, WidgetPtr feedback);
    ~DragAvatar();
    void update(QPointF pointer);
    // Ends the drag: dropped (the pointer was released) or cancelled.
    void finish(bool dropped, QPointF velocity);
    const QVariant& data() const { return data_; }
    // This is the feedback's top-left corner in global coordinates: the restricted pointer
    // position minus the grab offset.
    QPointF offset() const { return feedbackTopLeft_; }

  private:
    QPointF restrict(QPointF pointer) const;
    std::vector<RenderDragTarget*> targetsAt(QPointF pointer) const;
    void leaveAll(const RenderDragTarget* except = nullptr);

    // finish calls back through owner_, and the owning DraggableState keeps the avatar alive for
    // the length of that call.
    DraggableState* owner_;
    QVariant data_;
    std::optional<Axis> axis_;
    QPointF grabOffset_, start_, feedbackTopLeft_;
    // root_ and overlayBox_ become null if their boxes are destroyed during the drag, and every
    // use checks for that.
    QPointer<RenderBox> root_;
    QPointer<RenderBox> overlayBox_;
    OverlayEntryPtr entry_;
    // entered_ holds the targets in the order they were entered. accepting_ is the one among them
    // that took the data, or null.
    std::vector<QPointer<RenderDragTarget>> entered_;
    QPointer<RenderDragTarget> accepting_;
};

class DragTargetState : public State<DragTarget> {
  public:
    // The avatar arrived: returns whether the target takes its data.
    bool didEnter(DragAvatar* avatar) {
        const auto& a = widget().args;
        // When there is no onWillAccept, every avatar is accepted. setState files the avatar as a
        // candidate or as rejected and rebuilds, so the builder sees the new lists.
        const bool accepted = !a.onWillAccept || a.onWillAccept({avatar->data(), avatar->offset()});
        setState([&] { (accepted ? candidates_ : rejected_).push_back(avatar); });
        return accepted;
    }
    void didLeave(DragAvatar* avatar) {
        // onLeave fires whether the avatar was a candidate or was rejected.
        forget(avatar);
        if (widget().args.onLeave) widget().args.onLeave(avatar->data());
    }
    void didMove(DragAvatar* avatar) {
        // Moves are reported only to targets that accepted this avatar.
        if (std::find(candidates_.begin(), candidates_.end(), avatar) == candidates_.end()) return;
        if (widget().args.onMove) widget().args.onMove({avatar->data(), avatar->offset()});
    }
    void didDrop(DragAvatar* avatar) {
        // A drop counts only for an avatar that was a candidate; a rejected avatar never triggers
        // onAccept.
        if (!forget(avatar)) return;
        if (widget().args.onAccept) widget().args.onAccept({avatar->data(), avatar->offset()});
    }

    WidgetPtr build(BuildContext& context) override {
        // The builder receives the data of the candidate and rejected avatars. Without a builder,
        // the box has no child.
        QVariantList candidates, rejected;
        for (DragAvatar* a : candidates_) candidates << a->data();
        for (DragAvatar* a : rejected_) rejected << a->data();
        const auto& a = widget().args;
        return std::make_shared<const DragTargetBox>(
            this, a.hitTestBehavior, a.builder ? a.builder(context, candidates, rejected) : nullptr);
    }

  private:
    // Drops the avatar from both lists; returns whether it was a candidate.
    bool forget(DragAvatar* avatar) {
        const bool wasCandidate =
            std::find(candidates_.begin(), candidates_.end(), avatar) != candidates_.end();
        setState([&] {
            std::erase(candidates_, avatar);
            std::erase(rejected_, avatar);
        });
        return wasCandidate;
    }

    std::vector<DragAvatar*> candidates_, rejected_;
};

class DraggableState : public State<Draggable> {
  public:
    void initState() override { configure(); }
    void didUpdateWidget(const Draggable& old) override {
        // A changed affinity needs a different recognizer kind, so the old recognizer is discarded
        // and configure makes a new one. configure then rebinds the callbacks whether or not the
        // recognizer is new.
        if (old.args.affinity != widget().args.affinity) recognizer_.reset();
        configure();
    }
    void dispose() override {
        // Resetting the recognizer first destroys it along with its callbacks. A drag still in
        // progress is then finished as cancelled, which reaches onDraggableCanceled and onDragEnd.
        recognizer_.reset();
        if (avatar_) avatar_->finish(false, {});
        avatar_.reset();
    }

    WidgetPtr build(BuildContext&) override {
        const auto& a = widget().args;
        const bool dragging = avatar_ != nullptr;
        // The Listener sends pointer-downs to pointerDown. childWhenDragging replaces the child
        // only while an avatar exists.
        return make<Listener>({.onPointerDown = [this](const PointerEvent& e) { pointerDown(e); },
                               .child = dragging && a.childWhenDragging ? a.childWhenDragging : a.child});
    }

    void avatarFinished(bool accepted, QPointF velocity, QPointF offset) {
        const auto& a = widget().args;
        // An accepted drop calls onDragCompleted; anything else calls onDraggableCanceled with the
        // velocity and the feedback's last offset. onDragEnd is called in both cases.
        if (accepted) {
            if (a.onDragCompleted) a.onDragCompleted();
        } else if (a.onDraggableCanceled) {
            a.onDraggableCanceled(velocity, offset);
        }
        if (a.onDragEnd) a.onDragEnd({accepted, velocity, offset});
    }

  private:
    void configure() {
        const auto& a = widget().args;
        if (!recognizer_) {
            using Kind = DragGestureRecognizer::Kind;
            // With no affinity the recognizer is a pan; a horizontal or vertical affinity selects
            // the matching one-axis kind.
            const Kind kind = !a.affinity                       ? Kind::pan
                              : *a.affinity == Axis::horizontal ? Kind::horizontal
                                                                : Kind::vertical;
            recognizer_ = std::make_unique<DragGestureRecognizer>(kind);
        }
        // The position of the pointer-down is kept so that start can work out where the child was
        // grabbed.
        recognizer_->onDown = [this](const DragDownDetails& d) { downGlobal_ = d.globalPosition; };
        recognizer_->onStart = [this](const DragStartDetails& d) { start(d); };
        recognizer_->onUpdate = [this](const DragUpdateDetails& d) {
            if (!avatar_) return;
            avatar_->update(d.globalPosition);
            if (widget().args.onDragUpdate) widget().args.onDragUpdate(d);
        };
        recognizer_->onEnd = [this](const DragEndDetails& d) { end(true, d.velocity); };
        recognizer_->onCancel = [this] { end(false, {}); };
    }

    void pointerDown(const PointerEvent& e) {
        const auto& a = widget().args;
        // A maxSimultaneousDrags of zero or less disables dragging for this draggable.
        if (a.maxSimultaneousDrags && *a.maxSimultaneousDrags <= 0) return;
        if (avatar_) return;  // one drag at a time per draggable
        recognizer_->addPointer(e);
    }

    void start(const DragStartDetails& d) {
        const auto& a = widget().args;
        RenderBox* box = context().findRenderBox();
        QPointF grab;
        // With the child anchor, the grab offset is the pointer-down's offset within the box. For
        // example, a box at (100,50) pressed at (120,60) gives a grab of (20,10), so the feedback
        // keeps that point under the pointer. Otherwise the grab is zero and the feedback's
        // top-left corner follows the pointer.
        if (a.dragAnchor == DragAnchor::child && box) grab = downGlobal_ - box->globalRect().topLeft();
        // When no feedback is given, the child is drawn at half opacity instead.
        WidgetPtr feedback = a.feedback ? a.feedback : make<Opacity>({.opacity = 0.5, .child = a.child});
        avatar_ = std::make_unique<DragAvatar>(this, a.data, a.axis, grab, d.globalPosition, box,
                                               Overlay::of(context()), feedback);
        // setState rebuilds the widget so childWhenDragging appears. The first update then places
        // the feedback and enters the targets at the start position.
        setState();
        if (a.onDragStarted) a.onDragStarted();
        avatar_->update(d.globalPosition);
    }

    void end(bool dropped, QPointF velocity) {
        if (!avatar_) return;
        // avatar_ is cleared before finish, so the callbacks and the rebuild see no drag in
        // progress. The local pointer destroys the avatar only after finish returns.
        std::unique_ptr<DragAvatar> avatar = std::move(avatar_);
        setState();
        avatar->finish(dropped, velocity);
    }

    std::unique_ptr<DragGestureRecognizer> recognizer_;
    std::unique_ptr<DragAvatar> avatar_;
    QPointF downGlobal_;
};

DragAvatar::DragAvatar(DraggableState* owner, const QVariant& data, std::optional<Axis> axis,
                       QPointF grabOffset, QPointF start, RenderBox* anyBox, OverlayState* overlay,
                       WidgetPtr feedback)
    : owner_(owner), data_(data), axis_(axis), grabOffset_(grabOffset), start_(start) {
    RenderBox* root = anyBox;
    while (root && root->parentBox()) root = root->parentBox();
    root_ = root;
    feedbackTopLeft_ = start - grabOffset;
    // Without an overlay no feedback is shown, but targets are still found and notified.
    if (!overlay) return;
    overlayBox_ = overlay->context().findRenderBox();
    // The feedback never takes the pointer: the targets under it must be found.
    entry_ = OverlayEntry::create({.builder = [this, feedback](BuildContext&) {
        // feedbackTopLeft_ is global, so it is mapped into the overlay's local coordinates for
        // Positioned. The builder reads the current value on every build, and update marks the
        // entry for a rebuild.
        const QPointF at = overlayBox_ ? windowToLocal(overlayBox_).map(feedbackTopLeft_) : feedbackTopLeft_;
        return make<Positioned>(
            {.left = at.x(), .top = at.y(), .child = make<IgnorePointer>({.child = feedback})});
    }});
    overlay->insert(entry_);
}

DragAvatar::~DragAvatar() {
    // This removes the feedback if finish did not already remove it.
    if (entry_) entry_->remove();
}

// An axis locks the other coordinate to the start position. For example, with a horizontal axis, a
// start of (10,20) and a pointer at (50,80), the result is (50,20).
QPointF DragAvatar::restrict(QPointF pointer) const {
    if (axis_ == Axis::horizontal) return {pointer.x(), start_.y()};
    if (axis_ == Axis::vertical) return {start_.x(), pointer.y()};
    return pointer;
}

std::vector<RenderDragTarget*> DragAvatar::targetsAt(QPointF pointer) const {
    std::vector<RenderDragTarget*> targets;
    if (!root_) return targets;
    HitTestResult result;
    // The pointer is mapped from the scene into the root's coordinates. Only entries of the
    // hit-test path that are RenderDragTargets with a target set are kept, in path order.
    root_->hitTest(result, root_->mapFromScene(pointer));
    for (const HitTestEntry& e : result.path())
        if (auto* t = dynamic_cast<RenderDragTarget*>(e.target); t && t->target) targets.push_back(t);
    return targets;
}

void DragAvatar::update(QPointF pointer) {
    const QPointF at = restrict(pointer);
    feedbackTopLeft_ = at - grabOffset_;
    if (entry_) entry_->markNeedsBuild();
    const std::vector<RenderDragTarget*> targets = targetsAt(at);
    // The two lists are compared element by element in order. A target destroyed in the meantime
    // compares unequal, so the set counts as changed.
    const bool same =
        targets.size() == entered_.size() &&
        std::equal(targets.begin(), targets.end(), entered_.begin(),
                   [](RenderDragTarget* a, const QPointer<RenderDragTarget>& b) { return a == b; });
    if (!same) {
        // When the set changes, every target is left and targets are entered again in hit-test
        // order, stopping at the first that accepts. Targets beyond it are not entered, and
        // rejecting ones stay in entered_.
        leaveAll();
        for (RenderDragTarget* t : targets) {
            entered_.emplace_back(t);
            if (t->target->didEnter(this)) {
                accepting_ = t;
                break;
            }
        }
    }
    // Every entered target receives a move, but didMove ignores avatars it did not accept.
    for (const QPointer<RenderDragTarget>& t : entered_)
        if (t && t->target) t->target->didMove(this);
}

void DragAvatar::leaveAll(const RenderDragTarget* except) {
    // entered_ is emptied before any callback runs, and the loop walks the detached copy.
    const auto entered = std::exchange(entered_, {});
    for (const QPointer<RenderDragTarget>& t : entered)
        if (t && t->target && t != except) t->target->didLeave(this);
    accepting_ = nullptr;
}

void DragAvatar::finish(bool dropped, QPointF velocity) {
    QPointer<RenderDragTarget> accepting = accepting_;
    // A drop counts as accepted only when the pointer was released and the accepting target is
    // still alive and attached to its state.
    const bool accepted = dropped && accepting && accepting->target;
    if (accepted) accepting->target->didDrop(this);
    leaveAll(accepted ? accepting.data() : nullptr);
    if (entry_) {
        entry_->remove();
        entry_.reset();
    }
    // This is the last step, and it reports the outcome and the feedback's final position to the
    // draggable.
    owner_->avatarFinished(accepted, velocity, feedbackTopLeft_);
}

}  // namespace

std::unique_ptr<StateBase> Draggable::createState() const {
    return std::make_unique<DraggableState>();
}

std::unique_ptr<StateBase> DragTarget::createState() const {
    return std::make_unique<DragTargetState>();
}

}  // namespace ui
