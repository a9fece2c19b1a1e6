/*
 * Turns span backgrounds and decorations into filled polygons, line by line, in layout
 * coordinates. For each line and each run with a visible background or decoration flags,
 * collectTextPieces takes the run's characters on that line from runOnLine and maps their ends to
 * x with cursorToX. It emits one rectangle the line's height into `below` and decoration strokes
 * into `above`. decorationLine turns a stroke of thickness t centred on y into rectangles or quads
 * for its style.
 */
#include "ui/text/text_pieces.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Orders the x values so a right-to-left range, where x2 < x1, still gives a positive box.
void rectPiece(QList<TextPiece>& out, double x1, double x2, double y1, double y2, const QColor& c) {
    if (x2 < x1) std::swap(x1, x2);
    out.append({QPolygonF(QRectF(QPointF(x1, y1), QPointF(x2, y2))), c});
}

// `y` is the centre of the stroke and `t` its thickness.
void decorationLine(QList<TextPiece>& out, double x1, double x2, double y, double t,
                    TextDecorationStyle style, const QColor& c) {
    if (x2 < x1) std::swap(x1, x2);
    switch (style) {
        case TextDecorationStyle::solid:
            rectPiece(out, x1, x2, y - t / 2, y + t / 2, c);
            break;
        // The second stroke leaves a gap of one thickness: the first covers y-t/2..y+t/2, the
        // second y+1.5t..y+2.5t.
        case TextDecorationStyle::double_:
            rectPiece(out, x1, x2, y - t / 2, y + t / 2, c);
            rectPiece(out, x1, x2, y + t * 1.5, y + t * 2.5, c);
            break;
        case TextDecorationStyle::dotted:
        case TextDecorationStyle::dashed: {
            // Dotted uses dash and gap of t; dashed uses 4t dashes with 2t gaps, and the last dash
            // is cut at x2. With t=1 over 0..10, dashed gives [0,4) and [6,10).
            const double dash = style == TextDecorationStyle::dotted ? t : 4 * t;
            const double gap = style == TextDecorationStyle::dotted ? t : 2 * t;
            for (double x = x1; x < x2; x += dash + gap)
                rectPiece(out, x, std::min(x + dash, x2), y - t / 2, y + t / 2, c);
            break;
        }
        case TextDecorationStyle::wavy: {
            // Thickness is floored at 1 for the wave's shape, so thin lines get amplitude 1.5 and
            // period 6. The step is a twelfth of the period but at least 1. Each step is a quad t
            // thick following the sine, whose phase is zero at x1.
            const double amp = std::max(t, 1.0) * 1.5, period = std::max(t, 1.0) * 6;
            const double step = std::max(1.0, period / 12);
            auto yAt = [&](double x) { return y + amp * std::sin((x - x1) / period * 2 * M_PI); };
            for (double x = x1; x < x2; x += step) {
                const double xe = std::min(x + step, x2);
                QPolygonF q;
                q << QPointF(x, yAt(x) - t / 2) << QPointF(xe, yAt(xe) - t / 2)
                  << QPointF(xe, yAt(xe) + t / 2) << QPointF(x, yAt(x) + t / 2);
                out.append({q, c});
            }
            break;
        }
    }
}

}  // namespace

TextPieces collectTextPieces(const QTextLayout& layout, const TextRuns& runs,
                             const std::vector<TextPainter::Line>& lines, const QString& layoutText) {
    TextPieces pieces;
    for (const TextPainter::Line& l : lines) {
        const QTextLine ql = layout.lineAt(l.qtIndex);
        for (size_t i = 0; i < runs.size(); ++i) {
            const TextPainter::Run& r = *runs[i];
            // A run with no background or a transparent one and no decoration flags is skipped
            // before its range is computed.
            const bool needsBg = r.style.backgroundColor && r.style.backgroundColor->alpha() > 0;
            const bool needsDeco = r.style.decoration && r.style.decoration->flags != 0;
            if (!needsBg && !needsDeco) continue;
            const CharacterRange range = runOnLine(runs, i, ql, layoutText);
            if (range.isEmpty()) continue;
            const double x1 = ql.cursorToX(range.from), x2 = ql.cursorToX(range.to);
            if (needsBg) rectPiece(pieces.below, x1, x2, l.top, l.top + l.height, *r.style.backgroundColor);
            if (needsDeco) {
                const QFontMetricsF fm(r.font);
                // Thickness is the font's line width times decorationThickness (default 1), never
                // below 0.5. Colour falls back to the text colour, then black.
                const double t = std::max(0.5, fm.lineWidth() * r.style.decorationThickness.value_or(1.0));
                const QColor c = r.style.decorationColor.value_or(r.style.color.value_or(QColor(0, 0, 0)));
                const TextDecorationStyle st = r.style.decorationStyle.value_or(TextDecorationStyle::solid);
                const TextDecoration d = *r.style.decoration;
                if (d.has(TextDecoration::underline))
                    decorationLine(pieces.above, x1, x2, l.baseline + fm.underlinePos(), t, st, c);
                if (d.has(TextDecoration::overline))
                    decorationLine(pieces.above, x1, x2, l.baseline - fm.ascent() + t / 2, t, st, c);
                if (d.has(TextDecoration::lineThrough))
                    decorationLine(pieces.above, x1, x2, l.baseline - fm.strikeOutPos(), t, st, c);
            }
        }
    }
    return pieces;
}

}  // namespace ui
