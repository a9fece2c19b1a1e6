/*
 * Builds the toolkit's page transitions. Each one is a lambda that wraps the child in Fade, Slide
 * and Scale transitions. The route's own animation drives how the page enters and leaves. Where it
 * is used, the secondary animation moves the already wrapped page again in an outer transition,
 * while a route above covers this one. curved shapes each animation, and Tween maps the 0-to-1
 * value onto offsets (fractions of the child's size) or scale factors. Transitions that name no
 * duration keep the PageTransition default of 300 ms.
 */
#include "ui/widgets/navigation/page_transition.h"

#include "ui/animation/curved_animation.h"
#include "ui/animation/tween.h"
#include "ui/painting/box_decoration.h"
#include "ui/widgets/animated/transitions.h"
#include "ui/widgets/decorated_box.h"
#include "ui/widgets/directionality.h"

namespace ui::PageTransitions {

namespace {

// The curve is applied to parent first; the tween then maps its value linearly from begin to end.
AnimationPtr<QPointF> slide(const AnimationPtr<double>& parent, QPointF begin, QPointF end) {
    return Tween<QPointF>{begin, end}.animate(parent);
}
// Example: 0.85 to 1.0 gives 0.925 when the curved value is 0.5.
AnimationPtr<double> scale(const AnimationPtr<double>& parent, double begin, double end) {
    return Tween<double>{begin, end}.animate(parent);
}

}  // namespace

PageTransition fade() {
    return {[](BuildContext&, const AnimationPtr<double>& a, const AnimationPtr<double>&,
               const WidgetPtr& child) {
        // Only the primary animation is used, so the page below stays still while this page fades
        // over it.
        return make<FadeTransition>({.opacity = curved(a, Curves::easeInOut), .child = child});
    }};
}

PageTransition fadeUpwards() {
    return {[](BuildContext&, const AnimationPtr<double>& a, const AnimationPtr<double>&,
               const WidgetPtr& child) {
        // Starts a quarter of the child's height lower. The rise and the fade use separate curves
        // over the same animation.
        return make<SlideTransition>(
            {.position = slide(curved(a, Curves::fastOutSlowIn), QPointF(0, 0.25), QPointF(0, 0)),
             .child = make<FadeTransition>({.opacity = curved(a, Curves::easeIn), .child = child})});
    }};
}

PageTransition openUpwards() {
    return {[](BuildContext&, const AnimationPtr<double>& a, const AnimationPtr<double>& secondary,
               const WidgetPtr& child) {
        // Interval(0.0, 0.3) completes the fade in the first 30% of the animation: at a value of
        // 0.15 the interval's input is already 0.5.
        WidgetPtr entering = make<SlideTransition>(
            {.position = slide(curved(a, Curves::fastOutSlowIn), QPointF(0, 0.05), QPointF(0, 0)),
             .child = make<FadeTransition>(
                 {.opacity = curved(a, Interval(0.0, 0.3, Curves::easeOut)), .child = child})});
        // Driven by secondary, the whole entering page rises by 2.5% of its height as a route is
        // pushed above it, and returns as that route pops.
        return make<SlideTransition>(
            {.position = slide(curved(secondary, Curves::fastOutSlowIn), QPointF(0, 0), QPointF(0, -0.025)),
             .child = std::move(entering)});
    }};
}

PageTransition zoom() {
    return {[](BuildContext&, const AnimationPtr<double>& a, const AnimationPtr<double>& secondary,
               const WidgetPtr& child) {
        // Interval(0.0, 0.5) with no curve: the fade is complete halfway through.
        WidgetPtr entering = make<ScaleTransition>(
            {.scale = scale(curved(a, Curves::fastOutSlowIn), 0.85, 1.0),
             .child = make<FadeTransition>({.opacity = curved(a, Interval(0.0, 0.5)), .child = child})});
        // Grows to 105% while covered; this scale multiplies the entering scale inside it.
        return make<ScaleTransition>({.scale = scale(curved(secondary, Curves::fastOutSlowIn), 1.0, 1.05),
                                      .child = std::move(entering)});
    }};
}

PageTransition horizontalSlide() {
    return {[](BuildContext&, const AnimationPtr<double>& a, const AnimationPtr<double>& secondary,
               const WidgetPtr& child) {
        // The negative x offset casts the shadow along the page's left edge; alpha 40 of 255 keeps
        // it faint.
        BoxDecoration shadow;
        shadow.boxShadow = {
            BoxShadow{.color = QColor(0, 0, 0, 40), .offset = QPointF(-2, 0), .blurRadius = 12}};
        // The first curve shapes the forward run and the second the reverse. The page starts one
        // full width to the right.
        WidgetPtr entering = make<SlideTransition>(
            {.position = slide(curved(a, Curves::linearToEaseOut, Curves::easeInToLinear), QPointF(1, 0),
                               QPointF(0, 0)),
             .child = make<DecoratedBox>({.decoration = shadow, .child = child})});
        // Parallax: the covered page moves a third of its width left.
        return make<SlideTransition>(
            {.position = slide(curved(secondary, Curves::linearToEaseOut, Curves::easeInToLinear),
                               QPointF(0, 0), QPointF(-1.0 / 3.0, 0)),
             .child = std::move(entering)});
    }};
}

PageTransition cupertino() {
    return {[](BuildContext& context, const AnimationPtr<double>& a, const AnimationPtr<double>& secondary,
               const WidgetPtr& child) {
                // dir flips every horizontal quantity. Under right-to-left text (dir -1), the page
                // enters from (-1, 0), its shadow offset is (2, 0) on the right edge, and the page
                // below slides to (1/3, 0).
                const double dir = Directionality::of(context) == TextDirection::rtl ? -1.0 : 1.0;
                BoxDecoration shadow;
                shadow.boxShadow = {BoxShadow{
                    .color = QColor(0, 0, 0, 40), .offset = QPointF(-2 * dir, 0), .blurRadius = 12}};
                WidgetPtr entering = make<SlideTransition>(
                    {.position = slide(curved(a, Curves::linearToEaseOut, Curves::easeInToLinear),
                                       QPointF(dir, 0), QPointF(0, 0)),
                     .child = make<DecoratedBox>({.decoration = shadow, .child = child})});
                return make<SlideTransition>(
                    {.position = slide(curved(secondary, Curves::linearToEaseOut, Curves::easeInToLinear),
                                       QPointF(0, 0), QPointF(-dir / 3.0, 0)),
                     .child = std::move(entering)});
            },
            std::chrono::milliseconds(400)};
}

PageTransition fullscreenDialog() {
    return {[](BuildContext&, const AnimationPtr<double>& a, const AnimationPtr<double>&,
               const WidgetPtr& child) {
        // Vertical only: starts one full height below its place.
        return make<SlideTransition>(
            {.position = slide(curved(a, Curves::linearToEaseOut, Curves::easeInToLinear), QPointF(0, 1),
                               QPointF(0, 0)),
             .child = child});
    }};
}

PageTransition dialog() {
    return {[](BuildContext&, const AnimationPtr<double>& a, const AnimationPtr<double>&,
               const WidgetPtr& child) {
                // Opacity follows the raw, linear animation while the scale is eased, over 150 ms.
                return make<FadeTransition>(
                    {.opacity = a,
                     .child = make<ScaleTransition>(
                         {.scale = scale(curved(a, Curves::easeOutCubic), 0.9, 1.0), .child = child})});
            },
            std::chrono::milliseconds(150)};
}

// Returns the child unwrapped; the zero duration makes the route's animation finish at once.
PageTransition none() {
    return {[](BuildContext&, const AnimationPtr<double>&, const AnimationPtr<double>&,
               const WidgetPtr& child) { return child; },
            std::chrono::milliseconds(0)};
}

}  // namespace ui::PageTransitions
