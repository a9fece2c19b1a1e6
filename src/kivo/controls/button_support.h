#pragma once

#include "kivo/controls/control_context.h"
#include "kivo/utils/interaction_styles.h"

#include <QString>

#include <functional>
#include <optional>

namespace ui::material {
struct ThemeData;
}

// What the pressable controls share: the defaults their "style" attribute is read with, what a
// press does (a debug line, the "url" opened through the platform's address launcher, the "click"
// event) and the switch to the iOS-style button on Apple pages. Their hover and focus events and
// focus node come from hover_and_focus.h.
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

// The control drawn by `material`, or, when its adaptive flag is set and the page runs on iOS or
// macOS, by the iOS-style button ("cupertinobutton"); with `dialogActionCase`, a control named
// "action" under an "alertdialog" or "cupertinoalertdialog" becomes an iOS-style dialog action
// instead ("cupertinodialogaction", where that type is built).
ui::WidgetPtr adaptiveButton(const ControlContext& c, ui::WidgetPtr (*material)(const ControlContext&),
                             bool dialogActionCase);

}  // namespace kivo::controls
