/*
 * Builds the placeholder from simpler widgets: a PathPaint strokes the outline and both diagonals,
 * is stacked under the child when there is one, and sits inside a LimitedBox that supplies the
 * fallback size where a constraint is unbounded.
 */
#include "ui/widgets/placeholder.h"

#include "ui/widgets/limited_box.h"
#include "ui/widgets/path_paint.h"
#include "ui/widgets/stack.h"

namespace ui {

WidgetPtr Placeholder::build(BuildContext&) const {
    const QColor color = args.color.value_or(QColor::fromRgba(kDefaultColor));
    const double stroke = args.strokeWidth.value_or(kDefaultStrokeWidth);
    // An infinite preferred size makes the cross take all the space its constraints allow, which
    // LimitedBox caps when unbounded.
    WidgetPtr cross = make<PathPaint>(
        {.size = QSizeF(kInfinity, kInfinity), .painter = [=](const QSizeF& size) {
             // Insetting by half the stroke keeps the whole line inside the box: stroke 2 on a
             // 100x50 size gives the rect (1,1) to (99,49).
             const QRectF r =
                 QRectF(QPointF(0, 0), size).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
             QPainterPath p;
             p.addRect(r);
             p.moveTo(r.topLeft());
             p.lineTo(r.bottomRight());
             p.moveTo(r.topRight());
             p.lineTo(r.bottomLeft());
             return PathStrokes{{p, color, stroke, Qt::FlatCap}};
         }});
    // Positioned::fill sizes the cross to the Stack, whose size comes from the child.
    if (args.child)
        cross = make<Stack>(
            {.clipBehavior = Clip::none, .children = {Positioned::fill(std::move(cross)), args.child}});
    return make<LimitedBox>({.maxWidth = args.fallbackWidth.value_or(kDefaultFallbackSize),
                             .maxHeight = args.fallbackHeight.value_or(kDefaultFallbackSize),
                             .child = std::move(cross)});
}

}  // namespace ui
