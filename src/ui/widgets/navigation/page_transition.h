// Page transitions: how a route's page enters and leaves, as a function of the route's own
// animation and of the secondary animation (that of the route pushed above it).
#pragma once

#include "ui/animation/animation.h"
#include "ui/foundation/widget.h"

#include <chrono>
#include <functional>

namespace ui {

// Wraps a page in transitions driven by `animation` (0 hidden, 1 shown; runs forwards on push
// and backwards on pop) and `secondaryAnimation` (0 to 1 as a route is pushed above this one).
using RouteTransitionsBuilder =
    std::function<WidgetPtr(BuildContext& context, const AnimationPtr<double>& animation,
                            const AnimationPtr<double>& secondaryAnimation, const WidgetPtr& child)>;

// A transition and the duration it is meant for (a route may override the duration).
struct PageTransition {
    RouteTransitionsBuilder builder;
    std::chrono::milliseconds duration{300};
};

// The page transitions of the toolkit. Each returns the same transition every time.
namespace PageTransitions {
// Opacity 0 to 1 on easeInOut.
PageTransition fade();
// Rises a quarter of its height while fading in (fastOutSlowIn for the rise, easeIn for the fade).
PageTransition fadeUpwards();
// Rises 5% of its height (fastOutSlowIn) with a quick fade-in over the first 30%; the page below
// rises 2.5% as it is covered.
PageTransition openUpwards();
// Grows from 85% (fastOutSlowIn) while fading in over the first half; the page below grows to
// 105% as it is covered.
PageTransition zoom();
// Comes in from the right edge (linearToEaseOut, easeInToLinear back) casting a shadow to its
// left; the page below moves left by a third of its width as it is covered (parallax).
PageTransition horizontalSlide();
// The iOS-style page push over 400 ms: like horizontalSlide, but from the trailing edge of the
// reading direction (the left edge under right-to-left text), the page below moving a third of its
// width the other way (parallax).
PageTransition cupertino();
// Comes up from the bottom edge (linearToEaseOut, easeInToLinear back).
PageTransition fullscreenDialog();
// Fades in (linear) while growing from 90% (easeOutCubic) over 150 ms; for dialogs.
PageTransition dialog();
// Shown and hidden at once: zero duration, the child as it is.
PageTransition none();
}  // namespace PageTransitions

}  // namespace ui
