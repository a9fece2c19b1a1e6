/*
 * Gives the fixed-size render box its layout and painting. `configure` stores size, baseline and
 * colour, asking for a new layout only when size or baseline changed. `performLayout` counts each
 * pass and clamps the wanted size by the parent's constraints. `updatePaintNode` draws one
 * rectangle of that size and colour. `box` builds a keyed widget of it.
 */
#include "layout_fixtures.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace fixtures {

RenderFixedBox::RenderFixedBox(QSizeF size, std::optional<double> baseline, QColor color) {
    configure(size, baseline, color);
}

void RenderFixedBox::configure(QSizeF size, std::optional<double> baseline, QColor color) {
    if (size != size_ || baseline != baseline_) {
        size_ = size;
        baseline_ = baseline;
        markNeedsLayout();
    }
    color_ = color;
    // An item without this flag gets no paint node at all, so a transparent box paints nothing,
    // while a colour change alone repaints without relayout.
    setFlag(ItemHasContents, color_.alpha() > 0);
    update();
}

void RenderFixedBox::performLayout() {
    ++layoutCount;
    setSize(constraints().constrain(size_));
    update();
}

QSGNode* RenderFixedBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* n = static_cast<QSGRectangleNode*>(old);
    if (!n) n = window()->createRectangleNode();
    n->setRect(QRectF(QPointF(0, 0), size()));
    n->setColor(color_);
    return n;
}

ui::WidgetPtr box(const char* key, double w, double h, std::optional<double> baseline) {
    return ui::make<FixedBox>({.key = ui::ValueKey(key), .width = w, .height = h, .baseline = baseline});
}

}  // namespace fixtures
