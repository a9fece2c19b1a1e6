#pragma once

#include "ui/painting/basic_types.h"
#include "ui/painting/text_span.h"
#include "ui/painting/text_style.h"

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

// The toolkit's defaults for text: Roboto 14 in black.
TextStyle defaultTextStyle();

// The QFont a resolved style asks for (family through the font registry, size in pixels,
// weight, italic, spacing). `scale` multiplies the size.
QFont fontForStyle(const TextStyle& style, double scale = 1.0);

// Lays out a tree of text spans with QTextLayout and paints it into the scene graph with glyph
// nodes (no texture per text). One painter belongs to one render box.
//
// Layout follows the usual rules of text boxes: the width is the widest line clamped to the
// constraints (so short text hugs its content), lines wrap at word boundaries when `softWrap`,
// `maxLines` cuts the lines and an ellipsis overflow elides the last line.
class TextPainter {
  public:
    TextPainter();
    ~TextPainter();

    // Setters mark the layout dirty only when the value changed.
    void setText(const TextSpan& span);
    const TextSpan& text() const { return m_span; }
    // The style the root span is merged onto (the ambient default text style).
    void setBaseStyle(const TextStyle& style);
    void setTextAlign(TextAlign align);
    void setTextDirection(TextDirection direction);
    void setSoftWrap(bool softWrap);
    void setMaxLines(std::optional<int> maxLines);
    void setOverflow(TextOverflow overflow);
    void setTextScaleFactor(double factor);
    void setEllipsis(const QString& ellipsis);

    // Lays the text out for widths between minWidth and maxWidth (maxWidth may be infinite).
    void layout(double minWidth, double maxWidth);
    bool needsLayout() const { return m_dirty; }

    QSizeF size() const { return m_size; }
    double width() const { return m_size.width(); }
    double height() const { return m_size.height(); }
    int lineCount() const;
    // True when maxLines cut lines off or the text did not fit its width without wrapping.
    bool didExceedMaxLines() const { return m_exceededMaxLines; }
    // True when the laid-out text is wider or taller than `size()` (clip/fade apply).
    bool hasVisualOverflow() const { return m_visualOverflow; }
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

    // Paints with QPainter (software paths and tests).
    void paint(QPainter& painter, const QPointF& offset) const;
    // Builds the scene-graph subtree for `owner` (call from updatePaintNode).
    QSGNode* updateNode(QSGNode* old, QQuickItem* owner, const QPointF& offset);

    // Internal records of the layout (declared here for the painting helpers).
    struct Run;
    struct Line;

  private:
    void ensureFlattened();
    void flatten(const TextSpan& span, const TextStyle& parent, int depth);
    void buildLayout(QTextLayout& layout, const QString& text, double lineWidth, bool wrap) const;
    QList<QTextLayout::FormatRange> formatsFor(qsizetype length) const;
    void positionLines();

    TextSpan m_span;
    TextStyle m_baseStyle;
    TextAlign m_align = TextAlign::start;
    TextDirection m_direction = TextDirection::ltr;
    bool m_softWrap = true;
    std::optional<int> m_maxLines;
    TextOverflow m_overflow = TextOverflow::clip;
    double m_scale = 1.0;
    QString m_ellipsis = QStringLiteral("\u2026");

    // flattened spans
    bool m_flatDirty = true;
    QString m_text;
    std::vector<std::unique_ptr<Run>> m_runs;
    TextStyle m_rootStyle;
    QFont m_rootFont;
    std::optional<double> m_minIntrinsic, m_maxIntrinsic;

    // layout
    bool m_dirty = true;
    double m_lastMinWidth = -1, m_lastMaxWidth = -1;
    std::unique_ptr<QTextLayout> m_layout;
    QString m_layoutText;
    std::vector<Line> m_lines;
    QSizeF m_size;
    bool m_exceededMaxLines = false;
    bool m_visualOverflow = false;
    double m_contentWidth = 0;
};

}  // namespace ui
