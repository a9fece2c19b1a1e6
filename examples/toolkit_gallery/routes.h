// The gallery's row of routes: buttons that open a dialog over a barrier, a menu against its
// button, a bottom sheet, a second page with a sliding transition, and a Material page.
#pragma once

#include "ui/foundation/widget.h"

class QQuickWindow;

namespace gallery {

ui::WidgetPtr routesRow();
// Presses the button named `which` ("dialog", "menu", "sheet", "page" or "material") through the
// window.
void openRoute(QQuickWindow& window, const QString& which);

}  // namespace gallery
