// FractionalTranslation: a widget that paints its child moved by a fraction of its size.
#pragma once

#include "ui/foundation/widget.h"

#include <QPointF>

namespace ui {

// Moves its child by a fraction of the child's size (0.5, 0 = half its width to the right) when
// painting and hit testing; layout is unaffected.
class FractionalTranslation : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        QPointF translation;
        WidgetPtr child;
    };
    explicit FractionalTranslation(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), translation(a.translation) {}
    const QPointF translation;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
