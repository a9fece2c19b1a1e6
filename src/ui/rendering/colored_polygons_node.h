// A scene-graph node that fills a list of polygons, each in one colour (selection boxes, carets).
#pragma once

#include <QColor>
#include <QList>
#include <QPolygonF>

class QQuickWindow;
class QSGNode;

namespace ui {

struct ColoredPolygon {
    QPolygonF polygon;
    QColor color;
    friend bool operator==(const ColoredPolygon&, const ColoredPolygon&) = default;
};

// A rectangle with circular corners of `radius` as a polygon (a plain rectangle when radius <= 0).
QPolygonF roundedRectPolygon(const QRectF& rect, double radius);

// Creates (old null) or updates in place a node drawing `polygons` in item coordinates: painted
// with QPainter under the software renderer, coloured triangles otherwise. An unchanged list
// leaves the node untouched.
QSGNode* updateColoredPolygonsNode(QSGNode* old, QQuickWindow* window, const QList<ColoredPolygon>& polygons);

}  // namespace ui
