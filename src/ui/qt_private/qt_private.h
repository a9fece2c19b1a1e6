#pragma once

#include <QAccessible>
#include <QColor>
#include <QGlyphRun>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

// The functions behind this header use private API of Qt 6.4, which changes between minor versions.
#if (QT_VERSION < QT_VERSION_CHECK(6, 4, 0) || QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)) && \
    !defined(KIVO_QT_PRIVATE_UNTESTED)
#error \
    "ui/qt_private is written against Qt 6.4's private API: configure with -DKIVO_QT_PRIVATE_UNTESTED=ON to try another Qt"
#endif

class QQuickItem;
class QSGDynamicTexture;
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

// ---- offscreen layers (what an item draws rendered into a texture) ----

// Makes `item` a source of an effect: its subtree gets a root node of its own that a layer can
// render, and with `hide` it is no longer drawn in the window (only through layers). Each ref is
// undone by one unref with the same `hide`. Call on the GUI thread, outside updatePaintNode.
void refEffectSource(QQuickItem* item, bool hide);
void unrefEffectSource(QQuickItem* item, bool hide);
// The node that stands for `item` in the scene graph (what a layer renders once the item is an
// effect source). Call from updatePaintNode.
QSGNode* itemNode(QQuickItem* item);

// A new layer texture of `owner`'s window (null without a render context or under the software
// renderer). Call from updatePaintNode of `owner`; delete it on the render thread (with the node
// that holds it).
QSGDynamicTexture* createLayer(QQuickItem* owner);
// Points `layer` at the subtree below `node` (the first root node found going down through first
// children: an effect source's item node, or a root node made by the caller), rendering `rect` of
// its coordinates into a texture of `pixelSize` with `devicePixelRatio`. Live: the layer renders
// again when the subtree changed and updateLayer is called.
void setLayerSource(QSGDynamicTexture* layer, QSGNode* node, const QRectF& rect, QSize pixelSize,
                    double devicePixelRatio);
// Renders `layer` now if it is out of date; returns whether it did. Call from QSGNode::preprocess.
bool updateLayer(QSGDynamicTexture* layer);

}  // namespace ui::qt_private
