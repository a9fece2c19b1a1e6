/*
 * Builds dialog routes on top of PopupRoute. The constructor wraps the caller's builder in a
 * Center and uses the dialog transition when no transition is given. showDialog creates such a
 * route, attaches the result callback and pushes the route on the navigator found from the
 * context.
 */
#include "ui/widgets/navigation/dialog_route.h"

#include "ui/widgets/align.h"
#include "ui/widgets/navigation/navigator.h"

namespace ui {

DialogRoute::DialogRoute(Args a)
    : PopupRoute({.name = std::move(a.name),
                  .builder = [builder = std::move(a.builder)](BuildContext& c) -> WidgetPtr {
                      // A null builder leaves the Center without a child instead of calling an
                      // empty function.
                      return make<Center>({.child = builder ? builder(c) : nullptr});
                  },
                  .transition = a.transition.value_or(PageTransitions::dialog()),
                  .duration = a.duration,
                  .barrierColor = a.barrierColor,
                  .barrierDismissible = a.barrierDismissible,
                  .barrierLabel = std::move(a.barrierLabel)}) {}

std::shared_ptr<DialogRoute> showDialog(BuildContext& context, ShowDialogArgs args) {
    NavigatorState* navigator = Navigator::of(context);
    // With no navigator above the context, nothing is created or pushed.
    if (!navigator) return nullptr;
    auto route = DialogRoute::create({.builder = std::move(args.builder),
                                      .barrierColor = args.barrierColor,
                                      .barrierDismissible = args.barrierDismissible,
                                      .barrierLabel = std::move(args.barrierLabel),
                                      .transition = std::move(args.transition)});
    // The callback is attached before the push, so it is in place before the route can complete.
    route->setOnComplete(std::move(args.onResult));
    navigator->push(route);
    return route;
}

}  // namespace ui
