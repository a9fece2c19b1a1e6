// The gallery's row of routes: buttons that open a dialog over a barrier, a menu against its
// button, a bottom sheet, and a second page with a sliding transition.
#pragma once

#include "ui/foundation/widget.h"

class QQuickWindow;

namespace gallery {

ui::WidgetPtr routesRow();
// Presses the button named `which` ("dialog", "menu", "sheet" or "page") through the window.
void openRoute(QQuickWindow& window, const QString& which);

}  // namespace gallery
