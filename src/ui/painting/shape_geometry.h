#pragma once

#include "ui/painting/borders.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>

class QPainterPath;
class QSGGeometry;

namespace ui {

// Every outline the decoration painter draws is convex and made of four corners joined by
// straight edges: rounded corners (which also give circles, ellipses and stadiums), bevels, or
// the continuous (squircle) curve. Tessellating them with a fixed number of points per corner
// lets an outline and its offset copies be joined point by point into rings (borders, fringes).
enum class CornerKind { rounded, beveled, continuous };

struct ContourShape {
    CornerKind corners = CornerKind::rounded;
    QRectF rect;
    BorderRadius radius;  // already clamped to rect

    // The shape an outlined border takes on `rect`.
    static ContourShape of(const ShapeBorder& shape, const QRectF& rect);
    // The shape grown outwards by the given distances per side (negative shrinks); corner radii
    // follow so that the outline stays parallel.
    ContourShape inflated(double left, double top, double right, double bottom) const;
    ContourShape inflated(double d) const { return inflated(d, d, d, d); }
    bool isRect() const { return radius.isZero(); }
};

// Points per corner for a smooth outline of this shape.
int contourSegments(const ContourShape& shape);

// The outline, clockwise from the start of the top-left corner's curve: corners top-left,
// top-right, bottom-right, bottom-left, each with `perCorner` points running from one edge to
// the next.
QList<QPointF> contourPoints(const ContourShape& shape, int perCorner);

// The outline as a closed QPainter path (smooth tessellation), and any polygon as one.
QPainterPath contourPath(const ContourShape& shape);
QPainterPath polygonPath(const QList<QPointF>& points);

// Collects coloured triangles (QSGGeometry::ColoredPoint2D, premultiplied colours).
class TriangleBuffer {
  public:
    void triangle(QPointF a, QColor ca, QPointF b, QColor cb, QPointF c, QColor cc);
    // Fan over a convex polygon in one colour.
    void fan(const QList<QPointF>& polygon, QColor color);
    // A closed ring between two outlines of equal length, colour per point pair.
    void ring(const QList<QPointF>& outer, const QList<QColor>& outerColors, const QList<QPointF>& inner,
              const QList<QColor>& innerColors);
    int vertexCount() const { return int(vertices_.size()); }
    bool isEmpty() const { return vertices_.isEmpty(); }
    // Writes the triangles into `geometry` (reallocated to fit).
    void writeTo(QSGGeometry* geometry) const;

  private:
    struct Vertex {
        float x, y;
        unsigned char r, g, b, a;
    };
    QList<Vertex> vertices_;
};

// A filled outline with a one-pixel anti-aliasing fringe.
void addFilledShape(TriangleBuffer& out, const ContourShape& shape, QColor color, double pixel);

// A border drawn along `shape`: each side's stroke sits inside, across or outside the edge as its
// stroke alignment says; colours change at the corners' middle.
void addBorder(TriangleBuffer& out, const ContourShape& shape, const BorderSide& top, const BorderSide& right,
               const BorderSide& bottom, const BorderSide& left, double pixel);

}  // namespace ui
