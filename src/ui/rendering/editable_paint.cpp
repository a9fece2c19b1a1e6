// The scene graph of an editable text: the selection boxes, the paragraphs in view (each keeps
// its node while it stays in view) and the caret.
#include "ui/rendering/colored_polygons_node.h"
#include "ui/rendering/editable.h"

#include <QQuickWindow>
#include <unordered_map>

namespace ui {

// Reuses text nodes across frames by block id. It relies on paintedBlocks_ listing the ids of the
// container's children in child order. Every child is then detached, and only blocks in view get a
// node again. A kept block is handed its old node, and a new block gets null. That reliance is why
// updatePaintNode clears paintedBlocks_ when it builds a new, empty container.
QSGNode* RenderEditable::updateTextNodes(QSGNode* container) {
    std::unordered_map<quint64, QSGNode*> kept;
    {
        QSGNode* child = container->firstChild();
        for (quint64 id : paintedBlocks_) {
            kept[id] = child;
            child = child->nextSibling();
        }
    }
    while (QSGNode* c = container->firstChild()) container->removeChildNode(c);
    paintedBlocks_.clear();
    const QPointF origin = textOrigin();
    for (const Block& b : blocks_) {
        const double top = origin.y() + b.top;
        // A block is skipped when it lies wholly above or below the box. For example, top -30 with
        // height 20 ends at -10, above 0, so it is skipped.
        if (top + b.height < 0 || top > height()) continue;  // out of view
        QSGNode* old = nullptr;
        if (auto it = kept.find(b.id); it != kept.end()) {
            old = it->second;
            kept.erase(it);
        }
        container->appendChildNode(b.painter->updateNode(old, this, QPointF(origin.x(), top)));
        paintedBlocks_.push_back(b.id);
    }
    // Nodes still here belong to blocks that scrolled out of view or no longer exist.
    for (auto& [id, node] : kept) delete node;
    return container;
}

// The root has three children in a fixed order: selection, text and caret. Later siblings draw
// over earlier ones, so the caret draws over the text and the text over the selection boxes.
QSGNode* RenderEditable::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QSGNode* root = old;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(updateColoredPolygonsNode(nullptr, window(), {}));
        root->appendChildNode(new QSGNode);
        root->appendChildNode(updateColoredPolygonsNode(nullptr, window(), {}));
        // The new text container has no children, so the list of painted ids must be empty to
        // match it.
        paintedBlocks_.clear();
    }
    QSGNode* selection = root->firstChild();
    QSGNode* text = selection->nextSibling();
    QSGNode* caret = text->nextSibling();

    QList<ColoredPolygon> boxes;
    const TextSelection s = config_.selection;
    // A collapsed selection draws no boxes. Rectangles wholly above or below the box are dropped.
    if (config_.showSelection && s.isValid() && !s.isCollapsed())
        for (const QRectF& r : selectionRects(s.start(), s.end()))
            if (r.bottom() >= 0 && r.top() <= height())
                boxes.append({roundedRectPolygon(r, 0), config_.selectionColor});
    updateColoredPolygonsNode(selection, window(), boxes);
    updateTextNodes(text);
    QList<ColoredPolygon> carets;
    // The caret sits at the extent offset. It is left out while the blink is off, even for a valid
    // selection.
    if (config_.showCaret && blinkOn_ && s.isValid())
        carets.append(
            {roundedRectPolygon(caretRect(s.extentOffset), config_.caret.radius), config_.caret.color});
    updateColoredPolygonsNode(caret, window(), carets);
    return root;
}

}  // namespace ui
