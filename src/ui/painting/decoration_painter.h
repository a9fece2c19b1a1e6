#pragma once

#include "ui/painting/basic_types.h"
#include "ui/painting/box_decoration.h"
#include "ui/painting/decoration_kernels.h"
#include "ui/painting/image_tiling.h"
#include "ui/painting/shape_geometry.h"

#include <QImage>
#include <QRectF>
#include <cstdint>

class QPainter;
class QQuickItem;
class QSGNode;

// The decoration painter: paints a box or shape decoration (shadows, fill, gradient, image,
// border) with QPainter or into the scene graph. Its pixel kernels and image tiling are public
// through the headers included above.
namespace ui {

// Everything the decoration painter needs for one box.
struct DecorationPaint {
    QRectF rect;  // the box, in the item's coordinates
    const BoxDecoration* decoration = nullptr;
    const ShapeDecoration* shapeDecoration = nullptr;  // used instead of `decoration` when set
    QImage image;  // the decoration image, already decoded (SVGs rendered to size)
    TextDirection direction = TextDirection::ltr;
    double devicePixelRatio = 1.0;
};

// Paints a decoration with QPainter. This is the software renderer's path and the reference
// the scene-graph path is checked against.
void paintDecoration(QPainter& painter, const DecorationPaint& paint);

// Builds or updates the scene-graph subtree of a decoration for `item` (call from
// updatePaintNode). Plain fills and borders become vertex-coloured triangles; gradients,
// blurred shadows and images become textured nodes whose textures are shared between boxes
// through a per-window cache. Under the software renderer the subtree is one node that paints
// with QPainter. Returns the node to keep (possibly `old`); nullptr when nothing is painted.
//
// The node keeps a copy of its inputs: with equal inputs `old` is returned untouched; with new
// inputs that need the same child nodes those are updated in place; otherwise the subtree is
// rebuilt.
QSGNode* updateDecorationNode(QSGNode* old, QQuickItem* item, const DecorationPaint& paint);

// How many calls of updateDecorationNode (on any thread, since start) kept the node untouched,
// updated it in place or built it anew. For tests and benchmarks.
struct DecorationNodeStats {
    std::uint64_t kept = 0;
    std::uint64_t updated = 0;
    std::uint64_t rebuilt = 0;
    std::uint64_t total() const { return kept + updated + rebuilt; }
};
DecorationNodeStats decorationNodeStats();

}  // namespace ui
