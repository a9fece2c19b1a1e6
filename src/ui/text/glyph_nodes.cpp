#include "ui/text/glyph_nodes.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <QQuickItem>

namespace ui {

QSGNode* createGlyphNode(QQuickItem* owner, const QPointF& position, const QGlyphRun& run,
                         const QColor& color) {
    QQuickItemPrivate* d = QQuickItemPrivate::get(owner);
    QSGRenderContext* rc = d->sceneGraphRenderContext();
    if (!rc) return nullptr;
    QSGGlyphNode* node =
        rc->sceneGraphContext()->createGlyphNode(rc, /*preferNativeGlyphNode*/ false, /*default quality*/ -1);
    node->setOwnerElement(owner);
    // the glyph nodes take the run's origin one ascent above the baseline positions
    node->setGlyphs(position + QPointF(0, run.rawFont().ascent()), run);
    node->setStyle(QQuickText::Normal);
    node->setColor(color);
    node->update();
    return node;
}

}  // namespace ui
