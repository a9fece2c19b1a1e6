// Scrollable: the widget that turns drags, wheel signals and keys into moves of a scroll position
// and hands that position to the viewport it builds.
#pragma once

#include "ui/animation/curves.h"
#include "ui/focus/focus_node.h"
#include "ui/focus/key_event.h"
#include "ui/foundation/widget.h"
#include "ui/gestures/pointer_event.h"
#include "ui/painting/basic_types.h"
#include "ui/widgets/scroll/scroll_controller.h"
#include "ui/widgets/scroll/scroll_position.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace ui {

class DragGestureRecognizer;
class FocusManager;
class RenderBox;
class ScrollableState;

// Owns a ScrollPosition for as long as it is mounted (attached to `controller` when one is given)
// and moves it:
//  - a drag along `axis` (a drag across it is left to others), with a fling when released;
//  - wheel and trackpad scroll signals, taken only by the innermost scrollable that can move;
//  - keys while its focus node has the primary focus: arrows a step, Page Up / Down a viewport, Home / End to
//    the ends (animated briefly). A press inside the innermost scrollable under it gives it focus
//    (unless focus already lies inside); its own node is left out of Tab traversal.
// When focus moves to a node inside it (Tab, arrows), it scrolls as little as needed to show
// that node's box. Scroll notifications are dispatched from its place in the tree. The viewport the builder
// makes reads the position and reports the extents back to it.
class Scrollable : public StatefulWidget {
  public:
    using ViewportBuilder = std::function<WidgetPtr(BuildContext&, ScrollPosition&)>;
    struct Args {
        Key key;
        Axis axis = Axis::vertical;
        bool reverse = false;
        std::shared_ptr<ScrollController> controller;
        // The node that takes focus for keyboard scrolling (the scrollable makes one when null).
        std::shared_ptr<FocusNode> focusNode;
        bool autofocus = false;
        // Pixels moved by one arrow key.
        double keyboardStep = 50.0;
        ViewportBuilder viewportBuilder;
    };
    explicit Scrollable(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;

    // The state of the nearest scrollable above `context` (null when there is none).
    static ScrollableState* of(const BuildContext& context);
    // Scrolls the nearest scrollable above `context` so that the render box of `context` shows at
    // `alignment` (0: at the leading edge, 0.5: centred, 1: at the trailing edge).
    static void ensureVisible(const BuildContext& context, double alignment = 0.0,
                              ScrollPosition::Duration duration = ScrollPosition::Duration(0),
                              Curve curve = Curve());
};

class ScrollableState : public State<Scrollable> {
  public:
    ScrollableState();
    ~ScrollableState() override;
    ScrollPosition& position() { return *position_; }
    FocusNode& focusNode() { return widget().args.focusNode ? *widget().args.focusNode : *ownFocusNode_; }
    // Scrolls so that `target` (a render box inside the viewport) shows at `alignment`.
    void ensureVisible(const RenderBox* target, double alignment = 0.0,
                       ScrollPosition::Duration duration = ScrollPosition::Duration(0),
                       Curve curve = Curve());
    // Scrolls as little as needed for `target` to show whole (its leading edge first when it is
    // larger than the viewport).
    void reveal(const RenderBox* target);

    void initState() override;
    void didUpdateWidget(const Scrollable& oldWidget) override;
    void dispose() override;
    WidgetPtr build(BuildContext& context) override;

  private:
    void configureRecognizer();
    double sign() const { return widget().args.reverse ? 1.0 : -1.0; }
    void pointerDown(const PointerEvent& event);
    void pointerSignal(const PointerEvent& event);
    KeyEventResult keyEvent(const KeyEvent& event);
    void watchFocus();
    void focusMoved();
    // The target's leading edge from the viewport's and its extent, in the scroll direction.
    std::optional<std::pair<double, double>> placeOf(const RenderBox* target) const;

    std::unique_ptr<ScrollPosition> position_;
    std::unique_ptr<DragGestureRecognizer> drag_;
    std::shared_ptr<FocusNode> ownFocusNode_;
    FocusNode* watchedNode_ = nullptr;
    int nodeListener_ = 0;
    FocusManager* manager_ = nullptr;
    int managerListener_ = 0;
};

}  // namespace ui
