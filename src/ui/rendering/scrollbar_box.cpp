/*
 * Places a track and a thumb over the trailing edge of the laid-out content from scroll metrics,
 * and turns presses and drags on them into scroll callbacks. performLayout lays the content out
 * first, then runs onLayout, during which the owner may call setMetrics; layingOut_ keeps that
 * call from requesting layout or moving the bar, since the rest of performLayout sizes and places
 * both. Outside layout, setMetrics requests layout only when the axis or the thumb length changes.
 * A thumb drag is followed by the pointer id that started it, 0 meaning none.
 */
#include "ui/rendering/scrollbar_box.h"

#include <algorithm>

namespace ui {

void RenderScrollbar::setMetrics(const Metrics& metrics) {
    if (metrics == metrics_) return;
    const bool axisChanged = metrics.axis != metrics_.axis;
    const double oldLength = thumbLength();
    metrics_ = metrics;
    if (layingOut_) return;
    // A new thumb length needs new tight constraints for the thumb, so only then is a layout asked
    // for; otherwise the offsets alone change.
    if (axisChanged || thumbLength() != oldLength)
        markNeedsLayout();
    else
        placeBar();
}

void RenderScrollbar::setStyle(const Style& style) {
    if (style == style_) return;
    style_ = style;
    markNeedsLayout();
}

void RenderScrollbar::setBarOpacity(double opacity) {
    // Kept so placeBar applies it again after each layout.
    opacity_ = opacity;
    if (RenderBox* t = track()) t->setOpacity(opacity);
    if (RenderBox* t = thumb()) t->setOpacity(opacity);
}

double RenderScrollbar::trackLength() const {
    return std::max(0.0, (vertical() ? height() : width()) - 2 * style_.mainAxisMargin);
}

double RenderScrollbar::thumbLength() const {
    const double track = trackLength();
    // The whole scrollable length plus the viewport. Example: extents 0..900 and viewport 300 give
    // 1200, fraction 0.25; a 280 track gives a 70 thumb.
    const double content = metrics_.maxScrollExtent - metrics_.minScrollExtent + metrics_.viewportDimension;
    if (content <= 0) return track;
    const double fraction = std::clamp(metrics_.viewportDimension / content, 0.0, 1.0);
    // The lower bound is capped at the track so clamp's low never exceeds its high: track 10 with
    // minThumbLength 18 gives 10.
    return std::clamp(track * fraction, std::min(style_.minThumbLength, track), track);
}

double RenderScrollbar::thumbOffset() const {
    const double range = metrics_.maxScrollExtent - metrics_.minScrollExtent;
    const double fraction =
        range > 0 ? std::clamp((metrics_.pixels - metrics_.minScrollExtent) / range, 0.0, 1.0) : 0.0;
    const double travel = trackLength() - thumbLength();
    // Example: margin 0, track 280, thumb 70 gives travel 210; pixels 450 of 0..900 is 0.5, offset
    // 105. Reverse mirrors the fraction.
    return style_.mainAxisMargin + (metrics_.reverse ? 1.0 - fraction : fraction) * travel;
}

QRectF RenderScrollbar::trackRect() const {
    if (!scrollable()) return {};
    const double t = style_.thickness, m = style_.crossAxisMargin;
    // The bar lies thickness plus crossAxisMargin in from the trailing edge; the rect is empty
    // when nothing scrolls.
    if (vertical()) return QRectF(width() - t - m, style_.mainAxisMargin, t, trackLength());
    return QRectF(style_.mainAxisMargin, height() - t - m, trackLength(), t);
}

QRectF RenderScrollbar::thumbRect() const {
    if (!scrollable()) return {};
    const double t = style_.thickness, m = style_.crossAxisMargin;
    if (vertical()) return QRectF(width() - t - m, thumbOffset(), t, thumbLength());
    return QRectF(thumbOffset(), height() - t - m, thumbLength(), t);
}

void RenderScrollbar::performLayout() {
    // Set until onLayout returns, so setMetrics made from there only stores the metrics.
    layingOut_ = true;
    if (RenderBox* content = child()) {
        setSize(content->layout(constraints()));
        content->setOffset(QPointF(0, 0));
    } else {
        setSize(constraints().smallest());
    }
    // The owner reads the metrics of the content laid out just now before the bar follows them.
    if (onLayout) onLayout();
    layingOut_ = false;
    // Computed after onLayout so they use the metrics handed over there; hidden bars get empty
    // rects and so zero sizes.
    const QRectF thumbR = thumbRect(), trackR = trackRect();
    if (RenderBox* t = track()) t->layout(BoxConstraints::tight(trackR.size()));
    if (RenderBox* t = thumb()) t->layout(BoxConstraints::tight(thumbR.size()));
    placeBar();
}

void RenderScrollbar::placeBar() {
    const bool shown = scrollable();
    if (RenderBox* t = track()) {
        // The track shows only when scrollable and also trackVisible.
        t->setVisible(shown && style_.trackVisible);
        t->setOffset(trackRect().topLeft());
        t->setOpacity(opacity_);
    }
    if (RenderBox* t = thumb()) {
        t->setVisible(shown);
        t->setOffset(thumbRect().topLeft());
        t->setOpacity(opacity_);
    }
}

bool RenderScrollbar::hitTest(HitTestResult& result, const QPointF& position) {
    // The bar claims the hit itself, without its children, only when interactive, not fully
    // transparent, and inside the track rect, which is empty when hidden.
    if (style_.interactive && opacity_ > 0.0 && trackRect().contains(position)) {
        result.add(this, position);
        return true;
    }
    // Elsewhere only the content is hit: the bar is not under the pointer there (hover ends).
    const QSizeF s = size();
    // Points outside the box hit nothing.
    if (position.x() < 0 || position.y() < 0 || position.x() >= s.width() || position.y() >= s.height())
        return false;
    return hitTestChildren(result, position);
}

void RenderScrollbar::handlePointerEvent(const PointerEvent& event) {
    const QPointF local = event.localPosition();
    const double main = vertical() ? local.y() : local.x();
    switch (event.type) {
        case PointerEventType::down: {
            if (!style_.interactive || !scrollable()) return;
            const QRectF thumbR = thumbRect();
            if (thumbR.contains(local)) {
                dragPointer_ = event.pointer;
                lastDragMain_ = main;
                if (onThumbDragStart) onThumbDragStart();
            } else if (trackRect().contains(local)) {
                const double thumbMain = vertical() ? thumbR.center().y() : thumbR.center().x();
                // Pages towards the side of the thumb's centre the press fell on; with reverse the
                // scroll direction is flipped to match the mirrored thumb.
                int direction = main > thumbMain ? 1 : -1;
                if (metrics_.reverse) direction = -direction;
                if (onTrackPress) onTrackPress(direction);
            }
            return;
        }
        case PointerEventType::move: {
            // Only the pointer that started a thumb drag counts; 0 means no drag.
            if (event.pointer != dragPointer_ || dragPointer_ == 0) return;
            const double travel = trackLength() - thumbLength();
            const double range = metrics_.maxScrollExtent - metrics_.minScrollExtent;
            const double moved = main - lastDragMain_;
            // Updated before the early return so the next move is measured from here.
            lastDragMain_ = main;
            if (travel <= 0 || moved == 0.0) return;
            // Scales track movement to scroll pixels: range 900 over travel 210 turns 7 track
            // pixels into 30.
            double delta = moved * range / travel;
            // With reverse the thumb moves against the scroll offset.
            if (metrics_.reverse) delta = -delta;
            if (onThumbDragUpdate) onThumbDragUpdate(delta);
            return;
        }
        case PointerEventType::up:
        case PointerEventType::cancel:
            if (event.pointer != dragPointer_ || dragPointer_ == 0) return;
            dragPointer_ = 0;
            if (onThumbDragEnd) onThumbDragEnd();
            return;
        default:
            return;
    }
}

}  // namespace ui
