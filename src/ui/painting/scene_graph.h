#pragma once

#include "ui/painting/shape_geometry.h"

#include <QQuickWindow>
#include <QSGGeometryNode>

// Small scene-graph helpers shared by every painter of the toolkit.
namespace ui {

// True when `window` renders with Qt's software renderer, where painters draw with QPainter
// instead of geometry nodes.
bool usesSoftwareRenderer(const QQuickWindow* window);

// A node drawing coloured triangles with a per-vertex colour material. `setColoredTriangles`
// refills an existing node's geometry in place (and marks it dirty).
QSGGeometryNode* newColoredTrianglesNode(const TriangleBuffer& triangles);
void setColoredTriangles(QSGGeometryNode* node, const TriangleBuffer& triangles);

}  // namespace ui
