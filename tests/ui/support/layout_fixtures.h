/*
 * Declares a leaf box for the layout tests and the widget that makes it. `FixedBox` holds an
 * immutable size, baseline and colour. `createRenderObject` builds a `RenderFixedBox` from them,
 * and `updateRenderObject` pushes them into the existing box through `configure`, so a rebuild
 * with new values reuses that box. The render box answers dry layout and every intrinsic query
 * with its wanted size, reports the baseline exactly as given, and takes every hit on itself.
 */
#pragma once

#include "ui/foundation/widget.h"
#include "ui/rendering/render_box.h"

#include <QColor>
#include <QSizeF>
#include <optional>

namespace fixtures {

// A leaf box that wants a fixed size (constrained by its parent), optionally reports a baseline
// and paints a colour. Its intrinsic sizes are its wanted size.
class RenderFixedBox : public ui::RenderBox {
  public:
    RenderFixedBox(QSizeF size, std::optional<double> baseline, QColor color);
    void configure(QSizeF size, std::optional<double> baseline, QColor color);
    // Bumped on each `performLayout`, so a test can tell whether a change or a rebuild led to a
    // new layout pass.
    int layoutCount = 0;

  protected:
    void performLayout() override;
    // Dry layout clamps the same way `performLayout` does, so both agree for any constraints.
    QSizeF computeDryLayout(const ui::BoxConstraints& c) const override { return c.constrain(size_); }
    double computeMinIntrinsicWidth(double) const override { return size_.width(); }
    double computeMaxIntrinsicWidth(double) const override { return size_.width(); }
    double computeMinIntrinsicHeight(double) const override { return size_.height(); }
    double computeMaxIntrinsicHeight(double) const override { return size_.height(); }
    std::optional<double> computeDistanceToActualBaseline(ui::TextBaseline) const override {
        return baseline_;
    }
    bool hitTestSelf(const QPointF&) override { return true; }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    QSizeF size_;
    std::optional<double> baseline_;
    QColor color_;
};

class FixedBox : public ui::LeafRenderObjectWidget {
  public:
    struct Args {
        ui::Key key;
        double width = 0;
        double height = 0;
        std::optional<double> baseline;
        QColor color = Qt::transparent;
    };
    explicit FixedBox(Args a)
        : ui::LeafRenderObjectWidget(std::move(a.key)),
          size(a.width, a.height),
          baseline(a.baseline),
          color(a.color) {}
    const QSizeF size;
    const std::optional<double> baseline;
    const QColor color;
    ui::RenderBox* createRenderObject(ui::BuildContext&) const override {
        return new RenderFixedBox(size, baseline, color);
    }
    void updateRenderObject(ui::BuildContext&, ui::RenderBox& r) const override {
        static_cast<RenderFixedBox&>(r).configure(size, baseline, color);
    }
};

// Shorthand: a keyed fixed box.
ui::WidgetPtr box(const char* key, double w, double h, std::optional<double> baseline = std::nullopt);

}  // namespace fixtures
