#pragma once

#include "ui/material/component_defaults.h"

#include <chrono>

// Shapes, colours and cursors the component defaults are built from (private to
// component_defaults/).
namespace ui::material::defaults {

using S = WidgetState;
using std::chrono::milliseconds;

inline const QColor kTransparent(0, 0, 0, 0);

inline ShapeBorder rounded(double r) {
    return ShapeBorder::roundedRectangle(BorderRadius::circular(r));
}
// Rounded top corners, square bottom corners.
inline ShapeBorder roundedTop(double r) {
    return ShapeBorder::roundedRectangle(BorderRadius::only(Radius::circular(r), Radius::circular(r)));
}
inline ShapeBorder stadium() {
    return ShapeBorder::stadium();
}
inline ShapeBorder circle() {
    return ShapeBorder::circle();
}
inline ShapeBorder rectangle() {
    return ShapeBorder::rectangle();
}

inline TextStyle withColor(TextStyle s, const QColor& c) {
    s.color = c;
    return s;
}

inline bool dark(const ThemeData& t) {
    return t.colorScheme.brightness == Brightness::dark;
}

// The pointing hand, or the arrow while disabled.
inline CursorProperty clickCursor() {
    return CursorProperty::of({{{S::disabled}, SystemMouseCursor::basic}}, SystemMouseCursor::click);
}

inline QColor disabledContent(const ColorScheme& cs) {
    return withOpacity(cs.resolvedOnSurface(), state_layer::disabledContent);
}
inline QColor disabledContainer(const ColorScheme& cs) {
    return withOpacity(cs.resolvedOnSurface(), state_layer::disabledContainer);
}

}  // namespace ui::material::defaults
