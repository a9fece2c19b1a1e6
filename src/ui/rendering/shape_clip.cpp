// Non-rectangular clipping of an item's subtree. Qt Quick clips an item's children with a
// rectangular clip node it creates itself; there is no public way to give that node another shape.
// This unit (the only one that touches Qt's private item internals) replaces the geometry of that
// clip node with the triangulated clip path after Qt has updated it for the frame.
#include "ui/rendering/proxy_box.h"

#include <private/qquickclipnode_p.h>
#include <private/qquickitem_p.h>
#include <private/qtriangulator_p.h>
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

void triangulate(const QPainterPath& path, QSGGeometry& geometry) {
    const QVectorPath& vp = qtVectorPathForPath(path);
    QTriangleSet set = qTriangulate(vp, QTransform(), 1, false);
    const int count = set.indices.size();
    geometry.allocate(count);
    QSGGeometry::Point2D* v = geometry.vertexDataAsPoint2D();
    for (int i = 0; i < count; ++i) {
        const quint32 idx = set.indices.type() == QVertexIndexVector::UnsignedInt
                                ? static_cast<const quint32*>(set.indices.data())[i]
                                : static_cast<const quint16*>(set.indices.data())[i];
        v[i].set(static_cast<float>(set.vertices.at(idx * 2)),
                 static_cast<float>(set.vertices.at(idx * 2 + 1)));
    }
}

}  // namespace

QSGNode* RenderClipPath::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* holder = static_cast<ClipGeometryHolder*>(old);
    if (!holder) holder = new ClipGeometryHolder();
    QQuickDefaultClipNode* clipNode = QQuickItemPrivate::get(this)->clipNode();
    if (!clipNode || clip_ == Clip::none) return holder;
    const QPainterPath path = clipPath();
    QRectF bounds = path.boundingRect() & QRectF(QPointF(0, 0), size());
    // Qt resets the node to its rectangle whenever the item's size changes; redo ours each time.
    triangulate(path, holder->geometry);
    clipNode->setGeometry(&holder->geometry);
    clipNode->setIsRectangular(false);
    clipNode->setClipRect(bounds);
    clipNode->markDirty(QSGNode::DirtyGeometry);
    clipDirty_ = false;
    return holder;
}

}  // namespace ui
