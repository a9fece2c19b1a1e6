/*
 * RenderEditable keeps the shown text as Blocks, one TextPainter per hard line, each with its
 * offset in the text, and rebuildBlocks reuses the painters of unchanged leading and trailing
 * paragraphs. setConfig compares the new config with the old and chooses between rebuilding
 * blocks, relayout and a plain repaint. layoutText lays out every block and stacks them top to
 * bottom, sizeFor turns that into a size within the line limits, and performLayout adds the
 * vertical alignment shift and the scroll that keeps the selection's extent in view. The geometry
 * queries map between box coordinates and text offsets through textOrigin, blockAt or blockAtY and
 * the block's painter. Because layoutText changes mutable state even from const methods,
 * computeDryLayout lays the text out again at the real width afterwards.
 */
#include "ui/rendering/editable.h"

#include <QQuickWindow>
#include <cmath>
#include <limits>

namespace ui {

RenderEditable::RenderEditable() {
    setFlag(ItemHasContents, true);
    setClip(true);
    // The probe holds one space and is used only to measure the line height.
    probe_.setText(TextSpan{.text = QStringLiteral(" ")});
    // Empty text still yields one empty block, so blocks_ is never empty after a rebuild;
    // computeDistanceToActualBaseline depends on this.
    rebuildBlocks();
}

RenderEditable::~RenderEditable() = default;

TextSpan RenderEditable::spanFor(const Block& b) const {
    TextSpan root;
    root.style = config_.style;
    const TextRange k = b.composing;
    // With no composing part, the text is one plain span. Otherwise "hello" with composing {1,3}
    // becomes "h", an underlined "el" and "lo".
    if (!k.isValid() || k.start == k.end) {
        root.text = b.text;
        return root;
    }
    TextStyle underline;
    underline.decoration = TextDecoration(TextDecoration::underline);
    root.children.push_back(TextSpan{.text = b.text.left(k.start)});
    root.children.push_back(TextSpan{.text = b.text.mid(k.start, k.end - k.start), .style = underline});
    root.children.push_back(TextSpan{.text = b.text.mid(k.end)});
    return root;
}

void RenderEditable::configureBlock(Block& b) const {
    b.painter->setText(spanFor(b));
    b.painter->setTextAlign(config_.textAlign);
    b.painter->setTextDirection(config_.textDirection);
    b.painter->setTextScaleFactor(config_.textScaleFactor);
    b.painter->setStrutStyle(config_.strutStyle);
    // Only multi-line text wraps; a single line grows sideways and scrolls.
    b.painter->setSoftWrap(!singleLine());
}

void RenderEditable::rebuildBlocks() {
    // the new paragraphs with their composing parts
    std::vector<Block> next;
    const QString& text = config_.text;
    // A single line keeps any '\n' inside its one block.
    const QStringList lines = singleLine() ? QStringList{text} : text.split(QLatin1Char('\n'));
    int start = 0;
    for (const QString& line : lines) {
        Block b;
        b.start = start;
        b.text = line;
        const TextRange k = config_.composing;
        // The composing range is clipped to the paragraph and shifted into its own offsets: for a
        // paragraph starting at 6 with 5 characters, composing {4,8} becomes {0,2}.
        if (k.isValid() && k.end > start && k.start < start + line.size())
            b.composing = {std::max(0, k.start - start), std::min(int(line.size()), k.end - start)};
        next.push_back(std::move(b));
        // The +1 skips the '\n': in "ab\ncd" the paragraphs start at 0 and 3.
        start += int(line.size()) + 1;
    }
    // keep the painters of unchanged paragraphs at both ends (an edit touches a few in between)
    const auto same = [](const Block& a, const Block& b) {
        return a.text == b.text && a.composing == b.composing;
    };
    size_t head = 0;
    while (head < next.size() && head < blocks_.size() && same(next[head], blocks_[head])) ++head;
    size_t tail = 0;
    // tail counts the matching trailing paragraphs, bounded by what head left so the two never
    // overlap. From old [A,B,C] to new [A,X,Y,C], head and tail are both 1, and X and Y get fresh
    // painters.
    while (tail < next.size() - head && tail < blocks_.size() - head &&
           same(next[next.size() - 1 - tail], blocks_[blocks_.size() - 1 - tail]))
        ++tail;
    for (size_t i = 0; i < next.size(); ++i) {
        Block* old = nullptr;
        if (i < head) old = &blocks_[i];
        // A trailing paragraph maps to the old one at the same distance from the end.
        if (i >= next.size() - tail) old = &blocks_[blocks_.size() - (next.size() - i)];
        if (old) {
            next[i].painter = std::move(old->painter);
            next[i].id = old->id;
        } else {
            next[i].painter = std::make_unique<TextPainter>();
            // Each fresh painter gets a new id so its scene-graph node is never mistaken for an
            // older one.
            next[i].id = nextBlockId_++;
        }
        // Reused painters are configured again too; setConfig then reads their needsLayout.
        configureBlock(next[i]);
    }
    blocks_ = std::move(next);
}

void RenderEditable::setConfig(const EditableConfig& c) {
    // An identical config does nothing at all.
    if (c == config_) return;
    const EditableConfig old = config_;
    config_ = c;
    const bool styleChanged = c.style != old.style || c.textAlign != old.textAlign ||
                              c.textDirection != old.textDirection ||
                              c.textScaleFactor != old.textScaleFactor || c.strutStyle != old.strutStyle ||
                              singleLine() != (old.maxLines == 1);
    if (styleChanged) {
        // every paragraph changes: start afresh
        blocks_.clear();
        probe_.setText(TextSpan{.text = QStringLiteral(" "), .style = c.style});
        probe_.setTextScaleFactor(c.textScaleFactor);
        probe_.setStrutStyle(c.strutStyle);
    }
    if (styleChanged || c.text != old.text || c.composing != old.composing) rebuildBlocks();
    bool layoutChanged = styleChanged || c.minLines != old.minLines || c.maxLines != old.maxLines ||
                         c.expands != old.expands || c.shrinkWrap != old.shrinkWrap ||
                         c.textAlignVertical != old.textAlignVertical || c.caret.width != old.caret.width;
    // Any painter that needs layout after the rebuild forces a box layout.
    for (const Block& b : blocks_) layoutChanged = layoutChanged || b.painter->needsLayout();
    // A moved extent may scroll; the scroll is worked out in layout.
    if (layoutChanged || c.selection.extentOffset != old.selection.extentOffset)
        markNeedsLayout();
    else
        markNeedsPaint();
}

void RenderEditable::setCaretBlinkOn(bool on) {
    if (on == blinkOn_) return;
    blinkOn_ = on;
    // The blink phase matters only while the caret is shown.
    if (config_.showCaret) markNeedsPaint();
}

double RenderEditable::preferredLineHeight() const {
    probe_.layout(0, kInfinity);
    // The probe is laid out unbounded; its first line's height is used, or the painter's height if
    // it has no line.
    return probe_.lineCount() > 0 ? probe_.lineRect(0).height() : probe_.height();
}

double RenderEditable::layoutText(double maxWidth) const {
    const double caretWidth = config_.caret.width;
    const bool bounded = std::isfinite(maxWidth);
    // The caret's width is reserved so a caret at a line's end stays in the box: maxWidth 200 with
    // a caret of 2 leaves 198.
    const double avail = bounded ? std::max(0.0, maxWidth - caretWidth) : kInfinity;
    // When bounded and not shrink-wrapping, every paragraph spans the full width, so alignment
    // uses the whole box.
    const double minWidth = bounded && !config_.shrinkWrap ? avail : 0.0;
    const double lineMax = singleLine() ? kInfinity : avail;
    double widest = 0;
    for (const Block& b : blocks_) {
        b.painter->layout(minWidth, lineMax);
        widest = std::max(widest, b.painter->width());
    }
    // Shrink-wrapped paragraphs are laid out again at the widest one's width so they align against
    // a common width.
    if (config_.shrinkWrap && blocks_.size() > 1) {
        // aligned paragraphs share the widest one's width
        for (const Block& b : blocks_) b.painter->layout(widest, lineMax);
    }
    const double line = preferredLineHeight();
    double top = 0;
    for (Block& b : blocks_) {
        const TextPainter& p = *b.painter;
        b.top = top;
        // A paragraph's height reaches to the bottom of its last line; one without lines takes one
        // preferred line.
        b.height = p.lineCount() > 0 ? p.lineRect(p.lineCount() - 1).bottom() : line;
        top += b.height;
    }
    // keepExtentVisible reads this for the horizontal scroll limit.
    contentWidth_ = widest;
    return widest;
}

double RenderEditable::contentHeight() const {
    return blocks_.empty() ? preferredLineHeight() : blocks_.back().top + blocks_.back().height;
}

QSizeF RenderEditable::sizeFor(const BoxConstraints& c) const {
    const double widest = layoutText(c.maxWidth);
    const double line = preferredLineHeight();
    const double textHeight = std::max(contentHeight(), line);
    const int minLines = std::max(1, config_.minLines.value_or(1));
    const double minHeight = minLines * line;
    const double maxHeight = config_.maxLines ? std::max(*config_.maxLines, minLines) * line : kInfinity;
    // The text height is clamped between minLines and max(maxLines, minLines) lines: at a 20px
    // line with minLines 2 and maxLines 4, a 100px text gets 80.
    double h = std::clamp(textHeight, minHeight, std::max(minHeight, maxHeight));
    // The height rounds up, except that values less than 0.01 above a whole number round down:
    // 40.005 gives 40, and 40.3 gives 41.
    h = std::ceil(h - 0.01);
    if (config_.expands && std::isfinite(c.maxHeight)) h = c.maxHeight;
    const double natural = widest + config_.caret.width;
    // When bounded, a shrink-wrapped box takes the text's width plus the caret's up to the
    // maximum; otherwise it takes the maximum.
    const double w = std::isfinite(c.maxWidth)
                         ? (config_.shrinkWrap ? std::min(natural, c.maxWidth) : c.maxWidth)
                         : natural;
    return c.constrain(QSizeF(w, h));
}

void RenderEditable::performLayout() {
    const QSizeF s = sizeFor(constraints());
    setSize(s);
    const double textHeight = std::max(contentHeight(), preferredLineHeight());
    // Spare height is shared out by textAlignVertical: −1 gives no shift, 0 half and 1 all of it,
    // so a 60px box with 20px of text at 0 shifts by 20.
    verticalShift_ =
        textHeight < s.height() ? (s.height() - textHeight) * (config_.textAlignVertical + 1.0) / 2.0 : 0.0;
    // The scroll is worked out only once the size is known.
    keepExtentVisible();
    markNeedsPaint();
}

void RenderEditable::keepExtentVisible() {
    // Adding scroll_ back undoes the scroll inside caretRect, leaving content coordinates that
    // still include verticalShift_.
    const QRectF r = caretRect(std::max(0, config_.selection.extentOffset)).translated(scroll_);
    const double caretWidth = config_.caret.width;
    if (singleLine()) {
        const double view = width();
        const double maxScroll = std::max(0.0, contentWidth_ + caretWidth - view);
        double x = scroll_.x();
        if (r.x() - x < 0) x = r.x();
        // The scroll moves only as far as needed to show the whole caret. With a 100px view, 300px
        // of content, a caret of 2 at x 150 and a scroll of 0, x becomes 52.
        if (r.x() + caretWidth - x > view) x = r.x() + caretWidth - view;
        // The scroll is clamped between 0 and the point where the content's end meets the view's
        // right edge.
        scroll_ = QPointF(std::clamp(x, 0.0, maxScroll), 0);
    } else {
        const double view = height();
        const double maxScroll = std::max(0.0, std::max(contentHeight(), preferredLineHeight()) - view);
        double y = scroll_.y();
        // The vertical shift is taken off so the scroll range covers the text alone.
        if (r.top() - verticalShift_ - y < 0) y = r.top() - verticalShift_;
        if (r.bottom() - verticalShift_ - y > view) y = r.bottom() - verticalShift_ - view;
        scroll_ = QPointF(0, std::clamp(y, 0.0, maxScroll));
    }
}

QPointF RenderEditable::textOrigin() const {
    return QPointF(-scroll_.x(), verticalShift_ - scroll_.y());
}

QSizeF RenderEditable::computeDryLayout(const BoxConstraints& c) const {
    const QSizeF s = sizeFor(c);
    // sizeFor changed the blocks' layout for c, so the text is laid out again at the box's own
    // maxWidth for paint and the geometry queries.
    if (constraints().maxWidth >= 0) layoutText(constraints().maxWidth);  // back to the laid-out width
    return s;
}

double RenderEditable::computeMinIntrinsicWidth(double) const {
    // The text can wrap to any width, so only the caret's width is the minimum.
    return config_.caret.width;
}

double RenderEditable::computeMaxIntrinsicWidth(double) const {
    double w = 0;
    for (const Block& b : blocks_) w = std::max(w, b.painter->maxIntrinsicWidth());
    return w + config_.caret.width;
}

double RenderEditable::computeMinIntrinsicHeight(double width) const {
    // The height is found by a dry layout at that width with unbounded height; the maximum is the
    // same value.
    return getDryLayout(BoxConstraints{0, width, 0, kInfinity}).height();
}

double RenderEditable::computeMaxIntrinsicHeight(double width) const {
    return computeMinIntrinsicHeight(width);
}

std::optional<double> RenderEditable::computeDistanceToActualBaseline(TextBaseline b) const {
    // The baseline comes from the first paragraph, moved by the text origin's vertical shift minus
    // its scroll.
    return blocks_.front().painter->distanceToBaseline(b) + textOrigin().y();
}

const RenderEditable::Block& RenderEditable::blockAt(int offset) const {
    // blockAt returns the last block whose start is at most `offset`. In "ab\ncd", offset 2
    // (before the break) falls in block 0 and offset 3 in block 1; an offset before the first
    // start falls in the first block.
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), offset,
                               [](int o, const Block& b) { return o < b.start; });
    return it == blocks_.begin() ? blocks_.front() : *(it - 1);
}

const RenderEditable::Block& RenderEditable::blockAtY(double y) const {
    // A y above the first block's top maps to the first block, and one below the last maps to the
    // last.
    auto it = std::upper_bound(blocks_.begin(), blocks_.end(), y,
                               [](double v, const Block& b) { return v < b.top; });
    return it == blocks_.begin() ? blocks_.front() : *(it - 1);
}

int RenderEditable::offsetAt(const QPointF& position) const {
    const QPointF p = position - textOrigin();
    const Block& b = blockAtY(p.y());
    return b.start + b.painter->caretOffsetAt(p - QPointF(0, b.top));
}

int RenderEditable::characterOffsetAt(const QPointF& position) const {
    const QPointF p = position - textOrigin();
    const Block& b = blockAtY(p.y());
    const int at = b.painter->offsetAt(p - QPointF(0, b.top));
    // The painter returns a negative value where no character lies, and then the caret offset is
    // used.
    return at >= 0 ? b.start + at : offsetAt(position);
}

QRectF RenderEditable::caretRect(int offset) const {
    const Block& b = blockAt(offset);
    // The offset is clamped into the paragraph, so an offset past its end puts the caret at its
    // end.
    const QRectF r = b.painter->caretRect(std::clamp(offset - b.start, 0, int(b.text.size())));
    const double h = config_.caret.height.value_or(r.height());
    // A set caret height is centred on the line's box; otherwise the caret takes the full line
    // height.
    return QRectF(r.x(), b.top + r.top() + (r.height() - h) / 2, config_.caret.width, h)
        .translated(textOrigin());
}

std::vector<QRectF> RenderEditable::selectionRects(int start, int end) const {
    std::vector<QRectF> rects;
    for (const Block& b : blocks_) {
        const int blockEnd = b.start + int(b.text.size());
        // A block is skipped when the range lies wholly outside it. A range starting exactly at
        // its end is kept so the break after it can be drawn.
        if (end <= b.start || start > blockEnd) continue;
        const TextPainter& p = *b.painter;
        for (QRectF r :
             p.selectionRects(std::max(start, b.start) - b.start, std::min(end, blockEnd) - b.start))
            rects.push_back(r.translated(0, b.top));
        // A range running past a paragraph other than the last also covers the break after it,
        // drawn as a box one third of the line height wide.
        if (end > blockEnd && &b != &blocks_.back() && p.lineCount() > 0) {
            // the selected break after the paragraph: a short stretch after its last line
            const QRectF last = p.lineRect(p.lineCount() - 1);
            const double x = b.text.isEmpty() ? last.left() : p.caretRect(int(b.text.size())).x();
            rects.emplace_back(x, b.top + last.top(), last.height() / 3, last.height());
        }
    }
    // The boxes are built in content coordinates and moved into the box's coordinates only at the
    // end.
    for (QRectF& r : rects) r.translate(textOrigin());
    return rects;
}

int RenderEditable::offsetOnAdjacentLine(int offset, double x, int direction) const {
    const Block* b = &blockAt(offset);
    // A direction of −1 moves up and +1 down; stepping past a paragraph's first or last line
    // continues in the paragraph before or after it.
    int target = b->painter->lineAtOffset(offset - b->start) + direction;
    if (target < 0) {
        if (b == &blocks_.front()) return 0;
        --b;
        target = b->painter->lineCount() - 1;
    } else if (target >= b->painter->lineCount()) {
        if (b == &blocks_.back()) return int(config_.text.size());
        ++b;
        target = 0;
    }
    const QRectF r = b->painter->lineRect(target);
    // x is in box coordinates, so the origin's x is taken off; y is the centre of the target line.
    return b->start + b->painter->caretOffsetAt(QPointF(x - textOrigin().x(), r.center().y()));
}

int RenderEditable::lineStartAt(int offset) const {
    const Block& b = blockAt(offset);
    const TextPainter& p = *b.painter;
    return b.start + p.lineStartOffset(p.lineAtOffset(offset - b.start));
}

int RenderEditable::lineEndAt(int offset) const {
    const Block& b = blockAt(offset);
    const TextPainter& p = *b.painter;
    const int line = p.lineAtOffset(offset - b.start);
    int end = p.lineEndOffset(line);
    // a soft-wrapped line ends before the blank it broke at
    if (line + 1 < p.lineCount() && end > p.lineStartOffset(line) && b.text.at(end - 1).isSpace()) --end;
    return b.start + end;
}

void RenderEditable::handlePointerEvent(const PointerEvent& event) {
    // The event is forwarded only when a callback is set.
    if (onPointerEvent) onPointerEvent(event);
}

}  // namespace ui
