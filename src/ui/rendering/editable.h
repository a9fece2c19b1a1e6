// The render box of an editable text: lays out the shown text (already obscured, with any
// composition inserted), sizes itself by its line limits, keeps the caret in view by scrolling
// and paints the selection, the text and the caret.
#pragma once

#include "ui/painting/text_style.h"
#include "ui/rendering/render_box.h"
#include "ui/text/text_editing.h"
#include "ui/text/text_painter.h"

#include <QColor>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

// How the caret looks.
struct CaretStyle {
    double width = 2.0;
    std::optional<double> height;  // unset: the line's height
    double radius = 0.0;
    QColor color = QColor(0x21, 0x21, 0x21);
    friend bool operator==(const CaretStyle&, const CaretStyle&) = default;
};

// Everything the box shows; offsets are in the shown text.
struct EditableConfig {
    QString text;
    TextStyle style;
    TextRange composing;  // underlined
    TextSelection selection = TextSelection::collapsed(0);
    bool showSelection = false;
    bool showCaret = false;
    CaretStyle caret;
    QColor selectionColor = QColor(0x33, 0x99, 0xff, 0x66);
    TextAlign textAlign = TextAlign::start;
    TextDirection textDirection = TextDirection::ltr;
    // -1 puts the text at the top of a taller box, 0 in the middle, 1 at the bottom
    double textAlignVertical = -1.0;
    std::optional<int> minLines;
    std::optional<int> maxLines = 1;  // 1: a single line scrolling sideways; unset: no limit
    bool expands = false;             // take the constraints' full height
    bool shrinkWrap = false;          // as wide as the text within the constraints
    double textScaleFactor = 1.0;
    std::optional<StrutStyle> strutStyle;
    friend bool operator==(const EditableConfig&, const EditableConfig&) = default;
};

// Several lines are laid out one hard line (paragraph) at a time: an edit lays out again only the
// paragraphs it changed, and only the paragraphs in view are painted.
//
// Size: the constraints' width when bounded and not shrink-wrapping (else the text's width and
// the caret's), the height
// of the text clamped between minLines and maxLines lines (the constraints' height when expands).
// A text taller or wider than the box scrolls so that the selection's extent stays in view.
class RenderEditable : public RenderBox {
  public:
    RenderEditable();
    ~RenderEditable() override;

    void setConfig(const EditableConfig& config);
    const EditableConfig& config() const { return config_; }
    // The blinking caret's phase (shown or not); only repaints.
    void setCaretBlinkOn(bool on);
    bool caretBlinkOn() const { return blinkOn_; }
    bool singleLine() const { return config_.maxLines == 1; }

    // ---- geometry (local coordinates, valid after layout) ----
    // The caret offset under a local position.
    int offsetAt(const QPointF& position) const;
    // The character under a local position (for word selection), else the caret offset there.
    int characterOffsetAt(const QPointF& position) const;
    // The caret box at `offset` (the caret's width and height applied).
    QRectF caretRect(int offset) const;
    // Selection boxes of [start, end).
    std::vector<QRectF> selectionRects(int start, int end) const;
    // The offset one line up (down) from `offset` at horizontal position `x`; past the first (last)
    // line: the start (end) of the text.
    int offsetOnAdjacentLine(int offset, double x, int direction) const;
    // The visual line's start and end around `offset`.
    int lineStartAt(int offset) const;
    int lineEndAt(int offset) const;
    // How far the text is scrolled (positive: content moved left / up).
    QPointF scrollOffset() const { return scroll_; }
    // The height of one line of the style.
    double preferredLineHeight() const;
    // The laid-out paragraphs: one per hard line (a single line is one paragraph).
    int blockCount() const { return int(blocks_.size()); }
    const TextPainter& blockPainter(int i) const { return *blocks_[size_t(i)].painter; }

    // Pointer events reaching the box.
    std::function<void(const PointerEvent&)> onPointerEvent;

    QString debugText() const override { return config_.text; }

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const override;
    bool hitTestSelf(const QPointF&) override { return true; }
    void handlePointerEvent(const PointerEvent& event) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    struct Block {
        std::unique_ptr<TextPainter> painter;
        quint64 id = 0;       // tells the paragraph's scene-graph node apart from any other
        int start = 0;        // offset of the paragraph in the shown text
        QString text;         // its text (without the break after it)
        TextRange composing;  // the part of it being composed, in its own offsets
        double top = 0;       // laid out: where it starts
        double height = 0;    // laid out: its height
    };
    // Splits the shown text into paragraphs, keeping those whose text did not change.
    void rebuildBlocks();
    void configureBlock(Block& block) const;
    TextSpan spanFor(const Block& block) const;
    // Lays every paragraph out; returns the width of the widest.
    double layoutText(double maxWidth) const;
    double contentHeight() const;
    QSizeF sizeFor(const BoxConstraints& constraints) const;
    // The paragraph holding `offset` (a caret before a break belongs to the line it ends).
    const Block& blockAt(int offset) const;
    const Block& blockAtY(double y) const;
    // Where the paragraphs' origin sits in the box.
    QPointF textOrigin() const;
    void keepExtentVisible();
    QSGNode* updateTextNodes(QSGNode* container);

    EditableConfig config_;
    mutable std::vector<Block> blocks_;
    mutable double contentWidth_ = 0;
    quint64 nextBlockId_ = 1;
    // the paragraphs painted last, in the order of the container's children
    std::vector<quint64> paintedBlocks_;
    mutable TextPainter probe_;  // one line of the style, for the line height
    QPointF scroll_;
    double verticalShift_ = 0.0;
    bool blinkOn_ = true;
};

}  // namespace ui
