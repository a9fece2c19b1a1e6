/*
 * Builds a text selection as a list of parts, one per paragraph found below the box, each a range
 * of character offsets, from a drag's start point and current point. setParts drops empty parts,
 * ignores an unchanged selection, then repaints and notifies. Parts hold guarded pointers, so a
 * destroyed paragraph reads as null and is skipped when building text or painting. The selection
 * is painted as coloured rectangles mapped into this box's coordinates.
 */
#include "ui/rendering/selection_area_box.h"

#include "ui/rendering/colored_polygons_node.h"

namespace ui {

namespace {

// Where `p` (the paragraph's coordinates) falls in the paragraph's text: before its top is its
// start, past its bottom its end, else the caret offset under it.
int positionIn(const RenderParagraph& para, const QPointF& p) {
    // The plain text's length, used as the end offset.
    const int length = int(para.textPainter().text().toPlainText().size());
    if (p.y() < 0) return 0;
    if (p.y() >= para.height()) return length;
    // Clamped so an offset outside 0..length never reaches a part.
    return std::clamp(para.textPainter().caretOffsetAt(p), 0, length);
}

void collect(RenderBox* box, std::vector<RenderParagraph*>& out) {
    // Depth first, each paragraph before its descendants, siblings in children() order; paragraphs
    // nested in paragraphs are collected too.
    for (RenderBox* c : box->children()) {
        if (auto* p = dynamic_cast<RenderParagraph*>(c)) out.push_back(p);
        collect(c, out);
    }
}

}  // namespace

RenderSelectionArea::RenderSelectionArea() : RenderProxyBoxWithHitTestBehavior(HitTestBehavior::translucent) {
    setFlag(ItemHasContents, true);
}

void RenderSelectionArea::setSelectionColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    markNeedsPaint();
}

std::vector<RenderParagraph*> RenderSelectionArea::paragraphs() const {
    std::vector<RenderParagraph*> out;
    collect(const_cast<RenderSelectionArea*>(this), out);
    return out;
}

void RenderSelectionArea::setParts(std::vector<Part> parts) {
    // Drops null or empty ranges, so paragraphs lying above or below both points, which give 0..0
    // or length..length, leave no part.
    std::erase_if(parts, [](const Part& p) { return !p.paragraph || p.start >= p.end; });
    // Order matters: the same ranges in another order count as a change.
    const auto same = [&] {
        if (parts.size() != parts_.size()) return false;
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i].paragraph != parts_[i].paragraph || parts[i].start != parts_[i].start ||
                parts[i].end != parts_[i].end)
                return false;
        return true;
    };
    if (same()) return;
    parts_ = std::move(parts);
    markNeedsPaint();
    if (onSelectionChanged) onSelectionChanged();
}

void RenderSelectionArea::selectBetween(const QPointF& from, const QPointF& to) {
    std::vector<Part> parts;
    for (RenderParagraph* p : paragraphs()) {
        // Example: from above a paragraph gives 0, to below it gives its length, so the whole
        // paragraph is selected.
        const int a = positionIn(*p, mapToItem(p, from));
        const int b = positionIn(*p, mapToItem(p, to));
        // min and max let a drag upwards or leftwards select the same as one the other way.
        parts.push_back({p, std::min(a, b), std::max(a, b)});
    }
    setParts(std::move(parts));
}

void RenderSelectionArea::selectAll() {
    std::vector<Part> parts;
    for (RenderParagraph* p : paragraphs())
        parts.push_back({p, 0, int(p->textPainter().text().toPlainText().size())});
    setParts(std::move(parts));
}

void RenderSelectionArea::clearSelection() {
    setParts({});
}

bool RenderSelectionArea::hasSelection() const {
    // A part whose paragraph was destroyed does not count.
    for (const Part& p : parts_)
        if (p.paragraph) return true;
    return false;
}

QString RenderSelectionArea::selectedText() const {
    QStringList pieces;
    for (const Part& p : parts_)
        if (p.paragraph)
            pieces << p.paragraph->textPainter().text().toPlainText().mid(p.start, p.end - p.start);
    return pieces.join(QLatin1Char('\n'));
}

void RenderSelectionArea::handlePointerEvent(const PointerEvent& e) {
    const QPointF p = e.localPosition();
    // Only a left-button press starts a selection; anchor_ is where it went down.
    if (e.isDown() && (e.buttons & Qt::LeftButton)) {
        if (onPointerDown) onPointerDown();
        anchor_ = p;
        dragging_ = true;
        moved_ = false;
    } else if (e.isMove() && dragging_) {
        moved_ = true;
        selectBetween(anchor_, p);
    } else if (e.isUp() || e.isCancel()) {
        // A press and release without a move clears; after a drag the selection stays.
        if (dragging_ && !moved_) clearSelection();
        dragging_ = false;
    }
}

QSGNode* RenderSelectionArea::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QList<ColoredPolygon> boxes;
    for (const Part& part : parts_) {
        if (!part.paragraph) continue;
        // Rectangles come in the paragraph's coordinates and are mapped into this box's.
        for (const QRectF& r : part.paragraph->textPainter().selectionRects(part.start, part.end))
            boxes.append({roundedRectPolygon(part.paragraph->mapRectToItem(this, r), 0), color_});
    }
    return updateColoredPolygonsNode(old, window(), boxes);
}

}  // namespace ui
