#include "ui/rendering/paragraph.h"

#include <cmath>
#include <limits>

namespace ui {

RenderParagraph::RenderParagraph() {
    setFlag(ItemHasContents, true);
}

void RenderParagraph::changed() {
    // Whatever the painter paints differently shows in its next layout: the repaint is asked for there.
    if (painter_.needsLayout()) markNeedsLayout();
}

void RenderParagraph::setText(const TextSpan& span) {
    painter_.setText(span);
    changed();
}

void RenderParagraph::setTextAlign(TextAlign a) {
    painter_.setTextAlign(a);
    changed();
}

void RenderParagraph::setTextDirection(TextDirection d) {
    painter_.setTextDirection(d);
    changed();
}

void RenderParagraph::setSoftWrap(bool w) {
    if (w != softWrap_) {
        softWrap_ = w;
        markNeedsLayout();
    }
    painter_.setSoftWrap(w);
    changed();
}

void RenderParagraph::setOverflow(TextOverflow o) {
    if (o != overflow_) {
        overflow_ = o;
        setClip(false);
        markNeedsLayout();
    }
    painter_.setOverflow(o);
    changed();
}

void RenderParagraph::setMaxLines(std::optional<int> n) {
    painter_.setMaxLines(n);
    changed();
}

void RenderParagraph::setTextScaleFactor(double f) {
    painter_.setTextScaleFactor(f);
    changed();
}

void RenderParagraph::layoutText(const BoxConstraints& c) {
    // Without soft wrapping (and without an ellipsis to fit) the text takes its natural width.
    const bool widthMatters = softWrap_ || overflow_ == TextOverflow::ellipsis;
    painter_.layout(c.minWidth, widthMatters ? c.maxWidth : std::numeric_limits<double>::infinity());
}

void RenderParagraph::performLayout() {
    layoutText(constraints());
    const QSizeF s = constraints().constrain(painter_.size());
    setSize(s);
    const bool overflows = painter_.hasVisualOverflow() || painter_.width() > s.width() + 0.5 ||
                           painter_.height() > s.height() + 0.5;
    setClip(overflows && overflow_ != TextOverflow::visible);
    if (requestedGeneration_ != painter_.paintGeneration()) {
        requestedGeneration_ = painter_.paintGeneration();
        markNeedsPaint();
    }
}

QSizeF RenderParagraph::computeDryLayout(const BoxConstraints& c) const {
    const bool widthMatters = softWrap_ || overflow_ == TextOverflow::ellipsis;
    return c.constrain(
        painter_.sizeFor(c.minWidth, widthMatters ? c.maxWidth : std::numeric_limits<double>::infinity()));
}

double RenderParagraph::computeMinIntrinsicWidth(double) const {
    return painter_.minIntrinsicWidth();
}
double RenderParagraph::computeMaxIntrinsicWidth(double) const {
    return painter_.maxIntrinsicWidth();
}

double RenderParagraph::computeMinIntrinsicHeight(double width) const {
    return painter_.heightForWidth(std::isfinite(width) ? width : std::numeric_limits<double>::infinity());
}
double RenderParagraph::computeMaxIntrinsicHeight(double width) const {
    return computeMinIntrinsicHeight(width);
}

std::optional<double> RenderParagraph::computeDistanceToActualBaseline(TextBaseline b) const {
    return painter_.distanceToBaseline(b);
}

QSGNode* RenderParagraph::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    return painter_.updateNode(old, this, QPointF(0, 0));
}

}  // namespace ui
