/*
 * Creates the render box that fills with colour, and copies the widget's colour into it on every
 * rebuild.
 */
#include "ui/widgets/colored_box.h"

#include "ui/rendering/proxy_box.h"

namespace ui {

RenderBox* ColoredBox::createRenderObject(BuildContext&) const {
    return new RenderColoredBox(color);
}

void ColoredBox::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderColoredBox&>(r).setColor(color);
}

}  // namespace ui
