// LayoutBuilder: a widget whose child depends on the constraints it is laid out with.
#pragma once

#include "ui/foundation/widget.h"
#include "ui/rendering/box_constraints.h"

#include <functional>

namespace ui {

// Builds its child during layout, from the constraints it is given. The builder runs again when
// the constraints change or the widget is rebuilt (including when an inherited widget it reads
// changes). A throwing builder shows an error box in its place.
class LayoutBuilder : public RenderObjectWidget {
  public:
    using BuildFn = std::function<WidgetPtr(BuildContext&, const BoxConstraints&)>;
    struct Args {
        Key key;
        BuildFn builder;
    };
    explicit LayoutBuilder(Args a) : RenderObjectWidget(std::move(a.key)), builder(std::move(a.builder)) {}
    const BuildFn builder;
    std::unique_ptr<Element> createElement() const override;
    RenderBox* createRenderObject(BuildContext& context) const override;
};

}  // namespace ui
