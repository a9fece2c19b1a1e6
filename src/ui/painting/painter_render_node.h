#pragma once

#include <QPainter>
#include <QQuickWindow>
#include <QSGRenderNode>
#include <QSGRendererInterface>

namespace ui {

// A scene-graph node that paints with QPainter under the software renderer, in its
// item's coordinates with the inherited clip and opacity. Subclasses paint; `bounds`
// is the area they may touch.
class PainterRenderNode : public QSGRenderNode {
  public:
    QQuickWindow* window = nullptr;
    QRectF bounds;

    void render(const RenderState* state) final {
        auto* p = static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        if (!p) return;
        p->save();
        const QRegion* clip = state->clipRegion();
        if (clip && !clip->isEmpty()) p->setClipRegion(*clip, Qt::ReplaceClip);
        p->setTransform(matrix()->toTransform());
        p->setOpacity(inheritedOpacity());
        paint(*p);
        p->restore();
    }
    StateFlags changedStates() const final { return {}; }
    RenderingFlags flags() const final { return BoundedRectRendering; }
    QRectF rect() const final { return bounds; }

  protected:
    virtual void paint(QPainter& painter) = 0;
};

}  // namespace ui
