/*
 * Backs PathPaint with a RenderPathBox; creation runs updateRenderObject, so new and reused boxes
 * get the same size and painter.
 */
#include "ui/widgets/path_paint.h"

namespace ui {

RenderBox* PathPaint::createRenderObject(BuildContext& context) const {
    auto* box = new RenderPathBox;
    updateRenderObject(context, *box);
    return box;
}

void PathPaint::updateRenderObject(BuildContext&, RenderBox& renderObject) const {
    auto& box = static_cast<RenderPathBox&>(renderObject);
    box.setPreferredSize(args.size);
    box.setPainter(args.painter);
}

}  // namespace ui
