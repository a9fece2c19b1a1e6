/*
 * Maps the offstage flag onto a RenderOffstage, set anew on the existing box at each update.
 */
#include "ui/widgets/offstage.h"

#include "ui/rendering/proxy_box.h"

namespace ui {

RenderBox* Offstage::createRenderObject(BuildContext&) const {
    return new RenderOffstage(offstage);
}

void Offstage::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderOffstage&>(r).setOffstage(offstage);
}

}  // namespace ui
