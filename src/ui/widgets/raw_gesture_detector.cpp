/*
 * Builds a Listener that forwards each pointer down, pointer signal and pan/zoom start to every
 * recognizer in list order; the recognizers decide what gesture, if any, follows from it.
 */
#include "ui/widgets/raw_gesture_detector.h"

#include "ui/widgets/listener.h"

namespace ui {

WidgetPtr RawGestureDetector::build(BuildContext&) const {
    // Each lambda holds its own copy of this vector of shared pointers, so the callbacks keep the
    // recognizers alive after this widget is replaced.
    const auto recognizers = args.recognizers;
    return make<Listener>({.onPointerDown =
                               [recognizers](const PointerEvent& e) {
                                   for (const auto& r : recognizers) r->addPointer(e);
                               },
                           .onPointerSignal =
                               [recognizers](const PointerEvent& e) {
                                   for (const auto& r : recognizers) r->addPointerSignal(e);
                               },
                           .onPointerPanZoomStart =
                               [recognizers](const PointerEvent& e) {
                                   for (const auto& r : recognizers) r->addPointerPanZoom(e);
                               },
                           .behavior = args.behavior,
                           .child = args.child});
}

}  // namespace ui
