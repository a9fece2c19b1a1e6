/*
 * Implements box layout with contained errors, the dirty-marking walk up the tree, child
 * bookkeeping that keeps the box's own list in step with Qt's item tree, and hit testing. layout()
 * is the single entry point: it skips work when the box is clean and the constraints match, and
 * runs performLayout() under a flag that markNeedsLayout() reads to stop its walk. It turns any
 * exception or non-finite size into an error overlay sized to the constraints. Child edits go
 * through adoptChild/dropChild, then fixChildStacking(), markNeedsLayout() and childrenChanged(),
 * in that order.
 */
#include "ui/rendering/render_box.h"

#include "ui/foundation/debug.h"
#include "ui/rendering/error_box.h"

#include <cxxabi.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

namespace ui {

RenderBox::RenderBox() = default;

RenderBox::~RenderBox() {
    delete errorOverlay_;
    errorOverlay_ = nullptr;
    // Children are only orphaned here: clearing each back pointer keeps a child destroyed later
    // from reaching this freed box through parentBox_.
    for (RenderBox* c : children_) c->parentBox_ = nullptr;
    if (parentBox_) {
        auto& siblings = parentBox_->children_;
        // The parent drops this box from its list and is marked, because its layout just lost a
        // child.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parentBox_->markNeedsLayout();
    }
}

QString RenderBox::debugName() const {
    int status = 0;
    const char* mangled = typeid(*this).name();
    // Demangles the RTTI name; status 0 means success, otherwise the mangled name is shown, and
    // the buffer is freed either way.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromUtf8(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    // Strips the namespace, e.g. "ui::RenderOpacity" becomes "RenderOpacity".
    if (name.startsWith(QLatin1String("ui::"))) name = name.mid(4);
    return name;
}

// ---------------------------------------------------------------- layout

QSizeF RenderBox::layout(const BoxConstraints& c) {
    // needsLayout_ starts true, so the first call always lays out; after that, a clean box under
    // equal constraints returns its cached size.
    if (!needsLayout_ && c == constraints_) return size();
    // Stored before the checks so that showLayoutError() can size the box from the constraints
    // that failed.
    constraints_ = c;
    try {
        if (!c.isNormalized())
            throw std::runtime_error(("Invalid constraints " + c.toString()).toStdString());
        // While set, markNeedsLayout() from this box or any descendant stops here, so children
        // dirtied during this pass are not reported to the root again.
        inPerformLayout_ = true;
        performLayout();
        inPerformLayout_ = false;
        const QSizeF s = size();
        // Catches a box that took an unbounded maximum as its size, e.g. a width of infinity under
        // a scrolling parent.
        if (!std::isfinite(s.width()) || !std::isfinite(s.height()))
            throw std::runtime_error(QStringLiteral("%1 was given an infinite size under %2")
                                         .arg(debugName(), c.toString())
                                         .toStdString());
        if (errorOverlay_) clearLayoutError();
    } catch (const std::exception& e) {
        // The exception skipped the reset after performLayout(), so the flag is cleared here;
        // otherwise every later mark would stop at this box.
        inPerformLayout_ = false;
        showLayoutError(QString::fromUtf8(e.what()));
    } catch (...) {
        inPerformLayout_ = false;
        showLayoutError(QStringLiteral("Unknown layout error"));
    }
    // Cleared even after an error, so a failing box is retried only when marked again or given new
    // constraints.
    needsLayout_ = false;
    return size();
}

void RenderBox::performLayout() {
    // Each child gets loosened constraints (minimum 0, same maximum) and keeps its current offset;
    // the box itself takes the smallest size allowed.
    for (RenderBox* c : children_) c->layout(constraints_.loosen());
    setSize(constraints_.smallest());
}

void RenderBox::markNeedsLayout() {
    // Walk all the way up: a box left dirty by a parent whose layout failed part-way must still
    // reach the root when it changes again.
    // A box that adds or dirties its own children while it lays out (building them for the space
    // it has) lays them out in the same pass: the mark stops there.
    RenderBox* box = this;
    for (;;) {
        // The box in performLayout is left as it is, and nothing above it is marked.
        if (box->inPerformLayout_) return;
        box->needsLayout_ = true;
        if (!box->parentBox_) {
            box->onRootNeedsLayout();
            return;
        }
        box = box->parentBox_;
    }
}

void RenderBox::showLayoutError(const QString& message) {
    layoutError_ = message;
    debugPrint(QStringLiteral("Layout error in %1: %2").arg(debugName(), message));
    // Constraints that failed normalisation are replaced so that the size below can still be
    // computed.
    const BoxConstraints& c = constraints_.isNormalized() ? constraints_ : BoxConstraints{};
    // A bounded axis fills its maximum; an unbounded one clamps the default, e.g. max width 300
    // and unbounded height gives 300 by the default height clamped to the height range.
    QSizeF s(c.hasBoundedWidth() ? c.maxWidth : c.constrainWidth(RenderErrorBox::kDefaultWidth),
             c.hasBoundedHeight() ? c.maxHeight : c.constrainHeight(RenderErrorBox::kDefaultHeight));
    // Constraints with an infinite minimum leave no finite size: the error box takes its own, so
    // that showing the error cannot fail in turn.
    if (!std::isfinite(s.width())) s.setWidth(RenderErrorBox::kDefaultWidth);
    if (!std::isfinite(s.height())) s.setHeight(RenderErrorBox::kDefaultHeight);
    setSize(s);
    // The overlay is created once and reused for later errors; the large z keeps it above every
    // child.
    if (!errorOverlay_) {
        errorOverlay_ = new RenderErrorBox(message);
        errorOverlay_->setParentItem(this);
        errorOverlay_->setZ(1e9);
    }
    errorOverlay_->setMessage(message);
    errorOverlay_->layout(BoxConstraints::tight(s));
    // Clipping hides children that overflow the error-sized box.
    setClip(true);
}

void RenderBox::clearLayoutError() {
    layoutError_.clear();
    delete errorOverlay_;
    errorOverlay_ = nullptr;
    // Clipping is turned off again together with the overlay.
    setClip(false);
}

QRectF RenderBox::globalRect() const {
    return mapRectToScene(QRectF(QPointF(0, 0), size()));
}

// ---------------------------------------------------------------- intrinsics

double RenderBox::computeMinIntrinsicWidth(double) const {
    return 0.0;
}
double RenderBox::computeMaxIntrinsicWidth(double) const {
    return 0.0;
}
double RenderBox::computeMinIntrinsicHeight(double) const {
    return 0.0;
}
double RenderBox::computeMaxIntrinsicHeight(double) const {
    return 0.0;
}

std::optional<double> RenderBox::defaultComputeDistanceToFirstActualBaseline(TextBaseline baseline) const {
    for (RenderBox* c : children_) {
        // The first child, in children() order, that has a baseline wins; its y offset converts
        // the distance into this box's coordinates.
        if (auto d = c->getDistanceToBaseline(baseline)) return *d + c->y();
    }
    return std::nullopt;
}

std::optional<double> RenderBox::defaultComputeDistanceToHighestActualBaseline(TextBaseline baseline) const {
    std::optional<double> result;
    for (RenderBox* c : children_) {
        if (auto d = c->getDistanceToBaseline(baseline)) {
            const double v = *d + c->y();
            // Keeps the smallest offset baseline, i.e. the one nearest the top.
            result = result ? std::min(*result, v) : v;
        }
    }
    return result;
}

// ---------------------------------------------------------------- children

void RenderBox::adoptChild(RenderBox* child) {
    // Taking a child from another box goes through removeChild(), which marks that box for layout;
    // children_ is not touched here, callers update it.
    if (child->parentBox_ && child->parentBox_ != this) child->parentBox_->removeChild(child);
    child->parentBox_ = this;
    child->setParentItem(this);
}

void RenderBox::dropChild(RenderBox* child) {
    // Only the parent links are cleared; the caller removes the child from children_.
    child->parentBox_ = nullptr;
    child->setParentItem(nullptr);
}

void RenderBox::setChildren(const std::vector<RenderBox*>& children) {
    // An identical list changes nothing and marks nothing.
    if (children == children_) return;
    // Flags the new set so that old children missing from it are found without searching; the flag
    // is cleared again in the next loop.
    for (RenderBox* c : children) c->marked_ = true;
    for (RenderBox* c : children_)
        if (!c->marked_) dropChild(c);
    for (RenderBox* c : children) {
        c->marked_ = false;
        // Children kept from the old list are not re-adopted.
        if (c->parentBox_ != this) adoptChild(c);
    }
    children_ = children;
    fixChildStacking();
    markNeedsLayout();
    childrenChanged();
}

void RenderBox::setChild(RenderBox* child) {
    if (!child) {
        if (!children_.empty()) setChildren({});
        return;
    }
    if (children_.size() == 1 && children_.front() == child) return;
    setChildren({child});
}

void RenderBox::insertChild(RenderBox* child, int index) {
    if (child->parentBox_ == this) {
        // Moving an existing child: it is removed first, so `index` counts positions without it,
        // e.g. [a,b,c] with insertChild(a, 2) gives [b,c,a].
        children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    } else {
        adoptChild(child);
    }
    // Negative indices insert at the front, too large ones append.
    index = std::clamp(index, 0, static_cast<int>(children_.size()));
    children_.insert(children_.begin() + index, child);
    fixChildStacking();
    markNeedsLayout();
    childrenChanged();
}

void RenderBox::removeChild(RenderBox* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    // Removing a box that is not a child does nothing and marks nothing.
    if (it == children_.end()) return;
    children_.erase(it);
    dropChild(child);
    markNeedsLayout();
    childrenChanged();
}

void RenderBox::removeAllChildren() {
    if (children_.empty()) return;
    for (RenderBox* c : children_) dropChild(c);
    children_.clear();
    markNeedsLayout();
    childrenChanged();
}

void RenderBox::fixChildStacking() {
    if (children_.size() < 2) return;
    // Qt keeps item children in insertion order; make it match ours (paint order).
    const QList<QQuickItem*> items = childItems();
    size_t next = 0;
    bool inOrder = true;
    // Items that are not our children (such as the error overlay) are skipped; our children must
    // appear in children_ order.
    for (QQuickItem* item : items) {
        if (next < children_.size() && item == children_[next]) {
            ++next;
        } else if (auto* box = dynamic_cast<RenderBox*>(item); box && box->parentBox_ == this) {
            // Example: children_ [a,b] with items [b,a]: b comes first but a is expected, so the
            // order is wrong and b is stacked after a below.
            inOrder = false;
            break;
        }
    }
    if (inOrder && next == children_.size()) return;
    for (size_t i = 1; i < children_.size(); ++i) children_[i]->stackAfter(children_[i - 1]);
}

// ---------------------------------------------------------------- hit testing

QPointF RenderBox::childPosition(const RenderBox* child, const QPointF& position) const {
    // Fast path: a plain offset subtraction when the child has no rotation, scale or paint
    // transform; otherwise Qt's full item mapping.
    if (!child->hasPaintTransform_ && child->rotation() == 0.0 && child->scale() == 1.0)
        return position - child->position();
    return child->mapFromItem(this, position);
}

bool RenderBox::hitTest(HitTestResult& result, const QPointF& position) {
    const QSizeF s = size();
    // Bounds are half-open: a 100x50 box is hit at (99.9, 0) but not at (100, 0).
    if (position.x() < 0 || position.y() < 0 || position.x() >= s.width() || position.y() >= s.height())
        return false;
    // Children are tried before the box itself, and the box is added after its hit descendants, so
    // the result lists the deepest box first.
    if (hitTestChildren(result, position) || hitTestSelf(position)) {
        result.add(this, position);
        return true;
    }
    return false;
}

bool RenderBox::hitTestChildren(HitTestResult& result, const QPointF& position) {
    // While an error overlay shows, the children underneath cannot be hit.
    if (errorOverlay_) return false;
    // Reverse order: the last child paints on top, so it is tried first.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        RenderBox* c = *it;
        if (!c->isVisible()) continue;
        if (c->hitTest(result, childPosition(c, position))) return true;
    }
    return false;
}

bool RenderProxyBoxWithHitTestBehavior::hitTest(HitTestResult& result, const QPointF& position) {
    const QSizeF s = size();
    if (position.x() < 0 || position.y() < 0 || position.x() >= s.width() || position.y() >= s.height())
        return false;
    // Same bounds and order as RenderBox::hitTest, but the behaviour decides what is added.
    const bool hit = hitTestChildren(result, position) || hitTestSelf(position);
    // A translucent box is added even when nothing was hit, yet still returns false, so the parent
    // goes on to try siblings below it.
    if (hit || behavior_ == HitTestBehavior::translucent) result.add(this, position);
    return hit;
}

// ---------------------------------------------------------------- proxy

void RenderProxyBox::performLayout() {
    if (RenderBox* c = child()) {
        // The child gets the same constraints and sits at the origin, so this box's size is
        // exactly the child's.
        setSize(c->layout(constraints()));
        c->setOffset(QPointF(0, 0));
    } else {
        setSize(constraints().smallest());
    }
}

QSizeF RenderProxyBox::computeDryLayout(const BoxConstraints& c) const {
    // Without a child every query answers as an empty box: the smallest size, zero intrinsics and
    // no baseline.
    return child() ? child()->getDryLayout(c) : c.smallest();
}
double RenderProxyBox::computeMinIntrinsicWidth(double h) const {
    return child() ? child()->getMinIntrinsicWidth(h) : 0;
}
double RenderProxyBox::computeMaxIntrinsicWidth(double h) const {
    return child() ? child()->getMaxIntrinsicWidth(h) : 0;
}
double RenderProxyBox::computeMinIntrinsicHeight(double w) const {
    return child() ? child()->getMinIntrinsicHeight(w) : 0;
}
double RenderProxyBox::computeMaxIntrinsicHeight(double w) const {
    return child() ? child()->getMaxIntrinsicHeight(w) : 0;
}
std::optional<double> RenderProxyBox::computeDistanceToActualBaseline(TextBaseline b) const {
    return child() ? child()->getDistanceToBaseline(b) : std::nullopt;
}

}  // namespace ui
