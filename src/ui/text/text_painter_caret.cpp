// Where carets and selections of a laid-out text go: caret boxes, selection boxes per line and
// the caret offset under a point.
#include "ui/text/text_painter.h"
#include "ui/text/text_runs.h"

#include <QFontMetricsF>

namespace ui {

int TextPainter::lineAtOffset(int offset) const {
    if (!layout_ || lines_.empty()) return -1;
    for (size_t i = 0; i + 1 < lines_.size(); ++i) {
        const QTextLine ql = layout_->lineAt(lines_[i].qtIndex);
        if (offset < ql.textStart() + ql.textLength()) return int(i);
    }
    return int(lines_.size()) - 1;
}

// No layout or a line out of range gives 0 rather than failing.
int TextPainter::lineStartOffset(int line) const {
    if (!layout_ || line < 0 || line >= int(lines_.size())) return 0;
    return layout_->lineAt(lines_[size_t(line)].qtIndex).textStart();
}

int TextPainter::lineEndOffset(int line) const {
    if (!layout_ || line < 0 || line >= int(lines_.size())) return 0;
    const QTextLine ql = layout_->lineAt(lines_[size_t(line)].qtIndex);
    int end = ql.textStart() + ql.textLength();
    // Steps back over one trailing LineSeparator so the end sits before a hard break: a line
    // covering [4,10) with its separator at 9 ends at 9. An empty line keeps end equal to start.
    if (end > ql.textStart() && end <= layoutText_.size() && layoutText_.at(end - 1) == QChar::LineSeparator)
        --end;
    return end;
}

// With no lines the caret sits at the origin, as tall as the root font; otherwise the offset is
// clamped into its line before any hard break, so a caret never lands after that break.
QRectF TextPainter::caretRect(int offset) const {
    const int i = lineAtOffset(offset);
    if (i < 0) {
        const QFontMetricsF fm(rootFont_);
        return QRectF(0, 0, 0, fm.height());
    }
    const Line& l = lines_[size_t(i)];
    const QTextLine ql = layout_->lineAt(l.qtIndex);
    const int at = std::clamp(offset, ql.textStart(), lineEndOffset(i));
    return QRectF(ql.cursorToX(at), l.top, 0, l.height);
}

// Visits each line whose full range, break included, meets [start, end). The painted part is
// clamped to the text before the break. The x values are ordered because right-to-left text can
// map the later offset further left. Zero-width boxes are dropped, so an empty intersection adds
// nothing.
std::vector<QRectF> TextPainter::selectionRects(int start, int end) const {
    std::vector<QRectF> out;
    if (!layout_ || start >= end) return out;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        const QTextLine ql = layout_->lineAt(l.qtIndex);
        const int ls = ql.textStart();
        const int full = ls + ql.textLength();
        if (end <= ls || start >= full) continue;
        const int textEnd = lineEndOffset(int(i));
        const int a = std::max(start, ls), b = std::min(end, textEnd);
        double x1 = ql.cursorToX(a), x2 = ql.cursorToX(std::max(a, b));
        if (x2 < x1) std::swap(x1, x2);
        // A selection running past the hard break widens the box by a third of the line height, 6
        // for an 18-high line.
        if (end > textEnd && textEnd < full) x2 += l.height / 3;  // the selected line break
        if (x2 > x1) out.emplace_back(x1, l.top, x2 - x1, l.height);
    }
    return out;
}

int TextPainter::caretOffsetAt(const QPointF& p) const {
    if (!layout_ || lines_.empty()) return 0;
    size_t i = 0;
    while (i + 1 < lines_.size() && p.y() >= lines_[i].top + lines_[i].height) ++i;
    const QTextLine ql = layout_->lineAt(lines_[i].qtIndex);
    const int at = ql.xToCursor(p.x(), QTextLine::CursorBetweenCharacters);
    return std::clamp(at, ql.textStart(), lineEndOffset(int(i)));
}

}  // namespace ui
