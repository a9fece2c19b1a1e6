#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QPointF>

class QQuickItem;
class QSGNode;

namespace ui {

// Scene-graph glyph nodes (Qt's private adaptation layer: the same nodes Qt Quick's own text
// items use, distance-field or native glyph caches shared across the window). This is the only
// place of the toolkit that touches Qt's private scene-graph API.
//
// Creates a node that draws `run` at `position` (glyph positions are relative to it) in `color`.
// Call from updatePaintNode of `owner`.
QSGNode* createGlyphNode(QQuickItem* owner, const QPointF& position, const QGlyphRun& run,
                         const QColor& color);

}  // namespace ui
