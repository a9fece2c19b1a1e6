/*
 * Detects the software renderer and builds or refills nodes of per-vertex coloured triangles from
 * a TriangleBuffer.
 */
#include "ui/painting/scene_graph.h"

#include <QSGRendererInterface>
#include <QSGVertexColorMaterial>

namespace ui {

bool usesSoftwareRenderer(const QQuickWindow* window) {
    // A null window counts as not software.
    return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

QSGGeometryNode* newColoredTrianglesNode(const TriangleBuffer& triangles) {
    auto* node = new QSGGeometryNode;
    node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0));
    // The node owns its geometry and material and deletes them with itself.
    node->setFlag(QSGNode::OwnsGeometry);
    node->setMaterial(new QSGVertexColorMaterial);
    node->setFlag(QSGNode::OwnsMaterial);
    triangles.writeTo(node->geometry());
    return node;
}

void setColoredTriangles(QSGGeometryNode* node, const TriangleBuffer& triangles) {
    triangles.writeTo(node->geometry());
    node->markDirty(QSGNode::DirtyGeometry);
}

}  // namespace ui
