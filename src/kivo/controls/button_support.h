#pragma once

#include "kivo/controls/control_context.h"
#include "kivo/utils/interaction_styles.h"
#include "ui/focus/focus_node.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ui::material {
struct ThemeData;
}

// What the pressable controls share: the defaults their "style" attribute is read with, what a
// press does (a debug line, the "url" opened through the platform's address launcher, the "click"
// event), the focus node that outlives rebuilds and takes focus once per new "focus" value, and
// the switch to the iOS-style button on Apple pages.
namespace kivo::controls {

// The rows of the style defaults: the elevated family (and the segmented button), the outlined
// button, and the flat buttons (text, icon, submenu and menu item buttons).
enum class ButtonFamily { elevated, outlined, text };

// The per-state defaults a button of `family` hands to parseButtonStyle: a stadium without side
// under Material 3, else a rounded rectangle of radius 4.
ButtonStyleDefaults buttonStyleDefaults(const ui::material::ThemeData& theme, ButtonFamily family);

// The press of a control: writes `debugPrefix` + id + `debugSuffix`, opens `url` (when not empty)
// with the window name `urlTarget`, then sends "click".
std::function<void()> pressHandler(const ControlContext& c, const QString& debugPrefix, const QString& url,
                                   const std::optional<QString>& urlTarget,
                                   const QString& debugSuffix = QStringLiteral(" clicked!"));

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

// The control drawn by `material`, or, when its adaptive flag is set and the page runs on iOS or
// macOS, by the iOS-style button ("cupertinobutton"); with `dialogActionCase`, a control named
// "action" under an "alertdialog" or "cupertinoalertdialog" becomes an iOS-style dialog action
// instead ("cupertinodialogaction", where that type is built).
ui::WidgetPtr adaptiveButton(const ControlContext& c, ui::WidgetPtr (*material)(const ControlContext&),
                             bool dialogActionCase);

}  // namespace kivo::controls
