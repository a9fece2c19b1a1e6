// Glyph nodes from Qt Quick's scene-graph adaptation layer.
#include "ui/qt_private/qt_private.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <QQuickItem>

namespace ui::qt_private {

namespace {

void setGlyphs(QSGGlyphNode* node, const QPointF& position, const QGlyphRun& run, const QColor& color) {
    // the glyph nodes take the run's origin one ascent above the baseline positions
    node->setGlyphs(position + QPointF(0, run.rawFont().ascent()), run);
    node->setColor(color);
    node->update();
}

}  // namespace

QSGNode* createGlyphNode(QQuickItem* owner, const QPointF& position, const QGlyphRun& run,
                         const QColor& color) {
    QQuickItemPrivate* d = QQuickItemPrivate::get(owner);
    QSGRenderContext* rc = d->sceneGraphRenderContext();
    if (!rc) return nullptr;
    QSGGlyphNode* node =
        rc->sceneGraphContext()->createGlyphNode(rc, /*preferNativeGlyphNode*/ false, /*default quality*/ -1);
    node->setOwnerElement(owner);
    node->setStyle(QQuickText::Normal);
    setGlyphs(node, position, run, color);
    return node;
}

void updateGlyphNode(QSGNode* node, const QPointF& position, const QGlyphRun& run, const QColor& color) {
    auto* glyphNode = static_cast<QSGGlyphNode*>(node);
    setGlyphs(glyphNode, position, run, color);
    glyphNode->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
}

}  // namespace ui::qt_private
