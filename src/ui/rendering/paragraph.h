#pragma once

#include "ui/gestures/mouse_tracker.h"
#include "ui/painting/text_span.h"
#include "ui/rendering/render_box.h"
#include "ui/text/text_painter.h"

#include <memory>
#include <optional>

namespace ui {

class TapGestureRecognizer;

// The render box of a paragraph of text: lays its spans out with the constraints' width and
// paints glyph nodes. It asks for layout only when a layout input changed and for a repaint only
// when what it paints changed. Spans with callbacks answer the pointer: a tap on a span with
// `onTap` calls it (through the gesture arena, so an enclosing detector does not also see a tap),
// a mouse crossing into or out of a span calls its `onEnter` / `onExit`, and the cursor over a
// span is the span's own (else the paragraph defers to what lies below).
class RenderParagraph : public RenderBox, public MouseTrackerAnnotation {
  public:
    RenderParagraph();
    ~RenderParagraph() override;

    void setText(const TextSpan& span);
    void setTextAlign(TextAlign align);
    void setTextDirection(TextDirection direction);
    void setSoftWrap(bool softWrap);
    void setOverflow(TextOverflow overflow);
    void setMaxLines(std::optional<int> maxLines);
    void setTextScaleFactor(double factor);
    void setStrutStyle(const std::optional<StrutStyle>& strut);

    const TextPainter& textPainter() const { return painter_; }
    TextOverflow overflow() const { return overflow_; }
    // The span under a local position (for tap and hover handling).
    const TextSpan* spanAt(const QPointF& position) const { return painter_.spanAt(position); }
    QString debugText() const override { return painter_.text().toPlainText(); }

    void handlePointerEvent(const PointerEvent& event) override;
    void onMouseOver(const PointerEvent& event) override;
    void onMouseExit(const PointerEvent& event) override;
    SystemMouseCursor mouseCursor() const override;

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
    void changed();
    void layoutText(const BoxConstraints& c);
    void hoverSpan(const TextSpan* span);

    mutable TextPainter painter_;
    TextOverflow overflow_ = TextOverflow::clip;
    bool softWrap_ = true;
    // the painter's paint generation the last repaint was asked for
    std::optional<quint64> requestedGeneration_;
    // the span under a hovering mouse, as its place in the tree's pre-order (stable across setText
    // of a span tree of the same shape)
    std::optional<int> hovered_;
    std::unique_ptr<TapGestureRecognizer> tap_;
};

}  // namespace ui
