#pragma once

#include "ui/painting/decoration_painter.h"

#include <QList>
#include <QRectF>
#include <memory>
#include <utility>
#include <vector>

class QQuickWindow;
class QSGTexture;

// A decoration planned as the children of its scene-graph subtree, bottom to top: shadows, fill,
// gradient, image and border. Each part is a set of coloured triangles or of textured rectangles
// sharing one texture (clipped to the outline for images); textures come from the window's
// texture cache.
namespace ui {

struct DecorationPart {
    enum class Kind { triangles, images, clippedImages };
    Kind kind = Kind::triangles;
    TriangleBuffer triangles;                 // triangles
    std::shared_ptr<QSGTexture> texture;      // images, clippedImages
    QList<std::pair<QRectF, QRectF>> pieces;  // (source, destination) per textured rectangle
    bool smooth = true;                       // linear filtering
    ContourShape clip;                        // clippedImages

    // Which child nodes the part needs: parts of equal shape update each other's nodes in place.
    std::pair<Kind, qsizetype> shape() const { return {kind, pieces.size()}; }
};

std::vector<DecorationPart> planDecoration(QQuickWindow* window, const DecorationPaint& paint);

}  // namespace ui
