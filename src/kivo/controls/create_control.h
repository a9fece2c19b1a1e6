#pragma once

#include "kivo/app/kivo_app_services.h"
#include "kivo/controls/control_context.h"
#include "kivo/kivo_control_backend.h"
#include "kivo/models/control.h"
#include "ui/foundation/widget.h"

#include <QList>

#include <optional>

// The control factory: the widget that stands for one control, bound to that control's slice of
// the store. It rebuilds only when the control's record or a child's record changed (or the
// values its parent hands down, or an inherited value it read); otherwise a parent's rebuild
// reuses the control's last widget as it is.
namespace kivo::controls {

// What an extension factory is handed.
struct CreateControlArgs {
    ui::Key key;
    std::optional<Control> parent;
    Control control;
    QList<Control> children;
    bool parentDisabled = false;
    std::optional<bool> parentAdaptive;
    ui::WidgetPtr nextChild;
    KivoControlBackend* backend = nullptr;
};

// The widget of the control `request.id` (an empty box while it is not in the store).
ui::WidgetPtr createControl(const ChildRequest& request);

// Counts control builds (the type's build function running), for tests and benchmarks.
quint64 controlBuildCount();

}  // namespace kivo::controls
