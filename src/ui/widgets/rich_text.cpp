#include "ui/widgets/rich_text.h"

#include "ui/widgets/directionality.h"

#include <cmath>
#include <limits>

namespace ui {

RenderBox* RichText::createRenderObject(BuildContext& context) const {
    auto* box = new RenderParagraph;
    updateRenderObject(context, *box);
    return box;
}

void RichText::updateRenderObject(BuildContext& context, RenderBox& r) const {
    auto& p = static_cast<RenderParagraph&>(r);
    p.setText(args.text);
    p.setTextAlign(args.textAlign);
    p.setTextDirection(args.textDirection ? *args.textDirection : Directionality::of(context));
    p.setSoftWrap(args.softWrap);
    p.setOverflow(args.overflow);
    p.setMaxLines(args.maxLines);
    p.setTextScaleFactor(args.textScaleFactor);
}

RenderParagraph::RenderParagraph() {
    setFlag(ItemHasContents, true);
}

void RenderParagraph::changed(bool layout) {
    if (layout && m_painter.needsLayout()) markNeedsLayout();
    markNeedsPaint();
}

void RenderParagraph::setText(const TextSpan& span) {
    const bool same = span.layoutEquals(m_painter.text());
    m_painter.setText(span);
    if (!same) changed(true);
}

void RenderParagraph::setTextAlign(TextAlign a) {
    m_painter.setTextAlign(a);
    changed(true);
}

void RenderParagraph::setTextDirection(TextDirection d) {
    m_painter.setTextDirection(d);
    changed(true);
}

void RenderParagraph::setSoftWrap(bool w) {
    m_softWrap = w;
    m_painter.setSoftWrap(w);
    changed(true);
}

void RenderParagraph::setOverflow(TextOverflow o) {
    if (o != m_overflow) {
        m_overflow = o;
        setClip(false);
        markNeedsLayout();
    }
    m_painter.setOverflow(o);
    changed(true);
}

void RenderParagraph::setMaxLines(std::optional<int> n) {
    m_painter.setMaxLines(n);
    changed(true);
}

void RenderParagraph::setTextScaleFactor(double f) {
    m_painter.setTextScaleFactor(f);
    changed(true);
}

void RenderParagraph::layoutText(const BoxConstraints& c) {
    // Without soft wrapping (and without an ellipsis to fit) the text takes its natural width.
    const bool widthMatters = m_softWrap || m_overflow == TextOverflow::ellipsis;
    m_painter.layout(c.minWidth, widthMatters ? c.maxWidth : std::numeric_limits<double>::infinity());
}

void RenderParagraph::performLayout() {
    layoutText(constraints());
    const QSizeF s = constraints().constrain(m_painter.size());
    setSize(s);
    const bool overflows = m_painter.hasVisualOverflow() || m_painter.width() > s.width() + 0.5 ||
                           m_painter.height() > s.height() + 0.5;
    setClip(overflows && m_overflow != TextOverflow::visible);
    markNeedsPaint();
}

QSizeF RenderParagraph::computeDryLayout(const BoxConstraints& c) const {
    const bool widthMatters = m_softWrap || m_overflow == TextOverflow::ellipsis;
    return c.constrain(
        m_painter.sizeFor(c.minWidth, widthMatters ? c.maxWidth : std::numeric_limits<double>::infinity()));
}

double RenderParagraph::computeMinIntrinsicWidth(double) const {
    return m_painter.minIntrinsicWidth();
}
double RenderParagraph::computeMaxIntrinsicWidth(double) const {
    return m_painter.maxIntrinsicWidth();
}

double RenderParagraph::computeMinIntrinsicHeight(double width) const {
    return m_painter.heightForWidth(std::isfinite(width) ? width : std::numeric_limits<double>::infinity());
}
double RenderParagraph::computeMaxIntrinsicHeight(double width) const {
    return computeMinIntrinsicHeight(width);
}

std::optional<double> RenderParagraph::computeDistanceToActualBaseline(TextBaseline b) const {
    return m_painter.distanceToBaseline(b);
}

QSGNode* RenderParagraph::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    return m_painter.updateNode(old, this, QPointF(0, 0));
}

}  // namespace ui
