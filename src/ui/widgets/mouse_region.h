// MouseRegion: hears a hovering mouse enter, move over and leave its child, and sets the cursor.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/rendering/pointer_boxes.h"

namespace ui {

// onEnter / onExit fire when the pointer crosses the region's edge, or when the region moves or
// appears under a still pointer; onHover on every move without a button down. The cursor shows
// while the pointer is over the region (unless a region above it names another); `defer` leaves
// the choice to the regions below. An opaque region hides those below it from the pointer.
class MouseRegion : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        PointerEventCallback onEnter, onExit, onHover;
        SystemMouseCursor cursor = SystemMouseCursor::defer;
        bool opaque = true;
        WidgetPtr child;
    };
    explicit MouseRegion(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          callbacks{std::move(a.onEnter), std::move(a.onExit), std::move(a.onHover)},
          cursor(a.cursor),
          opaque(a.opaque) {}
    const RenderMouseRegion::Callbacks callbacks;
    const SystemMouseCursor cursor;
    const bool opaque;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
