// Painting a laid-out text with QPainter: backgrounds, glyphs with their shadows, decorations.
#include "ui/text/text_painter.h"
#include "ui/text/text_pieces.h"
#include "ui/text/text_runs.h"

#include <QGlyphRun>
#include <QPainter>

namespace ui {

// Paints in three layers: backgrounds, then each run's shadows and glyphs line by line, then
// decorations on top. Without a layout nothing is drawn. save/restore keep the translation, pen,
// brush and hint from reaching the caller.
void TextPainter::paint(QPainter& p, const QPointF& offset) const {
    if (!layout_) return;
    const TextPieces pieces = collectTextPieces(*layout_, runs_, lines_, layoutText_);
    p.save();
    p.translate(offset);
    p.setPen(Qt::NoPen);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is cleared so polygons fill without an outline.
    for (const TextPiece& pc : pieces.below) p.setBrush(pc.color), p.drawPolygon(pc.polygon);
    for (const Line& l : lines_) {
        const QTextLine ql = layout_->lineAt(l.qtIndex);
        for (size_t i = 0; i < runs_.size(); ++i) {
            const Run& r = *runs_[i];
            const CharacterRange range = runOnLine(runs_, i, ql, layoutText_);
            if (range.isEmpty()) continue;
            const QList<QGlyphRun> glyphs = ql.glyphRuns(range.from, range.length());
            // Each shadow redraws the same glyph runs shifted by its offset in its colour before
            // the text, so the text covers them; only the shadow's colour and offset are used
            // here.
            if (r.style.shadows)
                for (const BoxShadow& s : *r.style.shadows) {
                    p.setPen(s.color);
                    for (const QGlyphRun& g : glyphs) p.drawGlyphRun(s.offset, g);
                }
            p.setPen(r.style.color.value_or(QColor(0, 0, 0)));
            for (const QGlyphRun& g : glyphs) p.drawGlyphRun(QPointF(0, 0), g);
        }
    }
    // Glyph drawing left a text pen set, so it is cleared again before the decoration fills.
    p.setPen(Qt::NoPen);
    for (const TextPiece& pc : pieces.above) p.setBrush(pc.color), p.drawPolygon(pc.polygon);
    p.restore();
}

}  // namespace ui
