// Transform: a widget that paints its child rotated and scaled, without changing layout.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/painting/alignment.h"

#include <QMatrix4x4>
#include <optional>

namespace ui {

// Paints its child rotated and scaled about a point: `alignment` within the box, moved by
// `origin` pixels. Layout is unaffected; hit testing follows the painted position.
// The rotation is in radians, clockwise on screen. A `matrix`, when given, replaces rotation and
// scale.
class Transform : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        double rotation = 0.0;
        double scale = 1.0;
        std::optional<double> scaleX;  // override `scale` per axis
        std::optional<double> scaleY;
        std::optional<QMatrix4x4> matrix;
        AlignmentGeometry alignment = Alignment::center;
        QPointF origin;
        WidgetPtr child;
    };
    explicit Transform(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
          rotation(a.rotation),
          scaleX(a.scaleX.value_or(a.scale)),
          scaleY(a.scaleY.value_or(a.scale)),
          matrix(a.matrix),
          alignment(a.alignment),
          origin(a.origin) {}

    static WidgetPtr rotate(double radians, WidgetPtr child, AlignmentGeometry alignment = Alignment::center,
                            Key key = {});
    static WidgetPtr scaled(double scale, WidgetPtr child, AlignmentGeometry alignment = Alignment::center,
                            Key key = {});

    const double rotation, scaleX, scaleY;
    const std::optional<QMatrix4x4> matrix;
    const AlignmentGeometry alignment;
    const QPointF origin;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
