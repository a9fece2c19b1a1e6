// Tooltip: a short message shown in the overlay next to its child on hover, long press or tap.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/edge_insets.h"
#include "ui/painting/text_style.h"

#include <chrono>
#include <optional>

namespace ui {

// What shows a tooltip besides hovering with a mouse (which always does): a long press, a tap, or
// nothing (shown only by hover).
enum class TooltipTrigger { manual, longPress, tap };

// Shows `message` in the nearest overlay, centred across its child and `verticalOffset` below the
// child's centre (above when `preferBelow` is false, or when there is no room below), kept inside
// the overlay by `margin`. A mouse over the child shows it after `waitDuration` and hides it
// `exitDuration` after leaving; a long press or tap (by `trigger`) shows it for `showDuration`.
// While shown, any press anywhere hides it (when `enableTapToDismiss`). It fades in and out.
class Tooltip : public StatefulWidget {
  public:
    using Duration = std::chrono::milliseconds;
    struct Args {
        Key key;
        QString message;
        std::optional<BoxDecoration> decoration;  // the TooltipStyle's, else dark grey, rounded 4
        std::optional<TextStyle> textStyle;       // the TooltipStyle's, else white 12 px
        std::optional<TextAlign> textAlign;
        double height = 24.0;  // minimum height of the message box
        EdgeInsets padding = EdgeInsets::symmetric(8, 4);
        EdgeInsets margin = EdgeInsets::all(0);
        double verticalOffset = 24.0;
        bool preferBelow = true;
        Duration waitDuration{0};
        Duration showDuration{1500};
        Duration exitDuration{100};
        TooltipTrigger trigger = TooltipTrigger::longPress;
        bool enableTapToDismiss = true;
        WidgetPtr child;
    };
    explicit Tooltip(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

// The look of the tooltips below that do not set their own: a design system's theme puts its
// decoration and text style here.
class TooltipStyle : public InheritedWidget {
  public:
    struct Args {
        Key key;
        std::optional<BoxDecoration> decoration;
        std::optional<TextStyle> textStyle;
        WidgetPtr child;
    };
    explicit TooltipStyle(Args a)
        : InheritedWidget(std::move(a.key), std::move(a.child)),
          decoration(std::move(a.decoration)),
          textStyle(std::move(a.textStyle)) {}
    const std::optional<BoxDecoration> decoration;
    const std::optional<TextStyle> textStyle;
    bool updateShouldNotify(const InheritedWidget& old) const override {
        const auto& o = static_cast<const TooltipStyle&>(old);
        return o.decoration != decoration || o.textStyle != textStyle;
    }
};

}  // namespace ui
