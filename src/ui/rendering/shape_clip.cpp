// Non-rectangular clipping of an item's subtree. Qt Quick clips an item's children with a
// rectangular clip node it creates itself; there is no public way to give that node another shape.
// This unit replaces the geometry of that clip node (through the toolkit's fenced private API)
// with the triangulated clip path after Qt has updated it for the frame.
#include "ui/rendering/proxy_box.h"

#include "ui/qt_private/qt_private.h"

#include <QSGGeometry>
#include <QSGNode>

namespace ui {
namespace {

// Holds the triangulated path; owned by the paint node so it lives as long as the scene graph needs it.
class ClipGeometryHolder : public QSGNode {
  public:
    ClipGeometryHolder() : geometry(QSGGeometry::defaultAttributes_Point2D(), 0) {
        geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    }
    QSGGeometry geometry;
};

}  // namespace

QSGNode* RenderClipPath::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* holder = static_cast<ClipGeometryHolder*>(old);
    if (!holder) holder = new ClipGeometryHolder();
    if (clip_ == Clip::none) return holder;
    const QPainterPath path = clipPath();
    QRectF bounds = path.boundingRect() & QRectF(QPointF(0, 0), size());
    // Qt resets the node to its rectangle whenever the item's size changes; redo ours each time.
    qt_private::triangulatePath(path, holder->geometry);
    if (!qt_private::setClipNodeGeometry(this, &holder->geometry, bounds)) return holder;
    clipDirty_ = false;
    return holder;
}

}  // namespace ui
