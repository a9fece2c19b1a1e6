// The render box: the base of the render tree. Box layout with constraints, intrinsic sizes and
// baselines, children in paint order, parent data, hit testing, and contained layout errors.
#pragma once

#include "ui/gestures/pointer_event.h"
#include "ui/painting/basic_types.h"
#include "ui/rendering/box_constraints.h"
#include "ui/rendering/hit_test.h"

#include <QQuickItem>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class RenderErrorBox;

// Layout data a parent keeps on its children (flex factor, stack position, ...).
struct ParentData {
    virtual ~ParentData() = default;
};

// A box in the render tree: a QQuickItem that is laid out with box constraints, paints into the
// scene graph and answers hit tests.
//
// Layout: a parent calls child->layout(constraints) and reads the returned size, then places the
// child with setOffset(). performLayout() runs only when the box is marked dirty or the constraints
// changed. markNeedsLayout() marks the path to the root, which lays out once per frame.
//
// An exception thrown by performLayout() is contained: the box takes the size its constraints
// allow, shows an error box with the message over its area and the rest of the tree goes on.
class RenderBox : public QQuickItem {
  public:
    RenderBox();
    ~RenderBox() override;

    // ---- layout ----
    // Lays the box out (if needed) and returns its size.
    QSizeF layout(const BoxConstraints& constraints);
    const BoxConstraints& constraints() const { return constraints_; }
    bool needsLayout() const { return needsLayout_; }
    // Marks this box and its ancestors for layout in the next frame. A box marked from within its
    // own performLayout (or below it) is laid out in that pass, so the mark stops there.
    void markNeedsLayout();
    // Positions this box within its parent.
    void setOffset(const QPointF& offset) { setPosition(offset); }
    QPointF offset() const { return position(); }
    // The box's rectangle in window coordinates (after layout).
    QRectF globalRect() const;
    // The message of the last layout error, empty when the last layout succeeded.
    const QString& layoutError() const { return layoutError_; }

    // ---- intrinsic sizes and baselines ----
    double getMinIntrinsicWidth(double height) const { return computeMinIntrinsicWidth(height); }
    double getMaxIntrinsicWidth(double height) const { return computeMaxIntrinsicWidth(height); }
    double getMinIntrinsicHeight(double width) const { return computeMinIntrinsicHeight(width); }
    double getMaxIntrinsicHeight(double width) const { return computeMaxIntrinsicHeight(width); }
    // Distance from the top of the box to its first baseline, if it has one (valid after layout).
    std::optional<double> getDistanceToBaseline(TextBaseline baseline = TextBaseline::alphabetic) const {
        return computeDistanceToActualBaseline(baseline);
    }
    // The size this box would take under `constraints`, without laying it out. Boxes that can
    // answer cheaply override computeDryLayout; the default returns the smallest size the
    // constraints allow, without asking the children.
    QSizeF getDryLayout(const BoxConstraints& constraints) const { return computeDryLayout(constraints); }

    // ---- children ----
    RenderBox* parentBox() const { return parentBox_; }
    const std::vector<RenderBox*>& children() const { return children_; }
    RenderBox* child() const { return children_.empty() ? nullptr : children_.front(); }
    int childCount() const { return static_cast<int>(children_.size()); }
    // Replaces the children (in paint order: later children paint on top).
    void setChildren(const std::vector<RenderBox*>& children);
    void setChild(RenderBox* child);
    void insertChild(RenderBox* child, int index);
    void removeChild(RenderBox* child);
    // Detaches every child at once (faster than removing them one by one).
    void removeAllChildren();

    // ---- parent data ----
    ParentData* parentData() const { return parentData_.get(); }
    template <class T>
    T* parentDataAs() const {
        return dynamic_cast<T*>(parentData_.get());
    }
    template <class T>
    T& ensureParentData() {
        if (T* d = parentDataAs<T>()) return *d;
        parentData_ = std::make_unique<T>();
        return static_cast<T&>(*parentData_);
    }
    void setParentData(std::unique_ptr<ParentData> data) { parentData_ = std::move(data); }

    // ---- hit testing ----
    // Adds this box (and hit children, topmost first) to `result` if `position` (local
    // coordinates) hits it. Returns whether it was hit.
    virtual bool hitTest(HitTestResult& result, const QPointF& position);
    // Hits children from the topmost down; stops at the first child that is hit.
    virtual bool hitTestChildren(HitTestResult& result, const QPointF& position);
    // Whether the box itself counts as hit at `position` (inside its bounds).
    virtual bool hitTestSelf(const QPointF& position) { return false; }
    // Whether this box and its subtree are hit only inside its bounds. Boxes that move what they
    // paint elsewhere (an item transform, a translation of the child) say no.
    virtual bool hitsWithinBounds() const {
        return !hasPaintTransform_ && rotation() == 0.0 && scale() == 1.0;
    }
    // Maps `position` in this box's coordinates into `child`'s coordinates.
    QPointF childPosition(const RenderBox* child, const QPointF& position) const;
    // Hears every event of a pointer whose down hit this box (until its up or cancel), and the
    // hover and signal events at positions that hit it; event.localPosition() is in this box's
    // coordinates.
    virtual void handlePointerEvent(const PointerEvent& event) {}

    // ---- painting ----
    void markNeedsPaint() { update(); }

    // ---- debugging and tests ----
    virtual QString debugName() const;
    // Text this box shows (text boxes override it; the test harness finds boxes by text).
    virtual QString debugText() const { return {}; }

  protected:
    // Sizes the box (setSize) and lays out and places its children. Throwing is allowed: see above.
    virtual void performLayout();
    virtual QSizeF computeDryLayout(const BoxConstraints& constraints) const {
        return constraints.smallest();
    }
    virtual double computeMinIntrinsicWidth(double height) const;
    virtual double computeMaxIntrinsicWidth(double height) const;
    virtual double computeMinIntrinsicHeight(double width) const;
    virtual double computeMaxIntrinsicHeight(double width) const;
    virtual std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const { return {}; }
    // The first child's baseline that exists, offset by the child's position.
    std::optional<double> defaultComputeDistanceToFirstActualBaseline(TextBaseline baseline) const;
    // The smallest baseline among the children, offset by their positions.
    std::optional<double> defaultComputeDistanceToHighestActualBaseline(TextBaseline baseline) const;

    // Called when the root of a dirty path is reached; the root view schedules a frame.
    virtual void onRootNeedsLayout() {}
    virtual void childrenChanged() {}

    // Boxes that paint themselves through an item transform say so: hit testing then maps
    // positions through the full item transform instead of the offset alone.
    void setHasPaintTransform(bool has) { hasPaintTransform_ = has; }

    // Marks `child` as ours (scene-graph parent, layout parent), taking it from a previous parent.
    void adoptChild(RenderBox* child);
    // Releases `child` from both parents.
    void dropChild(RenderBox* child);
    // Orders the scene-graph children like children() (paint order).
    void fixChildStacking();

  private:
    void showLayoutError(const QString& message);
    void clearLayoutError();

    BoxConstraints constraints_{-1, -1, -1, -1};
    RenderBox* parentBox_ = nullptr;
    std::vector<RenderBox*> children_;
    std::unique_ptr<ParentData> parentData_;
    QString layoutError_;
    RenderErrorBox* errorOverlay_ = nullptr;
    bool needsLayout_ = true;
    bool marked_ = false;  // scratch flag of setChildren
    bool hasPaintTransform_ = false;
    bool inPerformLayout_ = false;
};

// A box that takes its child's size and forwards every query to it; the base of single-child
// boxes that adjust one aspect (opacity, transform, clip, ...).
class RenderProxyBox : public RenderBox {
  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
    std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const override;
};

// A proxy box with a hit-test behaviour: deferToChild (hit only where a child is hit),
// opaque (hit anywhere in its bounds, blocking what lies below), translucent (hit anywhere in its
// bounds, letting what lies below be hit too).
class RenderProxyBoxWithHitTestBehavior : public RenderProxyBox {
  public:
    explicit RenderProxyBoxWithHitTestBehavior(HitTestBehavior behavior = HitTestBehavior::deferToChild)
        : behavior_(behavior) {}
    HitTestBehavior behavior() const { return behavior_; }
    void setBehavior(HitTestBehavior b) { behavior_ = b; }
    bool hitTest(HitTestResult& result, const QPointF& position) override;
    bool hitTestSelf(const QPointF& position) override { return behavior_ == HitTestBehavior::opaque; }

  private:
    HitTestBehavior behavior_;
};

}  // namespace ui
