/*
 * Implements the single-child boxes that reshape, decorate, hide, move or clip their child. Each
 * setter stores its input and asks for only what it affects: layout for sizing inputs, update()
 * for paint-only ones. The transform boxes instead refresh an attached MatrixTransform. Layout
 * generally sizes the box from the child laid out with adjusted constraints and puts the child at
 * the origin; the fractional translation box is the exception and offsets it. The intrinsic-size
 * and dry-layout overrides follow the same rules as the real layout, so the results agree.
 */
#include "ui/rendering/proxy_box.h"

#include "ui/rendering/matrix_transform.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QTransform>
#include <cmath>

namespace ui {

// ---------------------------------------------------------------- constrained

void RenderConstrainedBox::setAdditionalConstraints(const BoxConstraints& c) {
    if (c == additional_) return;
    additional_ = c;
    markNeedsLayout();
}

void RenderConstrainedBox::performLayout() {
    // The extra constraints are enforced against the parent's constraints before the child sees
    // them. Without a child, the box takes the smallest size they allow.
    const BoxConstraints c = additional_.enforce(constraints());
    if (RenderBox* ch = child()) {
        setSize(ch->layout(c));
        ch->setOffset(QPointF(0, 0));
    } else {
        setSize(c.constrain(QSizeF(0, 0)));
    }
}

QSizeF RenderConstrainedBox::computeDryLayout(const BoxConstraints& constraints) const {
    const BoxConstraints c = additional_.enforce(constraints);
    return child() ? child()->getDryLayout(c) : c.constrain(QSizeF(0, 0));
}

double RenderConstrainedBox::computeMinIntrinsicWidth(double h) const {
    // A tight, bounded width answers directly without asking the child. Otherwise the child's
    // intrinsic width is clamped, so additional constraints of 50 to 80 turn a child value of 120
    // into 80. An infinite additional width leaves the child's value unclamped.
    if (additional_.hasBoundedWidth() && additional_.hasTightWidth()) return additional_.minWidth;
    const double w = RenderProxyBox::computeMinIntrinsicWidth(h);
    return additional_.hasInfiniteWidth() ? w : additional_.constrainWidth(w);
}
double RenderConstrainedBox::computeMaxIntrinsicWidth(double h) const {
    if (additional_.hasBoundedWidth() && additional_.hasTightWidth()) return additional_.minWidth;
    const double w = RenderProxyBox::computeMaxIntrinsicWidth(h);
    return additional_.hasInfiniteWidth() ? w : additional_.constrainWidth(w);
}
double RenderConstrainedBox::computeMinIntrinsicHeight(double w) const {
    if (additional_.hasBoundedHeight() && additional_.hasTightHeight()) return additional_.minHeight;
    const double h = RenderProxyBox::computeMinIntrinsicHeight(w);
    return additional_.hasInfiniteHeight() ? h : additional_.constrainHeight(h);
}
double RenderConstrainedBox::computeMaxIntrinsicHeight(double w) const {
    if (additional_.hasBoundedHeight() && additional_.hasTightHeight()) return additional_.minHeight;
    const double h = RenderProxyBox::computeMaxIntrinsicHeight(w);
    return additional_.hasInfiniteHeight() ? h : additional_.constrainHeight(h);
}

// ---------------------------------------------------------------- limited

void RenderLimitedBox::setLimits(double w, double h) {
    if (w == maxWidth_ && h == maxHeight_) return;
    maxWidth_ = w;
    maxHeight_ = h;
    markNeedsLayout();
}

BoxConstraints RenderLimitedBox::limit(const BoxConstraints& c) const {
    // Only an unbounded axis is limited, to maxWidth_ or maxHeight_ clamped into the incoming
    // range. With an incoming minWidth of 0 and a limit of 200, the maximum becomes 200; with a
    // minWidth of 250, it becomes 250.
    return {c.minWidth, c.hasBoundedWidth() ? c.maxWidth : c.constrainWidth(maxWidth_), c.minHeight,
            c.hasBoundedHeight() ? c.maxHeight : c.constrainHeight(maxHeight_)};
}

void RenderLimitedBox::performLayout() {
    const BoxConstraints c = limit(constraints());
    if (RenderBox* ch = child()) {
        // The child's size is constrained again by the original constraints, since the limited
        // constraints may differ from them.
        setSize(constraints().constrain(ch->layout(c)));
        ch->setOffset(QPointF(0, 0));
    } else {
        setSize(c.constrain(QSizeF(0, 0)));
    }
}

QSizeF RenderLimitedBox::computeDryLayout(const BoxConstraints& constraints) const {
    const BoxConstraints c = limit(constraints);
    return child() ? constraints.constrain(child()->getDryLayout(c)) : c.constrain(QSizeF(0, 0));
}

// ---------------------------------------------------------------- aspect ratio

void RenderAspectRatio::setAspectRatio(double r) {
    if (r == ratio_) return;
    ratio_ = r;
    markNeedsLayout();
}

QSizeF RenderAspectRatio::applyAspectRatio(const BoxConstraints& c) const {
    // A zero, negative, NaN or infinite ratio throws before any sizing is done.
    if (!(ratio_ > 0) || !std::isfinite(ratio_))
        throw std::invalid_argument(
            QStringLiteral("AspectRatio needs a positive finite ratio, got %1").arg(ratio_).toStdString());
    // Tight constraints leave no choice, so the ratio is ignored.
    if (c.isTight()) return c.smallest();
    double width = c.maxWidth, height;
    if (std::isfinite(width)) {
        height = width / ratio_;
    } else {
        height = c.maxHeight;
        if (!std::isfinite(height))
            throw std::runtime_error(
                "AspectRatio was given unbounded width and height: it needs at least one bounded dimension");
        width = height * ratio_;
    }
    // Each step below fixes one bound and rederives the other side from the ratio. With ratio 2, a
    // maximum of 100 by 40 and minimums of 0, the width of 100 gives a height of 50; that exceeds
    // 40, so the height becomes 40 and the width 80.
    if (width > c.maxWidth) {
        width = c.maxWidth;
        height = width / ratio_;
    }
    if (height > c.maxHeight) {
        height = c.maxHeight;
        width = height * ratio_;
    }
    if (width < c.minWidth) {
        width = c.minWidth;
        height = width / ratio_;
    }
    if (height < c.minHeight) {
        height = c.minHeight;
        width = height * ratio_;
    }
    // The final constrain covers any bounds that the earlier steps could not meet together.
    return c.constrain(QSizeF(width, height));
}

void RenderAspectRatio::performLayout() {
    setSize(applyAspectRatio(constraints()));
    if (RenderBox* ch = child()) {
        // The child must take exactly the box's size.
        ch->layout(BoxConstraints::tight(size()));
        ch->setOffset(QPointF(0, 0));
    }
}

QSizeF RenderAspectRatio::computeDryLayout(const BoxConstraints& c) const {
    return applyAspectRatio(c);
}

double RenderAspectRatio::computeMinIntrinsicWidth(double h) const {
    // A finite height fixes the width through the ratio. Only an unbounded height falls back to
    // the child, or 0 without one.
    if (std::isfinite(h)) return h * ratio_;
    return child() ? child()->getMinIntrinsicWidth(h) : 0;
}
double RenderAspectRatio::computeMaxIntrinsicWidth(double h) const {
    if (std::isfinite(h)) return h * ratio_;
    return child() ? child()->getMaxIntrinsicWidth(h) : 0;
}
double RenderAspectRatio::computeMinIntrinsicHeight(double w) const {
    if (std::isfinite(w)) return w / ratio_;
    return child() ? child()->getMinIntrinsicHeight(w) : 0;
}
double RenderAspectRatio::computeMaxIntrinsicHeight(double w) const {
    if (std::isfinite(w)) return w / ratio_;
    return child() ? child()->getMaxIntrinsicHeight(w) : 0;
}

// ---------------------------------------------------------------- opacity

void RenderOpacity::setOpacityValue(double o) {
    // Out-of-range values are clamped, so 1.3 gives 1 and -0.2 gives 0.
    setOpacity(std::clamp(o, 0.0, 1.0));
}

// ---------------------------------------------------------------- coloured box

RenderColoredBox::RenderColoredBox(QColor color) : color_(color) {
    // A fully transparent colour does not ask for a paint node at all.
    setFlag(ItemHasContents, color_.alpha() > 0);
}

void RenderColoredBox::setColor(const QColor& c) {
    if (c == color_) return;
    color_ = c;
    setFlag(ItemHasContents, color_.alpha() > 0);
    update();
}

void RenderColoredBox::performLayout() {
    const QSizeF before = size();
    if (RenderBox* ch = child()) {
        setSize(ch->layout(constraints()));
        ch->setOffset(QPointF(0, 0));
    } else {
        setSize(constraints().smallest());
    }
    // Only a change of size asks for a repaint.
    if (size() != before) update();
}

QSGNode* RenderColoredBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Transparent or empty boxes drop their node.
    if (color_.alpha() == 0 || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGRectangleNode*>(old);
    if (!node) node = window()->createRectangleNode();
    node->setRect(QRectF(QPointF(0, 0), size()));
    node->setColor(color_);
    return node;
}

// ---------------------------------------------------------------- offstage

void RenderOffstage::setOffstage(bool offstage) {
    // The flag and the visibility are checked together, so a visibility changed elsewhere is still
    // brought back in line.
    if (offstage == offstage_ && isVisible() == !offstage) return;
    offstage_ = offstage;
    setVisible(!offstage);
    markNeedsLayout();
}

void RenderOffstage::performLayout() {
    if (RenderBox* ch = child()) {
        const QSizeF s = ch->layout(constraints());
        ch->setOffset(QPointF(0, 0));
        // The child is laid out even while offstage, but the box itself takes the smallest allowed
        // size.
        setSize(offstage_ ? constraints().smallest() : s);
    } else {
        setSize(constraints().smallest());
    }
}

bool RenderOffstage::hitTest(HitTestResult& result, const QPointF& position) {
    // Offstage boxes are not hit, report no baseline and have zero intrinsic size.
    return !offstage_ && RenderProxyBox::hitTest(result, position);
}

std::optional<double> RenderOffstage::computeDistanceToActualBaseline(TextBaseline b) const {
    return offstage_ ? std::nullopt : RenderProxyBox::computeDistanceToActualBaseline(b);
}
double RenderOffstage::computeMinIntrinsicWidth(double h) const {
    return offstage_ ? 0 : RenderProxyBox::computeMinIntrinsicWidth(h);
}
double RenderOffstage::computeMaxIntrinsicWidth(double h) const {
    return offstage_ ? 0 : RenderProxyBox::computeMaxIntrinsicWidth(h);
}
double RenderOffstage::computeMinIntrinsicHeight(double w) const {
    return offstage_ ? 0 : RenderProxyBox::computeMinIntrinsicHeight(w);
}
double RenderOffstage::computeMaxIntrinsicHeight(double w) const {
    return offstage_ ? 0 : RenderProxyBox::computeMaxIntrinsicHeight(w);
}

// ---------------------------------------------------------------- transform

RenderTransform::RenderTransform() : transform_(new MatrixTransform()) {
    // Attached to the item's transform list, and made a QObject child so that the item deletes it.
    transform_->appendToItem(this);
    transform_->setParent(this);
    setHasPaintTransform(true);
}

RenderTransform::~RenderTransform() = default;  // the transform is a QObject child

void RenderTransform::setTransform(double rotation, double scaleX, double scaleY, const Alignment& alignment,
                                   QPointF origin) {
    rotation_ = rotation;
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    // Clearing the matrix makes the rotation and scale the ones used.
    matrix_.reset();
    alignment_ = alignment;
    origin_ = origin;
    applyTransform();
}

void RenderTransform::setMatrix(const QMatrix4x4& matrix, const Alignment& alignment, QPointF origin) {
    matrix_ = matrix;
    alignment_ = alignment;
    origin_ = origin;
    applyTransform();
}

// effectiveTransform and effectiveMatrix call each other only across their two branches, so
// neither call loops.
QTransform RenderTransform::effectiveTransform() const {
    if (matrix_) return effectiveMatrix().toTransform();
    // The pivot is the alignment point within the size plus origin_. An alignment point of (50,
    // 25) and an origin of (10, 0) pivot at (60, 25).
    const QPointF o = alignment_.alongSize(size()) + origin_;
    QTransform t;
    t.translate(o.x(), o.y());
    t.rotateRadians(rotation_);
    t.scale(scaleX_, scaleY_);
    t.translate(-o.x(), -o.y());
    return t;
}

QMatrix4x4 RenderTransform::effectiveMatrix() const {
    if (!matrix_) return QMatrix4x4(effectiveTransform());
    const QPointF o = alignment_.alongSize(size()) + origin_;
    // Translating to the pivot, applying the matrix and translating back makes the matrix act
    // about the pivot. The pivot is narrowed to float for QMatrix4x4.
    QMatrix4x4 m;
    m.translate(float(o.x()), float(o.y()));
    m *= *matrix_;
    m.translate(float(-o.x()), float(-o.y()));
    return m;
}

void RenderTransform::applyTransform() {
    transform_->setMatrix(effectiveMatrix());
}

void RenderTransform::performLayout() {
    RenderProxyBox::performLayout();
    // The pivot depends on the size, so the transform is refreshed after every layout.
    applyTransform();
}

// ---------------------------------------------------------------- fractional translation

void RenderFractionalTranslation::setTranslation(QPointF t) {
    if (t == translation_) return;
    translation_ = t;
    // The offset is set during layout, so a new translation needs a relayout.
    markNeedsLayout();
}

void RenderFractionalTranslation::performLayout() {
    if (RenderBox* ch = child()) {
        const QSizeF s = ch->layout(constraints());
        setSize(s);
        // The offset is a fraction of the child's size. A translation of (0.5, -0.25) on an 80 by
        // 40 child places it at (40, -10).
        ch->setOffset(QPointF(translation_.x() * s.width(), translation_.y() * s.height()));
    } else {
        setSize(constraints().smallest());
    }
}

bool RenderFractionalTranslation::hitTest(HitTestResult& result, const QPointF& position) {
    // The child is painted shifted, possibly outside our own bounds: hit test where it is painted.
    if (RenderBox* ch = child()) {
        // The box's own bounds are not checked, and the box joins the result only when the child
        // was hit.
        if (ch->hitTest(result, position - ch->position())) {
            result.add(this, position);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- clips

void RenderClipRect::setClipBehavior(Clip clip) {
    clip_ = clip;
    // The item-level clip is on for every behaviour other than none.
    setClip(clip != Clip::none);
}

RenderClipPath::RenderClipPath(Clipper clipper, Clip clip) : clipper_(std::move(clipper)), clip_(clip) {
    setClip(clip != Clip::none);
    setFlag(ItemHasContents, true);
}

void RenderClipPath::setClipper(Clipper clipper) {
    clipper_ = std::move(clipper);
    // No real size is (-1, -1), so the next clipPath() call computes the path again.
    cachedSize_ = QSizeF(-1, -1);
    clipDirty_ = true;
    update();
}

void RenderClipPath::setClipBehavior(Clip clip) {
    clip_ = clip;
    setClip(clip != Clip::none);
    clipDirty_ = true;
    update();
}

QPainterPath RenderClipPath::clipPath() const {
    // The path is cached per size and computed lazily. Without a clipper, it is the box's own
    // rectangle.
    if (cachedSize_ != size()) {
        cachedSize_ = size();
        if (clipper_) {
            cachedPath_ = clipper_(size());
        } else {
            cachedPath_ = QPainterPath();
            cachedPath_.addRect(QRectF(QPointF(0, 0), size()));
        }
    }
    return cachedPath_;
}

void RenderClipPath::performLayout() {
    const QSizeF before = size();
    RenderProxyBox::performLayout();
    if (size() != before) {
        clipDirty_ = true;
        update();
    }
}

bool RenderClipPath::hitTest(HitTestResult& result, const QPointF& position) {
    // Points outside the clip path miss the whole subtree without testing the child.
    if (clip_ != Clip::none && !clipPath().contains(position)) return false;
    return RenderProxyBox::hitTest(result, position);
}

}  // namespace ui
