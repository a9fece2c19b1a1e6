/*
 * Maps the pointer widgets onto their render boxes: each creates its box from its fields and
 * pushes the same fields into it again on update. Listener gathers its nine callbacks into one
 * Callbacks value, so creation and update pass them whole.
 */
#include "ui/widgets/listener.h"

namespace ui {

// Brace initialisation matches by position, so this order must follow the members of
// RenderPointerListener::Callbacks.
Listener::Listener(Args a)
    : SingleChildRenderObjectWidget(std::move(a.key), std::move(a.child)),
      callbacks{std::move(a.onPointerDown),         std::move(a.onPointerMove),
                std::move(a.onPointerUp),           std::move(a.onPointerCancel),
                std::move(a.onPointerHover),        std::move(a.onPointerSignal),
                std::move(a.onPointerPanZoomStart), std::move(a.onPointerPanZoomUpdate),
                std::move(a.onPointerPanZoomEnd)},
      behavior(a.behavior) {}

RenderBox* Listener::createRenderObject(BuildContext&) const {
    return new RenderPointerListener(callbacks, behavior);
}

void Listener::updateRenderObject(BuildContext&, RenderBox& r) const {
    auto& box = static_cast<RenderPointerListener&>(r);
    box.setCallbacks(callbacks);
    box.setBehavior(behavior);
}

RenderBox* IgnorePointer::createRenderObject(BuildContext&) const {
    return new RenderIgnorePointer(ignoring);
}

void IgnorePointer::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderIgnorePointer&>(r).setIgnoring(ignoring);
}

RenderBox* AbsorbPointer::createRenderObject(BuildContext&) const {
    return new RenderAbsorbPointer(absorbing);
}

void AbsorbPointer::updateRenderObject(BuildContext&, RenderBox& r) const {
    static_cast<RenderAbsorbPointer&>(r).setAbsorbing(absorbing);
}

}  // namespace ui
