// GestureDetector: recognises taps, double taps, long presses, drags, pans and scales on its
// child and calls back with positions, deltas and velocities.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/gestures/gesture_details.h"
#include "ui/painting/basic_types.h"

#include <functional>
#include <set>

namespace ui {

// One recogniser runs per gesture family that has a callback; they compete for each pointer (see
// GestureArenaManager): a tap loses to a drag once the pointer moved beyond the slop, a pending
// double tap delays the single tap, a long press wins once it is held long enough. Recognisers
// live as long as the widget's state, so a gesture in progress survives rebuilds. Without a
// child the detector takes the space it is given and is hit everywhere in it (translucent).
class GestureDetector : public StatefulWidget {
  public:
    template <class D>
    using Callback = std::function<void(const D&)>;
    using VoidCallback = std::function<void()>;

    struct Args {
        Key key;
        Callback<TapDownDetails> onTapDown, onSecondaryTapDown, onTertiaryTapDown;
        Callback<TapUpDetails> onTapUp, onSecondaryTapUp, onTertiaryTapUp;
        VoidCallback onTap, onSecondaryTap, onTertiaryTap;
        VoidCallback onTapCancel, onSecondaryTapCancel, onTertiaryTapCancel;
        Callback<TapDownDetails> onDoubleTapDown;
        VoidCallback onDoubleTap, onDoubleTapCancel;
        Callback<LongPressStartDetails> onLongPressStart, onSecondaryLongPressStart;
        Callback<LongPressMoveUpdateDetails> onLongPressMoveUpdate, onSecondaryLongPressMoveUpdate;
        Callback<LongPressEndDetails> onLongPressEnd, onSecondaryLongPressEnd;
        VoidCallback onLongPress, onLongPressUp, onLongPressCancel;
        Callback<DragDownDetails> onHorizontalDragDown, onVerticalDragDown, onPanDown;
        Callback<DragStartDetails> onHorizontalDragStart, onVerticalDragStart, onPanStart;
        Callback<DragUpdateDetails> onHorizontalDragUpdate, onVerticalDragUpdate, onPanUpdate;
        Callback<DragEndDetails> onHorizontalDragEnd, onVerticalDragEnd, onPanEnd;
        VoidCallback onHorizontalDragCancel, onVerticalDragCancel, onPanCancel;
        Callback<ScaleStartDetails> onScaleStart;
        Callback<ScaleUpdateDetails> onScaleUpdate;
        Callback<ScaleEndDetails> onScaleEnd;
        // deferToChild with a child, translucent without one, when not given.
        std::optional<HitTestBehavior> behavior;
        // The device kinds recognised (all when empty).
        std::set<PointerDeviceKind> supportedDevices;
        // Trackpad scrolling scales instead of scrolling (for zoomable content).
        bool trackpadScrollCausesScale = false;
        WidgetPtr child;
    };
    explicit GestureDetector(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
