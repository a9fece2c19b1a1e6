#pragma once

#include "kivo/controls/control_context.h"
#include "kivo/utils/interaction_styles.h"
#include "ui/focus/focus_node.h"
#include "ui/foundation/timer.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui::material {
struct ThemeData;
}

// What the menu controls share: the defaults their "style" attributes are read with, their hover
// and focus events, and the focus node that outlives rebuilds and takes the focus once per new
// "focus" value.
namespace kivo::controls {

// The per-state defaults of a menu row's style (flat, in the primary colour, 8 on every side), or,
// with `raised`, of the segmented button (the elevated row: surface, elevation 1, 8 left and
// right). The shape is a stadium under Material 3, else a rectangle rounded by 4.
ButtonStyleDefaults menuStyleDefaults(const ui::material::ThemeData& theme, bool raised);

// Sends "hover" with "true" or "false".
std::function<void(bool)> menuHoverSender(const ControlContext& c);
// Sends "focus" on a gain of focus and "blur" on a loss.
std::function<void(bool)> menuFocusSender(const ControlContext& c);

// Keeps one focus node from mount to unmount and builds its child with it. At every build, a
// "focus" value that differs from the last one seen is remembered and the node asks for focus
// (right after the frame when it is not in the focus tree yet); the same value again does nothing.
class MenuControlFocus : public ui::StatefulWidget {
  public:
    struct Args {
        ui::Key key;
        std::optional<QString> focus;
        std::function<ui::WidgetPtr(const std::shared_ptr<ui::FocusNode>& node)> builder;
    };
    explicit MenuControlFocus(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<ui::StateBase> createState() const override;
};

}  // namespace kivo::controls
