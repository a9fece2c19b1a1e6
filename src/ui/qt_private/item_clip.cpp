// Non-rectangular clip nodes: triangulation and the clip node Qt Quick keeps for a clipping item.
#include "ui/qt_private/qt_private.h"

#include <private/qquickclipnode_p.h>
#include <private/qquickitem_p.h>
#include <private/qtriangulator_p.h>
#include <QSGGeometry>

namespace ui::qt_private {

// Writes one Point2D vertex per triangle index, not indexed, so each three consecutive vertices
// form a triangle; allocate resizes the geometry to the index count, which drops its old vertices.
void triangulatePath(const QPainterPath& path, QSGGeometry& geometry) {
    const QVectorPath& vp = qtVectorPathForPath(path);
    // The path is triangulated in its own coordinates, with the identity transform.
    QTriangleSet set = qTriangulate(vp, QTransform(), 1, false);
    const int count = set.indices.size();
    geometry.allocate(count);
    QSGGeometry::Point2D* v = geometry.vertexDataAsPoint2D();
    for (int i = 0; i < count; ++i) {
        const quint32 idx = set.indices.type() == QVertexIndexVector::UnsignedInt
                                ? static_cast<const quint32*>(set.indices.data())[i]
                                : static_cast<const quint16*>(set.indices.data())[i];
        // Vertices are stored as x,y pairs, so index idx reads entries 2·idx and 2·idx+1.
        v[i].set(static_cast<float>(set.vertices.at(idx * 2)),
                 static_cast<float>(set.vertices.at(idx * 2 + 1)));
    }
}

bool setClipNodeGeometry(QQuickItem* item, QSGGeometry* geometry, const QRectF& bounds) {
    QQuickDefaultClipNode* clipNode = QQuickItemPrivate::get(item)->clipNode();
    // Only an item that clips has this node, so for any other item this returns false and keeps no
    // pointer to `geometry`.
    if (!clipNode) return false;
    clipNode->setGeometry(geometry);
    // A non-rectangular clip node clips by its geometry's triangles; the clip rect gives their
    // bounds.
    clipNode->setIsRectangular(false);
    clipNode->setClipRect(bounds);
    clipNode->markDirty(QSGNode::DirtyGeometry);
    return true;
}

}  // namespace ui::qt_private
