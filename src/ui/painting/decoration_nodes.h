#pragma once

#include "ui/painting/decoration_painter.h"

class QQuickWindow;
class QSGNode;

// The node kinds behind updateDecorationNode, one per renderer. Each keeps the inputs of its last
// update on the node, leaves the node alone while they are equal and says what it did.
namespace ui {

enum class NodeUpdate { kept, updated, rebuilt };

// The software renderer's node: one node that paints the decoration with QPainter.
QSGNode* updateSoftwareDecorationNode(QSGNode* old, QQuickWindow* window, const DecorationPaint& paint,
                                      NodeUpdate* outcome);

// The other renderers' subtree of coloured-triangle and textured nodes, updated in place while
// the same child nodes are needed and rebuilt when they are not.
QSGNode* updateGeometryDecorationNode(QSGNode* old, QQuickWindow* window, const DecorationPaint& paint,
                                      NodeUpdate* outcome);

}  // namespace ui
