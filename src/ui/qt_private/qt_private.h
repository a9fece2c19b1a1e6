#pragma once

#include <QAccessible>
#include <QColor>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPointF>

class QQuickItem;
class QSGGeometry;
class QSGNode;

// The toolkit's one door to Qt's private API: the few functions that need Qt Quick's or Qt GUI's
// private headers. Only the sources in this folder include <private/...>; everything else goes
// through these declarations.
namespace ui::qt_private {

// A scene-graph glyph node (the nodes Qt Quick's own text items use, with the window's shared
// distance-field or native glyph caches) drawing `run` at `position` (the glyph positions are
// relative to it, on their baselines) in `color`. Null when `owner` has no render context yet.
// Call from updatePaintNode of `owner`.
QSGNode* createGlyphNode(QQuickItem* owner, const QPointF& position, const QGlyphRun& run,
                         const QColor& color);
// Updates a node made by createGlyphNode in place.
void updateGlyphNode(QSGNode* node, const QPointF& position, const QGlyphRun& run, const QColor& color);

// Fills `geometry` (Point2D vertices, triangles mode) with the triangulated `path`.
void triangulatePath(const QPainterPath& path, QSGGeometry& geometry);

// Gives the clip node Qt Quick made for `item`'s children (`item` clips) the shape in
// `geometry`, bounded by `bounds`. `geometry` must outlive the clip node's use of it. Returns
// false when the item has no clip node (yet). Call from updatePaintNode of `item`: Qt resets
// the node to a rectangle whenever the item's size changes.
bool setClipNodeGeometry(QQuickItem* item, QSGGeometry* geometry, const QRectF& bounds);

// Gives `item` the Qt accessibility role, name and description that assistive technology reads.
void setAccessibleAnnotation(QQuickItem* item, QAccessible::Role role, const QString& name,
                             const QString& description);

}  // namespace ui::qt_private
