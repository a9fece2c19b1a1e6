#include "ui/rendering/editable.h"

#include "ui/rendering/colored_polygons_node.h"

#include <QQuickWindow>
#include <cmath>
#include <limits>

namespace ui {

RenderEditable::RenderEditable() {
    setFlag(ItemHasContents, true);
    setClip(true);
    probe_.setText(TextSpan{.text = QStringLiteral(" ")});
    painter_.setText(spanFor(config_));
}

RenderEditable::~RenderEditable() = default;

TextSpan RenderEditable::spanFor(const EditableConfig& c) const {
    TextSpan root;
    root.style = c.style;
    const TextRange k = c.composing;
    if (!k.isValid() || k.start == k.end || k.end > c.text.size()) {
        root.text = c.text;
        return root;
    }
    TextStyle underline;
    underline.decoration = TextDecoration(TextDecoration::underline);
    root.children.push_back(TextSpan{.text = c.text.left(k.start)});
    root.children.push_back(TextSpan{.text = c.text.mid(k.start, k.end - k.start), .style = underline});
    root.children.push_back(TextSpan{.text = c.text.mid(k.end)});
    return root;
}

void RenderEditable::setConfig(const EditableConfig& c) {
    if (c == config_) return;
    const EditableConfig old = config_;
    config_ = c;
    if (c.text != old.text || c.composing != old.composing || c.style != old.style)
        painter_.setText(spanFor(c));
    if (c.style != old.style) probe_.setText(TextSpan{.text = QStringLiteral(" "), .style = c.style});
    painter_.setTextAlign(c.textAlign);
    painter_.setTextDirection(c.textDirection);
    painter_.setTextScaleFactor(c.textScaleFactor);
    probe_.setTextScaleFactor(c.textScaleFactor);
    const bool layoutChanged =
        painter_.needsLayout() || c.minLines != old.minLines || c.maxLines != old.maxLines ||
        c.expands != old.expands || c.shrinkWrap != old.shrinkWrap ||
        c.textAlignVertical != old.textAlignVertical || c.caret.width != old.caret.width;
    // A moved extent may scroll; the scroll is worked out in layout.
    if (layoutChanged || c.selection.extentOffset != old.selection.extentOffset)
        markNeedsLayout();
    else
        markNeedsPaint();
}

void RenderEditable::setCaretBlinkOn(bool on) {
    if (on == blinkOn_) return;
    blinkOn_ = on;
    if (config_.showCaret) markNeedsPaint();
}

double RenderEditable::preferredLineHeight() const {
    probe_.layout(0, kInfinity);
    return probe_.lineCount() > 0 ? probe_.lineRect(0).height() : probe_.height();
}

void RenderEditable::layoutText(double maxWidth) const {
    const double caretWidth = config_.caret.width;
    const bool bounded = std::isfinite(maxWidth);
    if (singleLine()) {
        painter_.setSoftWrap(false);
        painter_.layout(bounded && !config_.shrinkWrap ? std::max(0.0, maxWidth - caretWidth) : 0.0,
                        kInfinity);
    } else {
        painter_.setSoftWrap(true);
        const double w = bounded ? std::max(0.0, maxWidth - caretWidth) : kInfinity;
        painter_.layout(bounded && !config_.shrinkWrap ? w : 0.0, w);
    }
}

QSizeF RenderEditable::sizeFor(const BoxConstraints& c) const {
    layoutText(c.maxWidth);
    const double line = preferredLineHeight();
    const double textHeight = std::max(painter_.height(), line);
    const int minLines = std::max(1, config_.minLines.value_or(1));
    const double minHeight = minLines * line;
    const double maxHeight = config_.maxLines ? std::max(*config_.maxLines, minLines) * line : kInfinity;
    double h = std::clamp(textHeight, minHeight, std::max(minHeight, maxHeight));
    h = std::ceil(h - 0.01);
    if (config_.expands && std::isfinite(c.maxHeight)) h = c.maxHeight;
    const double natural = painter_.width() + config_.caret.width;
    const double w = std::isfinite(c.maxWidth)
                         ? (config_.shrinkWrap ? std::min(natural, c.maxWidth) : c.maxWidth)
                         : natural;
    return c.constrain(QSizeF(w, h));
}

void RenderEditable::performLayout() {
    const QSizeF s = sizeFor(constraints());
    setSize(s);
    const double textHeight = std::max(painter_.height(), preferredLineHeight());
    verticalShift_ =
        textHeight < s.height() ? (s.height() - textHeight) * (config_.textAlignVertical + 1.0) / 2.0 : 0.0;
    keepExtentVisible();
    markNeedsPaint();
}

void RenderEditable::keepExtentVisible() {
    const QRectF r = painter_.caretRect(std::max(0, config_.selection.extentOffset));
    const double caretWidth = config_.caret.width;
    if (singleLine()) {
        const double view = width();
        const double maxScroll = std::max(0.0, painter_.width() + caretWidth - view);
        double x = scroll_.x();
        if (r.x() - x < 0) x = r.x();
        if (r.x() + caretWidth - x > view) x = r.x() + caretWidth - view;
        scroll_ = QPointF(std::clamp(x, 0.0, maxScroll), 0);
    } else {
        const double view = height();
        const double maxScroll = std::max(0.0, std::max(painter_.height(), preferredLineHeight()) - view);
        double y = scroll_.y();
        if (r.top() - y < 0) y = r.top();
        if (r.bottom() - y > view) y = r.bottom() - view;
        scroll_ = QPointF(0, std::clamp(y, 0.0, maxScroll));
    }
}

QPointF RenderEditable::textOrigin() const {
    return QPointF(-scroll_.x(), verticalShift_ - scroll_.y());
}

QSizeF RenderEditable::computeDryLayout(const BoxConstraints& c) const {
    const QSizeF s = sizeFor(c);
    if (constraints().maxWidth >= 0) layoutText(constraints().maxWidth);  // back to the laid-out width
    return s;
}

double RenderEditable::computeMinIntrinsicWidth(double) const {
    return config_.caret.width;
}

double RenderEditable::computeMaxIntrinsicWidth(double) const {
    return painter_.maxIntrinsicWidth() + config_.caret.width;
}

double RenderEditable::computeMinIntrinsicHeight(double width) const {
    return getDryLayout(BoxConstraints{0, width, 0, kInfinity}).height();
}

double RenderEditable::computeMaxIntrinsicHeight(double width) const {
    return computeMinIntrinsicHeight(width);
}

std::optional<double> RenderEditable::computeDistanceToActualBaseline(TextBaseline b) const {
    return painter_.distanceToBaseline(b) + textOrigin().y();
}

int RenderEditable::offsetAt(const QPointF& position) const {
    return painter_.caretOffsetAt(position - textOrigin());
}

int RenderEditable::characterOffsetAt(const QPointF& position) const {
    const int at = painter_.offsetAt(position - textOrigin());
    return at >= 0 ? at : offsetAt(position);
}

QRectF RenderEditable::caretRect(int offset) const {
    const QRectF r = painter_.caretRect(offset);
    const double h = config_.caret.height.value_or(r.height());
    return QRectF(r.x(), r.top() + (r.height() - h) / 2, config_.caret.width, h).translated(textOrigin());
}

std::vector<QRectF> RenderEditable::selectionRects(int start, int end) const {
    std::vector<QRectF> rects = painter_.selectionRects(start, end);
    for (QRectF& r : rects) r.translate(textOrigin());
    return rects;
}

int RenderEditable::offsetOnAdjacentLine(int offset, double x, int direction) const {
    const int line = painter_.lineAtOffset(offset);
    const int target = line + direction;
    if (line < 0 || target < 0) return 0;
    if (target >= painter_.lineCount()) return int(config_.text.size());
    const QRectF r = painter_.lineRect(target);
    return painter_.caretOffsetAt(QPointF(x - textOrigin().x(), r.center().y()));
}

int RenderEditable::lineStartAt(int offset) const {
    return painter_.lineStartOffset(painter_.lineAtOffset(offset));
}

int RenderEditable::lineEndAt(int offset) const {
    const int line = painter_.lineAtOffset(offset);
    int end = painter_.lineEndOffset(line);
    // a soft-wrapped line ends before the blank it broke at
    if (line + 1 < painter_.lineCount() && end > painter_.lineStartOffset(line) &&
        end <= config_.text.size() && config_.text.at(end - 1).isSpace())
        --end;
    return end;
}

void RenderEditable::handlePointerEvent(const PointerEvent& event) {
    if (onPointerEvent) onPointerEvent(event);
}

QSGNode* RenderEditable::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    QSGNode* root = old;
    if (!root) {
        root = new QSGNode;
        root->appendChildNode(updateColoredPolygonsNode(nullptr, window(), {}));
        root->appendChildNode(painter_.updateNode(nullptr, this, textOrigin()));
        root->appendChildNode(updateColoredPolygonsNode(nullptr, window(), {}));
    }
    QSGNode* selection = root->firstChild();
    QSGNode* text = selection->nextSibling();
    QSGNode* caret = text->nextSibling();

    QList<ColoredPolygon> boxes;
    const TextSelection s = config_.selection;
    if (config_.showSelection && s.isValid() && !s.isCollapsed())
        for (const QRectF& r : selectionRects(s.start(), s.end()))
            boxes.append({roundedRectPolygon(r, 0), config_.selectionColor});
    updateColoredPolygonsNode(selection, window(), boxes);
    painter_.updateNode(text, this, textOrigin());
    QList<ColoredPolygon> carets;
    if (config_.showCaret && blinkOn_ && s.isValid())
        carets.append(
            {roundedRectPolygon(caretRect(s.extentOffset), config_.caret.radius), config_.caret.color});
    updateColoredPolygonsNode(caret, window(), carets);
    return root;
}

}  // namespace ui
