/*
 * Lays out and paints a paragraph of text spans through a TextPainter, and routes pointer input to
 * the spans under the pointer. The setters pass each input to the painter, and changed() asks for
 * a layout only when the painter reports that it needs one. performLayout lays the text out, sizes
 * and clips the box, and asks for a repaint only when the painter's paint generation has moved on.
 * Hover is tracked by the hovered span's place in a pre-order walk of the span tree, and that
 * place is turned back into a span on each lookup.
 */
#include "ui/rendering/paragraph.h"

#include "ui/gestures/tap.h"

#include <cmath>
#include <limits>

namespace ui {

namespace {

// The place of `target` in a pre-order walk of `span`'s tree, counting from `next`.
std::optional<int> placeOf(const TextSpan& span, const TextSpan* target, int& next) {
    const int here = next++;
    if (&span == target) return here;
    for (const TextSpan& child : span.children)
        if (const std::optional<int> found = placeOf(child, target, next)) return found;
    return std::nullopt;
}

// The reverse of placeOf: walks in the same pre-order and returns the span whose count equals
// `place`, or null if the tree has fewer spans.
const TextSpan* spanAtPlace(const TextSpan& span, int place, int& next) {
    if (next++ == place) return &span;
    for (const TextSpan& child : span.children)
        if (const TextSpan* found = spanAtPlace(child, place, next)) return found;
    return nullptr;
}

}  // namespace

RenderParagraph::RenderParagraph() {
    setFlag(ItemHasContents, true);
}

RenderParagraph::~RenderParagraph() = default;

// A setter that leaves the painter's layout valid asks for nothing here.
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

// softWrap_ is kept here as well as in the painter because layoutText and computeDryLayout read it
// to choose the width to lay out with.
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
        // The clip is cleared until the next performLayout decides it again for the new overflow
        // mode.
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

void RenderParagraph::setStrutStyle(const std::optional<StrutStyle>& strut) {
    painter_.setStrutStyle(strut);
    changed();
}

void RenderParagraph::setTextScaleFactor(double f) {
    painter_.setTextScaleFactor(f);
    changed();
}

// Sharing the width rule with computeDryLayout keeps dry and real layout in agreement.
void RenderParagraph::layoutText(const BoxConstraints& c) {
    // Without soft wrapping (and without an ellipsis to fit) the text takes its natural width.
    const bool widthMatters = softWrap_ || overflow_ == TextOverflow::ellipsis;
    painter_.layout(c.minWidth, widthMatters ? c.maxWidth : std::numeric_limits<double>::infinity());
}

void RenderParagraph::performLayout() {
    layoutText(constraints());
    const QSizeF s = constraints().constrain(painter_.size());
    setSize(s);
    // Half a unit of slack keeps rounding in the painter's size from counting as overflow. For
    // example, a painter width of 100.3 in a 100-wide box does not clip.
    const bool overflows = painter_.hasVisualOverflow() || painter_.width() > s.width() + 0.5 ||
                           painter_.height() > s.height() + 0.5;
    setClip(overflows && overflow_ != TextOverflow::visible);
    // The generation is compared rather than repainting on every layout, so a relayout that paints
    // the same glyphs costs no repaint.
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
    // Any non-finite width, NaN included, is passed as infinity.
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

void RenderParagraph::handlePointerEvent(const PointerEvent& event) {
    if (event.type != PointerEventType::down) return;
    const TextSpan* span = spanAt(event.position);
    if (!span || !span->onTap) return;
    // The recognizer is created on the first tappable down and reused afterwards. Its onTap is
    // replaced on each down, so it calls the span hit most recently.
    if (!tap_) tap_ = std::make_unique<TapGestureRecognizer>();
    tap_->onTap = span->onTap;
    tap_->addPointer(event);
}

void RenderParagraph::onMouseOver(const PointerEvent& event) {
    hoverSpan(spanAt(event.position));
}

void RenderParagraph::onMouseExit(const PointerEvent&) {
    hoverSpan(nullptr);
}

void RenderParagraph::hoverSpan(const TextSpan* span) {
    int next = 0;
    // Only the spans' places are compared, so moving between two spans at different places fires
    // callbacks, while staying on one place does nothing.
    const std::optional<int> place = span ? placeOf(painter_.text(), span, next) : std::nullopt;
    if (place == hovered_) return;
    next = 0;
    // The span that was left is looked up by its place in the current text. It is null if the tree
    // no longer has that many spans.
    const TextSpan* left = hovered_ ? spanAtPlace(painter_.text(), *hovered_, next) : nullptr;
    // hovered_ is updated before any callback runs, so a callback that re-enters hover handling
    // sees the new state.
    hovered_ = place;
    // Copies: a callback may change the text (and so the spans) under the caller.
    const std::function<void()> exit = left ? left->onExit : nullptr;
    const std::function<void()> enter = span ? span->onEnter : nullptr;
    // Exit runs before enter.
    if (exit) exit();
    if (enter) enter();
}

SystemMouseCursor RenderParagraph::mouseCursor() const {
    int next = 0;
    // Resolved from the stored place on every call, so a new text of the same shape keeps the
    // cursor of the span at that place.
    const TextSpan* span = hovered_ ? spanAtPlace(painter_.text(), *hovered_, next) : nullptr;
    if (!span) return SystemMouseCursor::defer;
    if (span->mouseCursor) return *span->mouseCursor;
    // A tappable span without its own cursor shows the click cursor.
    return span->onTap ? SystemMouseCursor::click : SystemMouseCursor::defer;
}

}  // namespace ui
