#pragma once

#include "ui/material/theme_types.h"
#include "ui/painting/basic_types.h"

#include <QPointF>
#include <QSizeF>

// Where a page's floating action button goes for each FloatingActionButtonLocation.
namespace ui::material {

// The distance of a floating button from the page's edges, and how much closer the mini locations
// put it (to line up with list avatars).
inline constexpr double kFloatingActionButtonMargin = 16.0;
inline constexpr double kMiniButtonOffsetAdjustment = 4.0;

// What the page has laid out when it places the button.
struct FabGeometry {
    QSizeF scaffoldSize;
    QSizeF fabSize;
    double contentTop = 0.0;         // bottom edge of the app bar
    double contentBottom = 0.0;      // top edge of the bottom bar (the page's height without one)
    double snackBarHeight = 0.0;     // a snack bar the button must stay above (0: none)
    double bottomSheetHeight = 0.0;  // the persistent bottom sheet's height (0: none)
    TextDirection textDirection = TextDirection::ltr;
};

// The button's top-left corner. Horizontally: start and end lie 16 from the side (4 closer for the
// mini locations), start being left under left-to-right text; center centres it. Vertically: float
// lies 16 above the content's bottom (4 lower for mini) and above a snack bar or across the top of a
// bottom sheet; docked centres the button on the bottom bar's top edge; top centres it on the app
// bar's bottom edge; contained centres it in the bottom bar.
QPointF floatingActionButtonOffset(const FloatingActionButtonLocation& location, const FabGeometry& g);

// Whether the location floats at the bottom (so a floating snack bar goes above the button).
bool isFloatLocation(const FloatingActionButtonLocation& location);

}  // namespace ui::material
