// Drag and drop: a Draggable carries data under the pointer (a feedback widget in the nearest
// overlay) and DragTargets under it decide whether to take it.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/gestures/gesture_details.h"
#include "ui/painting/basic_types.h"

#include <QVariant>
#include <functional>
#include <optional>

namespace ui {

// What a target hears: the dragged data and where the feedback's top-left corner is (window
// coordinates).
struct DragTargetDetails {
    QVariant data;
    QPointF offset;
};

// How a drag ended.
struct DraggableDetails {
    bool wasAccepted = false;
    QPointF velocity;
    QPointF offset;  // the feedback's last top-left corner
};

// Where the feedback hangs from the pointer: at the point of the child that was grabbed (child),
// or with its top-left corner at the pointer (pointer).
enum class DragAnchor { child, pointer };

// A widget the user can drag. The drag starts when its recogniser wins the pointer: at the press
// when nothing else competes for it, else once the pointer moved beyond the slop (along
// `affinity` only, when given, so a list scrolling the other way keeps its own drags); the
// feedback (the child at half opacity when none is given) follows the pointer, along `axis` only
// when given, and `childWhenDragging` stands in the child's place meanwhile. At most
// `maxSimultaneousDrags` drags run at once (unlimited when unset; 0 turns dragging off).
class Draggable : public StatefulWidget {
  public:
    struct Args {
        Key key;
        QVariant data;
        WidgetPtr child;
        WidgetPtr feedback;
        WidgetPtr childWhenDragging;
        std::optional<Axis> axis;
        std::optional<Axis> affinity;
        std::optional<int> maxSimultaneousDrags;
        DragAnchor dragAnchor = DragAnchor::child;
        std::function<void()> onDragStarted;
        std::function<void(const DragUpdateDetails&)> onDragUpdate;
        // A drop that no target accepted (or no target at all).
        std::function<void(QPointF velocity, QPointF offset)> onDraggableCanceled;
        // A drop that a target accepted.
        std::function<void()> onDragCompleted;
        std::function<void(const DraggableDetails&)> onDragEnd;
    };
    explicit Draggable(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

// A place that draggables can be dropped on. When a drag arrives, onWillAccept decides (accepted
// when not given); accepted data is offered to the builder as a candidate, refused data as
// rejected, and the target rebuilds. onMove follows accepted data across the target, onLeave
// hears any data that left (accepted or not), and onAccept accepted data dropped on it.
class DragTarget : public StatefulWidget {
  public:
    using Builder =
        std::function<WidgetPtr(BuildContext&, const QVariantList& candidates, const QVariantList& rejected)>;
    struct Args {
        Key key;
        Builder builder;
        std::function<bool(const DragTargetDetails&)> onWillAccept;
        std::function<void(const DragTargetDetails&)> onAccept;
        std::function<void(const DragTargetDetails&)> onMove;
        std::function<void(const QVariant&)> onLeave;
        HitTestBehavior hitTestBehavior = HitTestBehavior::translucent;
    };
    explicit DragTarget(Args a) : StatefulWidget(a.key), args(std::move(a)) {}
    const Args args;
    std::unique_ptr<StateBase> createState() const override;
};

}  // namespace ui
