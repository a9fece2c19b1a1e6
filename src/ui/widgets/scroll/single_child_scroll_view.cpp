/*
 * Builds a single-child scroll view as a Scrollable whose viewport builder wraps the child, padded
 * if needed, in a ScrollViewport bound to the scrollable's position. connect runs on both create
 * and update, so each RenderScrollViewport stays linked to the position of its latest widget: the
 * position's pixels set the box's offset, and the box's measured extents go back into the
 * position.
 */
#include "ui/widgets/scroll/single_child_scroll_view.h"

#include "ui/rendering/scroll_viewport.h"
#include "ui/widgets/padding.h"
#include "ui/widgets/scroll/scrollable.h"

namespace ui {

WidgetPtr SingleChildScrollView::build(BuildContext&) const {
    WidgetPtr content = args.child;
    const EdgeInsets& p = args.padding;
    // Padding is added only when some side is nonzero, so a default EdgeInsets adds no extra
    // widget.
    if (p.left != 0 || p.top != 0 || p.right != 0 || p.bottom != 0)
        content = make<Padding>({.padding = p, .child = content});
    return make<Scrollable>(
        {.axis = args.axis,
         .reverse = args.reverse,
         .controller = args.controller,
         .focusNode = args.focusNode,
         .autofocus = args.autofocus,
         .viewportBuilder = [axis = args.axis, reverse = args.reverse, content](BuildContext&,
                                                                                ScrollPosition& position) {
             return make<ScrollViewport>(
                 {.axis = axis, .reverse = reverse, .position = &position, .child = content});
         }});
}

namespace {

// Earlier links are dropped first, since running onDestroy removes the old listener, so repeated
// updates never stack listeners on one box; a null position leaves the box unlinked.
void connect(RenderScrollViewport& box, ScrollPosition* position) {
    if (box.onDestroy) box.onDestroy();
    box.onDestroy = nullptr;
    box.onDimensions = nullptr;
    if (!position) return;
    // Sets the offset at once so the box matches the position before any change notification
    // arrives.
    box.setPixels(position->pixels());
    const int id = position->addListener([&box, position] { box.setPixels(position->pixels()); });
    box.onDestroy = [position, id] { position->removeListener(id); };
    box.onDimensions = [position](double viewport, double content) {
        position->applyViewportDimension(viewport);
        // The scroll range runs from 0 to content minus viewport, for example content 1200 and
        // viewport 400 give 0 to 800.
        position->applyContentDimensions(0.0, content - viewport);
    };
}

}  // namespace

RenderBox* ScrollViewport::createRenderObject(BuildContext&) const {
    auto* box = new RenderScrollViewport(axis, reverse);
    connect(*box, position);
    return box;
}

void ScrollViewport::updateRenderObject(BuildContext&, RenderBox& renderObject) const {
    auto& box = static_cast<RenderScrollViewport&>(renderObject);
    box.setAxis(axis);
    box.setReverse(reverse);
    connect(box, position);
}

}  // namespace ui
