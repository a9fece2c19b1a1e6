#pragma once

#include "kivo/kivo_control_backend.h"
#include "kivo/models/control.h"
#include "kivo/utils/named_values.h"
#include "ui/foundation/widget.h"
#include "ui/painting/basic_types.h"
#include "ui/widgets/scroll/scroll_controller.h"

#include <functional>
#include <memory>
#include <optional>

// The scroll wrappers a column, row, view, list or grid puts around its content, set by the
// owner's "scroll", "autoScroll", "method", "onScroll" and "onScrollInterval" attributes.
//
// ScrollableControl: with a mode other than none the child scrolls along `axis` under a
// scrollbar; a list or grid that scrolls on its own passes its controller and gets the scrollbar
// and the commands. Commands ("scroll_to" by "offset", "delta" or "key", with "duration" and
// "curve") arrive either as the "method" attribute (carried out once, after the frame, then cleared
// locally and on the server) or as method calls of the owning control; "autoScroll" runs to the
// end after every build.
//
// ScrollNotificationControl sends the scrolling of its child's own scrollable as "onScroll"
// events, at most one per kind of notification every "onScrollInterval" milliseconds.
namespace kivo::controls {

class ScrollableControl : public ui::StatefulWidget {
  public:
    struct Args {
        ui::Key key;
        Control control;  // the owner, whose method calls it takes
        ui::WidgetPtr child;
        ui::Axis axis = ui::Axis::vertical;
        ScrollMode mode = ScrollMode::none;
        bool autoScroll = false;
        std::optional<QString> method;  // a command as JSON text
        // The owner's controller (list, grid); the wrapper makes its own when null.
        std::shared_ptr<ui::ScrollController> controller;
        KivoControlBackend* backend = nullptr;
    };
    explicit ScrollableControl(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<ui::StateBase> createState() const override;
};

class ScrollNotificationControl : public ui::StatefulWidget {
  public:
    struct Args {
        ui::Key key;
        Control control;
        ui::WidgetPtr child;
        double intervalMs = 10.0;
        KivoControlBackend* backend = nullptr;
    };
    explicit ScrollNotificationControl(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<ui::StateBase> createState() const override;
};

// Keeps one scroll controller for as long as it is mounted and builds its child with it: the
// controller a list or grid owns and hands to its ScrollableControl.
class WithScrollController : public ui::StatefulWidget {
  public:
    using Builder = std::function<ui::WidgetPtr(const std::shared_ptr<ui::ScrollController>& controller)>;
    struct Args {
        ui::Key key;
        Builder builder;
    };
    explicit WithScrollController(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<ui::StateBase> createState() const override;
};

// `child` in ScrollableControl and, when the control's "onScroll" is true, in
// ScrollNotificationControl around that.
ui::WidgetPtr scrollableWithNotifications(const Control& control, ui::WidgetPtr child, ui::Axis axis,
                                          KivoControlBackend* backend,
                                          std::shared_ptr<ui::ScrollController> controller = nullptr);

}  // namespace kivo::controls
