// Single-child render boxes that take their child's size (or impose constraints on it) and change
// one thing about it: constraints, limits, aspect ratio, opacity, colour, visibility, transform,
// clip.
#pragma once

#include "ui/painting/alignment.h"
#include "ui/rendering/render_box.h"

#include <QColor>
#include <QMatrix4x4>
#include <QPainterPath>
#include <functional>

class QSGGeometryNode;

namespace ui {

class MatrixTransform;

// Adds extra constraints to its child (the child gets them enforced into the incoming ones).
class RenderConstrainedBox : public RenderProxyBox {
  public:
    explicit RenderConstrainedBox(BoxConstraints additional) : additional_(additional) {}
    void setAdditionalConstraints(const BoxConstraints& c);
    const BoxConstraints& additionalConstraints() const { return additional_; }

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

  private:
    BoxConstraints additional_;
};

// Caps its child's size only where the incoming constraints are unbounded.
class RenderLimitedBox : public RenderProxyBox {
  public:
    RenderLimitedBox(double maxWidth, double maxHeight) : maxWidth_(maxWidth), maxHeight_(maxHeight) {}
    void setLimits(double maxWidth, double maxHeight);

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;

  private:
    BoxConstraints limit(const BoxConstraints& c) const;
    double maxWidth_, maxHeight_;
};

// Sizes itself to a width/height ratio within the constraints and gives the child that size.
class RenderAspectRatio : public RenderProxyBox {
  public:
    explicit RenderAspectRatio(double aspectRatio) : ratio_(aspectRatio) {}
    void setAspectRatio(double r);
    double aspectRatio() const { return ratio_; }

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

  private:
    QSizeF applyAspectRatio(const BoxConstraints& c) const;
    double ratio_;
};

// Paints its subtree with an opacity (0 = not painted at all).
class RenderOpacity : public RenderProxyBox {
  public:
    explicit RenderOpacity(double opacity) { setOpacityValue(opacity); }
    void setOpacityValue(double o);
};

// Fills its area with a colour, then paints its child on top.
class RenderColoredBox : public RenderProxyBox {
  public:
    explicit RenderColoredBox(QColor color);
    void setColor(const QColor& c);
    const QColor& color() const { return color_; }

  protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void performLayout() override;
    bool hitTestSelf(const QPointF&) override { return true; }

  private:
    QColor color_;
};

// Lays its child out but neither paints it nor lets it be hit; takes the smallest size while
// offstage.
class RenderOffstage : public RenderProxyBox {
  public:
    explicit RenderOffstage(bool offstage) { setOffstage(offstage); }
    void setOffstage(bool offstage);
    bool offstage() const { return offstage_; }
    bool hitTest(HitTestResult& result, const QPointF& position) override;

  protected:
    void performLayout() override;
    std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

  private:
    bool offstage_ = false;
};

// Paints (and hit tests) its child rotated and scaled about an alignment point of its own box.
// Layout is unaffected: the box takes the child's size.
class RenderTransform : public RenderProxyBox {
  public:
    RenderTransform();
    ~RenderTransform() override;
    // Rotation in radians (clockwise on screen), scale factors, the origin as an alignment of the
    // box plus an offset in pixels.
    void setTransform(double rotation, double scaleX, double scaleY, const Alignment& alignment,
                      QPointF origin);
    // Any matrix instead, applied about the same kind of origin; replaces rotation and scale.
    void setMatrix(const QMatrix4x4& matrix, const Alignment& alignment, QPointF origin = {});
    QTransform effectiveTransform() const;

  protected:
    void performLayout() override;

  private:
    void applyTransform();
    MatrixTransform* transform_;
    QMatrix4x4 effectiveMatrix() const;
    double rotation_ = 0.0, scaleX_ = 1.0, scaleY_ = 1.0;
    std::optional<QMatrix4x4> matrix_;
    Alignment alignment_ = Alignment::center;
    QPointF origin_;
};

// Moves its child by a fraction of the child's own size (painting and hit testing only).
class RenderFractionalTranslation : public RenderProxyBox {
  public:
    explicit RenderFractionalTranslation(QPointF translation) : translation_(translation) {}
    void setTranslation(QPointF t);
    bool hitTest(HitTestResult& result, const QPointF& position) override;
    bool hitsWithinBounds() const override { return false; }

  protected:
    void performLayout() override;

  private:
    QPointF translation_;
};

// Clips its child to its bounds.
class RenderClipRect : public RenderProxyBox {
  public:
    explicit RenderClipRect(Clip clip) { setClipBehavior(clip); }
    void setClipBehavior(Clip clip);
    Clip clipBehavior() const { return clip_; }

  private:
    Clip clip_ = Clip::hardEdge;
};

// Clips its child to a path computed from its size (rounded rectangles, ovals, any shape).
// Painting and hit testing both follow the path.
class RenderClipPath : public RenderProxyBox {
  public:
    using Clipper = std::function<QPainterPath(const QSizeF&)>;
    RenderClipPath(Clipper clipper, Clip clip);
    void setClipper(Clipper clipper);
    void setClipBehavior(Clip clip);
    // The clip path at the current size (the box's bounds when there is no clipper).
    QPainterPath clipPath() const;
    bool hitTest(HitTestResult& result, const QPointF& position) override;

  protected:
    void performLayout() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    Clipper clipper_;
    Clip clip_;
    mutable QPainterPath cachedPath_;
    mutable QSizeF cachedSize_{-1, -1};
    bool clipDirty_ = true;
};

}  // namespace ui
