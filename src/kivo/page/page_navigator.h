#pragma once

#include "kivo/page/page_settings.h"
#include "ui/foundation/key.h"
#include "ui/foundation/widget.h"

#include <QStringList>

#include <memory>
#include <optional>

// The page's navigator: one route per view, bound to the page's routes view model. The first
// views appear without a transition; views pushed later enter with the theme's page transition
// (or the full-screen dialog one) over 300 ms. A pop request sends "view_pop" and leaves the view
// in place until the server removes it. Non-visual offstage controls are chained around it.
namespace kivo::controls {

// Kept by the page between builds: the navigator's key and the routes of the last build.
struct NavigatorMemory {
    ui::GlobalKey navigatorKey;
    std::optional<QStringList> lastRoutes;
};

ui::WidgetPtr buildPageNavigator(const PageSettings& settings, std::shared_ptr<NavigatorMemory> memory);

}  // namespace kivo::controls
