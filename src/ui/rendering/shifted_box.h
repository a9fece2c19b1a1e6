// Single-child render boxes that place their child at an offset of their own: padding, alignment,
// unconstrained.
#pragma once

#include "ui/painting/alignment.h"
#include "ui/painting/edge_insets.h"
#include "ui/rendering/render_box.h"

#include <optional>

namespace ui {

// A single-child box that places its child at an offset of its own choosing. Queries for
// baselines add the child's offset.
class RenderShiftedBox : public RenderBox {
  protected:
    std::optional<double> computeDistanceToActualBaseline(TextBaseline baseline) const override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;
};

// Insets its child by the padding (resolved with the text direction).
class RenderPadding : public RenderShiftedBox {
  public:
    RenderPadding(EdgeInsetsGeometry padding, TextDirection direction);
    void setPadding(const EdgeInsetsGeometry& padding);
    void setTextDirection(TextDirection direction);
    EdgeInsets resolvedPadding() const { return padding_.resolve(direction_); }

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;
    double computeMinIntrinsicWidth(double height) const override;
    double computeMaxIntrinsicWidth(double height) const override;
    double computeMinIntrinsicHeight(double width) const override;
    double computeMaxIntrinsicHeight(double width) const override;

  private:
    EdgeInsetsGeometry padding_;
    TextDirection direction_;
};

// Places its child at an alignment. Without size factors it is as big as allowed (or as its child
// where unbounded); with a factor, its size in that dimension is the child's times the factor.
class RenderPositionedBox : public RenderShiftedBox {
  public:
    RenderPositionedBox(AlignmentGeometry alignment, TextDirection direction,
                        std::optional<double> widthFactor, std::optional<double> heightFactor);
    void setAlignment(const AlignmentGeometry& a);
    void setTextDirection(TextDirection d);
    void setWidthFactor(std::optional<double> f);
    void setHeightFactor(std::optional<double> f);

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override;

  private:
    QSizeF sizeFor(const BoxConstraints& c, const QSizeF& childSize, bool hasChild) const;
    AlignmentGeometry alignment_;
    TextDirection direction_;
    std::optional<double> widthFactor_, heightFactor_;
};

// Lays its child out without constraints (or only along `constrainedAxis`), then sizes itself to
// the child within its own constraints and aligns the child; an overflowing child is clipped when
// asked to.
class RenderUnconstrainedBox : public RenderShiftedBox {
  public:
    RenderUnconstrainedBox(AlignmentGeometry alignment, TextDirection direction,
                           std::optional<Axis> constrainedAxis, Clip clip);
    void setAlignment(const AlignmentGeometry& a);
    void setTextDirection(TextDirection d);
    void setConstrainedAxis(std::optional<Axis> axis);
    void setClipBehavior(Clip clip);

  protected:
    void performLayout() override;

  private:
    BoxConstraints childConstraints() const;
    AlignmentGeometry alignment_;
    TextDirection direction_;
    std::optional<Axis> constrainedAxis_;
    Clip clip_;
};

}  // namespace ui
