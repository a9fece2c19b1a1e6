#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/text_span.h"
#include "ui/rendering/render_box.h"
#include "ui/text/text_painter.h"

#include <optional>

namespace ui {

// Paints a tree of text spans. The root span's style should be complete (Text merges the
// ambient default style in); unset members fall back to the toolkit defaults.
class RichText : public LeafRenderObjectWidget {
  public:
    struct Args {
        Key key;
        TextSpan text;
        TextAlign textAlign = TextAlign::start;
        std::optional<TextDirection> textDirection;  // unset: the ambient direction
        bool softWrap = true;
        TextOverflow overflow = TextOverflow::clip;
        std::optional<int> maxLines;
        double textScaleFactor = 1.0;
    };
    explicit RichText(Args a) : LeafRenderObjectWidget(std::move(a.key)), args(std::move(a)) {}
    const Args args;

    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

// The render box of RichText: lays text out with the constraints' width and paints glyph nodes.
class RenderParagraph : public RenderBox {
  public:
    RenderParagraph();

    void setText(const TextSpan& span);
    void setTextAlign(TextAlign align);
    void setTextDirection(TextDirection direction);
    void setSoftWrap(bool softWrap);
    void setOverflow(TextOverflow overflow);
    void setMaxLines(std::optional<int> maxLines);
    void setTextScaleFactor(double factor);

    const TextPainter& textPainter() const { return m_painter; }
    TextOverflow overflow() const { return m_overflow; }
    // The span under a local position (for tap and hover handling).
    const TextSpan* spanAt(const QPointF& position) const { return m_painter.spanAt(position); }
    QString debugText() const override { return m_painter.text().toPlainText(); }

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const override;
    bool hitTestSelf(const QPointF&) override { return true; }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    void changed(bool layout);
    void layoutText(const BoxConstraints& c);

    mutable TextPainter m_painter;
    TextOverflow m_overflow = TextOverflow::clip;
    bool m_softWrap = true;
};

}  // namespace ui
