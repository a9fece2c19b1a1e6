#pragma once

#include "ui/painting/basic_types.h"
#include "ui/painting/text_span.h"
#include "ui/painting/text_style.h"
#include "ui/text/text_font.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QTextLayout>
#include <memory>
#include <optional>

class QPainter;
class QQuickItem;
class QSGNode;

namespace ui {

struct TextNodePlan;

// Lays out a tree of text spans with QTextLayout and paints it into the scene graph with glyph
// nodes (no texture per text). One painter belongs to one render box.
//
// Layout follows the usual rules of text boxes: the width is the widest line clamped to the
// constraints (so short text hugs its content), lines wrap at word boundaries when `softWrap`,
// `maxLines` cuts the lines and an ellipsis overflow elides the last line.
//
// Painting: `paintGeneration()` changes whenever what the text paints changes; the scene-graph
// subtree keeps its nodes while it stays the same and updates them in place while their number
// and kinds stay the same.
class TextPainter {
  public:
    TextPainter();
    ~TextPainter();

    // Setters mark the layout dirty only when the value changed.
    void setText(const TextSpan& span);
    const TextSpan& text() const { return span_; }
    // The style the root span is merged onto (the ambient default text style).
    void setBaseStyle(const TextStyle& style);
    void setTextAlign(TextAlign align);
    void setTextDirection(TextDirection direction);
    void setSoftWrap(bool softWrap);
    void setMaxLines(std::optional<int> maxLines);
    void setOverflow(TextOverflow overflow);
    void setTextScaleFactor(double factor);
    void setEllipsis(const QString& ellipsis);
    void setStrutStyle(const std::optional<StrutStyle>& strut);

    // Lays the text out for widths between minWidth and maxWidth (maxWidth may be infinite).
    void layout(double minWidth, double maxWidth);
    bool needsLayout() const { return dirty_; }
    // Changes when a layout changed what is painted (glyphs, styles, positions, size, overflow).
    quint64 paintGeneration() const { return paintGeneration_; }

    QSizeF size() const { return size_; }
    double width() const { return size_.width(); }
    double height() const { return size_.height(); }
    int lineCount() const;
    // True when maxLines cut lines off or the text did not fit its width without wrapping.
    bool didExceedMaxLines() const { return exceededMaxLines_; }
    // True when the laid-out text is wider or taller than `size()` (clip/fade apply).
    bool hasVisualOverflow() const { return visualOverflow_; }
    // The text as laid out (with the ellipsis if one was added).
    QString layoutText() const;

    // The box of line `i`: left edge of its text after alignment, top, natural width, height.
    QRectF lineRect(int i) const;
    // The baseline of line `i`, from the top.
    double lineBaseline(int i) const;

    // Distance from the top to the first line's baseline.
    double distanceToBaseline(TextBaseline baseline) const;
    double minIntrinsicWidth();
    double maxIntrinsicWidth();
    // The height of the text laid out at `width`.
    double heightForWidth(double width);
    // The size the text would take between the widths, keeping the current layout.
    QSizeF sizeFor(double minWidth, double maxWidth);

    // The span whose text lies under `position` (layout coordinates), if any.
    const TextSpan* spanAt(const QPointF& position) const;
    // The character offset nearest to `position`.
    int offsetAt(const QPointF& position) const;

    // ---- caret and selection geometry (layout coordinates, valid after layout) ----
    // The caret at `offset`: zero wide at the caret's x, as tall as its line.
    QRectF caretRect(int offset) const;
    // Boxes covering the characters [start, end), one per line touched; a selected line break
    // shows as a short stretch after the line's text.
    std::vector<QRectF> selectionRects(int start, int end) const;
    // The caret offset nearest to `position`: positions above the text go to the first line, below
    // it to the last, past a line's end to that end (before its break).
    int caretOffsetAt(const QPointF& position) const;
    // The line that holds the caret at `offset` (a caret at a soft wrap goes to the next line).
    int lineAtOffset(int offset) const;
    // The first offset of line `line` and the offset at its end, before any hard break.
    int lineStartOffset(int line) const;
    int lineEndOffset(int line) const;

    // Paints with QPainter (software paths and tests).
    void paint(QPainter& painter, const QPointF& offset) const;
    // Builds or updates the scene-graph subtree for `owner` (call from updatePaintNode). `old`
    // is null or a node this painter returned before.
    QSGNode* updateNode(QSGNode* old, QQuickItem* owner, const QPointF& offset);

    // Internal records of the layout (text_runs.h, for the painting helpers).
    struct Run;
    struct Line;

  private:
    void ensureFlattened();
    void flatten(const TextSpan& span, const TextStyle& parent, int depth);
    void buildLayout(QTextLayout& layout, const QString& text, double lineWidth, bool wrap) const;
    QList<QTextLayout::FormatRange> formatsFor(qsizetype length) const;
    void positionLines();
    // The strut's ascent and descent at the current scale (zero without a strut).
    std::pair<double, double> strutMetrics() const;
    // The scene-graph children the text needs, in paint order (text_nodes.cpp).
    std::vector<TextNodePlan> planNodes(const QPointF& offset, bool softwareRenderer) const;
    // Bumps the paint generation when the layout just made differs from `previous`.
    void notePaintedResult(const QString& previousText, const std::vector<Line>& previousLines,
                           QSizeF previousSize, bool previousOverflow);

    TextSpan span_;
    TextStyle baseStyle_;
    TextAlign align_ = TextAlign::start;
    TextDirection direction_ = TextDirection::ltr;
    bool softWrap_ = true;
    std::optional<int> maxLines_;
    TextOverflow overflow_ = TextOverflow::clip;
    double scale_ = 1.0;
    QString ellipsis_ = QStringLiteral("\u2026");
    std::optional<StrutStyle> strut_;

    // flattened spans
    bool flatDirty_ = true;
    QString text_;
    std::vector<std::unique_ptr<Run>> runs_;
    TextStyle rootStyle_;
    QFont rootFont_;
    std::optional<double> minIntrinsic_, maxIntrinsic_;

    // layout
    bool dirty_ = true;
    bool inputsChanged_ = true;  // a setter changed a value since the last layout
    double lastMinWidth_ = -1, lastMaxWidth_ = -1;
    std::unique_ptr<QTextLayout> layout_;
    QString layoutText_;
    std::vector<Line> lines_;
    QSizeF size_;
    bool exceededMaxLines_ = false;
    bool visualOverflow_ = false;
    double contentWidth_ = 0;
    quint64 paintGeneration_ = 0;
};

}  // namespace ui
