/*
 * Backs GestureDetector with a state that owns one recogniser per gesture family that has a
 * callback, and feeds those recognisers pointer events from a Listener. initState and
 * didUpdateWidget both run configure, which creates, drops or rewires recognisers, so a recogniser
 * that is kept keeps its gesture in progress across rebuilds. Pointer downs go to each live
 * recogniser, the double-tap one first. Pointer signals and pan-zoom starts go only to the scale
 * recogniser, and trackpad scrolling can be turned into a scale signal on the way. dispose
 * releases every recogniser.
 */
#include "ui/widgets/gesture_detector.h"

#include "ui/gestures/double_tap.h"
#include "ui/gestures/drag.h"
#include "ui/gestures/long_press.h"
#include "ui/gestures/scale.h"
#include "ui/gestures/tap.h"
#include "ui/widgets/listener.h"

#include <cmath>
#include <memory>

namespace ui {
namespace {

// Trackpad scrolling turned into zoom: this many pixels of scroll double or halve the scale.
constexpr double trackpadScrollToScale = 200.0;

// The state owns each recogniser through a unique_ptr slot, so a recogniser outlives widget
// rebuilds and is freed only in dispose or when configure finds no callback for its family.
class GestureDetectorState : public State<GestureDetector> {
  public:
    void initState() override { configure(); }
    void didUpdateWidget(const GestureDetector&) override { configure(); }
    void dispose() override {
        tap_.reset();
        doubleTap_.reset();
        longPress_.reset();
        horizontal_.reset();
        vertical_.reset();
        pan_.reset();
        scale_.reset();
    }

    WidgetPtr build(BuildContext&) override {
        const GestureDetector::Args& a = widget().args;
        // With no behavior given, a detector with a child defers hit testing to that child, and
        // one without a child is translucent, so it is hit anywhere in its area. An explicit
        // behavior overrides both.
        const HitTestBehavior behavior =
            a.behavior.value_or(a.child ? HitTestBehavior::deferToChild : HitTestBehavior::translucent);
        // Only three Listener callbacks are set. A pointer reaches the recognisers through
        // addPointer on down, while signals and pan-zoom starts reach only the scale recogniser.
        return make<Listener>({.onPointerDown = [this](const PointerEvent& e) { pointerDown(e); },
                               .onPointerSignal = [this](const PointerEvent& e) { pointerSignal(e); },
                               .onPointerPanZoomStart = [this](const PointerEvent& e) { panZoomStart(e); },
                               .behavior = behavior,
                               .child = a.child});
    }

  private:
    // When the slot is unwanted, it is reset and null is returned, so the caller skips wiring.
    // When it is wanted, a recogniser is constructed from ctorArgs only if the slot is empty, so
    // an existing recogniser and its gesture stay. For example, the drag slots pass their Kind,
    // which is used only on first creation.
    template <class R>
    static R* ensure(std::unique_ptr<R>& r, bool wanted, auto&&... ctorArgs) {
        if (!wanted) {
            r.reset();
            return nullptr;
        }
        if (!r) r = std::make_unique<R>(ctorArgs...);
        return r.get();
    }

    // Creates the recognisers the callbacks ask for, drops the others, and hands the current
    // callbacks to those that stay (a gesture in progress goes on with the new callbacks).
    void configure() {
        // Every callback field is assigned, even when empty, so a callback removed in a rebuild is
        // cleared from a recogniser that stays.
        const GestureDetector::Args& a = widget().args;
        if (auto* r = ensure(tap_, a.onTapDown || a.onTapUp || a.onTap || a.onTapCancel ||
                                       a.onSecondaryTapDown || a.onSecondaryTapUp || a.onSecondaryTap ||
                                       a.onSecondaryTapCancel || a.onTertiaryTapDown || a.onTertiaryTapUp ||
                                       a.onTertiaryTap || a.onTertiaryTapCancel)) {
            r->onTapDown = a.onTapDown;
            r->onTapUp = a.onTapUp;
            r->onTap = a.onTap;
            r->onTapCancel = a.onTapCancel;
            r->onSecondaryTapDown = a.onSecondaryTapDown;
            r->onSecondaryTapUp = a.onSecondaryTapUp;
            r->onSecondaryTap = a.onSecondaryTap;
            r->onSecondaryTapCancel = a.onSecondaryTapCancel;
            r->onTertiaryTapDown = a.onTertiaryTapDown;
            r->onTertiaryTapUp = a.onTertiaryTapUp;
            r->onTertiaryTap = a.onTertiaryTap;
            r->onTertiaryTapCancel = a.onTertiaryTapCancel;
        }
        if (auto* r = ensure(doubleTap_, a.onDoubleTapDown || a.onDoubleTap || a.onDoubleTapCancel)) {
            r->onDoubleTapDown = a.onDoubleTapDown;
            r->onDoubleTap = a.onDoubleTap;
            r->onDoubleTapCancel = a.onDoubleTapCancel;
        }
        if (auto* r = ensure(longPress_, a.onLongPressStart || a.onLongPressMoveUpdate || a.onLongPressEnd ||
                                             a.onLongPress || a.onLongPressUp || a.onLongPressCancel ||
                                             a.onSecondaryLongPressStart ||
                                             a.onSecondaryLongPressMoveUpdate || a.onSecondaryLongPressEnd)) {
            r->onLongPressStart = a.onLongPressStart;
            r->onLongPressMoveUpdate = a.onLongPressMoveUpdate;
            r->onLongPressEnd = a.onLongPressEnd;
            r->onLongPress = a.onLongPress;
            r->onLongPressUp = a.onLongPressUp;
            r->onLongPressCancel = a.onLongPressCancel;
            r->onSecondaryLongPressStart = a.onSecondaryLongPressStart;
            r->onSecondaryLongPressMoveUpdate = a.onSecondaryLongPressMoveUpdate;
            r->onSecondaryLongPressEnd = a.onSecondaryLongPressEnd;
        }
        // Shared wiring for the three drag families, which differ only in their slot, Kind and
        // callbacks. Each slot is always given the same Kind, so a kept drag recogniser never
        // needs a different kind.
        auto drag = [](std::unique_ptr<DragGestureRecognizer>& r, DragGestureRecognizer::Kind kind,
                       const auto& down, const auto& start, const auto& update, const auto& end,
                       const auto& cancel) {
            if (auto* d = ensure(r, down || start || update || end || cancel, kind)) {
                d->onDown = down;
                d->onStart = start;
                d->onUpdate = update;
                d->onEnd = end;
                d->onCancel = cancel;
            }
        };
        using Kind = DragGestureRecognizer::Kind;
        drag(horizontal_, Kind::horizontal, a.onHorizontalDragDown, a.onHorizontalDragStart,
             a.onHorizontalDragUpdate, a.onHorizontalDragEnd, a.onHorizontalDragCancel);
        drag(vertical_, Kind::vertical, a.onVerticalDragDown, a.onVerticalDragStart, a.onVerticalDragUpdate,
             a.onVerticalDragEnd, a.onVerticalDragCancel);
        drag(pan_, Kind::pan, a.onPanDown, a.onPanStart, a.onPanUpdate, a.onPanEnd, a.onPanCancel);
        if (auto* r = ensure(scale_, a.onScaleStart || a.onScaleUpdate || a.onScaleEnd)) {
            r->onStart = a.onScaleStart;
            r->onUpdate = a.onScaleUpdate;
            r->onEnd = a.onScaleEnd;
        }
        // Runs after every slot is settled, so newly created recognisers also get the device set,
        // and the set is reapplied on each configure.
        for (GestureRecognizer* r : recognizers()) r->setSupportedDevices(a.supportedDevices);
    }

    // The returned raw pointers stay valid only until the next configure or dispose resets a slot.
    std::vector<GestureRecognizer*> recognizers() const {
        std::vector<GestureRecognizer*> out;
        // The order decides the sweep: the first recogniser still in an arena when the pointer
        // goes up wins it.
        for (GestureRecognizer* r : std::initializer_list<GestureRecognizer*>{
                 tap_.get(), doubleTap_.get(), longPress_.get(), vertical_.get(), horizontal_.get(),
                 pan_.get(), scale_.get()})
            if (r) out.push_back(r);
        return out;
    }

    void pointerDown(const PointerEvent& e) {
        // A double tap first: a press far from its pending first tap lets that tap go, so the
        // single-tap recogniser is free to take this press.
        if (doubleTap_) doubleTap_->addPointer(e);
        // The double-tap recogniser is skipped here because it already received the pointer above.
        // Every other live recogniser gets it in recognizers() order.
        for (GestureRecognizer* r : recognizers())
            if (r != doubleTap_.get()) r->addPointer(e);
    }

    void pointerSignal(const PointerEvent& e) {
        // Without a scale recogniser, every pointer signal is ignored, even with
        // trackpadScrollCausesScale set.
        if (!scale_) return;
        if (e.type == PointerEventType::scroll && e.kind == PointerDeviceKind::trackpad &&
            widget().args.trackpadScrollCausesScale) {
            PointerEvent zoom = e;
            zoom.type = PointerEventType::scale;
            // A zero delta gives scale 1, and equal but opposite deltas give reciprocal scales.
            // For example, dy = 100 gives exp(-0.5) and dy = -100 gives exp(0.5), whose product is
            // 1.
            zoom.scale = std::exp(-e.scrollDelta.y() / trackpadScrollToScale);
            // The copy keeps every other field of the scroll event, and the return stops the
            // scroll from also being forwarded unconverted.
            scale_->addPointerSignal(zoom);
            return;
        }
        // Non-scroll signals, non-trackpad scrolls, and trackpad scrolls when
        // trackpadScrollCausesScale is false all reach the scale recogniser unchanged.
        scale_->addPointerSignal(e);
    }

    void panZoomStart(const PointerEvent& e) {
        if (scale_) scale_->addPointerPanZoom(e);
    }

    std::unique_ptr<TapGestureRecognizer> tap_;
    std::unique_ptr<DoubleTapGestureRecognizer> doubleTap_;
    std::unique_ptr<LongPressGestureRecognizer> longPress_;
    // Separate drag slots let horizontal, vertical and pan recognisers all be live at once for the
    // same pointer.
    std::unique_ptr<DragGestureRecognizer> horizontal_, vertical_, pan_;
    std::unique_ptr<ScaleGestureRecognizer> scale_;
};

}  // namespace

// Each call makes a fresh state whose recogniser slots stay empty until initState runs configure.
std::unique_ptr<StateBase> GestureDetector::createState() const {
    return std::make_unique<GestureDetectorState>();
}

}  // namespace ui
