#pragma once

#include "kivo/controls/control_context.h"
#include "ui/focus/focus_node.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What the controls that report hovering and focus share: the senders of their "hover", "focus"
// and "blur" events, and the focus node that outlives rebuilds and takes focus once per new
// "focus" value.
namespace kivo::controls {

// Sends "hover" with "true" or "false".
std::function<void(bool)> hoverSender(const ControlContext& c);
// Sends "focus" on a gain of focus and "blur" on a loss.
std::function<void(bool)> focusSender(const ControlContext& c);

// Keeps one focus node from mount to unmount and builds its child with it. At every build, a
// "focus" value that differs from the last one seen is remembered and focus is requested on the
// node (after the frame when the node is not in the focus tree yet); the same value again does
// nothing. Changes of the node's focus are reported to `onFocusChange`.
class ControlFocus : public ui::StatefulWidget {
  public:
    struct Args {
        ui::Key key;
        std::optional<QString> focus;
        std::function<void(bool)> onFocusChange;
        std::function<ui::WidgetPtr(const std::shared_ptr<ui::FocusNode>& node)> builder;
    };
    explicit ControlFocus(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<ui::StateBase> createState() const override;
};

}  // namespace kivo::controls
