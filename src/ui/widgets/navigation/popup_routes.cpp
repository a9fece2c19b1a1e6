/*
 * Defines two popups on PopupRoute and the functions that push them. MenuRoute places its content
 * with a CustomSingleChildLayout whose position comes from placement. That layout maps the
 * window-space anchor into the navigator's coordinates at layout time. BottomSheetRoute builds its
 * own page in buildPage, and with dragging enabled its gesture callbacks move the route's
 * controller directly and then pop it or run it forward again. showMenu and showModalBottomSheet
 * attach the completion callback and push onto the nearest navigator.
 */
#include "ui/widgets/navigation/popup_routes.h"

#include "ui/animation/animation_controller.h"
#include "ui/gestures/mouse_tracker.h"
#include "ui/rendering/render_box.h"
#include "ui/widgets/align.h"
#include "ui/widgets/animated/transitions.h"
#include "ui/widgets/constrained_box.h"
#include "ui/widgets/custom_single_child_layout.h"
#include "ui/widgets/gesture_detector.h"
#include "ui/widgets/navigation/navigator.h"
#include "ui/widgets/navigation/page_transition.h"

#include <QPointer>
#include <algorithm>

namespace ui {
namespace {

using namespace std::chrono_literals;

// Rises from below its own height, linearly: a drag maps one to one onto the animation.
PageTransition sheetTransition() {
    // drive maps t to (0, 1 - t). At t = 0 the child sits one full height below its bottom-aligned
    // place, at 0.5 half of it shows, and at 1 it is in place. With no curve, the position is
    // linear in the controller value that dragUpdate sets.
    return {
        .builder = [](BuildContext&, const AnimationPtr<double>& animation, const AnimationPtr<double>&,
                      const WidgetPtr& child) -> WidgetPtr {
            return make<Align>(
                {.alignment = Alignment::bottomCenter,
                 .child = make<SlideTransition>(
                     {.position = drive<QPointF>(animation, [](double t) { return QPointF(0.0, 1.0 - t); }),
                      .child = child})});
        },
        .duration = 250ms};
}

}  // namespace

QPointF MenuRoute::placement(const QSizeF& size, const QSizeF& content, QRectF anchor, QPointF offset,
                             double margin, TextDirection direction) {
    // Starts at the anchor's bottom-left corner, or, under right-to-left text, with the content's
    // right edge on the anchor's right edge.
    double x = direction == TextDirection::rtl ? anchor.right() - content.width() : anchor.left();
    x += offset.x();
    double y = anchor.bottom() + offset.y();
    // Flips above only when the content does not fit below and does fit above; offset.y is
    // subtracted there, mirroring the gap. Example: size 800x600, content 200x300, anchor at (100,
    // 400) sized 50x20, margin 8, no offset: y = 420 and 720 > 592, so aboveY = 100 is used and x
    // stays 100.
    const bool fitsBelow = y + content.height() <= size.height() - margin;
    const double aboveY = anchor.top() - offset.y() - content.height();
    if (!fitsBelow && aboveY >= margin) y = aboveY;
    // The upper bound is floored at margin so std::clamp keeps a valid range. Content wider than
    // the room, such as 900 in 800, gets max(8, -108) = 8 and is pinned at the margin.
    x = std::clamp(x, margin, std::max(margin, size.width() - margin - content.width()));
    y = std::clamp(y, margin, std::max(margin, size.height() - margin - content.height()));
    return {x, y};
}

// The builder lambda holds its own copy of the args. The barrier is transparent but a tap on it
// dismisses, and the duration defaults to 150 ms.
MenuRoute::MenuRoute(Args a)
    : PopupRoute(
          {.builder = [a](BuildContext& context) -> WidgetPtr {
               // The anchor is mapped into the navigator's coordinates at layout time.
               QPointer<RenderBox> navigatorBox;
               // The navigator's render box is looked up at build time and held in a QPointer.
               // That pointer turns null if the box is destroyed, and the anchor is then used
               // unmapped.
               if (NavigatorState* n = Navigator::of(context)) navigatorBox = n->context().findRenderBox();
               const double margin = a.margin;
               return make<CustomSingleChildLayout>(
                   {.delegate = {.constraintsForChild =
                                     [margin](const BoxConstraints& c) {
                                         // Loose constraints: the child may take any size up to
                                         // the navigator minus a margin on each side, never below
                                         // zero.
                                         return BoxConstraints(0, std::max(0.0, c.maxWidth - 2 * margin), 0,
                                                               std::max(0.0, c.maxHeight - 2 * margin));
                                     },
                                 .positionForChild =
                                     [a, navigatorBox](const QSizeF& size, const QSizeF& content) {
                                         // windowToLocal turns the window-space anchor into the
                                         // navigator's local coordinates.
                                         const QRectF anchor =
                                             navigatorBox ? windowToLocal(navigatorBox).mapRect(a.anchor)
                                                          : a.anchor;
                                         return placement(size, content, anchor, a.offset, a.margin,
                                                          a.textDirection);
                                     }},
                    .child = a.builder ? a.builder(context) : nullptr});
           },
           .transition = PageTransitions::fade(),
           .duration = a.duration.value_or(Duration(150)),
           .barrierColor = Qt::transparent,
           .barrierDismissible = true}) {}

// The builder goes into content_ rather than to PopupRoute, because buildPage is overridden to
// wrap it.
BottomSheetRoute::BottomSheetRoute(Args a)
    : PopupRoute({.transition = sheetTransition(),
                  .duration = a.duration,
                  .barrierColor = a.barrierColor,
                  .barrierDismissible = a.dismissible}),
      content_(std::move(a.builder)),
      enableDrag_(a.enableDrag),
      maxWidth_(a.maxWidth) {}

WidgetPtr BottomSheetRoute::buildPage(BuildContext& context) {
    // sheetKey_ lets dragUpdate find the sheet's render box and measure its height.
    WidgetPtr sheet = make<ConstrainedBox>({.key = sheetKey_,
                                            // As wide as the navigator, up to maxWidth.
                                            .constraints = BoxConstraints(maxWidth_, maxWidth_, 0, kInfinity),
                                            .child = content_ ? content_(context) : nullptr});
    if (!enableDrag_) return sheet;
    // The weak pointer keeps gesture callbacks from owning the route. Once the route is gone, lock
    // yields null and the drag is ignored. weak_from_this is typed as Route, hence the
    // static_pointer_cast.
    std::weak_ptr<Route> self = weak_from_this();
    auto me = [self] { return std::static_pointer_cast<BottomSheetRoute>(self.lock()); };
    return make<GestureDetector>({.onVerticalDragUpdate =
                                      [me](const DragUpdateDetails& d) {
                                          if (auto r = me()) r->dragUpdate(d.delta.y());
                                      },
                                  .onVerticalDragEnd =
                                      [me](const DragEndDetails& d) {
                                          if (auto r = me()) r->dragEnd(d.velocity.y());
                                      },
                                  .child = sheet});
}

void BottomSheetRoute::dragUpdate(double dy) {
    RenderBox* box = sheetKey_.currentRenderBox();
    // Skips a popped route and a sheet not laid out or of zero height, which would divide by zero.
    if (!box || popped() || box->height() <= 0) return;
    // A downward drag lowers the value by its fraction of the sheet's height: for a 400-pixel
    // sheet, dragging 100 pixels down takes 0.25 off.
    controller().setValue(controller().value() - dy / box->height());
}

void BottomSheetRoute::dragEnd(double velocityY) {
    if (popped()) return;
    // velocityY is positive downward. Example: a value of 0.6 released at 300 px/s runs forward
    // back to 1.
    if (velocityY > closeFlingVelocity || controller().value() < 0.5) {
        // pop acts on the current route, so the isCurrent check makes sure it is this sheet that
        // closes.
        if (navigator() && isCurrent()) navigator()->pop();
    } else {
        controller().forward();
    }
}

std::shared_ptr<MenuRoute> showMenu(BuildContext& context, MenuRoute::Args args, Route::CompleteFn onResult) {
    NavigatorState* navigator = Navigator::of(context);
    // Without a navigator nothing is pushed and onResult is never called.
    if (!navigator) return nullptr;
    auto route = MenuRoute::create(std::move(args));
    // The callback is attached before the push, so it is in place for any completion that follows.
    route->setOnComplete(std::move(onResult));
    navigator->push(route);
    return route;
}

std::shared_ptr<BottomSheetRoute> showModalBottomSheet(BuildContext& context, BottomSheetRoute::Args args,
                                                       Route::CompleteFn onResult) {
    NavigatorState* navigator = Navigator::of(context);
    if (!navigator) return nullptr;
    // Same order as showMenu: callback first, then the push.
    auto route = BottomSheetRoute::create(std::move(args));
    route->setOnComplete(std::move(onResult));
    navigator->push(route);
    return route;
}

}  // namespace ui
