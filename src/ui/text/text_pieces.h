#pragma once

#include "ui/text/text_runs.h"

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QTextLayout>

// The flat shapes a laid-out text paints besides its glyphs: span backgrounds (below the glyphs)
// and decoration lines (above them), as coloured polygons in layout coordinates.
namespace ui {

struct TextPiece {
    QPolygonF polygon;
    QColor color;
};

struct TextPieces {
    QList<TextPiece> below;  // backgrounds
    QList<TextPiece> above;  // underlines, overlines, line-throughs
};

// The backgrounds and decoration lines of every run on every line.
TextPieces collectTextPieces(const QTextLayout& layout, const TextRuns& runs,
                             const std::vector<TextPainter::Line>& lines, const QString& layoutText);

}  // namespace ui
