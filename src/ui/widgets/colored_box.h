// ColoredBox: a widget that fills its area with a colour behind its child.
#pragma once

#include "ui/foundation/widget.h"

#include <QColor>

namespace ui {

// Fills its area with a colour and paints its child on top. Without a child it is as small as
// allowed.
class ColoredBox : public SingleChildRenderObjectWidget {
  public:
    struct Args {
        Key key;
        QColor color;
        WidgetPtr child;
    };
    explicit ColoredBox(Args a)
        : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)), color(a.color) {}
    const QColor color;
    RenderBox* createRenderObject(BuildContext& context) const override;
    void updateRenderObject(BuildContext& context, RenderBox& renderObject) const override;
};

}  // namespace ui
