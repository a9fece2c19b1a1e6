/*
 * Computes the top-left corner of a page's floating action button from a location and the page's
 * laid-out geometry. partsOf splits a standard location into a horizontal placement, a vertical
 * placement and a mini flag. offsetX and offsetY then each derive one coordinate from those parts
 * and FabGeometry, independently of each other. A custom location skips this and supplies its own
 * corner from the page size.
 */
#include "ui/material/fab_location.h"

#include <algorithm>

namespace ui::material {

namespace {

using S = FloatingActionButtonLocation::Standard;

enum class Across { start, center, end };
enum class Along { top, floating, docked, contained };

struct Parts {
    Across across;
    Along along;
    bool mini;
};

Parts partsOf(S s) {
    switch (s) {
        case S::centerDocked:
            return {Across::center, Along::docked, false};
        case S::centerFloat:
            return {Across::center, Along::floating, false};
        case S::centerTop:
            return {Across::center, Along::top, false};
        case S::endContained:
            return {Across::end, Along::contained, false};
        case S::endDocked:
            return {Across::end, Along::docked, false};
        case S::endFloat:
            return {Across::end, Along::floating, false};
        case S::endTop:
            return {Across::end, Along::top, false};
        case S::miniCenterDocked:
            return {Across::center, Along::docked, true};
        case S::miniCenterFloat:
            return {Across::center, Along::floating, true};
        case S::miniCenterTop:
            return {Across::center, Along::top, true};
        case S::miniEndFloat:
            return {Across::end, Along::floating, true};
        case S::miniEndTop:
            return {Across::end, Along::top, true};
        case S::miniStartDocked:
            return {Across::start, Along::docked, true};
        case S::miniStartFloat:
            return {Across::start, Along::floating, true};
        case S::miniStartTop:
            return {Across::start, Along::top, true};
        case S::startDocked:
            return {Across::start, Along::docked, false};
        case S::startFloat:
            return {Across::start, Along::floating, false};
        case S::startTop:
            return {Across::start, Along::top, false};
    }
    // Reached only for a value outside the listed cases, which then falls back to end-float.
    return {Across::end, Along::floating, false};
}

double offsetX(const Parts& p, const FabGeometry& g) {
    // Mini buttons sit 4 closer to their side. Example: a 400-wide page and a 40-wide mini button
    // give left 16 - 4 = 12 and right 400 - 16 - 40 + 4 = 348.
    const double adjust = p.mini ? kMiniButtonOffsetAdjustment : 0.0;
    const double left = kFloatingActionButtonMargin - adjust;
    const double right = g.scaffoldSize.width() - kFloatingActionButtonMargin - g.fabSize.width() + adjust;
    // Start and end swap sides under right-to-left text; center ignores the direction.
    const bool ltr = g.textDirection == TextDirection::ltr;
    switch (p.across) {
        case Across::start:
            return ltr ? left : right;
        case Across::end:
            return ltr ? right : left;
        case Across::center:
            break;
    }
    return (g.scaffoldSize.width() - g.fabSize.width()) / 2;
}

double offsetY(const Parts& p, const FabGeometry& g) {
    const double fabH = g.fabSize.height();
    const double margin = kFloatingActionButtonMargin;
    switch (p.along) {
        case Along::top:
            // Half the button overlaps the app bar: with contentTop 56 and a 56-high button, y =
            // 28.
            return g.contentTop - fabH / 2;
        case Along::floating: {
            // Mini buttons sit 4 lower. Each obstacle can only raise the button, through std::min.
            // A snack bar keeps a full margin between its top and the button. A bottom sheet gets
            // the button's centre placed on its top edge.
            double y = g.contentBottom - fabH - margin + (p.mini ? kMiniButtonOffsetAdjustment : 0.0);
            if (g.snackBarHeight > 0) y = std::min(y, g.contentBottom - g.snackBarHeight - fabH - margin);
            if (g.bottomSheetHeight > 0) y = std::min(y, g.contentBottom - g.bottomSheetHeight - fabH / 2);
            return y;
        }
        case Along::docked: {
            double y = g.contentBottom - fabH / 2;
            if (g.snackBarHeight > 0) y = std::min(y, g.contentBottom - g.snackBarHeight - fabH - margin);
            if (g.bottomSheetHeight > 0) y = std::min(y, g.contentBottom - g.bottomSheetHeight - fabH / 2);
            // Docked is clamped last, so the button never extends past the page's bottom edge.
            return std::min(y, g.scaffoldSize.height() - fabH);
        }
        case Along::contained: {
            const double barHeight = g.scaffoldSize.height() - g.contentBottom;
            // With no bottom bar (contentBottom at or below the page height), contained uses the
            // plain float position, without the mini adjustment.
            if (barHeight <= 0) return g.contentBottom - fabH - margin;
            // Example: page height 800, contentBottom 720 and a 56-high button give y = 720 + (80
            // - 56) / 2 = 732. Only a snack bar is considered here, not a bottom sheet.
            double y = g.contentBottom + (barHeight - fabH) / 2;
            if (g.snackBarHeight > 0) y = std::min(y, g.contentBottom - g.snackBarHeight - fabH - margin);
            return y;
        }
    }
    return 0.0;
}

}  // namespace

QPointF floatingActionButtonOffset(const FloatingActionButtonLocation& location, const FabGeometry& g) {
    // A custom location receives only the page size, none of the other geometry.
    if (!location.standard) return location.customTopLeft(g.scaffoldSize);
    const Parts p = partsOf(*location.standard);
    return QPointF(offsetX(p, g), offsetY(p, g));
}

bool isFloatLocation(const FloatingActionButtonLocation& location) {
    // Custom locations never count as floating.
    return location.standard && partsOf(*location.standard).along == Along::floating;
}

}  // namespace ui::material
