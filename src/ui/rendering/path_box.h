#pragma once

#include "ui/rendering/render_box.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <functional>

// A leaf box that paints a few filled or stroked paths (arcs of progress indicators, small
// glyphs) in its own coordinates.
namespace ui {

// One path: filled in `color` when `strokeWidth` is 0, else stroked that wide with `cap` ends.
struct PathStroke {
    QPainterPath path;
    QColor color;
    double strokeWidth = 0.0;
    Qt::PenCapStyle cap = Qt::FlatCap;
    friend bool operator==(const PathStroke&, const PathStroke&) = default;
};
using PathStrokes = QList<PathStroke>;
// The paths for a box of the given size.
using PathPainter = std::function<PathStrokes(const QSizeF& size)>;

// Takes `preferredSize` within its constraints and paints what its painter returns for that size.
// The painter is asked again after every new painter or size; nodes are updated in place while the
// number of paths stays the same. Under the software renderer it paints with QPainter
// (antialiased); otherwise each path is a triangulated flat-coloured geometry node.
class RenderPathBox : public RenderBox {
  public:
    RenderPathBox();
    void setPreferredSize(const QSizeF& size);
    void setPainter(PathPainter painter);
    const PathStrokes& paths() const { return paths_; }

  protected:
    void performLayout() override;
    QSizeF computeDryLayout(const BoxConstraints& constraints) const override {
        return constraints.constrain(preferred_);
    }
    double computeMinIntrinsicWidth(double) const override { return preferred_.width(); }
    double computeMaxIntrinsicWidth(double) const override { return preferred_.width(); }
    double computeMinIntrinsicHeight(double) const override { return preferred_.height(); }
    double computeMaxIntrinsicHeight(double) const override { return preferred_.height(); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

  private:
    void refresh();

    QSizeF preferred_;
    PathPainter painter_;
    PathStrokes paths_;
};

}  // namespace ui
