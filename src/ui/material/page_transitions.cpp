/*
 * Maps each theme page transition kind to the route transition that draws it. The predictive kind
 * enters like fade-upwards, and any value outside the listed kinds falls through the switch.
 */
#include "ui/material/page_transitions.h"

namespace ui::material {

ui::PageTransition routeTransitionFor(PageTransition kind) {
    switch (kind) {
        case PageTransition::fadeUpwards:
            return PageTransitions::fadeUpwards();
        case PageTransition::openUpwards:
            return PageTransitions::openUpwards();
        case PageTransition::cupertino:
            return PageTransitions::cupertino();
        case PageTransition::zoom:
            return PageTransitions::zoom();
        case PageTransition::none:
            return PageTransitions::none();
        // Without a back gesture to follow, the predictive kind enters like fade-upwards.
        case PageTransition::predictive:
            return PageTransitions::fadeUpwards();
    }
    // Reached only by a value outside the enum's named cases, which gets the zoom transition.
    return PageTransitions::zoom();
}

}  // namespace ui::material
