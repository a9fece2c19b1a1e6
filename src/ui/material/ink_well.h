#pragma once

#include "ui/focus/focus_node.h"
#include "ui/foundation/widget.h"
#include "ui/gestures/gesture_details.h"
#include "ui/gestures/mouse_cursor.h"
#include "ui/material/widget_state.h"
#include "ui/painting/borders.h"

#include <QColor>
#include <functional>
#include <memory>
#include <optional>

// InkResponse and InkWell: the Material response of an area to touch, mouse and keyboard.
namespace ui::material {

// Recognises taps, double taps, long presses and secondary taps on `child` and answers them with
// ink painted behind the child: a press starts a circular splash at the press point that grows
// towards `radius` (the distance to the farthest corner when the ink is contained, 35 otherwise)
// and fades once the press is confirmed or cancelled, and a pressed highlight; a hovering mouse
// and keyboard focus (when focus rings show) add their highlights. Colours come from
// `overlayColor` for the state (hovered, focused, pressed), then the colour arguments, then the
// theme's hoverColor, focusColor, highlightColor and splashColor. The ink is clipped to
// `customBorder`, else to a rectangle rounded by `borderRadius` (a contained response), else
// drawn as a circle (`highlightShape` circle). Enter and Space on the focused response tap it.
// The response is enabled while it has any tap, double-tap, long-press or secondary-tap callback;
// disabled, it shows no ink, takes no focus and shows the basic cursor.
class InkResponse : public StatefulWidget {
  public:
    using VoidCallback = std::function<void()>;
    struct Args {
        Key key;
        WidgetPtr child;
        VoidCallback onTap;
        std::function<void(const TapDownDetails&)> onTapDown;
        std::function<void(const TapUpDetails&)> onTapUp;
        VoidCallback onTapCancel;
        VoidCallback onDoubleTap;
        VoidCallback onLongPress;
        VoidCallback onSecondaryTap;
        std::function<void(const TapDownDetails&)> onSecondaryTapDown;
        std::function<void(bool)> onHighlightChanged;
        std::function<void(bool)> onHover;
        std::function<void(bool)> onFocusChange;
        std::optional<SystemMouseCursor> mouseCursor;  // click when enabled, basic when disabled
        bool containedInkWell = false;
        BoxShape highlightShape = BoxShape::circle;
        std::optional<double> radius;
        std::optional<BorderRadius> borderRadius;
        std::optional<ShapeBorder> customBorder;
        std::optional<QColor> focusColor;
        std::optional<QColor> hoverColor;
        std::optional<QColor> highlightColor;
        std::optional<WidgetStateProperty<QColor>> overlayColor;
        std::optional<QColor> splashColor;
        std::shared_ptr<FocusNode> focusNode;
        bool canRequestFocus = true;
        bool autofocus = false;
    };
    explicit InkResponse(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;

    bool enabled() const {
        return args.onTap || args.onTapDown || args.onTapUp || args.onDoubleTap || args.onLongPress ||
               args.onSecondaryTap || args.onSecondaryTapDown;
    }

    // The splash radius of a response that is not contained and has no radius.
    static constexpr double kDefaultSplashRadius = 35.0;

    std::unique_ptr<StateBase> createState() const override;
};

// An InkResponse whose ink fills its rectangle (rounded by borderRadius or cut by customBorder).
class InkWell : public InkResponse {
  public:
    explicit InkWell(Args a) : InkResponse(contained(std::move(a))) {}

  private:
    static Args contained(Args a) {
        a.containedInkWell = true;
        a.highlightShape = BoxShape::rectangle;
        return a;
    }
};

}  // namespace ui::material
